/*
 * Answers the world questions scene building asks: which entity a grid names, whether a grid is
 * the main one, how many bricks and entities the world holds, and a colour packed for display.
 */
#include "viewer/scene/world_access.hpp"

#include <cmath>

namespace zinta {

const kovel::entity* find_entity(const kovel::world& world, std::string_view grid_name) {
  // Only the leading digits are read. "12abc" looks up entity 12, a name that starts with no digit
  // finds none, and a number past 32 bits finds none.
  if (grid_name.empty() || grid_name[0] < '0' || grid_name[0] > '9') return nullptr;
  std::uint64_t number = 0;
  for (const char c : grid_name) {
    if (c < '0' || c > '9') break;
    number = number * 10 + static_cast<std::uint64_t>(c - '0');
    if (number > 0xFFFFFFFFu) return nullptr;
  }
  // A linear search over every chunk; it returns the first entity with that persistent index.
  for (const kovel::entity_chunk& chunk : world.entity_chunks)
    for (const kovel::entity& e : chunk.entities)
      if (e.persistent_index == number) return &e;
  return nullptr;
}

bool is_main_grid(const kovel::brick_grid& grid) { return grid.name == "1"; }

std::uint64_t brick_count(const kovel::world& world) {
  std::uint64_t n = 0;
  for (const kovel::brick_grid& grid : world.grids) n += grid.bricks.size();
  return n;
}

std::uint64_t entity_count(const kovel::world& world) {
  std::uint64_t n = 0;
  for (const kovel::entity_chunk& chunk : world.entity_chunks) n += chunk.entities.size();
  return n;
}

std::uint32_t encode_srgb(std::array<std::uint8_t, 4> color) {
  std::uint32_t packed = std::uint32_t{color[3]} << 24;
  for (unsigned c = 0; c < 3; ++c) {
    const double linear = color[c] / 255.0;
    // Each channel byte goes through the sRGB encoding curve and is rounded. For example, 128
    // gives ≈0.737, which becomes 188; 0 and 255 stay as they are.
    double v = linear <= 0.0031308 ? 12.92 * linear : 1.055 * std::pow(linear, 0.4166666666666667) - 0.055;
    v = v < 0.0 ? 0.0 : (v > 1.0 ? 1.0 : v);
    // Channel 0 lands in the low byte. The alpha byte is kept unchanged in the top byte.
    packed |= static_cast<std::uint32_t>(std::lround(v * 255.0)) << (8 * c);
  }
  return packed;
}

}  // namespace zinta
