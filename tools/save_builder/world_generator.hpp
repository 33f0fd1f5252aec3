#pragma once

#include <cstdint>

#include "tools/save_builder/test_save.hpp"

namespace kovel::support {

// The size of a generated world: grids x chunks x bricks, with optional components and wires.
struct world_shape {
  int grids = 1;            // the main grid "1", then grids carried by entities
  int chunks_per_grid = 8;  // laid out along x, then y, then z, around the origin
  int bricks_per_chunk = 1000;
  int larger_chunks = 0;  // the first this many chunks, counted over every grid in order, hold one brick more
  int components_per_chunk = 0;  // each with a data struct
  int wires_per_chunk = 0;       // local wires between the chunk's components
  std::uint64_t seed = 1;
  column_encoding encoding = column_encoding::packed;
};

// A deterministic world of that shape, encoded as a save would store it: numeric columns packed (or all
// msgpack), a fifth of the bricks basic and the rest procedural, some hidden bricks, every collision
// column. Each grid other than "1" is carried by an entity with its persistent index as the grid's name.
test_save generate_world(const world_shape& shape);

}  // namespace kovel::support
