#include "save/schema/integer_cells.hpp"

#include <bit>
#include <cstring>
#include <optional>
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

  // Cells of the integer type `type`, one after another.
  static integer_cells gathered(std::vector<std::uint8_t> bytes, flat_elem_type type) {
    integer_cells cells;
    cells.gathered_ = std::move(bytes);
    cells.base_ = cells.gathered_.data();
    cells.stride_ = flat_elem_size(type);
    cells.type_ = type;
    cells.count_ = cells.gathered_.size() / cells.stride_;
    return cells;
  }
};

namespace {

bool is_integer(flat_elem_type type) {
  return flat_elem_size(type) != 0 && type != flat_elem_type::f32 && type != flat_elem_type::f64;
}

// The integer kinds of a value and the packed integer types list the same eight types in one order.
static_assert(static_cast<int>(value_kind::i64) - static_cast<int>(value_kind::u8) ==
              static_cast<int>(flat_elem_type::i64) - static_cast<int>(flat_elem_type::u8));
static_assert(static_cast<int>(value_kind::i8) - static_cast<int>(value_kind::u8) ==
              static_cast<int>(flat_elem_type::i8) - static_cast<int>(flat_elem_type::u8));

// The type that holds a value of integer kind `kind` at its own width; none for every other kind.
flat_elem_type integer_type_of(value_kind kind) {
  if (kind < value_kind::u8 || kind > value_kind::i64) return flat_elem_type::none;
  return static_cast<flat_elem_type>(static_cast<int>(kind) - static_cast<int>(value_kind::u8) +
                                     static_cast<int>(flat_elem_type::u8));
}

// The 64-bit cells the vector getters gave, for the shapes gathered no other way.
template <typename T>
save_result<integer_cells> gather(save_result<std::vector<T>> values) {
  static_assert(sizeof(T) == sizeof(std::int64_t));
  if (!values) return std::unexpected(std::move(values.error()));
  std::vector<std::uint8_t> bytes(values->size() * sizeof(T));
  if (!bytes.empty()) std::memcpy(bytes.data(), values->data(), bytes.size());
  return integer_cells_access::gathered(std::move(bytes), flat_elem_type::i64);
}

// Copies the cells of type T from the front of `elements` into `out`, up to the first element whose cell
// is missing or of another kind; gives how many it copied.
template <typename T, typename Leaf>
std::uint64_t gather_run(const std::vector<schema_value>& elements, const Leaf& leaf, std::uint8_t* out) {
  std::uint64_t i = 0;
  for (; i < elements.size(); ++i, out += sizeof(T)) {
    const schema_value* cell = leaf(elements[i]);
    const T* integer = cell ? cell->get_if<T>() : nullptr;
    if (!integer) break;
    std::memcpy(out, integer, sizeof(T));
  }
  return i;
}

template <typename Leaf>
std::uint64_t gather_run(flat_elem_type type, const std::vector<schema_value>& elements, const Leaf& leaf,
                         std::uint8_t* out) {
  return with_integer_type(type, [&]<typename T>(T) { return gather_run<T>(elements, leaf, out); });
}

// The cells `leaf` finds in `elements`, in one pass. A decoded integer has the kind of the type its member
// declares, so the first cell's kind gives the column its member's width, as a packed column has it. A
// later cell of another kind (an element of a variant type, an enum's position) widens the column to 64
// bits. None when an element has no cell, or one that is no integer (nor an enum, when `enums`): the
// vector getters then give the error.
template <typename Leaf>
std::optional<integer_cells> gather_cells(const std::vector<schema_value>& elements, const Leaf& leaf,
                                          bool enums) {
  if (elements.empty()) return integer_cells{};
  const schema_value* first = leaf(elements.front());
  const flat_elem_type type = first ? integer_type_of(first->kind()) : flat_elem_type::none;
  std::vector<std::uint8_t> bytes;
  std::uint64_t done = 0;
  if (type != flat_elem_type::none) {
    bytes.resize(elements.size() * flat_elem_size(type));
    done = gather_run(type, elements, leaf, bytes.data());
    if (done == elements.size()) return integer_cells_access::gathered(std::move(bytes), type);
  }

  std::vector<std::uint8_t> wide(elements.size() * sizeof(std::int64_t));
  if (done != 0) {
    const integer_cells narrow = integer_cells_access::gathered(std::move(bytes), type);
    narrow.for_each(done, [&](std::uint64_t i, std::int64_t cell) {
      std::memcpy(wide.data() + i * sizeof(cell), &cell, sizeof(cell));
    });
  }
  for (std::uint64_t i = done; i < elements.size(); ++i) {
    const schema_value* cell = leaf(elements[i]);
    if (!cell) return std::nullopt;
    const auto integer = enums ? as_integer_or_enum(*cell) : as_integer(*cell);
    if (!integer) return std::nullopt;
    std::memcpy(wide.data() + i * sizeof(std::int64_t), &*integer, sizeof(std::int64_t));
  }
  return integer_cells_access::gathered(std::move(wide), flat_elem_type::i64);
}

// The cells of one integer member of a packed struct array, or none when the member is missing, not an
// integer or not wholly inside an element (the vector getters then decide).
std::optional<integer_cells> packed_column(const flat_struct_array& packed,
                                           const std::vector<std::uint64_t>& ids) {
  const auto leaf = find_flat_field(packed, ids);
  if (!leaf || !is_integer(leaf->elem) || packed.element_size == 0 || leaf->offset > packed.element_size ||
      packed.element_size - leaf->offset < flat_elem_size(leaf->elem)) {
    return std::nullopt;
  }
  // An array of no elements has no bytes to point into (its data may be null).
  const std::uint8_t* base = packed.bytes.empty() ? nullptr : packed.bytes.data() + leaf->offset;
  return integer_cells_access::packed(base, packed.element_size, leaf->elem,
                                      packed.bytes.size() / packed.element_size);
}

template <typename Getter>
save_result<integer_cells> column_cells(const name_table& names, const schema_value& value, field_path path,
                                        bool enums, Getter getter) {
  if (const auto ids = path_ids(names, path)) {
    if (const auto* packed = value.get_if<flat_struct_array>()) {
      if (auto cells = packed_column(*packed, *ids)) return std::move(*cells);
    } else if (const auto* elements = value.get_if<std::vector<schema_value>>()) {
      const auto member_at = [&ids](const schema_value& element) { return find_member_path(element, *ids); };
      if (auto cells = gather_cells(*elements, member_at, enums)) return std::move(*cells);
    }
  }
  return gather(getter(names, value, path));
}

}  // namespace

