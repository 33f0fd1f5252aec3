/*
 * Maps the ten primitive packed type names to their enum positions and packed byte sizes, using
 * two parallel tables indexed by the enum's value.
 */
#include "save/schema/flat_elem_type.hpp"

#include <array>

namespace kovel {

namespace {

constexpr std::array<std::string_view, 10> type_names{"u8",  "u16", "u32", "u64", "i8",
                                                      "i16", "i32", "i64", "f32", "f64"};
// Same order as the names, so index i is the size of the type at position i; i32, at position 6,
// packs to 4 bytes.
constexpr std::array<std::uint64_t, 10> packed_sizes{1, 2, 4, 8, 1, 2, 4, 8, 4, 8};

}  // namespace

flat_elem_type flat_type_of(std::string_view type_name) {
  for (std::size_t i = 0; i < type_names.size(); ++i) {
    if (type_names[i] == type_name) return static_cast<flat_elem_type>(i);
  }
  return flat_elem_type::none;
}

std::string_view flat_type_name(flat_elem_type type) {
  const auto index = static_cast<std::size_t>(type);
  return index < type_names.size() ? type_names[index] : std::string_view{};
}

std::uint64_t flat_elem_size(flat_elem_type type) {
  const auto index = static_cast<std::size_t>(type);
  return index < packed_sizes.size() ? packed_sizes[index] : 0;
}

}  // namespace kovel
