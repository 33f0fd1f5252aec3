#pragma once

#include <cstdint>

#include "tools/save_builder/test_save.hpp"
#include "tools/save_builder/world_generator.hpp"

namespace kovel::support {

// A small world that shows everything the viewer draws: a row of every special procedural shape, basic
// and sized bricks in all 24 orientations, a few hidden bricks, a grid carried by a turned entity, wheels,
// balls and an entity of an unknown type (drawn as a box). Its chunks and owner table are written with
// `encoding`.
test_save sample_world(column_encoding encoding = column_encoding::packed);

// The most bricks a generated world is built with. Generating takes about 330 bytes of memory per brick
// at its peak (6.6 GB here) and writes about 15 bytes per brick; it is well beyond the worlds players
// build, and far below what the generator could lay out (half a million chunks per grid).
inline constexpr std::uint64_t max_generated_bricks = 20'000'000;

// The generated world of exactly `bricks` bricks used by the benchmarks: the main grid and three grids
// carried by entities (fewer below four bricks), up to 1000 bricks per chunk. Throws std::length_error for
// a count of 0 or above max_generated_bricks.
world_shape benchmark_world_shape(std::uint64_t bricks);

}  // namespace kovel::support