integer_cells gathered_integer_cells(std::vector<std::uint8_t> bytes, flat_elem_type type) {
  return integer_cells_access::gathered(std::move(bytes), type);
}

save_result<integer_cells> integer_array_cells(const name_table& names, const schema_value& value,
                                               std::string_view name) {
  if (const struct_value* holder = as_struct(value)) {
    const auto id = names.find_name_id(name);
    const schema_value* member = id ? find_member(*holder, *id) : nullptr;
    if (const flat_array* flat = member ? member->get_if<flat_array>() : nullptr;
        flat && is_integer(flat->type())) {
      return std::visit(
          [flat](const auto& elements) {
            using element = typename std::decay_t<decltype(elements)>::value_type;
            return integer_cells_access::packed(reinterpret_cast<const std::uint8_t*>(elements.data()),
                                                sizeof(element), flat->type(), elements.size());
          },
          flat->elements);
    }
    if (const auto* elements = member ? member->get_if<std::vector<schema_value>>() : nullptr) {
      const auto itself = [](const schema_value& element) { return &element; };
      if (auto cells = gather_cells(*elements, itself, true)) return std::move(*cells);
    }
  }
  return gather(get_integer_array_field(names, value, name));
}

save_result<integer_cells> integer_column_cells(const name_table& names, const schema_value& value,
                                                field_path path) {
  return column_cells(names, value, path, false, integer_column);
}

save_result<integer_cells> unsigned_column_cells(const name_table& names, const schema_value& value,
                                                 field_path path) {
  return column_cells(names, value, path, true, unsigned_column);
}

}  // namespace kovel
