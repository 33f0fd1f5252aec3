/*
 * Checks build_scene, which turns a kovel::world of brick grids, entities and prefab metadata into
 * a scene of drawable instances grouped into bounded batches with rotations. Helpers build small
 * worlds: brick_at and entity_of make the items, add_grid and add_entities file them, and
 * drawn_instances reads a scene back batch by batch in emission order. A case table pins exact
 * placements, counts and batch counts. Property tests over seeded random worlds and many turned
 * grids check that batches partition the instances, sort by kind, group and cell, and box every
 * instance. Further tests cover repeats, field conversions, splitting long runs, and cell_of.
 */
#include "viewer/scene/scene_builder.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <functional>
#include <limits>
#include <random>
#include <set>
#include <string>
#include <tuple>

#include "viewer/scene/batch_collector.hpp"
#include "viewer/scene/orientation.hpp"

namespace zinta {
namespace {

using position3 = std::array<std::int32_t, 3>;

// The brick asset names of every test world: a brick names its asset by its position in them.
const std::vector<std::string>& asset_names() {
  // A brick's asset field is an index into this list, and add_grid copies the list into the
  // world's basic brick asset table so those indices resolve.
  static const std::vector<std::string> names = {"PB_DefaultBrick",      "PB_DefaultRamp", "PB_DefaultWedge",
                                                 "B_1x1_Round",          "B_2x2F_Octo",    "B_1x1F_Octo",
                                                 "PB_DefaultMicroWedge", "Unknown_Asset"};
  return names;
}

// An asset name not in the list yields names.size(), one past the table. Size (5, 5, 6) is read as
// half extents, so a lone brick is boxed from -5 to 5 on x and y and from -6 to 6 on z.
kovel::brick brick_at(position3 position, std::string_view asset = "PB_DefaultBrick") {
  kovel::brick b;
  const auto& names = asset_names();
  b.asset = static_cast<std::uint32_t>(std::find(names.begin(), names.end(), asset) - names.begin());
  b.size = {5, 5, 6};
  b.has_size = 1;
  b.position = position;
  b.orientation = identity_orientation;
  b.colors_are_linear = 0;
  b.color = {10, 20, 30, 255};
  return b;
}

// The default type is the one whose entity carries the grid whose name matches its persistent
// index, as the carried-grid cases below show.
kovel::entity entity_of(std::uint32_t persistent_index, std::string type = "Entity_DynamicBrickGrid",
                        std::array<float, 3> location = {}) {
  kovel::entity e;
  e.type_name = kovel::shared_name(std::move(type));
  e.persistent_index = persistent_index;
  e.location = location;
  return e;
}

// Grid names are strings because the builder parses them: "1" is the main grid, and other names
// are matched against entity indices.
kovel::brick_grid& add_grid(kovel::world& w, std::string name, std::vector<kovel::brick> bricks = {}) {
  w.tables.basic_brick_asset_names = asset_names();
  kovel::brick_grid& grid = w.grids.emplace_back();
  grid.name = std::move(name);
  grid.bricks.assign(bricks.begin(), bricks.end());
  return grid;
}

// Each call appends a new entity chunk, so two calls put their entities in separate chunks.
void add_entities(kovel::world& w, std::vector<kovel::entity> entities) {
  w.entity_chunks.emplace_back().entities = std::move(entities);
}

// insert_or_assign replaces any prefab metadata set earlier.
void set_prefab(kovel::world& w, std::string_view json) {
  w.other_files.insert_or_assign("Meta/Prefab.json", kovel::byte_vector(json.begin(), json.end()));
}

kovel::brick hidden(kovel::brick b) {
  b.visible = 0;
  return b;
}

// What a drawn instance should be: its kind and position, in emission order.
struct drawn {
  shape_kind kind;
  position3 position;
  friend bool operator==(const drawn&, const drawn&) = default;
  friend std::ostream& operator<<(std::ostream& os, const drawn& d) {
    return os << int(d.kind) << " (" << d.position[0] << ' ' << d.position[1] << ' ' << d.position[2] << ')';
  }
};

// Each batch covers a contiguous range of s.instances and the batches are walked in order, so the
// result lists instances in the order the scene emits them.
std::vector<drawn> drawn_instances(const scene& s) {
  std::vector<drawn> out;
  for (const batch& b : s.batches)
    for (std::uint32_t i = b.first_instance; i < b.first_instance + b.instance_count; ++i)
      out.push_back({b.shape_kind, s.instances[i].position});
  return out;
}

struct scene_case {
  const char* name;
  std::function<void(kovel::world&)> fill;
  std::vector<drawn> instances;  // in emission order
  std::uint64_t hidden = 0;
  std::uint64_t standalone = 0;
  // Counts default to zero so that most cases can leave them out.
  std::size_t batches = 0;
};

constexpr auto box = shape_kind::box;
constexpr std::int32_t int_max = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t int_min = std::numeric_limits<std::int32_t>::min();

TEST(build_scene, places_counts_and_batches_as_the_cases_say) {
  // clang-format off
  const scene_case cases[] = {
      {"empty world", [](kovel::world&) {}, {}, 0, 0, 0},
      {"hidden brick of the main grid is counted, of an unplaced grid not",
       [](kovel::world& w) {
         // The main grid's hidden brick is counted as hidden. Grid "17" has no carrying entity, so
         // its bricks are neither drawn nor counted.
         add_grid(w, "1", {hidden(brick_at({0, 0, 0})), brick_at({1, 2, 3})});
         add_grid(w, "17", {hidden(brick_at({0, 0, 0})), brick_at({5, 5, 5})});
       },
       {{box, {1, 2, 3}}}, 1, 0, 1},
      {"main grid brick at its raw position",
       [](kovel::world& w) { add_grid(w, "1", {brick_at({100, -5, 7})}); }, {{box, {100, -5, 7}}}, 0, 0, 1},
      {"placed grid moved by its entity and the pivot",
       [](kovel::world& w) {
         // A carried brick is offset by 1024 on each axis before its entity's location is added:
         // (0, 0, 0) becomes (1024, 1024, 1024) and then (2024, 1024, 1024).
         add_grid(w, "5", {brick_at({0, 0, 0})});
         add_entities(w, {entity_of(5, "Entity_DynamicBrickGrid", {1000, 0, 0})});
       },
       {{box, {2024, 1024, 1024}}}, 0, 0, 1},
      {"placed positions round half away from zero",
       [](kovel::world& w) {
         // 0.5 + 1024 = 1024.5 rounds to 1025, -2048.5 + 1024 = -1024.5 rounds to -1025, and 1.25
         // + 1024 rounds to 1025.
         add_grid(w, "5", {brick_at({0, 0, 0})});
         add_entities(w, {entity_of(5, "Entity_DynamicBrickGrid", {0.5f, -2048.5f, 1.25f})});
       },
       {{box, {1025, -1025, 1025}}}, 0, 0, 1},
      {"prefab re-centred on two axes",
       [](kovel::world& w) {
         // The bricks move by 1024 on each axis. (-900, -1000, 40) lands at (124, 24, 1064) in
         // cell 0 and comes first, while (-1100, -1050, 0) lands at (-76, -26, 1024) in cell -1,
         // which sorts after it.
         add_grid(w, "1", {brick_at({-1100, -1050, 0}), brick_at({-900, -1000, 40})});
         set_prefab(w, R"({"addedGlobalGridOffset": {"x": 0, "y": 0, "z": 0}})");
       },
       {{box, {124, 24, 1064}}, {box, {-76, -26, 1024}}}, 0, 0, 2},
      {"prefab offset with a quoted coordinate falls back to zero",
       [](kovel::world& w) {
         // The quoted z makes the whole offset zero, so these bricks far from the origin stay
         // where they are stored.
         add_grid(w, "1", {brick_at({5000, 5000, 5000})});
         set_prefab(w, R"({"addedGlobalGridOffset":{"x": -16, "y":4 ,"z":"5"}})");
       },
       {{box, {5000, 5000, 5000}}}, 0, 0, 1},
      {"prefab offset added to the main grid only",
       [](kovel::world& w) {
         // The main grid's brick moves by (-16, 4, 5) to (4984, 5004, 5005). Grid 3's brick is
         // placed only by its entity at the origin and the pivot, at (1024, 1024, 1024).
         add_grid(w, "1", {brick_at({5000, 5000, 5000})});
         add_grid(w, "3", {brick_at({0, 0, 0})});
         add_entities(w, {entity_of(3)});
         set_prefab(w, R"({"addedGlobalGridOffset":{"x":-16,"y":4,"z":5}})");
       },
       {{box, {4984, 5004, 5005}}, {box, {1024, 1024, 1024}}}, 0, 0, 2},
      {"cells split at 4096 and at 0; negative x sorts last",
       [](kovel::world& w) {
         // Cells are 4096 wide and floored, so 0 and 4095 share cell 0 and 4096 is cell 1. -1 is
         // in cell -1, whose packed value is the largest, so it is emitted last.
         add_grid(w, "1", {brick_at({-1, 0, 0}), brick_at({4096, 0, 0}), brick_at({0, 0, 0}), brick_at({4095, 0, 0})});
       },
       {{box, {0, 0, 0}}, {box, {4095, 0, 0}}, {box, {4096, 0, 0}}, {box, {-1, 0, 0}}}, 0, 0, 3},
      {"runs of a cell broken by other cells and kinds join into one batch, in their order",
       [](kovel::world& w) {
         // Cell 0 holds the boxes at 0, 2 and 4 and both ramps, and cell 1 holds the boxes at 5000
         // and 5001. Each batch keeps its instances in the order they were listed.
         add_grid(w, "1", {brick_at({0, 0, 0}), brick_at({5000, 0, 0}), brick_at({1, 0, 0}, "PB_DefaultRamp"),
                           brick_at({2, 0, 0}), brick_at({5001, 0, 0}), brick_at({3, 0, 0}, "PB_DefaultRamp"),
                           brick_at({4, 0, 0})});
       },
       {{box, {0, 0, 0}}, {box, {2, 0, 0}}, {box, {4, 0, 0}}, {box, {5000, 0, 0}}, {box, {5001, 0, 0}},
        {shape_kind::ramp, {1, 0, 0}}, {shape_kind::ramp, {3, 0, 0}}}, 0, 0, 3},
      {"a brick without an asset name is a box",
       [](kovel::world& w) {
         // no_brick_asset resolves to a box, so both bricks share one box batch.
         kovel::brick nameless = brick_at({3, 4, 5});
         nameless.asset = kovel::no_brick_asset;
         kovel::brick beside = nameless;
         beside.position = {4, 4, 5};
         add_grid(w, "1", {nameless, beside});
       },
       {{box, {3, 4, 5}}, {box, {4, 4, 5}}}, 0, 0, 1},
      {"kinds come first, then cells",
       [](kovel::world& w) { add_grid(w, "1", {brick_at({0, 0, 0}, "PB_DefaultRamp"), brick_at({9000, 0, 0})}); },
       {{box, {9000, 0, 0}}, {shape_kind::ramp, {0, 0, 0}}}, 0, 0, 2},
      {"entity shapes by type name prefix; entities batch by kind and cell, each turned its own way",
       [](kovel::world& w) {
         // "Entity_Wheel_Small" draws a wheel, but a bare "Entity_Wheel" and the lower-case
         // "entity_ball" draw boxes. Standalone entities sit at their locations with no 1024
         // pivot, and the three kinds, all in cell 0, give three batches.
         add_entities(w, {entity_of(1, "Entity_Wheel_Small"), entity_of(2, "Entity_Ball"), entity_of(3, "Entity_Wheel"),
                          entity_of(4, "entity_ball", {0, 0, 1}), entity_of(5, "Entity_Ball", {1, 1, 1})});
       },
       {{box, {0, 0, 0}}, {box, {0, 0, 1}}, {shape_kind::wheel, {0, 0, 0}}, {shape_kind::ball, {0, 0, 0}},
        {shape_kind::ball, {1, 1, 1}}},
       0, 5, 3},
      {"a grid named with leading zeros or trailing text is carried by its entity, which is not drawn too",
       [](kovel::world& w) {
         // "012" is carried by entity 12 and "13abc" by entity 13, at 10 + 1024 = 1034 and 20 +
         // 1024 = 1044. Entity 14 finds no grid and is drawn as a box at the origin, the one
         // standalone entity. The two grids and that entity form three batches even though all
         // three lie in cell 0.
         add_grid(w, "012", {brick_at({0, 0, 0})});
         add_grid(w, "13abc", {brick_at({0, 0, 0})});
         add_entities(w, {entity_of(12, "Entity_DynamicBrickGrid", {10, 0, 0}),
                          entity_of(13, "Entity_DynamicBrickGrid", {20, 0, 0}), entity_of(14)});
       },
       {{box, {1034, 1024, 1024}}, {box, {1044, 1024, 1024}}, {box, {0, 0, 0}}}, 0, 1, 3},
      {"grids no entity carries are left out, and every entity is drawn",
       [](kovel::world& w) {
         // Grid 7 has no entity, "x8" is not matched to entity 8, and 4294967304 is not read
         // modulo 2^32 as 8, so no grid is drawn. The ball with index 8 is still drawn.
         add_grid(w, "7", {brick_at({0, 0, 0})});
         add_grid(w, "x8", {brick_at({0, 0, 0})});
         add_grid(w, "4294967304", {brick_at({0, 0, 0})});  // 8 beyond 32 bits
         add_entities(w, {entity_of(8, "Entity_Ball")});
       },
       {{shape_kind::ball, {0, 0, 0}}}, 0, 1, 1},
      {"of entities sharing an index the first carries the grid, and none is drawn",
       [](kovel::world& w) {
         // Entity 6 carries no grid and is drawn as a box at (0, 8192, 0). The first entity 5, at
         // x 1000, places the grid at 2024. The second entity 5, in the next chunk, neither places
         // the grid nor is drawn.
         add_grid(w, "5", {brick_at({0, 0, 0})});
         add_entities(w, {entity_of(6, "Entity_DynamicBrickGrid", {0, 8192, 0}),
                          entity_of(5, "Entity_DynamicBrickGrid", {1000, 0, 0})});
         add_entities(w, {entity_of(5, "Entity_DynamicBrickGrid", {2000, 0, 0})});
       },
       {{box, {2024, 1024, 1024}}, {box, {0, 8192, 0}}}, 0, 1, 2},
      {"grids of one name share their first grid's placement and group",
       [](kovel::world& w) {
         // The two grids named "9" form one group, drawn at 1124 and 1126. That group is emitted
         // before "09" at 1125, which entity 9 also carries but in a group of its own.
         add_grid(w, "9", {brick_at({0, 0, 0})});
         add_grid(w, "09", {brick_at({1, 0, 0})});
         add_grid(w, "9", {brick_at({2, 0, 0})});
         add_entities(w, {entity_of(9, "Entity_DynamicBrickGrid", {100, 0, 0})});
       },
       {{box, {1124, 1024, 1024}}, {box, {1126, 1024, 1024}}, {box, {1125, 1024, 1024}}}, 0, 0, 2},
      {"positions near the limits wrap through 32 bits",
       [](kovel::world& w) {
         // int_max + 1 wraps to int_min, int_min - 1 wraps to int_max, and 0 + int_max stays
         // int_max.
         add_grid(w, "1", {brick_at({int_max, int_min, 0})});
         set_prefab(w, R"({"addedGlobalGridOffset":{"x":1,"y":-1,"z":2147483647}})");
       },
       {{box, {int_min, int_max, int_max}}}, 0, 0, 1},
      {"a NaN or huge entity location does not reach rounding unchecked",
       [](kovel::world& w) {
         // The NaN x becomes 0, and ±1e20 clamp to int_max and int_min rather than wrapping.
         add_entities(w, {entity_of(1, "Entity_Ball", {std::nanf(""), 1e20f, -1e20f})});
       },
       {{shape_kind::ball, {0, int_max, int_min}}}, 0, 1, 1},
  };
  // clang-format on
  for (const scene_case& c : cases) {
    SCOPED_TRACE(c.name);
    kovel::world w;
    c.fill(w);
    const scene s = build_scene(w);
    EXPECT_THAT(drawn_instances(s), ::testing::ElementsAreArray(c.instances));
    EXPECT_EQ(s.instances.size(), c.instances.size());
    EXPECT_EQ(s.hidden, c.hidden);
    EXPECT_EQ(s.standalone_entities, c.standalone);
    EXPECT_EQ(s.batches.size(), c.batches);
  }
}

// An instance equal to one before it in its group draws nothing the first did not: it is left out and
// counted. Equal bricks of two grids, a brick of another colour, or an entity turned another way, are not
// repeats.
TEST(build_scene, leaves_out_repeats_of_an_instance_in_its_group) {
  kovel::world w;
  kovel::brick red = brick_at({10, 0, 0});
  kovel::brick blue = red;
  blue.color = {0, 0, 255, 255};
  // Red and blue alternate, so a repeat is matched against every earlier instance of its group and
  // not only the one just before it.
  add_grid(w, "1", {red, red, blue, red, blue});
  add_grid(w, "2", {red, red});
  kovel::entity ball = entity_of(7, "Entity_Ball", {0, 0, 50});
  kovel::entity turned = ball;
  turned.rotation = {0, 0, 1, 0};
  // entity_of(2) carries grid 2 unturned at the origin, placing its brick at 10 + 1024 = 1034 on x
  // and 1024 on y and z.
  add_entities(w, {entity_of(2), ball, ball, turned, ball});
  const scene s = build_scene(w);
  EXPECT_THAT(drawn_instances(s), ::testing::ElementsAreArray(std::vector<drawn>{
                                      {box, {10, 0, 0}},
                                      {box, {10, 0, 0}},
                                      {box, {1034, 1024, 1024}},
                                      {shape_kind::ball, {0, 0, 50}},
                                      {shape_kind::ball, {0, 0, 50}},
                                  }));
  // The second drawn instance is the first blue brick, so of equal instances the first is the one
  // kept.
  EXPECT_EQ(s.instances[1].color[2], 255);
  // Three repeats in grid 1, one in grid 2 and two among the balls make six.
  EXPECT_EQ(s.repeats, 6u);
  // Repeated entities still count as standalone, so all four balls are counted.
  EXPECT_EQ(s.standalone_entities, 4u);
  // Only the two drawn balls are in the turned part. Grid 2's carrier is unturned, so its brick
  // stays among the unturned instances with no rotation entry.
  EXPECT_EQ(s.instance_rotations, (std::vector<quaternion>{{}, {0, 0, 1, 0}}));
}

TEST(build_scene, an_empty_scene_has_zero_bounds) {
  // An empty world yields zero bounds rather than an inverted or infinite box.
  const scene s = build_scene(kovel::world{});
  EXPECT_EQ(s.bounds_min, (vec3{0, 0, 0}));
  EXPECT_EQ(s.bounds_max, (vec3{0, 0, 0}));
}

TEST(build_scene, fills_every_instance_field) {
  kovel::world w;
  kovel::brick linear = brick_at({0, 0, 0}, "B_1x1F_Octo");
  // With has_size 0 the size comes from the basic asset table instead of b.size.
  linear.has_size = 0;
  linear.colors_are_linear = 1;
  linear.color = {0, 128, 255, 77};
  linear.material_index = 300;
  linear.orientation = 25;
  kovel::brick negative_material = brick_at({20, 0, 0});
  negative_material.material_index = -1;
  add_grid(w, "1", {linear, negative_material});
  kovel::entity e = entity_of(7, "Entity_Wheel_Big");
  e.colors[0] = {1, 2, 3, 4};
  e.colors[1] = {9, 9, 9, 9};
  add_entities(w, {e});

  const scene s = build_scene(w);
  ASSERT_EQ(s.instances.size(), 3u);
  const instance& octo = s.instances[0];
  EXPECT_EQ(octo.half_extents, (std::array<std::uint16_t, 3>{5, 5, 2}));  // the basic table's size
  // Linear 128 becomes 188 in sRGB, 0 and 255 map to themselves, and alpha 77 passes through
  // unchanged.
  EXPECT_EQ(octo.color, (std::array<std::uint8_t, 4>{0, 188, 255, 77}));  // sRGB, alpha kept
  // Material indexes of 300 and of -1 both become 255.
  EXPECT_EQ(octo.material, 255);
  EXPECT_EQ(octo.orientation, 25);  // stored unchanged, boxed as orientation 1
  EXPECT_EQ(s.instances[1].material, 255);
  EXPECT_EQ(s.instances[1].color, (std::array<std::uint8_t, 4>{10, 20, 30, 255}));  // not linear: as stored
  const instance& wheel = s.instances[2];
  // Entity_Wheel_Big gets half extents (12, 5, 12). An entity takes the identity orientation,
  // material 0, and its colour from colors[0]; colors[1] does not reach the instance.
  EXPECT_EQ(wheel.half_extents, (std::array<std::uint16_t, 3>{12, 5, 12}));
  EXPECT_EQ(wheel.orientation, identity_orientation);
  EXPECT_EQ(wheel.material, 0);
  EXPECT_EQ(wheel.color, (std::array<std::uint8_t, 4>{1, 2, 3, 4}));
}

TEST(build_scene, boxes_follow_orientation_and_rotation) {
  kovel::world w;
  kovel::brick plate = brick_at({0, 0, 0});
  plate.size = {10, 5, 2};
  plate.orientation = 0;  // the shape's z axis onto world x
  add_grid(w, "1", {plate});
  const scene s = build_scene(w);
  ASSERT_EQ(s.batches.size(), 1u);
  // Code 0 maps (x, y, z) to (z, -y, x), so half extents (10, 5, 2) lie as 2, 5 and 10 along world
  // x, y and z.
  EXPECT_EQ(s.batches[0].bounds_min, (vec3{-2, -5, -10}));
  EXPECT_EQ(s.batches[0].bounds_max, (vec3{2, 5, 10}));
  EXPECT_EQ(s.bounds_max, (vec3{2, 5, 10}));
  // An unturned batch's rotation is an index into s.rotations, here holding the identity.
  EXPECT_EQ(s.rotations.at(s.batches[0].rotation), quaternion{});
}

// A quarter turn about z: grid x becomes world y.
TEST(build_scene, a_placed_grid_turned_90_degrees) {
  kovel::world w;
  kovel::brick long_brick = brick_at({100, 0, 0});
  long_brick.size = {30, 5, 6};
  add_grid(w, "4", {long_brick});
  kovel::entity carrier = entity_of(4, "Entity_DynamicBrickGrid", {5000, 0, 0});
  const float half = std::sqrt(0.5f);
  carrier.rotation = {0, 0, half, half};
  add_entities(w, {carrier});

  const scene s = build_scene(w);
  ASSERT_EQ(s.instances.size(), 1u);
  // (100 + 1024, 1024, 1024) turned: (-1024, 1124, 1024), then moved by 5000 on x.
  EXPECT_EQ(s.instances[0].position, (position3{3976, 1124, 1024}));
  ASSERT_EQ(s.batches.size(), 1u);
  const batch& b = s.batches[0];
  // A turned grid's batch carries rotation_per_instance instead of an index, and each instance's
  // rotation is kept in instance_rotations.
  EXPECT_EQ(b.rotation, rotation_per_instance);
  EXPECT_EQ(s.instance_rotations, (std::vector<quaternion>{{0, 0, half, half}}));
  // The brick's 30 along grid x lies along world y.
  EXPECT_NEAR(b.bounds_max[0] - b.bounds_min[0], 10.0f, 1e-3f);
  // Bounds are the full box: 2 × 5 across x, 2 × 30 along y and 2 × 6 on z.
  EXPECT_NEAR(b.bounds_max[1] - b.bounds_min[1], 60.0f, 1e-3f);
  EXPECT_NEAR(b.bounds_max[2] - b.bounds_min[2], 12.0f, 1e-3f);
}

// Bricks each in a cell of its own, added in descending cells: a batch each, in ascending cells, each one
// instance of the one array and boxed by its brick.
TEST(build_scene, a_batch_for_every_brick_is_a_range_of_one) {
  kovel::world w;
  std::vector<kovel::brick> bricks;
  // Bricks are listed from cell 999 down to cell 0. x reaches 4,091,904, well inside both the
  // int32 range and a 21-bit cell field.
  for (std::int32_t i = 999; i >= 0; --i) bricks.push_back(brick_at({4096 * i, 0, 0}));
  add_grid(w, "1", std::move(bricks));
  const scene s = build_scene(w);
  ASSERT_EQ(s.batches.size(), 1000u);
  for (std::uint32_t i = 0; i < 1000; ++i) {
    const batch& b = s.batches[i];
    // Sorting by ascending cell puts the brick of cell i at instance i.
    ASSERT_EQ(b.first_instance, i);
    ASSERT_EQ(b.instance_count, 1u);
    const float x = 4096.0f * static_cast<float>(i);
    ASSERT_EQ(s.instances[i].position, (position3{4096 * static_cast<std::int32_t>(i), 0, 0}));
    // Each box is the brick's position plus or minus its half extents (5, 5, 6).
    EXPECT_EQ(b.bounds_min, (vec3{x - 5, -5, -6}));
    EXPECT_EQ(b.bounds_max, (vec3{x + 5, 5, 6}));
    EXPECT_EQ(s.rotations.at(b.rotation), quaternion{});
  }
}

// A long run of one shape in one cell is cut into pieces of neighbouring instances, each boxed on its own,
// after repeats are left out: a brick listed again and again is still drawn once.
TEST(build_scene, a_long_batch_is_cut_into_pieces) {
  kovel::world w;
  std::vector<kovel::brick> bricks;
  // 2500 distinct bricks along x, followed by 3000 copies of one brick at z 100. Of those copies
  // 2999 are repeats, leaving 2501 instances.
  for (std::int32_t i = 0; i < 2500; ++i) bricks.push_back(brick_at({i, 0, 0}));
  for (int i = 0; i < 3000; ++i) bricks.push_back(brick_at({0, 0, 100}));
  add_grid(w, "1", std::move(bricks));
  const scene s = build_scene(w);
  EXPECT_EQ(s.repeats, 2999u);
  ASSERT_EQ(s.batches.size(), 3u);
  // Pieces take at most 1024 instances each: 1024 + 1024 + 453 = 2501.
  const std::uint32_t counts[] = {1024, 1024, 453};
  std::uint32_t first = 0;
  for (std::size_t p = 0; p < 3; ++p) {
    const batch& b = s.batches[p];
    EXPECT_EQ(b.first_instance, first);
    EXPECT_EQ(b.instance_count, counts[p]);
    const float low = p < 2 ? static_cast<float>(first) - 5.0f : -5.0f;  // the last holds the pile at 0
    EXPECT_EQ(b.bounds_min, (vec3{low, -5, -6}));
    first += counts[p];
  }
  // The first piece reaches x 1023 + 5 = 1028. The last piece reaches x 2499 + 5 = 2504 and z 100
  // + 6 = 106 because it holds the pile brick.
  EXPECT_EQ(s.batches[0].bounds_max, (vec3{1028, 5, 6}));
  EXPECT_EQ(s.batches[2].bounds_max, (vec3{2504, 5, 106}));
}

// Each axis is floored to 4096-unit cells and stored as 21-bit two's complement: x from bit 42, y
// from bit 21 and z from bit 0.
TEST(cell_of, floors_each_axis_and_packs_21_bits) {
  EXPECT_EQ(cell_of({4095, 0, 0}), 0u);
  EXPECT_EQ(cell_of({4096, 0, 0}), 1ull << 42);
  // -1 floors to cell -1, which has all 21 bits set.
  EXPECT_EQ(cell_of({0, 0, -1}), 0x1FFFFFu);
  EXPECT_EQ(cell_of({0, -4096, 0}), 0x1FFFFFull << 21);
  // -4097 floors to cell -2, which is 0x1FFFFE.
  EXPECT_EQ(cell_of({0, 0, -4097}), 0x1FFFFEu);
  EXPECT_EQ(cell_of({int_min, 0, 0}), 0x180000ull << 42);  // -2^19 in 21 bits
}

// Both ends are inclusive, so a point on a face of the box counts as inside.
bool inside(const vec3& low, const vec3& high, const vec3& point) {
  for (std::size_t a = 0; a < 3; ++a)
    if (point[a] < low[a] || point[a] > high[a]) return false;
  return true;
}

// The group an instance was filed under, written into its colour by the random world below.
std::uint32_t group_in_colour(const instance& item) {
  // Reverses colour_of_group: red, green and blue hold bits 16, 8 and 0 of the group, which leaves
  // room for 2^24 groups.
  return std::uint32_t{item.color[0]} << 16 | std::uint32_t{item.color[1]} << 8 | item.color[2];
}

// Alpha is 255 unless the caller overwrites it, as turned_grids does.
std::array<std::uint8_t, 4> colour_of_group(std::uint32_t group) {
  return {static_cast<std::uint8_t>(group >> 16), static_cast<std::uint8_t>(group >> 8),
          static_cast<std::uint8_t>(group), 255};
}

// ~100 thousand random bricks over several grids, all but one unturned grid turned each its own way, and
// standalone entities each turned its own way, each item's grid (or entity's number past the grids) written
// into its colour.
constexpr int random_grids = 6, random_bricks_per_grid = 16'000, random_standalone = 4'000;
// Grid 3's carrier stays unturned, so its bricks sit among the unturned instances alongside the
// main grid's.
constexpr std::uint32_t random_unturned_grid = 3;

// A unit quaternion turning g radians about the unit axis (0.6, 0, 0.8). Grids 0 and 3 get the
// identity.
quaternion random_grid_rotation(std::uint32_t grid) {
  if (grid == 0 || grid == random_unturned_grid) return {};
  const float angle = static_cast<float>(grid);
  return {std::sin(angle / 2) * 0.6f, 0.0f, std::sin(angle / 2) * 0.8f, std::cos(angle / 2)};
}

// Turns 0.001 × number radians about the unit axis (0.8, 0.6, 0). Numbers start at 6, so the angle
// is never zero.
quaternion random_entity_rotation(std::uint32_t entity) {
  const float angle = 0.001f * static_cast<float>(entity);
  return {std::sin(angle / 2) * 0.8f, std::sin(angle / 2) * 0.6f, 0.0f, std::cos(angle / 2)};
}

kovel::world random_world(std::uint64_t& hidden_bricks) {
  static const char* const assets[] = {"PB_DefaultBrick", "PB_DefaultRamp", "PB_DefaultWedge",
                                       "B_1x1_Round",     "B_2x2F_Octo",    "PB_DefaultMicroWedge",
                                       "Unknown_Asset"};
  // The fixed seed makes every call build the same world, which the give-up test below relies on.
  std::mt19937 random(7);
  // Coordinates lie in [-20000, 19999], which floors to cells -5 through 4 on each axis.
  auto coordinate = [&] { return static_cast<std::int32_t>(random() % 40000) - 20000; };
  auto location = [&] {
    return std::array<float, 3>{float(coordinate()), float(coordinate()), float(coordinate())};
  };
  kovel::world w;
  std::vector<kovel::entity> entities;
  hidden_bricks = 0;
  for (int g = 0; g < random_grids; ++g) {
    std::vector<kovel::brick> bricks;
    for (int i = 0; i < random_bricks_per_grid; ++i) {
      kovel::brick b =
          brick_at({coordinate(), coordinate(), coordinate()}, assets[random() % std::size(assets)]);
      // Any of the 24 orientation codes.
      b.orientation = static_cast<std::uint8_t>(random() % 24);
      b.size = {static_cast<std::uint16_t>(random() % 200), static_cast<std::uint16_t>(random() % 200),
                static_cast<std::uint16_t>(random() % 200)};
      // About half the bricks take their size from the asset table instead of the random size.
      b.has_size = static_cast<std::uint8_t>(random() % 2);
      // About one brick in ten is hidden, and hidden_bricks tallies them for the test's expected
      // totals.
      b.visible = random() % 10 != 0;
      hidden_bricks += b.visible == 0;
      b.color = colour_of_group(static_cast<std::uint32_t>(g));
      bricks.push_back(b);
    }
    // Grid 0 is the main grid "1". Grid g > 0 is named 100 + g and carried by the entity with that
    // index.
    add_grid(w, g == 0 ? "1" : std::to_string(100 + g), std::move(bricks));
    if (g > 0) {
      kovel::entity carrier =
          entity_of(static_cast<std::uint32_t>(100 + g), "Entity_DynamicBrickGrid", location());
      const quaternion q = random_grid_rotation(static_cast<std::uint32_t>(g));
      carrier.rotation = {q.x, q.y, q.z, q.w};
      entities.push_back(carrier);
    }
  }
  for (int i = 0; i < random_standalone; ++i) {
    // Standalone indices start at 1000, above the carried grids' 101 to 105, so none of them
    // carries a grid. They alternate between ball and small wheel.
    kovel::entity e = entity_of(static_cast<std::uint32_t>(1000 + i),
                                i % 2 ? "Entity_Ball" : "Entity_Wheel_Small", location());
    // Their group numbers continue past the grids from 6 and are written into colors[0].
    const auto number = static_cast<std::uint32_t>(random_grids + i);
    e.colors[0] = colour_of_group(number);
    const quaternion q = random_entity_rotation(number);
    e.rotation = {q.x, q.y, q.z, q.w};
    entities.push_back(e);
  }
  add_entities(w, std::move(entities));
  return w;
}

// Batches are contiguous runs, the unturned grids' sorted and unique by (kind, group, cell), then the turned
// grids' and standalone entities' by (kind, cell), each of one group and cell; every turned instance
// carries its grid's or entity's rotation; every instance lies inside its batch's box and the scene's.
TEST(build_scene, batches_partition_random_worlds) {
  std::uint64_t hidden_bricks = 0;
  const kovel::world w = random_world(hidden_bricks);
  const scene s = build_scene(w);
  EXPECT_EQ(s.hidden, hidden_bricks);
  EXPECT_EQ(s.standalone_entities, std::uint64_t{random_standalone});
  // No repeats are expected: the count is every visible brick plus every entity.
  EXPECT_EQ(s.instances.size(), random_grids * random_bricks_per_grid - hidden_bricks + random_standalone);
  // Instances of groups 0 and 3 are the unturned ones; each other instance has an entry in
  // instance_rotations.
  const auto unturned = std::count_if(s.instances.begin(), s.instances.end(), [](const instance& item) {
    return group_in_colour(item) == 0 || group_in_colour(item) == random_unturned_grid;
  });
  ASSERT_EQ(s.instance_rotations.size(), s.instances.size() - static_cast<std::size_t>(unturned));

  std::uint32_t next = 0;
  // This starting key sorts before any real key, so the first batch passes the order check.
  std::tuple<bool, int, std::uint32_t, std::uint64_t> previous{false, -1, 0, 0};
  for (const batch& b : s.batches) {
    ASSERT_EQ(b.first_instance, next);
    ASSERT_GE(b.instance_count, 1u);
    next += b.instance_count;
    const bool turned = b.rotation == rotation_per_instance;
    EXPECT_EQ(turned, b.first_instance >= s.first_turned()) << "the turned batches come last";
    const instance& first = s.instances[b.first_instance];
    // Turned batches mix groups, so their key leaves the group at 0.
    const std::uint32_t group = turned ? 0 : group_in_colour(first);
    const std::tuple<bool, int, std::uint32_t, std::uint64_t> key{turned, int(b.shape_kind), group,
                                                                  cell_of(first.position)};
    // Unturned batches sort first (false before true), then by kind, group and cell. Strict
    // less-than also rules out two batches with the same key.
    EXPECT_LT(previous, key) << "sorted and unique by kind, group and cell";
    previous = key;
    EXPECT_TRUE(inside(s.bounds_min, s.bounds_max, b.bounds_min));
    EXPECT_TRUE(inside(s.bounds_min, s.bounds_max, b.bounds_max));
    for (std::uint32_t i = b.first_instance; i < next; ++i) {
      const instance& item = s.instances[i];
      if (turned) {
        const std::uint32_t number = group_in_colour(item);
        // The colour gives the group. Below 6 it is a grid and the instance must carry its
        // carrier's rotation; otherwise it is a standalone entity with its own rotation.
        ASSERT_EQ(s.instance_rotations[i - s.first_turned()], number < std::uint32_t{random_grids}
                                                                  ? random_grid_rotation(number)
                                                                  : random_entity_rotation(number));
        ASSERT_NE(s.instance_rotations[i - s.first_turned()], quaternion{});
      } else {
        ASSERT_EQ(group_in_colour(item), std::get<2>(key));
      }
      ASSERT_EQ(cell_of(item.position), std::get<3>(key));
      // Only the instance's position is tested against the batch box here, not its full extent.
      ASSERT_TRUE(inside(b.bounds_min, b.bounds_max,
                         {float(item.position[0]), float(item.position[1]), float(item.position[2])}));
    }
  }
  EXPECT_EQ(next, s.instances.size());
}

// A turned entity's box holds its shape turned by its own rotation: a wheel (24 x 10 x 24) turned a quarter
// about x stands 24 units deep in y and 10 tall in z.
TEST(build_scene, a_turned_entity_is_boxed_by_its_own_rotation) {
  kovel::world w;
  kovel::entity wheel = entity_of(1, "Entity_Wheel_Small", {100, 0, 0});
  const float half = std::sqrt(0.5f);
  wheel.rotation = {half, 0, 0, half};
  kovel::entity ball = entity_of(2, "Entity_Ball", {0, 0, 0});
  add_entities(w, {wheel, ball});
  const scene s = build_scene(w);
  ASSERT_EQ(s.batches.size(), 2u);
  const batch& b = s.batches[0];
  EXPECT_EQ(b.shape_kind, shape_kind::wheel);
  EXPECT_EQ(b.rotation, rotation_per_instance);
  // The quarter turn about x swaps the wheel's y and z extents, leaving it 24 deep in y and 10
  // tall in z.
  EXPECT_NEAR(b.bounds_max[1] - b.bounds_min[1], 24.0f, 1e-3f);
  EXPECT_NEAR(b.bounds_max[2] - b.bounds_min[2], 10.0f, 1e-3f);
  // The ball keeps its identity rotation in the turned part. With no grids every instance is
  // turned, so first_turned() is 0.
  EXPECT_EQ(s.instance_rotations, (std::vector<quaternion>{{half, 0, 0, half}, {}}));
  EXPECT_EQ(s.first_turned(), 0u);
}

// Letting go of the world as it is made into instances builds the same scene as reading a world kept whole.
TEST(build_scene, a_world_given_up_builds_the_same_scene) {
  std::uint64_t hidden_bricks = 0;
  // Bound to a const lvalue: the overload that reads a world it does not own, which keeps it whole.
  const kovel::world read = random_world(hidden_bricks);
  const scene kept = build_scene(read);
  // The fixed seed gives the same world again, with the same hidden count.
  kovel::world given = random_world(hidden_bricks);
  const scene built = build_scene(std::move(given));
  // The rvalue overload consumes the grids and entity chunks, leaving them empty.
  EXPECT_TRUE(given.grids.empty() && given.entity_chunks.empty());
  EXPECT_EQ(built.hidden, kept.hidden);
  EXPECT_EQ(built.standalone_entities, kept.standalone_entities);
  EXPECT_EQ(built.repeats, kept.repeats);
  EXPECT_EQ(built.bounds_min, kept.bounds_min);
  EXPECT_EQ(built.bounds_max, kept.bounds_max);
  ASSERT_EQ(built.instances.size(), kept.instances.size());
  // Instances are compared byte for byte, so every field must match exactly.
  EXPECT_EQ(
      std::memcmp(built.instances.data(), kept.instances.data(), kept.instances.size() * sizeof(instance)),
      0);
  EXPECT_EQ(built.instance_rotations, kept.instance_rotations);
  ASSERT_EQ(built.batches.size(), kept.batches.size());
  for (std::size_t i = 0; i < kept.batches.size(); ++i) {
    const batch& a = built.batches[i];
    const batch& b = kept.batches[i];
    // Batches are compared field by field.
    ASSERT_TRUE(a.first_instance == b.first_instance && a.instance_count == b.instance_count &&
                a.rotation == b.rotation && a.shape_kind == b.shape_kind && a.bounds_min == b.bounds_min &&
                a.bounds_max == b.bounds_max)
        << "batch " << i;
  }
  EXPECT_EQ(built.rotations, kept.rotations);
}

// A box of `item` turned by `rotation`, as the renderer draws it: its oriented half extents turned, about
// its position.
std::pair<vec3, vec3> world_box(const instance& item, const quaternion& rotation) {
  const vec3 half{float(item.half_extents[0]), float(item.half_extents[1]), float(item.half_extents[2])};
  vec3 size{};
  for (const vec3& corner : {vec3{1, 0, 0}, vec3{0, 1, 0}, vec3{0, 0, 1}}) {
    const vec3 edge = rotate_by_quaternion(
        rotation,
        apply_orientation(item.orientation, {corner[0] * half[0], corner[1] * half[1], corner[2] * half[2]}));
    for (std::size_t a = 0; a < 3; ++a) size[a] += std::fabs(edge[a]);
  }
  std::pair<vec3, vec3> turned_box;
  for (std::size_t a = 0; a < 3; ++a) {
    turned_box.first[a] = float(item.position[a]) - size[a];
    turned_box.second[a] = float(item.position[a]) + size[a];
  }
  return turned_box;
}

// `grids` grids carried by entities each turned its own small angle about z (grid 0 unturned), each of the
// same bricks of three shapes in two cells, the grid's number in their colour and their own in its alpha.
kovel::world turned_grids(std::uint32_t grids) {
  kovel::world w;
  std::vector<kovel::entity> carriers;
  for (std::uint32_t g = 0; g < grids; ++g) {
    std::vector<kovel::brick> bricks;
    for (const char* asset : {"PB_DefaultBrick", "PB_DefaultRamp", "PB_DefaultWedge"}) {
      for (const std::int32_t x : {1024, 5120}) {
        // After the 1024 pivot, x of 1024 or 5120 lands at 2048 or 6144, in cells 0 and 1.
        kovel::brick b = brick_at({x, 1000, 1024}, asset);
        // Orientations 0, 5, 10, 15, 20 and 1 and z sizes 2 to 7 give each of a grid's six bricks
        // its own oriented box.
        b.orientation = static_cast<std::uint8_t>(bricks.size() * 5 % 24);
        b.size = {40, 10, static_cast<std::uint16_t>(2 + bricks.size())};
        b.color = colour_of_group(g);
        // Alpha keeps the brick's index within its grid, so the test can look up the stored brick
        // again.
        b.color[3] = static_cast<std::uint8_t>(bricks.size());
        bricks.push_back(b);
      }
    }
    add_grid(w, std::to_string(g + 10), std::move(bricks));
    kovel::entity carrier = entity_of(g + 10, "Entity_DynamicBrickGrid", {0.5f * float(g), -3, 7});
    // half is the half angle, so grid g turns 4e-5 × g radians about z and grid 0 does not turn.
    const float half = g == 0 ? 0.0f : 2e-5f * float(g);
    carrier.rotation = {0, 0, std::sin(half), std::cos(half)};
    carriers.push_back(carrier);
  }
  add_entities(w, std::move(carriers));
  return w;
}

// Grids turned each their own way share the batches of the instances turned each by its own rotation: a
// batch per shape and cell however many grids there are, each instance placed and turned as its grid's
// rotation places and turns it. The unturned grid keeps batches of its own under the identity.
TEST(build_scene, turned_grids_share_batches_by_shape_and_cell) {
  // Even 300 grids give 12 batches, so the batch count does not grow with the number of turned
  // grids.
  for (const std::uint32_t grids : {2u, 30u, 300u}) {
    SCOPED_TRACE(grids);
    const kovel::world w = turned_grids(grids);
    const scene s = build_scene(w);
    ASSERT_EQ(s.instances.size(), 6u * grids);
    ASSERT_EQ(s.batches.size(), 12u) << "three shapes in two cells, for the unturned grid and the turned";
    ASSERT_EQ(s.instance_rotations.size(), 6u * (grids - 1));
    for (const batch& b : s.batches) {
      const bool turned = b.rotation == rotation_per_instance;
      EXPECT_EQ(turned, b.first_instance >= s.first_turned());
      if (!turned) {
        EXPECT_EQ(s.rotations.at(b.rotation), quaternion{});
      }
      vec3 low{1e30f, 1e30f, 1e30f}, high{-1e30f, -1e30f, -1e30f};
      for (std::uint32_t i = b.first_instance; i < b.first_instance + b.instance_count; ++i) {
        const instance& item = s.instances[i];
        const std::uint32_t g = group_in_colour(item);
        // Carriers were added in grid order to chunk 0, so the group read from the colour is also
        // the index of its carrier.
        const kovel::entity& carrier = w.entity_chunks[0].entities[g];
        const quaternion rotation{carrier.rotation[0], carrier.rotation[1], carrier.rotation[2],
                                  carrier.rotation[3]};
        // Only grid 0's instances are unturned.
        ASSERT_EQ(turned, g != 0);
        if (turned) {
          ASSERT_EQ(s.instance_rotations[i - s.first_turned()], rotation);
        }
        // Placed as the grid's rotation places it: the brick's position and the pivot turned, then moved.
        const kovel::brick& brick = w.grids[g].bricks.at(item.color[3]);
        const vec3 turned_position =
            rotate_by_quaternion(rotation, {float(brick.position[0] + 1024), float(brick.position[1] + 1024),
                                            float(brick.position[2] + 1024)});
        for (std::size_t a = 0; a < 3; ++a)
          ASSERT_EQ(item.position[a], std::lroundf(turned_position[a] + carrier.location[a]));
        ASSERT_EQ(item.orientation, brick.orientation);
        // Half extents are the brick's stored size, because brick_at sets has_size.
        ASSERT_EQ(item.half_extents, brick.size);
        // The batch box must equal the union of its instances' turned boxes, within 1e-3.
        const auto [box_low, box_high] = world_box(item, rotation);
        for (std::size_t a = 0; a < 3; ++a) {
          low[a] = std::min(low[a], box_low[a]);
          high[a] = std::max(high[a], box_high[a]);
        }
      }
      for (std::size_t a = 0; a < 3; ++a) {
        EXPECT_NEAR(b.bounds_min[a], low[a], 1e-3f);
        EXPECT_NEAR(b.bounds_max[a], high[a], 1e-3f);
      }
    }
  }
}

// A rotation's length scales nothing: a carrier or entity turned by (0, 0, 245, 0) places and turns what it
// carries as (0, 0, 1, 0) does, and one that no scaling makes unit (zero, NaN) is kept as stored.
TEST(build_scene, stored_rotations_of_any_length_turn_as_unit_ones) {
  // Builds one grid with two bricks in different cells, plus a ball, all turned by the same stored
  // rotation.
  const auto world_turned_by = [](std::array<float, 4> rotation) {
    kovel::world w;
    add_grid(w, "4", {brick_at({100, -20, 3}), brick_at({5000, 0, 0}, "PB_DefaultRamp")});
    kovel::entity carrier = entity_of(4, "Entity_DynamicBrickGrid", {10, 20, 30});
    carrier.rotation = rotation;
    kovel::entity ball = entity_of(5, "Entity_Ball", {-7, 8, 9});
    ball.rotation = rotation;
    add_entities(w, {carrier, ball});
    return build_scene(w);
  };
  const scene unit = world_turned_by({0, 0, 1, 0});
  ASSERT_EQ(unit.instances.size(), 3u);
  for (const std::array<float, 4> stretched :
       {std::array<float, 4>{0, 0, 245, 0}, {0, 0, 224, 0}, {0, 0, 1e30f, 0}, {0, 0, 1e-30f, 0}}) {
    SCOPED_TRACE(stretched[2]);
    const scene s = world_turned_by(stretched);
    ASSERT_EQ(s.instances.size(), unit.instances.size());
    EXPECT_EQ(
        std::memcmp(s.instances.data(), unit.instances.data(), unit.instances.size() * sizeof(instance)), 0);
    EXPECT_EQ(s.instance_rotations, unit.instance_rotations);
    EXPECT_EQ(s.bounds_min, unit.bounds_min);
    EXPECT_EQ(s.bounds_max, unit.bounds_max);
  }
  // Rotations are stored normalised, so all three instances record (0, 0, 1, 0).
  EXPECT_EQ(unit.instance_rotations, (std::vector<quaternion>(3, quaternion{0, 0, 1, 0})));

  // A zero rotation turns nothing, as ever; its instances keep it, and are placed unturned.
  const scene zero = world_turned_by({0, 0, 0, 0});
  EXPECT_EQ(zero.instance_rotations, (std::vector<quaternion>(3, quaternion{0, 0, 0, 0})));
  // Unturned, the bricks land at their stored position + 1024 + (10, 20, 30): (100, -20, 3) at
  // (1134, 1024, 1057) and (5000, 0, 0) at (6034, 1044, 1054). The ball sits at its own location.
  EXPECT_THAT(drawn_instances(zero),
              ::testing::ElementsAreArray(std::vector<drawn>{{box, {1134, 1024, 1057}},
                                                             {shape_kind::ramp, {6034, 1044, 1054}},
                                                             {shape_kind::ball, {-7, 8, 9}}}));
  const scene not_a_number = world_turned_by({std::nanf(""), 0, 0, 1});
  ASSERT_EQ(not_a_number.instance_rotations.size(), 3u);
  // A NaN rotation is passed through unchanged.
  for (const quaternion& q : not_a_number.instance_rotations) EXPECT_TRUE(std::isnan(q.x));
}

// Instances turned each its own way are repeats only when their rotations are equal too: a brick at the
// pivot of two grids at one place draws twice when they are turned apart, once when they are turned alike.
TEST(build_scene, turned_instances_repeat_only_under_equal_rotations) {
  const float half = std::sqrt(0.5f);
  const auto grids_turned_by = [](std::vector<std::array<float, 4>> rotations) {
    kovel::world w;
    std::vector<kovel::entity> carriers;
    for (std::uint32_t g = 0; g < rotations.size(); ++g) {
      // Both bricks sit at -1024 on each axis, so the pivot puts them at the grid's origin, and
      // any rotation leaves them at the carrier's location (50, 60, 70).
      add_grid(w, std::to_string(g + 10), {brick_at({-1024, -1024, -1024}), brick_at({-1024, -1024, -1024})});
      kovel::entity carrier = entity_of(g + 10, "Entity_DynamicBrickGrid", {50, 60, 70});
      carrier.rotation = rotations[g];
      carriers.push_back(carrier);
    }
    add_entities(w, std::move(carriers));
    return build_scene(w);
  };
  struct repeat_case {
    const char* name;
    std::vector<std::array<float, 4>> rotations;
    std::vector<quaternion> kept;
  };
  // A grid's two bricks always repeat each other. Across grids, bricks repeat only when the
  // normalised rotations match, so (0, 0, 1, 0) and (0, 0, 3, 0) collapse to one. The identity
  // grid falls into the unturned part and keeps no rotation entry.
  const repeat_case cases[] = {
      {"turned apart", {{0, 0, half, half}, {half, 0, 0, half}}, {{0, 0, half, half}, {half, 0, 0, half}}},
      {"turned alike", {{0, 0, half, half}, {0, 0, half, half}}, {{0, 0, half, half}}},
      {"turned alike at another length", {{0, 0, 1, 0}, {0, 0, 3, 0}}, {{0, 0, 1, 0}}},
      {"one turned, one not", {{0, 0, 1, 0}, {0, 0, 0, 1}}, {{0, 0, 1, 0}}},
  };
  for (const repeat_case& c : cases) {
    SCOPED_TRACE(c.name);
    const scene s = grids_turned_by(c.rotations);
    EXPECT_EQ(s.instance_rotations, c.kept);
    for (const instance& item : s.instances) EXPECT_EQ(item.position, (position3{50, 60, 70}));
    // Every brick not drawn is a repeat: two per grid minus the instances drawn.
    EXPECT_EQ(s.repeats, 2 * c.rotations.size() - s.instances.size());
  }
}

}  // namespace
}  // namespace zinta
