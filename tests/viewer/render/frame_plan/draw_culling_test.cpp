/*
 * Tests for how batches are culled against the frustum and joined into draw calls. list_of turns
 * short specs into a draw list whose batches each point at a rotation of their own, or at the
 * per-instance marker, and cull_and_merge is run on it with planes taken from the identity matrix,
 * its callback recording each issued run as first instance and count. The tests check which
 * neighbours join, how a draw cap makes runs join across culled batches, and that scenes built
 * from worlds of turned grids or entities come out as a single draw. box_visible and
 * frustum_planes_of are also checked alone, against hand-placed boxes and a matrix with known
 * entries.
 */
#include "viewer/render/frame_plan/draw_culling.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "viewer/scene/orientation.hpp"
#include "viewer/scene/scene_builder.hpp"

namespace zinta {
namespace {

// With the identity as view-projection the frustum is the box x, y in [-1, 1], z in [0, 1].
constexpr matrix4 identity{1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
// Used to build two batches holding the very same rotation that the tests still expect to be drawn
// apart.
constexpr float nan = std::numeric_limits<float>::quiet_NaN();

// A batch as the tests write it: its kind, its rotation, and whether its box lies inside the frustum.
struct spec {
  // Cast straight to shape_kind; 3 shares the mesh of 0, as list_of sets up.
  std::uint8_t kind;
  std::uint32_t first_instance;
  std::uint32_t count;
  quaternion rotation{};
  // Chooses between two fixed bounds: one inside the identity frustum, one wholly to its right.
  bool inside = true;
  // When set, the batch's rotation becomes rotation_per_instance and the rotation field is
  // ignored.
  bool turned = false;  // each instance by its own rotation
};

// A batch whose box lies inside the frustum, with a default-constructed rotation unless one is
// given.
spec visible(std::uint8_t kind, std::uint32_t first_instance, std::uint32_t count, quaternion rotation = {}) {
  return {kind, first_instance, count, rotation};
}

// Its box sits at x and y from 5 to 6, past the plane x = 1, so the frustum culls it.
spec culled(std::uint8_t kind, std::uint32_t first_instance, std::uint32_t count) {
  return {kind, first_instance, count, {}, false};
}

// Inside the frustum and turned by its instances.
spec turned(std::uint8_t kind, std::uint32_t first_instance, std::uint32_t count) {
  return {kind, first_instance, count, {}, true, true};
}

// Kinds 0, 1 and 2 draw the meshes at first indices 0, 36 and 72, kind 3 kind 0's mesh; each batch has a
// rotation of its own.
draw_list list_of(const std::vector<spec>& specs) {
  draw_list list;
  // Each mesh takes 36 indices, so kinds 0, 1 and 2 start at indices 0, 36 and 72.
  for (std::uint32_t k = 0; k < 3; ++k) list.shapes[k] = {36 * k, 36, 0};
  // Kind 3 differs from kind 0 by kind alone, which the merge case of the same mesh relies on.
  list.shapes[3] = list.shapes[0];
  for (const spec& s : specs) {
    batch b;
    // Inside bounds span x and y from -0.5 to 0.5 and z from 0.25 to 0.75, all within x, y in [-1,
    // 1] and z in [0, 1].
    b.bounds_min = s.inside ? vec3{-0.5f, -0.5f, 0.25f} : vec3{5, 5, 0.25f};
    b.bounds_max = s.inside ? vec3{0.5f, 0.5f, 0.75f} : vec3{6, 6, 0.75f};
    b.first_instance = s.first_instance;
    b.instance_count = s.count;
    // Taking the size before the push below makes batch i point at rotation i; a rotation is
    // pushed for turned specs too, so the two lists stay aligned.
    b.rotation = s.turned ? rotation_per_instance : static_cast<std::uint32_t>(list.rotations.size());
    b.shape_kind = static_cast<shape_kind>(s.kind);
    list.rotations.push_back(s.rotation);
    list.batches.push_back(b);
  }
  return list;
}

struct issued {
  std::uint32_t first_instance;
  std::uint32_t count;
  friend bool operator==(const issued&, const issued&) = default;
};

// Lets gtest print an issued draw as first+count when a comparison fails.
void PrintTo(const issued& draw, std::ostream* out) { *out << draw.first_instance << "+" << draw.count; }

struct merge_case {
  std::string name;
  std::vector<spec> draws;
  std::vector<issued> expected;
};

TEST(cull_and_merge, joins_only_unbroken_runs_of_one_shape_and_rotation) {
  const std::vector<merge_case> cases{
      {"touching ranges merge", {visible(0, 0, 3), visible(0, 3, 2)}, {{0, 5}}},
      {"three records merge", {visible(0, 0, 1), visible(0, 1, 1), visible(0, 2, 4)}, {{0, 6}}},
      {"a gap splits", {visible(0, 0, 3), visible(0, 4, 2)}, {{0, 3}, {4, 2}}},
      {"another rotation splits", {visible(0, 0, 3), visible(0, 3, 2, {0, 0, 1, 0})}, {{0, 3}, {3, 2}}},
      {"another shape splits", {visible(0, 0, 3), visible(1, 3, 2)}, {{0, 3}, {3, 2}}},
      {"another kind of the same mesh merges", {visible(0, 0, 3), visible(3, 3, 2)}, {{0, 5}}},
      {"a culled record between splits",
       {visible(0, 0, 3), culled(0, 3, 1), visible(0, 4, 2)},
       {{0, 3}, {4, 2}}},
      {"a NaN rotation splits",
       {visible(0, 0, 3, {nan, 0, 0, 1}), visible(0, 3, 2, {nan, 0, 0, 1})},
       {{0, 3}, {3, 2}}},
      {"a batch without instances neither splits nor draws",
       {visible(0, 0, 3), visible(1, 3, 0), visible(0, 3, 2)},
       {{0, 5}}},
      {"culled at both ends", {culled(0, 0, 1), visible(0, 1, 2), culled(0, 3, 1)}, {{1, 2}}},
      {"batches turned by their instances merge", {turned(0, 0, 3), turned(0, 3, 2)}, {{0, 5}}},
      {"a turned batch splits from a batch of the identity",
       {visible(0, 0, 3), turned(0, 3, 2)},
       {{0, 3}, {3, 2}}},
      {"everything culled", {culled(0, 0, 1), culled(0, 1, 2)}, {}},
      {"no records", {}, {}},
  };
  const frustum_planes planes = frustum_planes_of(identity);
  for (const merge_case& c : cases) {
    std::vector<issued> draws;
    // The totals must agree with the expected runs: one draw call per run and the sum of their
    // counts as instances.
    const draw_totals totals =
        cull_and_merge(list_of(c.draws), planes, [&](const batch& first, std::uint32_t count) {
          draws.push_back({first.first_instance, count});
        });
    EXPECT_EQ(draws, c.expected) << c.name;
    std::uint64_t instances = 0;
    for (const issued& draw : c.expected) instances += draw.count;
    EXPECT_EQ(totals.draw_calls, c.expected.size()) << c.name;
    EXPECT_EQ(totals.instances, instances) << c.name;
  }
}

// Past the cap, runs join across the culled batches between them: no more draws than the whole list
// joined, and no culled batch drawn at a run's end.
TEST(cull_and_merge, past_the_cap_joins_runs_across_culled_batches) {
  // Uncapped, the visible batches at 0, 2, 7, 11 and 14 give five runs, each cut off by a culled
  // batch.
  const std::vector<spec> specs{visible(0, 0, 1), culled(0, 1, 1),  visible(0, 2, 1),  culled(0, 3, 4),
                                visible(0, 7, 1), culled(0, 8, 2),  culled(1, 10, 1),  visible(0, 11, 1),
                                culled(1, 12, 1), culled(0, 13, 1), visible(0, 14, 2), culled(0, 16, 3)};
  const frustum_planes planes = frustum_planes_of(identity);
  // A cap of 5 equals the uncapped count, so nothing changes; at 4 the kind-0 run from 0 to 7
  // joins across the culled batches at 1 and 3 to 6, ends at the visible batch 7 rather than the
  // culled 8 and 9, and the kind-1 batches at 10 and 12 still keep 7, 11 and 14 apart.
  const std::vector<std::pair<std::uint32_t, std::vector<issued>>> cases{
      {5, {{0, 1}, {2, 1}, {7, 1}, {11, 1}, {14, 2}}},
      {4, {{0, 8}, {11, 1}, {14, 2}}},
  };
  for (const auto& [cap, expected] : cases) {
    draw_list list = list_of(specs);
    list.draw_cap = cap;
    std::vector<issued> draws;
    cull_and_merge(list, planes, [&](const batch& first, std::uint32_t count) {
      draws.push_back({first.first_instance, count});
    });
    EXPECT_EQ(draws, expected) << "cap " << cap;
  }
  // Five, the run count without a cap, which is why a cap of 5 leaves the draws as they are.
  EXPECT_EQ(joined_draw_count(list_of(specs)), 5u);
}

TEST(cull_and_merge, issued_draw_keeps_the_first_batch_of_its_run) {
  // Kind 2 draws the mesh starting at index 72, and the two batches are contiguous with equal
  // rotations, so they form one run.
  const draw_list draws = list_of({visible(2, 10, 1, {0, 0, 1, 0}), visible(2, 11, 1, {0, 0, 1, 0})});
  std::vector<const batch*> firsts;
  cull_and_merge(draws, frustum_planes_of(identity),
                 [&](const batch& first, std::uint32_t) { firsts.push_back(&first); });
  ASSERT_EQ(firsts.size(), 1u);
  // The callback receives a reference into the list's own batches, the first of the run, not a
  // copy.
  EXPECT_EQ(firsts[0], &draws.batches[0]);
  EXPECT_EQ(draws.shape(*firsts[0]).first_index, 72u);
  // The rotation is looked up through the batch's index into the list's rotations.
  EXPECT_EQ(draws.rotation(*firsts[0]), (quaternion{0, 0, 1, 0}));
}

// Grids turned each by an angle of their own, every brick in a 4096-unit cell of its own: the grids' bricks
// share the batches whose instances each carry their rotation, a batch a cell, and all draw as one.
TEST(cull_and_merge, draws_turned_grids_of_many_cells_at_once) {
  constexpr std::uint32_t grids = 3, bricks_per_grid = 8;
  kovel::world w;
  w.tables.basic_brick_asset_names = {"B_1x1F"};
  // Each grid is named by its number, the same number given to its carrier entity below as
  // persistent index.
  for (std::uint32_t g = 2; g < 2 + grids; ++g) {  // grid "1" is the main grid, carried by none
    kovel::brick_grid& grid = w.grids.emplace_back();
    grid.name = std::to_string(g);
    for (std::int32_t i = 0; i < static_cast<std::int32_t>(bricks_per_grid); ++i) {
      kovel::brick b;
      // Bricks 4096 units apart along x and against y, one per cell.
      b.position = {4096 * i, -4096 * i, 0};
      b.orientation = identity_orientation;
      grid.bricks.push_back(b);
    }
    kovel::entity carrier;
    carrier.persistent_index = g;
    const float half = 0.1f * static_cast<float>(g);
    // A rotation about z by twice the half angle: 0.4, 0.6 and 0.8 radians for grids 2 to 4.
    carrier.rotation = {0, 0, std::sin(half), std::cos(half)};
    w.entity_chunks.emplace_back().entities.push_back(carrier);
  }
  scene s = build_scene(w);
  ASSERT_GE(s.batches.size(), bricks_per_grid);
  // Only batches turned by their instances can hold bricks of grids with different angles in one
  // draw.
  for (const batch& b : s.batches) ASSERT_TRUE(draw_list::turned(b));
  draw_list draws{std::move(s.batches), std::move(s.rotations), {}};
  // With a zero normal and offset 1 every point lies at distance 1 from this plane, so six of it
  // cull nothing.
  const plane everywhere{0, 0, 0, 1};
  const draw_totals totals =
      cull_and_merge(draws, {everywhere, everywhere, everywhere, everywhere, everywhere, everywhere},
                     [&](const batch&, std::uint32_t count) { EXPECT_EQ(count, grids * bricks_per_grid); });
  EXPECT_EQ(totals.draw_calls, 1u);
  EXPECT_EQ(totals.instances, grids * bricks_per_grid);
}

// Standalone entities turned each its own way, spread over one cell: one draw for all of them.
TEST(cull_and_merge, draws_entities_turned_each_its_own_way_at_once) {
  constexpr std::uint32_t entities = 500;
  kovel::world w;
  std::vector<kovel::entity>& chunk = w.entity_chunks.emplace_back().entities;
  for (std::uint32_t i = 0; i < entities; ++i) {
    kovel::entity e;
    e.type_name = kovel::shared_name("Entity_Ball");
    e.persistent_index = i;
    // Twenty to a row, 30 units apart: 25 rows cover x up to 570 and y up to 720.
    e.location = {static_cast<float>(i % 20) * 30, static_cast<float>(i / 20) * 30, 0};
    const float half = 0.01f * static_cast<float>(i);
    // Each entity turns about y by its own angle, 0.02 i radians, so no two share a rotation.
    e.rotation = {0, std::sin(half), 0, std::cos(half)};
    chunk.push_back(e);
  }
  scene s = build_scene(w);
  draw_list draws{std::move(s.batches), std::move(s.rotations), {}};
  const plane everywhere{0, 0, 0, 1};
  const draw_totals totals =
      cull_and_merge(draws, {everywhere, everywhere, everywhere, everywhere, everywhere, everywhere},
                     [&](const batch& first, std::uint32_t) { EXPECT_TRUE(draw_list::turned(first)); });
  EXPECT_EQ(totals.draw_calls, 1u);
  EXPECT_EQ(totals.instances, entities);
}

TEST(box_visible, any_overlap_with_the_frustum_counts_and_each_plane_culls) {
  struct box_case {
    vec3 min, max;
    bool visible;
  };
  const box_case cases[]{
      {{-0.5f, -0.5f, 0.2f}, {0.5f, 0.5f, 0.8f}, true},  // inside
      {{0.9f, 0.9f, 0.9f}, {3, 3, 3}, true},             // straddles the corner
      {{-3, -3, -3}, {3, 3, 3}, true},                   // holds the whole frustum
      {{1, 0, 0.5f}, {2, 0.1f, 0.6f}, true},             // touches x = 1
      {{-3, 0, 0.5f}, {-1.01f, 0.1f, 0.6f}, false},      // left
      {{1.01f, 0, 0.5f}, {3, 0.1f, 0.6f}, false},        // right
      {{0, -3, 0.5f}, {0.1f, -1.01f, 0.6f}, false},      // bottom
      {{0, 1.01f, 0.5f}, {0.1f, 3, 0.6f}, false},        // top
      {{0, 0, -2}, {0.1f, 0.1f, -0.01f}, false},         // before the near plane
      {{0, 0, 1.01f}, {0.1f, 0.1f, 2}, false},           // beyond the far plane
  };
  const frustum_planes planes = frustum_planes_of(identity);
  for (const box_case& c : cases) {
    batch record;
    record.bounds_min = c.min;
    record.bounds_max = c.max;
    // On failure the box's corners are printed, as the cases hold no names.
    EXPECT_EQ(box_visible(record, planes), c.visible)
        << c.min[0] << " " << c.min[1] << " " << c.min[2] << " / " << c.max[0] << " " << c.max[1] << " "
        << c.max[2];
  }
}

// Each frustum plane is a sum or difference of rows of the view-projection matrix, checked entry
// by entry.
TEST(frustum_planes_of, combines_the_rows_of_the_matrix) {
  // Column-major: element (row r, column c) = 10 r + c + 1.
  matrix4 m{};
  for (int c = 0; c < 4; ++c)
    for (int r = 0; r < 4; ++r) m[static_cast<std::size_t>(c * 4 + r)] = static_cast<float>(10 * r + c + 1);
  const plane r0{1, 2, 3, 4}, r1{11, 12, 13, 14}, r2{21, 22, 23, 24}, r3{31, 32, 33, 34};
  const frustum_planes planes = frustum_planes_of(m);
  for (std::size_t i = 0; i < 4; ++i) {
    // Left is row 3 plus row 0, so its first entry is 31 + 1 = 32.
    EXPECT_EQ(planes[0][i], r3[i] + r0[i]);
    EXPECT_EQ(planes[1][i], r3[i] - r0[i]);
    EXPECT_EQ(planes[2][i], r3[i] + r1[i]);
    EXPECT_EQ(planes[3][i], r3[i] - r1[i]);
    // The near plane is row 2 alone, matching depth from 0, not row 3 plus row 2.
    EXPECT_EQ(planes[4][i], r2[i]);
    // The far plane, row 3 minus row 2, keeps depth at or below 1.
    EXPECT_EQ(planes[5][i], r3[i] - r2[i]);
  }
}

}  // namespace
}  // namespace zinta
