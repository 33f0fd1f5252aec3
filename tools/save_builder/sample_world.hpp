#pragma once

#include <cstdint>

#include "tools/save_builder/test_save.hpp"
#include "tools/save_builder/world_generator.hpp"

namespace kovel::support {

// A small world that shows everything the viewer draws: a row of every special procedural shape, basic
// and sized bricks in all 24 orientations, a few hidden bricks, a grid carried by a turned entity, wheels,
// balls and an entity of an unknown type (drawn as a box).
test_save sample_world();

// The generated world of about `bricks` bricks (exactly, for multiples of 4000) used by the benchmarks:
// the main grid and three grids carried by entities, up to 1000 bricks per chunk.
world_shape benchmark_world_shape(std::uint64_t bricks);

}  // namespace kovel::support
