#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

#include "save/world/world.hpp"

namespace zinta {

// The integer after the first occurrence of `key` (quotes included) and its colon: an optional minus and
// decimal digits up to the first other character, fitting 32 bits. Not a JSON parser: a quoted number,
// a plus sign or an overflow give none, and "12.7" gives 12.
std::optional<std::int32_t> find_json_integer(std::string_view text, std::string_view key);

// Where a prefab's main grid sits: "addedGlobalGridOffset" of Meta/Prefab.json, moved by 1024 on every
// axis when the main grid's bricks are centred near the origin on two axes or more. Zero without the file.
std::array<std::int32_t, 3> prefab_offset(const kovel::world& world);

}  // namespace zinta
