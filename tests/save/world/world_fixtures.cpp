/*
 * Builds the multi-grid fixture save and the expected text of its bricks, so loader tests can
 * compare a load's grids line by line. multi_grid_save fills grids with chunks that exercise brick
 * variants and index quirks. brick_lines renders a loaded grid, naming assets through
 * fixture_asset_name. multi_grid_expected_bricks holds the lines a correct load must give, built
 * once into function-local statics.
 */
#include "tests/save/world/world_fixtures.hpp"

#include <fmt/format.h>
#include <fmt/ranges.h>

namespace kovel {

using support::brick_chunk;
using support::column_encoding;

support::global_tables fixture_tables() {
  return {.basic_brick_asset_names = {"B_Round", "B_Plate"},
          .procedural_brick_asset_names = {"PB_Brick", "PB_Ramp"}};
}

support::test_save multi_grid_save() {
  support::test_save save;
  save.set_tables(fixture_tables());

  brick_chunk full;
  full.procedural_start = 2;
  full.add_basic(1, {.relative_position = {1, 2, 3},
                     .orientation = 5,
                     .owner = 1,
                     .material = 3,
                     .color = {10, 20, 30, 40},
                     .collision = 0x11});
  full.add_procedural(0, {5, 5, 6}, {.relative_position = {0, 0, 6}, .owner = 2, .visible = false});
  full.add_procedural(1, {10, 2, 4}, {.relative_position = {-1024, 1023, 0}, .original_owner = 4});
  full.colors_are_linear = false;

  brick_chunk short_columns;
  short_columns.procedural_start = 1;
  short_columns.add_basic(0, {.relative_position = {7, 8, 9}, .orientation = 3, .material = 2});
  short_columns.add_procedural(1, {3, 3, 3},
                               {.relative_position = {-5, -5, -5}, .orientation = 9, .collision = 0});
  // Cutting orientations and positions to one entry and emptying the visibility flags leaves the
  // second brick without those values. Its expected line shows orientation 0, position 0,0,0 and
  // visible, while its explicit collision 0 is kept.
  short_columns.orientations.resize(1);
  short_columns.relative_positions.resize(1);
  short_columns.visibility_flags = std::vector<std::uint8_t>{};
  short_columns.colors_are_linear = true;

  support::test_grid& main = save.grid("1");
  main.add_bricks({0, 0, 0}, full);
  main.add_bricks({-1, 0, 2}, short_columns);
  // Listing chunk 0_0_0 again makes its three bricks appear twice in grid 1. Chunk 5_5_5 has no
  // file and adds none, so grid 1 expects 3 + 2 + 3 = 8 bricks.
  main.index.push_back(main.index[0]);
  main.index.push_back({.chunk = {5, 5, 5}});

  brick_chunk single;
  single.procedural_start = 2;
  single.colors_are_linear = true;
  single.add_basic(0, {.relative_position = {100, 0, 0}});
  save.grid("2").add_bricks({0, 0, 1}, single);
  save.grid("10").add_bricks({-2, 0, -1}, single);
  save.grid("3").add_bricks({0, 0, 0}, single);
  // Without its chunk index, grid 3 has no entry in the expected result.
  save.omitted_paths.push_back("World/0/Bricks/Grids/3/ChunkIndex.mps");
  return save;
}

// A brick's asset among the fixture's names: the basic ones first, then the procedural ones.
std::string fixture_asset_name(std::uint32_t asset) {
  // Copies the fixture's names into world_tables so the name comes from world_tables' own
  // brick_asset_name rather than a restatement of its rule.
  const support::global_tables tables = fixture_tables();
  world_tables names;
  names.basic_brick_asset_names.assign(tables.basic_brick_asset_names.begin(),
                                       tables.basic_brick_asset_names.end());
  names.procedural_brick_asset_names.assign(tables.procedural_brick_asset_names.begin(),
                                            tables.procedural_brick_asset_names.end());
  return std::string(names.brick_asset_name(asset));
}

std::vector<std::string> brick_lines(const brick_grid& grid) {
  std::vector<std::string> lines;
  for (const brick& b : grid.bricks) {
    // Size and position are joined per axis, colour as four dot-separated channels, and collision
    // flags print in hex.
    lines.push_back(fmt::format("{} {} {} o{} {}/{} m{} {} linear{} vis{} col{:#x}",
                                fixture_asset_name(b.asset), fmt::join(b.size, "x"),
                                fmt::join(b.position, ","), b.orientation, b.owner_index,
                                b.original_owner_index, b.material_index, fmt::join(b.color, "."),
                                b.colors_are_linear, b.visible, b.collision_flags));
  }
  return lines;
}

const std::vector<std::vector<std::string>>& multi_grid_expected_bricks() {
  // Positions are the chunk centre plus the relative position, the centre being coordinate * 2048
  // + 1024 per axis. For 0_0_0 that is (1024,1024,1024), so (1,2,3) gives 1025,1026,1027 and
  // (-1024,1023,0) gives 0,2047,1024. Where only an owner is set, the original owner reads the
  // same (1/1, 2/2), and o16 is the orientation of bricks given none.
  static const std::vector<std::string> full_chunk = {
      "B_Plate 0x0x0 1025,1026,1027 o5 1/1 m3 10.20.30.40 linear0 vis1 col0x11",
      "PB_Brick 5x5x6 1024,1024,1030 o16 2/2 m0 255.255.255.255 linear0 vis0 col0xff",
      "PB_Ramp 10x2x4 0,2047,1024 o16 0/4 m0 255.255.255.255 linear0 vis1 col0xff",
  };
  // Chunk -1_0_2 centres on (-1024, 1024, 5120); its short columns leave the second brick's defaults, which
  // put it at the grid's origin, not at the chunk's centre.
  static const std::vector<std::string> short_chunk = {
      "B_Round 0x0x0 -1017,1032,5129 o3 0/0 m2 255.255.255.255 linear1 vis1 col0xff",
      "PB_Ramp 3x3x3 0,0,0 o0 0/0 m0 255.255.255.255 linear1 vis1 col0x0",
  };
  // Grid 1 is the full chunk, the short chunk, then the full chunk again, in its index order.
  static const std::vector<std::vector<std::string>> expected = [] {
    std::vector<std::string> main = full_chunk;
    main.insert(main.end(), short_chunk.begin(), short_chunk.end());
    main.insert(main.end(), full_chunk.begin(), full_chunk.end());
    // Grids come in folder-name order as text, so 10 precedes 2. Grid 10's chunk -2_0_-1 puts
    // (100,0,0) at -4096 + 1024 + 100 = -2972, 1024, -1024. Grid 2's chunk 0_0_1 puts it at 1124,
    // 1024, 3072.
    return std::vector<std::vector<std::string>>{
        main,
        {"B_Round 0x0x0 -2972,1024,-1024 o16 0/0 m0 255.255.255.255 linear1 vis1 col0xff"},  // grid 10
        {"B_Round 0x0x0 1124,1024,3072 o16 0/0 m0 255.255.255.255 linear1 vis1 col0xff"},    // grid 2
    };
  }();
  return expected;
}

}  // namespace kovel
