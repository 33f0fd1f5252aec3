#pragma once

#include <string>
#include <vector>

#include "save/world/brick_grid.hpp"
#include "tools/save_builder/test_save.hpp"

namespace kovel {

// The brick asset tables of the fixtures: two basic and two procedural assets.
support::global_tables fixture_tables();

// Grids "1", "2" and "10", plus a folder "3" without a chunk index. Grid 1 lists chunk 0_0_0 (packed,
// basic and procedural bricks, hidden ones, collision flags), -1_0_2 (short columns), 0_0_0
// again and 5_5_5 without a file.
support::test_save multi_grid_save();

// One line per brick: asset, size, position, orientation, owners, material, colour and flags.
std::vector<std::string> brick_lines(const brick_grid& grid);

// What multi_grid_save's grids hold, as brick_lines gives it, by grid in the order they load.
const std::vector<std::vector<std::string>>& multi_grid_expected_bricks();

}  // namespace kovel
