#include "save/schema/value_access.hpp"

#include <type_traits>

#include <fmt/format.h>

#include "save/schema/flat_arrays.hpp"

namespace kovel {

namespace {

std::unexpected<save_error> unexpected_type(std::string detail) {
  return fail(error_code::unexpected_type, std::move(detail));
}

// The member's value read through one of the typed accessors.
template <typename Accessor>
auto read_field(const name_table& names, const schema_value& value, std::string_view name, Accessor accessor)
    -> decltype(accessor(value)) {
  auto field = get_field(names, value, name);
  if (!field) return pass(field);
  return accessor(**field);
}

// The cell conversions of the three column getters.
struct number_cell {
  using type = double;
  static constexpr bool integers_only = false;
  static save_result<double> of(const schema_value& v) { return as_number(v); }
  static double flat(const flat_struct_array& a, flat_leaf leaf, std::uint64_t i) {
    return flat_field_f64(a, leaf, i);
  }
};
struct integer_cell {
  using type = std::int64_t;
  static constexpr bool integers_only = true;
  static save_result<std::int64_t> of(const schema_value& v) { return as_integer(v); }
  static std::int64_t flat(const flat_struct_array& a, flat_leaf leaf, std::uint64_t i) {
    return flat_field_i64(a, leaf, i);
  }
};
struct unsigned_cell {
  using type = std::uint64_t;
  static constexpr bool integers_only = true;
  static save_result<std::uint64_t> of(const schema_value& v) {
    auto integer = as_integer_or_enum(v);
    if (!integer) return pass(integer);
    return static_cast<std::uint64_t>(*integer);
  }
  static std::uint64_t flat(const flat_struct_array& a, flat_leaf leaf, std::uint64_t i) {
    return flat_field_u64(a, leaf, i);
  }
};

std::unexpected<save_error> missing_path(field_path path) {
  return fail(error_code::missing_struct_field, join_path(path));
}

template <typename Cell>
save_result<std::vector<typename Cell::type>> column(const name_table& names, const schema_value& value,
                                                     field_path path) {
  const auto ids = path_ids(names, path);
  if (!ids) return missing_path(path);
  std::vector<typename Cell::type> cells;

  if (const auto* packed = value.get_if<flat_struct_array>()) {
    const auto leaf = find_flat_field(*packed, *ids);
    if (!leaf) return missing_path(path);
    if (Cell::integers_only && (leaf->elem == flat_elem_type::f32 || leaf->elem == flat_elem_type::f64)) {
      return unexpected_type(join_path(path) + " is not an integer");
    }
    const std::uint64_t count = element_count(value);
    cells.reserve(count);
    for (std::uint64_t i = 0; i < count; ++i) cells.push_back(Cell::flat(*packed, *leaf, i));
    return cells;
  }

  const auto* elements = value.get_if<std::vector<schema_value>>();
  if (!elements)
    return unexpected_type(fmt::format("expected an array of structs, got {}", value_type_name(value)));
  cells.reserve(elements->size());
  for (const schema_value& element : *elements) {
    const schema_value* at = find_member_path(element, *ids);
    if (!at) return missing_path(path);
    auto cell = Cell::of(*at);
    if (!cell) return std::unexpected(error_with_context(cell.error(), join_path(path)));
    cells.push_back(*cell);
  }
  return cells;
}

// Widens every element of a packed integer array to 64 bits, then takes it as Out (a byte keeps the low 8).
template <typename Out>
save_result<std::vector<Out>> widen_integers(std::string_view name, const flat_array& flat) {
  if (flat.type() == flat_elem_type::f32 || flat.type() == flat_elem_type::f64) {
    return unexpected_type(fmt::format("{} holds a non-integer", name));
  }
  return std::visit(
      [](const auto& elements) {
        std::vector<Out> result;
        result.reserve(elements.size());
        for (auto element : elements) result.push_back(static_cast<Out>(static_cast<std::int64_t>(element)));
        return result;
      },
      flat.elements);
}

}  // namespace

const schema_value* find_member(const struct_value& value, std::uint64_t name_id) {
  for (const member_value& member : value.members) {
    if (member.name_id == name_id) return &member.value;
  }
  return nullptr;
}

std::optional<std::vector<std::uint64_t>> path_ids(const name_table& names, field_path path) {
  std::vector<std::uint64_t> ids;
  ids.reserve(path.size());
  for (std::string_view name : path) {
    const auto id = names.find_name_id(name);
    if (!id) return std::nullopt;
    ids.push_back(*id);
  }
  return ids;
}

save_result<const schema_value*> get_field(const name_table& names, const schema_value& value,
                                           std::string_view name) {
  const struct_value* holder = as_struct(value);
  if (!holder) return unexpected_type(fmt::format("expected a struct, got {}", value_type_name(value)));
  const auto id = names.find_name_id(name);
  const schema_value* member = id ? find_member(*holder, *id) : nullptr;
  if (!member) return fail(error_code::missing_struct_field, std::string(name));
  return member;
}

bool has_field(const name_table& names, const schema_value& value, std::string_view name) {
  const struct_value* holder = as_struct(value);
  const auto id = holder ? names.find_name_id(name) : std::nullopt;
  return id && find_member(*holder, *id);
}

save_result<std::int64_t> get_integer_field(const name_table& names, const schema_value& value,
                                            std::string_view name) {
  return read_field(names, value, name, as_integer_or_enum);
}

save_result<std::int64_t> get_strict_integer_field(const name_table& names, const schema_value& value,
                                                   std::string_view name) {
  return read_field(names, value, name, as_integer);
}

save_result<double> get_number_field(const name_table& names, const schema_value& value,
                                     std::string_view name) {
  return read_field(names, value, name, as_number);
}

save_result<std::vector<std::int64_t>> collect_integers(std::string_view name, const flat_array& flat) {
  return widen_integers<std::int64_t>(name, flat);
}

save_result<std::vector<std::int64_t>> get_integer_array_field(const name_table& names,
                                                               const schema_value& value,
                                                               std::string_view name) {
  auto field = get_field(names, value, name);
  if (!field) return pass(field);
  const schema_value& member = **field;
  if (const auto* flat = member.get_if<flat_array>()) return collect_integers(name, *flat);
  const auto* elements = member.get_if<std::vector<schema_value>>();
  if (!elements) return unexpected_type(fmt::format("{} is not an array", name));
  std::vector<std::int64_t> result;
  result.reserve(elements->size());
  for (const schema_value& element : *elements) {
    auto integer = as_integer_or_enum(element);
    if (!integer) return std::unexpected(error_with_context(integer.error(), name));
    result.push_back(*integer);
  }
  return result;
}

save_result<std::vector<std::string>> get_string_array_field(const name_table& names,
                                                             const schema_value& value,
                                                             std::string_view name) {
  auto field = get_field(names, value, name);
  if (!field) return pass(field);
  const auto* elements = (*field)->get_if<std::vector<schema_value>>();
  if (!elements) return unexpected_type(fmt::format("{} is not an array", name));
  std::vector<std::string> result;
  result.reserve(elements->size());
  for (const schema_value& element : *elements) {
    const auto* text = element.get_if<std::string>();
    if (!text) return unexpected_type(fmt::format("{} holds a non-string", name));
    result.push_back(*text);
  }
  return result;
}

save_result<std::vector<std::uint8_t>> get_flags_field(const name_table& names, const schema_value& value,
                                                       std::string_view name) {
  if (!has_field(names, value, name)) return std::vector<std::uint8_t>{};
  auto holder = get_field(names, value, name);
  if (!holder) return pass(holder);
  auto flags = get_field(names, **holder, "Flags");
  if (!flags) return pass(flags);
  const schema_value& mask = **flags;
  if (const auto* flat = mask.get_if<flat_array>()) {
    if (const auto* bytes = std::get_if<std::vector<std::uint8_t>>(&flat->elements)) return *bytes;
    return widen_integers<std::uint8_t>(name, *flat);
  }
  const auto* elements = mask.get_if<std::vector<schema_value>>();
  if (!elements) return unexpected_type(fmt::format("{}.Flags is not an array", name));
  std::vector<std::uint8_t> result;
  result.reserve(elements->size());
  for (const schema_value& element : *elements) {
    auto integer = as_integer_or_enum(element);
    if (!integer) return pass(integer);
    result.push_back(static_cast<std::uint8_t>(*integer));
  }
  return result;
}

bool test_flag_bit(const std::vector<std::uint8_t>& bytes, std::uint64_t index, bool fallback) {
  const std::uint64_t byte = index / 8;
  return byte < bytes.size() ? ((bytes[byte] >> (index % 8)) & 1) != 0 : fallback;
}

std::uint64_t element_count(const schema_value& value) {
  if (const auto* elements = value.get_if<std::vector<schema_value>>()) return elements->size();
  if (const auto* packed = value.get_if<flat_struct_array>()) {
    return packed->element_size == 0 ? 0 : packed->bytes.size() / packed->element_size;
  }
  return 0;
}

save_result<std::vector<double>> number_column(const name_table& names, const schema_value& value,
                                               field_path path) {
  return column<number_cell>(names, value, path);
}

save_result<std::vector<std::int64_t>> integer_column(const name_table& names, const schema_value& value,
                                                      field_path path) {
  return column<integer_cell>(names, value, path);
}

save_result<std::vector<std::uint64_t>> unsigned_column(const name_table& names, const schema_value& value,
                                                        field_path path) {
  return column<unsigned_cell>(names, value, path);
}

save_result<std::vector<double>> number_column_list(const name_table& names, const schema_value& value,
                                                    std::initializer_list<std::string_view> path) {
  return number_column(names, value, field_path(path.begin(), path.size()));
}

save_result<std::vector<std::int64_t>> integer_column_list(const name_table& names, const schema_value& value,
                                                           std::initializer_list<std::string_view> path) {
  return integer_column(names, value, field_path(path.begin(), path.size()));
}

save_result<std::vector<std::uint64_t>> unsigned_column_list(const name_table& names,
                                                             const schema_value& value,
                                                             std::initializer_list<std::string_view> path) {
  return unsigned_column(names, value, field_path(path.begin(), path.size()));
}

std::string join_path(field_path path) {
  std::string joined;
  for (std::string_view name : path) {
    if (!joined.empty()) joined += '.';
    joined += name;
  }
  return joined;
}

}  // namespace kovel
