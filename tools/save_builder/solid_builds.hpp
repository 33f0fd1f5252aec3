#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "tools/save_builder/test_save.hpp"

namespace kovel::support {

// Small solid builds of grid "1" as players build them, to try what of a solid's inside a viewer may leave
// out: blocks of bricks and plates, with bricks missing from a face, an edge and a corner, staggered rows,
// bricks of mixed sizes, bricks turned a quarter, a ramp at the bottom of a pit, a floor on a large plate.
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

}  // namespace kovel::support
