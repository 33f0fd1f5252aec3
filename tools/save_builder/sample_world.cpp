/*
 * Lays out the sample world from fixed tables. sample_tables names the entity types, basic and
 * procedural assets and materials, and the brick builders pick from them by index. sample_world
 * places the bricks on grids 1 and 2 and adds one entity chunk. Procedural asset 0 is
 * PB_DefaultBrick and special_shapes follows it, so special shape i is procedural asset i + 1.
 * benchmark_world_shape is separate: it works out the grids and chunks for a brick count and how
 * the bricks divide among the chunks.
 */
#include "tools/save_builder/sample_world.hpp"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>
#include <vector>

namespace kovel::support {
namespace {

// Procedural assets after "PB_DefaultBrick" (index 0): one or more per special shape.
const std::vector<std::string> special_shapes = {
    "PB_DefaultWedge",
    "PB_DefaultMicroWedge",
    "PB_DefaultRamp",
    "PB_DefaultRampInverted",
    "PB_DefaultRampCrest",
    "PB_DefaultRampCrestEnd",
    "PB_DefaultRampCrestCorner",
    "PB_DefaultRampCorner",
    "PB_DefaultRampCornerInverted",
    "PB_DefaultRampInnerCorner",
    "PB_DefaultRampInnerCornerInverted",
    "PB_DefaultMicroRamp",
    "PB_DefaultMicroWedgeCorner",
    "PB_DefaultMicroWedgeOuterCorner",
    "PB_DefaultMicroWedgeInnerCorner",
    "PB_DefaultMicroWedgeTriangleCorner",
    "PB_DefaultMicroWedgeHalfOuterCorner",
    "PB_DefaultMicroWedgeHalfInnerCorner",
    "PB_DefaultMicroWedgeHalfInnerCornerInverted",
};

global_tables sample_tables() {
  global_tables t;
  t.entity_type_names = {"Entity_DynamicBrickGrid", "Entity_Wheel_Small", "Entity_Ball", "Entity_Crate"};
  // One "None" data class for each of the four entity types.
  t.entity_data_class_names = {"None", "None", "None", "None"};
  t.basic_brick_asset_names = {"B_1x1_Round", "B_2x2F_Octo", "B_1x1F_Octo", "B_1x2_Overhang"};
  t.procedural_brick_asset_names = {"PB_DefaultBrick"};
  // Appending special_shapes after PB_DefaultBrick keeps the i + 1 numbering that main_grid_bricks
  // uses.
  t.procedural_brick_asset_names.insert(t.procedural_brick_asset_names.end(), special_shapes.begin(),
                                        special_shapes.end());
  t.material_asset_names = {"BMC_Plastic", "BMC_Glow", "BMC_Metallic"};
  return t;
}

rgba hue(std::size_t i) {
  static const rgba palette[] = {{200, 40, 40, 255}, {230, 140, 30, 255}, {220, 210, 40, 255},
                                 {60, 170, 70, 255}, {40, 110, 200, 255}, {130, 60, 180, 255}};
  // Colours cycle through six entries, so hue(8) equals hue(2).
  return palette[i % std::size(palette)];
}

placed_brick box(xyz<std::int32_t> at, xyz<std::uint16_t> size, rgba color) {
  // Procedural asset 0 is PB_DefaultBrick; callers change it for other shapes.
  return {.position = at, .procedural_asset = 0, .size = size, .fields = {.color = color}};
}

// basic_count is the number of basic bricks placed; sample_world passes the basic table's size, 4.
std::vector<placed_brick> main_grid_bricks(std::uint32_t basic_count) {
  std::vector<placed_brick> bricks;
  // A base plate under everything.
  bricks.push_back(box({200, 60, -2}, {260, 120, 2}, {90, 90, 95, 255}));
  // Row 1: every special shape, 10 x 10 x 10, lined up along x.
  for (std::size_t i = 0; i < special_shapes.size(); ++i) {
    // Special shapes stand 25 units apart from x = -40, so shape 0 is at -40 and shape 18 at 410.
    placed_brick b = box({static_cast<std::int32_t>(i) * 25 - 40, 0, 10}, {10, 10, 10}, hue(i));
    b.procedural_asset = static_cast<std::uint32_t>(i + 1);
    bricks.push_back(b);
  }
  // Row 2: the basic bricks, then a wedge in each of the 24 orientations.
  for (std::uint32_t i = 0; i < basic_count; ++i) {
    // Basic bricks are given no size. Material i % 3 cycles over the three material names.
    bricks.push_back({.position = {static_cast<std::int32_t>(i) * 25 - 40, 60, 6},
                      .basic_index = i,
                      .fields = {.material = i % 3, .color = hue(i + 2)}});
  }
  // 24 wedges (procedural asset 1) in two rows of 12. Orientation 13 lands at x = 125, y = 85.
  for (int o = 0; o < 24; ++o) {
    placed_brick b =
        box({(o % 12) * 25 + 100, 60 + (o / 12) * 25, 10}, {10, 5, 10}, hue(static_cast<std::size_t>(o)));
    b.procedural_asset = 1;
    b.fields.orientation = static_cast<std::uint8_t>(o);
    bricks.push_back(b);
  }
  // Row 3: glowing and metallic boxes, two of them hidden.
  for (int i = 0; i < 6; ++i) {
    placed_brick b = box({i * 25 - 40, 130, 12}, {10, 10, 12}, hue(static_cast<std::size_t>(i) + 3));
    b.fields.material = static_cast<std::uint32_t>(i % 3);
    // Hides boxes 2 and 5, the two that carry material 2.
    b.fields.visible = i % 3 != 2;
    bricks.push_back(b);
  }
  return bricks;
}

// A little tower on the grid carried by entity 2. A carried grid's position (-1024, -1024, -1024), the
// centre of its chunk (-1, -1, -1), lands on the carrier and the grid turns about it: the tower is built
// around that point, so that it stands on the carrier.
std::vector<placed_brick> carried_grid_bricks() {
  // Shifts each coordinate by -1024, so (0, 0, 6) becomes (-1024, -1024, -1018).
  const auto on_carrier = [](std::int32_t x, std::int32_t y, std::int32_t z) {
    return xyz<std::int32_t>{x - 1024, y - 1024, z - 1024};
  };
  std::vector<placed_brick> bricks;
  // Five levels 12 apart, each 5 narrower in x. Level 4 is 10 x 20 x 6 at z 54 before the shift.
  for (int level = 0; level < 5; ++level)
    bricks.push_back(box(on_carrier(0, 0, level * 12 + 6),
                         {static_cast<std::uint16_t>(30 - 5 * level), 20, 6},
                         hue(static_cast<std::size_t>(level))));
  placed_brick top = box(on_carrier(0, 0, 76), {10, 10, 10}, {255, 255, 255, 255});
  top.procedural_asset = 3;  // a ramp
  bricks.push_back(top);
  placed_brick ghost = box(on_carrier(0, 30, 6), {5, 5, 6}, {255, 0, 255, 255});
  ghost.fields.visible = false;
  bricks.push_back(ghost);
  return bricks;
}

}  // namespace

test_save sample_world(column_encoding encoding) {
  test_save save;
  const global_tables tables = sample_tables();
  save.set_tables(tables);
  save.set_owners({{{1, 2, 3, 4}, "sample", "Sample Builder"}}, encoding);
  // The basic table's size, 4, is both the number of basic bricks placed and the procedural_start
  // value passed for both grids.
  const auto procedural_start = static_cast<std::uint32_t>(tables.basic_brick_asset_names.size());

  save.grid("1").add_bricks_at(main_grid_bricks(procedural_start), procedural_start, encoding);
  save.grid("2").add_bricks_at(carried_grid_bricks(), procedural_start, encoding);

  entity_chunk entities;
  // The rotation's last two components are sin(pi/8) and cos(pi/8), which give a value of unit
  // length.
  const float eighth_turn = std::sin(3.14159265f / 8.0f);
  // Persistent index 2 is the carrier that grid 2's tower is built around.
  entities.add({.type_index = 0,
                .persistent_index = 2,
                .location = {-200, 250, 0},
                .rotation = {0, 0, eighth_turn, std::cos(3.14159265f / 8.0f)}});
  for (std::uint32_t i = 0; i < 4; ++i) {
    // Four wheels in a 2 x 2 block from (380, 200), 60 apart in x and 40 in y.
    entities.add(
        {.type_index = 1,
         .persistent_index = 10 + i,
         .location = {static_cast<float>(i % 2) * 60 + 380, static_cast<float>(i / 2) * 40 + 200, 12},
         .colors = {rgba{30, 30, 30, 255}}});
  }
  for (std::uint32_t i = 0; i < 3; ++i) {
    entities.add({.type_index = 2,
                  .persistent_index = 20 + i,
                  .location = {static_cast<float>(i) * 30 + 380, 320, 10},
                  .colors = {hue(i)}});
  }
  // Type 3 is Entity_Crate in sample_tables.
  entities.add({.type_index = 3,
                .persistent_index = 30,
                .location = {500, 320, 6},
                .colors = {rgba{150, 100, 50, 255}}});
  save.add_entity_chunk({0, 0, 0}, entities, encoding);
  return save;
}

world_shape benchmark_world_shape(std::uint64_t bricks) {
  // Zero, and counts above max_generated_bricks, are refused before any division.
  if (bricks == 0 || bricks > max_generated_bricks) {
    throw std::length_error("a generated world holds 1 to " + std::to_string(max_generated_bricks) +
                            " bricks, not " + std::to_string(bricks));
  }
  world_shape shape;
  // One grid per brick, up to four.
  shape.grids = static_cast<int>(std::min<std::uint64_t>(bricks, 4));
  // For example, 5,001 bricks give per_grid 1,251, chunks 2 and all_chunks 8, so 625 bricks per
  // chunk and 1 larger chunk. 2,500 bricks give 625 per chunk in 4 chunks and none larger.
  const std::uint64_t per_grid = (bricks + 3) / 4;
  const std::uint64_t chunks = (per_grid + 999) / 1000;
  // The bricks spread evenly: the first chunks take one more each until the count is met.
  const std::uint64_t all_chunks = chunks * static_cast<std::uint64_t>(shape.grids);
  shape.chunks_per_grid = static_cast<int>(chunks);
  shape.bricks_per_chunk = static_cast<int>(bricks / all_chunks);
  // The remainder is how many chunks take one extra brick.
  shape.larger_chunks = static_cast<int>(bricks % all_chunks);
  return shape;
}

}  // namespace kovel::support
