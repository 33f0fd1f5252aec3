#pragma once

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "save/containers/error.hpp"
#include "save/containers/name_table.hpp"
#include "save/schema/schema_value.hpp"

namespace kovel {

// Reads of decoded values by member name and field path. Names are looked up in the name table of the
// registry that decoded the value; a name the table lacks names no member. Failures are missing_struct_field
// (no such member) or unexpected_type (wrong kind); nothing is written.

using field_path = std::span<const std::string_view>;

const schema_value* find_member(const struct_value& value, std::uint64_t name_id);  // first match or null
// The name ids of `path`, or none when the table lacks one of its names.
std::optional<std::vector<std::uint64_t>> path_ids(const name_table& names, field_path path);
// The member `ids` lead to from `value` through nested structs; null where one is missing. Inline, as the
// column readers call it once for every element.
inline const schema_value* find_member_path(const schema_value& value, std::span<const std::uint64_t> ids) {
  const schema_value* at = &value;
  for (std::uint64_t id : ids) {
    const struct_value* holder = as_struct(*at);
    at = holder ? find_member(*holder, id) : nullptr;
    if (!at) return nullptr;
  }
  return at;
}

save_result<const schema_value*> get_field(const name_table& names, const schema_value& value,
                                           std::string_view name);
bool has_field(const name_table& names, const schema_value& value, std::string_view name);

save_result<std::int64_t> get_integer_field(const name_table& names, const schema_value& value,
                                            std::string_view name);  // enums as their position
save_result<std::int64_t> get_strict_integer_field(const name_table& names, const schema_value& value,
                                                   std::string_view name);  // enums refused
save_result<double> get_number_field(const name_table& names, const schema_value& value,
                                     std::string_view name);

save_result<std::vector<std::int64_t>> get_integer_array_field(const name_table& names,
                                                               const schema_value& value,
                                                               std::string_view name);
save_result<std::vector<std::string>> get_string_array_field(const name_table& names,
                                                             const schema_value& value,
                                                             std::string_view name);
// The bytes of the member's own "Flags" array, each value cut to 8 bits; empty when the member is absent.
save_result<std::vector<std::uint8_t>> get_flags_field(const name_table& names, const schema_value& value,
                                                       std::string_view name);
// Bit index % 8 of byte index / 8, or the fallback past the end of the mask.
bool test_flag_bit(const std::vector<std::uint8_t>& bytes, std::uint64_t index, bool fallback);

// Elements of an array or whole elements of a packed struct array; 0 for every other kind.
std::uint64_t element_count(const schema_value& value);

// One cell per element of an array of structs or of a packed struct array: the member at `path`.
save_result<std::vector<double>> number_column(const name_table& names, const schema_value& value,
                                               field_path path);
save_result<std::vector<std::int64_t>> integer_column(const name_table& names, const schema_value& value,
                                                      field_path path);
save_result<std::vector<std::uint64_t>> unsigned_column(const name_table& names, const schema_value& value,
                                                        field_path path);
save_result<std::vector<double>> number_column_list(const name_table& names, const schema_value& value,
                                                    std::initializer_list<std::string_view> path);
save_result<std::vector<std::int64_t>> integer_column_list(const name_table& names, const schema_value& value,
                                                           std::initializer_list<std::string_view> path);
save_result<std::vector<std::uint64_t>> unsigned_column_list(const name_table& names,
                                                             const schema_value& value,
                                                             std::initializer_list<std::string_view> path);

std::string join_path(field_path path);  // names joined by "."

// Packed integers widened to 64 bits; a float element type refuses even an empty array.
save_result<std::vector<std::int64_t>> collect_integers(std::string_view name, const flat_array& flat);

}  // namespace kovel
