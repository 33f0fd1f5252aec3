#include "save/world/chunk_coord.hpp"

namespace kovel {

namespace {

constexpr std::int32_t chunk_size = 2048;
constexpr std::int32_t chunk_half = 1024;

// chunk * 2048 + 1024 + relative in unsigned arithmetic: a hostile relative position near the 32-bit limit
// wraps instead of overflowing a signed sum.
std::int32_t world_axis(std::int16_t chunk, std::int32_t relative) {
  const std::uint32_t sum = static_cast<std::uint32_t>(static_cast<std::int32_t>(chunk)) * chunk_size +
                            static_cast<std::uint32_t>(chunk_half) + static_cast<std::uint32_t>(relative);
  return static_cast<std::int32_t>(sum);
}

int compare_axis(std::int16_t a, std::int16_t b) { return a < b ? -1 : (a > b ? 1 : 0); }

std::int32_t floor_div(std::int32_t value, std::int32_t divisor) {
  const std::int32_t quotient = value / divisor;
  return (value % divisor != 0 && value < 0) ? quotient - 1 : quotient;
}

}  // namespace

grid_position chunk_world_position(chunk_coord chunk, grid_position relative) {
  return {world_axis(chunk.x, relative[0]), world_axis(chunk.y, relative[1]),
          world_axis(chunk.z, relative[2])};
}

int compare_chunk_coords(chunk_coord a, chunk_coord b) {
  if (a.x != b.x) return compare_axis(a.x, b.x);
  if (a.y != b.y) return compare_axis(a.y, b.y);
  return compare_axis(a.z, b.z);
}

chunk_local_position split_chunk_position(grid_position position) {
  chunk_local_position result;
  std::int16_t* chunk_axes[3] = {&result.chunk.x, &result.chunk.y, &result.chunk.z};
  for (int axis = 0; axis < 3; ++axis) {
    const auto chunk = static_cast<std::int16_t>(floor_div(position[axis], chunk_size));
    *chunk_axes[axis] = chunk;
    // The inverse of world_axis in the same wrapping arithmetic, so the pair always maps back to the
    // position (a chunk index beyond 16 bits leaves the relative part outside [-1024, 1023]).
    const std::uint32_t relative = static_cast<std::uint32_t>(position[axis]) -
                                   static_cast<std::uint32_t>(static_cast<std::int32_t>(chunk)) * chunk_size -
                                   static_cast<std::uint32_t>(chunk_half);
    result.relative[axis] = static_cast<std::int32_t>(relative);
  }
  return result;
}

}  // namespace kovel
