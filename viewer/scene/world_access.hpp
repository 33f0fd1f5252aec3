/*
 * Queries over a loaded world used in scene building: grid-to-entity lookup, main-grid test, brick
 * and entity totals, and colour packing.
 */
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "save/world/world.hpp"

namespace zinta {

// The world queries scene building needs.
const kovel::entity* find_entity(const kovel::world& world, std::string_view grid_name);
bool is_main_grid(const kovel::brick_grid& grid);
std::uint64_t brick_count(const kovel::world& world);
std::uint64_t entity_count(const kovel::world& world);
std::uint32_t encode_srgb(std::array<std::uint8_t, 4> color);

}  // namespace zinta
