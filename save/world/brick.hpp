#pragma once

#include <array>
#include <cstdint>

#include "save/world/chunk_coord.hpp"

namespace kovel {

// A brick's asset when it names none.
inline constexpr std::uint32_t no_brick_asset = 0xffffffff;

// One brick of a grid: a plain value of 44 bytes, copied and freed as bytes. Its asset is a position in the
// world's brick asset names (world_tables::brick_asset_name), so that millions of bricks neither hold nor
// count references to their names.
struct brick {
  std::uint32_t asset = no_brick_asset;  // basic asset names first, then the procedural ones
  std::array<std::uint16_t, 3> size{};   // a procedural brick's half extents; zero for a basic brick
  std::uint8_t has_size = 0;             // 1 for a procedural brick
  std::uint8_t orientation = 0;          // 0 to 23 in a well-formed save; not range-checked
  grid_position position{};              // in grid units
  std::int32_t owner_index = 0;          // into the owner table
  std::int32_t original_owner_index = 0;
  std::int32_t material_index = 0;      // into the material asset names
  std::array<std::uint8_t, 4> color{};  // r, g, b, a
  std::uint8_t colors_are_linear = 1;
  std::uint8_t visible = 1;
  std::uint8_t collision_flags = 0;  // bit b: collision channel b (player, player 1-3, weapon, ...)

  friend bool operator==(const brick&, const brick&) = default;
};

static_assert(sizeof(brick) == 44, "millions of bricks: keep the record compact");

}  // namespace kovel
