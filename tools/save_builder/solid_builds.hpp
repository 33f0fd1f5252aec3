#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "tools/save_builder/test_save.hpp"

namespace kovel::support {

// Small solid builds of grid "1" as players build them, to try what of a solid's inside a viewer may leave
// out: blocks of bricks and plates, with bricks missing from a face, an edge and a corner, staggered rows,
// bricks of mixed sizes, bricks turned a quarter, a ramp at the bottom of a pit, a block of plates and a wall
// of bricks in staggered rows (and layers), a floor on a large plate.
// `shut_in` is how many of the build's bricks every face of which lies against box bricks covering it.
struct solid_build {
  std::string name;
  test_save save;
  std::uint64_t shut_in;
};

std::vector<solid_build> solid_builds();

// A 3 x 3 x 3 block of bricks in grid "2", carried by entity 2 at `location` turned by `rotation`.
test_save carried_block(xyz<float> location, std::array<float, 4> rotation);

// A block of `across` x `rows` x `layers` 1x1 plates from the origin up: one chunk file per 2048-unit
// chunk it reaches.
test_save plate_cube(int across, int rows, int layers);

// A block of 1x1 plates (or bricks) in `layers` layers of `rows` rows along x from the origin up, every
// other row shifted half a plate along x with one plate more, so that each face across the rows lies
// against two plates; with `layers_staggered` every other layer shifts the other rows, so that each top and
// bottom does too.
test_save staggered_block(int across, int rows, int layers, bool bricks, bool layers_staggered);

// The same list of bricks as a grid "2" carried by entity 2 at the origin turned by `rotation`.
test_save carried_plate_cube(int across, int rows, int layers, std::array<float, 4> rotation);

// `houses` x `houses` houses of 1x1 bricks a wall thick on floors of plates, with a door and a roof of
// plates: a town whose bricks are nearly all seen.
test_save town(int houses);

// One chunk of `count` 1x1 bricks at random places of a 2048-unit cube, none repeating another, which grid
// "1"'s chunk index lists `listings` times.
test_save random_chunk_listed(int count, int listings);

}  // namespace kovel::support
