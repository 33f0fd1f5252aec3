#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace kovel {

// The primitive types a packed member can hold, in the order of the element vectors of a `flat_array`;
// `none` stands for a struct or any name that is not one of the ten.
enum class flat_elem_type : std::uint8_t { u8, u16, u32, u64, i8, i16, i32, i64, f32, f64, none };

// One member of a packed struct element: where a primitive lies, or the members of a nested struct.
struct flat_field {
  std::uint64_t name_id = 0;
  std::uint64_t type_id = 0;  // a nested struct's name id; 0 for a primitive
  flat_elem_type elem = flat_elem_type::none;
  std::uint64_t offset = 0;  // bytes from the start of the element; 0 for a nested struct
  std::vector<flat_field> children;

  friend bool operator==(const flat_field&, const flat_field&) = default;
};

// Exact, case-sensitive match of the whole name; `none` for any other name.
flat_elem_type flat_type_of(std::string_view type_name);
// The type's name, empty for `none` and any value outside the table.
std::string_view flat_type_name(flat_elem_type type);
// Packed bytes of one element, 0 for `none` and any value outside the table.
std::uint64_t flat_elem_size(flat_elem_type type);

}  // namespace kovel
