#pragma once

#include <array>
#include <cstdint>

namespace kovel {

// One chunk of a grid: a cube of 2048 units. Positions stored inside a chunk count from its centre, 1024
// units in from its lower corner on each axis.
struct chunk_coord {
  std::int16_t x = 0;
  std::int16_t y = 0;
  std::int16_t z = 0;
  friend bool operator==(const chunk_coord&, const chunk_coord&) = default;
};

using grid_position = std::array<std::int32_t, 3>;

struct chunk_local_position {
  chunk_coord chunk;
  grid_position relative;
};

// The grid position of a chunk-relative one, wrapping in 32 bits.
grid_position chunk_world_position(chunk_coord chunk, grid_position relative);
// -1, 0 or 1: by x, then y, then z.
int compare_chunk_coords(chunk_coord a, chunk_coord b);
// The chunk holding a grid position and the position relative to its centre, in [-1024, 1023].
chunk_local_position split_chunk_position(grid_position position);

// Orders chunk_coord keys of sorted maps by compare_chunk_coords.
struct chunk_coord_less {
  bool operator()(chunk_coord a, chunk_coord b) const { return compare_chunk_coords(a, b) < 0; }
};

}  // namespace kovel
