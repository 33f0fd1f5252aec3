#include "save/schema/integer_cells.hpp"

#include <bit>
#include <type_traits>

#include "save/schema/flat_arrays.hpp"

namespace kovel {

// Packed cells are stored little-endian and read in place with the host's byte order.
static_assert(std::endian::native == std::endian::little);

struct integer_cells_access {
  static integer_cells packed(const std::uint8_t* base, std::uint64_t stride, flat_elem_type type,
                              std::uint64_t count) {
    integer_cells cells;
    cells.base_ = base;
    cells.stride_ = stride;
    cells.type_ = type;
    cells.count_ = count;
    return cells;
  }

  template <typename T>
  static integer_cells gathered(std::vector<T> values) {
    integer_cells cells;
    if constexpr (std::is_same_v<T, std::int64_t>) {
      cells.gathered_ = std::move(values);
    } else {
      cells.gathered_.assign(values.begin(), values.end());
    }
    cells.base_ = reinterpret_cast<const std::uint8_t*>(cells.gathered_.data());
    cells.stride_ = sizeof(std::int64_t);
    cells.count_ = cells.gathered_.size();
    return cells;
  }
};

namespace {

bool is_integer(flat_elem_type type) {
  return flat_elem_size(type) != 0 && type != flat_elem_type::f32 && type != flat_elem_type::f64;
}

template <typename T>
save_result<integer_cells> gather(save_result<std::vector<T>> values) {
  if (!values) return std::unexpected(std::move(values.error()));
  return integer_cells_access::gathered(std::move(*values));
}

// The cells of one integer member of a packed struct array, or none when the member is missing, not an
// integer or not wholly inside an element (the vector getters then decide).
std::optional<integer_cells> packed_column(const name_table& names, const flat_struct_array& packed,
                                           field_path path) {
  std::vector<std::uint64_t> ids;
  ids.reserve(path.size());
  for (std::string_view name : path) {
    const auto id = names.find_name_id(name);
    if (!id) return std::nullopt;
    ids.push_back(*id);
  }
  const auto leaf = find_flat_field(packed, ids);
  if (!leaf || !is_integer(leaf->elem) || packed.element_size == 0 || leaf->offset > packed.element_size ||
      packed.element_size - leaf->offset < flat_elem_size(leaf->elem)) {
    return std::nullopt;
  }
  return integer_cells_access::packed(packed.bytes.data() + leaf->offset, packed.element_size, leaf->elem,
                                      packed.bytes.size() / packed.element_size);
}

template <typename Getter>
save_result<integer_cells> column_cells(const name_table& names, const schema_value& value, field_path path,
                                        Getter getter) {
  if (const auto* packed = value.get_if<flat_struct_array>()) {
    if (auto cells = packed_column(names, *packed, path)) return std::move(*cells);
  }
  return gather(getter(names, value, path));
}

}  // namespace

save_result<integer_cells> integer_array_cells(const name_table& names, const schema_value& value,
                                               std::string_view name) {
  if (const struct_value* holder = as_struct(value)) {
    const auto id = names.find_name_id(name);
    const schema_value* member = id ? find_member(*holder, *id) : nullptr;
    const flat_array* flat = member ? member->get_if<flat_array>() : nullptr;
    if (flat && is_integer(flat->type())) {
      return std::visit(
          [flat](const auto& elements) {
            using element = typename std::decay_t<decltype(elements)>::value_type;
            return integer_cells_access::packed(reinterpret_cast<const std::uint8_t*>(elements.data()),
                                                sizeof(element), flat->type(), elements.size());
          },
          flat->elements);
    }
  }
  return gather(get_integer_array_field(names, value, name));
}

save_result<integer_cells> integer_column_cells(const name_table& names, const schema_value& value,
                                                field_path path) {
  return column_cells(names, value, path, integer_column);
}

save_result<integer_cells> unsigned_column_cells(const name_table& names, const schema_value& value,
                                                 field_path path) {
  return column_cells(names, value, path, unsigned_column);
}

}  // namespace kovel
