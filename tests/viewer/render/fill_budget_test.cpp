#include "viewer/render/fill_budget.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

namespace zinta {
namespace fill_budget_checks {

// World x and y from -100 to 100 across a picture of 200 x 200: a pixel a unit. Depth runs from 0 at
// z = -500 to 1 at z = 500.
constexpr matrix4 unit_pixels{0.01f, 0, 0, 0, 0, 0.01f, 0, 0, 0, 0, 0.001f, 0, 0, 0, 0.5f, 1};
constexpr std::uint32_t side = 200;
constexpr float nan = std::numeric_limits<float>::quiet_NaN();

instance box_at(std::int32_t x, std::int32_t y, std::int32_t z, std::array<std::uint16_t, 3> half) {
  return {{x, y, z}, half, 16, 0, {255, 255, 255, 255}};
}

TEST(fill_view, an_instance_fills_its_box_silhouette_clipped_to_the_picture) {
  const fill_view view(unit_pixels, side, side);
  const float s = std::sqrt(0.5f);
  const struct {
    const char* name;
    instance item;
    quaternion rotation;
    double pixels;
  } cases[] = {
      {"face on", box_at(0, 0, 0, {10, 20, 30}), {}, 800},
      {"turned a quarter about x", box_at(0, 0, 0, {10, 20, 30}), {s, 0, 0, s}, 1200},
      {"turned an eighth about z: the silhouette, not its rectangle",
       box_at(0, 0, 0, {10, 10, 5}),
       {0, 0, std::sin(0.3926991f), std::cos(0.3926991f)},
       400},
      {"half off the picture's edge", box_at(100, 0, 0, {10, 20, 30}), {}, 400},
      {"off the picture", box_at(200, 0, 0, {10, 20, 30}), {}, 0},
      {"past the far plane", box_at(0, 0, 600, {10, 20, 30}), {}, 0},
      {"larger than the picture", box_at(0, 0, 0, {5000, 5000, 5000}), {}, 40000},
      {"a rotation holding a NaN draws nothing", box_at(0, 0, 0, {10, 20, 30}), {nan, 0, 0, 1}, 0},
      // Outside the band |x - y| <= 2 sqrt 2 lie two triangles of legs 200 - 2 sqrt 2.
      {"a bar across the picture's diagonal: a band of it, not the share of its rectangle",
       box_at(0, 0, 0, {5000, 2, 30}),
       {0, 0, std::sin(0.3926991f), std::cos(0.3926991f)},
       40000 - (200 - std::sqrt(8.0)) * (200 - std::sqrt(8.0))},
  };
  for (const auto& c : cases)
    EXPECT_NEAR(view.instance_cover(c.item, view.turned_by(c.rotation)).fill, c.pixels, 0.1) << c.name;
}

// A ramp no thicker than a line still draws its slope, 10 units from its low face and 2 above it: measured
// by the box its points reach, it fills what a box of that size would.
TEST(fill_view, a_ramp_thinner_than_its_slope_fills_the_box_its_points_reach) {
  const fill_view view(unit_pixels, side, side);
  const auto reaches = shape_reaches(build_shape_meshes());
  const shape_reach& ramp = reaches[static_cast<std::uint8_t>(shape_kind::ramp)];
  const instance line = box_at(0, 0, 0, {0, 50, 0});
  EXPECT_EQ(view.instance_cover(line, view.turned_by({})).fill, 0.0);
  EXPECT_NEAR(view.instance_cover(line, view.turned_by({}), ramp).fill, 20 * 100, 0.01);
  const batch lines{{0, -50, 0}, {0, 50, 0}, 0, 1, 0, shape_kind::ramp};
  EXPECT_EQ(view.box(lines).covered, 0.0);
  EXPECT_GE(view.box(lines, ramp).covered, 20 * 100);
}

TEST(fill_view, a_box_reports_its_screen_cover_and_nearest_depth) {
  const fill_view view(unit_pixels, side, side);
  const batch inside{{-10, -20, -100}, {10, 20, 100}, 0, 1, 0, shape_kind::box};
  EXPECT_NEAR(view.box(inside).covered, 800, 0.01);
  EXPECT_NEAR(view.box(inside).nearest, 0.4, 1e-6);
  const batch astride{{90, -20, 0}, {110, 20, 0}, 0, 1, 0, shape_kind::box};
  EXPECT_NEAR(view.box(astride).covered, 400, 0.01);
}

// A list of batches, each of `count` equal face-on boxes of 20 x 40 pixels at depth z, turned each by its
// own rotation when `turned` (those last, as scenes list them).
struct stacked {
  std::int32_t z;
  std::uint32_t count;
  bool turned = false;
};
draw_list list_of(const std::vector<stacked>& stacks) {
  draw_list list;
  list.rotations.push_back({});
  for (const stacked& s : stacks) {
    const auto first = static_cast<std::uint32_t>(list.instances.size());
    if (s.turned && list.instance_rotations.empty()) list.first_turned = first;
    for (std::uint32_t i = 0; i < s.count; ++i) {
      list.instances.push_back(box_at(0, 0, s.z, {10, 20, 30}));
      if (s.turned) list.instance_rotations.push_back({});
    }
    const auto z = static_cast<float>(s.z);
    list.batches.push_back({{-10, -20, z - 30},
                            {10, 20, z + 30},
                            first,
                            s.count,
                            s.turned ? rotation_per_instance : 0,
                            shape_kind::box});
  }
  if (list.instance_rotations.empty()) list.first_turned = static_cast<std::uint32_t>(list.instances.size());
  return list;
}

struct issued {
  std::uint32_t first;
  std::uint32_t count;
  friend bool operator==(const issued&, const issued&) = default;
};

// The draws of a frame of `list` within `budget`; past it, the selection holds the instances drawn.
struct framed {
  std::vector<issued> draws;
  std::uint64_t left_out = 0;
  std::vector<instance> selected;
  std::vector<quaternion> rotations;
  std::uint32_t first_turned = 0;
};
framed frame_within(const draw_list& list, double budget, std::uint32_t capacity = 1000) {
  const fill_view view(unit_pixels, side, side);
  const frustum_planes planes = frustum_planes_of(unit_pixels);
  const fill_plan plan = plan_fill(list, view, planes, budget, capacity);
  framed out;
  out.selected.resize(list.instances.size());
  out.rotations.resize(list.instances.size());
  const auto issue = [&](const batch& b, std::uint32_t count) {
    out.draws.push_back({b.first_instance, count});
  };
  if (plan.within) {
    cull_and_merge(list, planes, issue);
    return out;
  }
  instance_selection into{out.selected, out.rotations};
  select_within_budget(list, view, planes, plan, into, out.left_out, issue);
  out.first_turned = into.first_turned;
  return out;
}

// Each box fills 800 pixels. Within the budget a frame draws as it would without one; past it, or past the
// room for the instances it copies, the nearest instances are drawn, those of the depth the budget runs out
// at in list order up to the first that would pass it, whatever their place in the list; farther ones are
// left out. The near batch's run is drawn before the far one's, though the list holds it second.
TEST(fill_budget, a_frame_draws_the_nearest_instances_up_to_its_budget) {
  const draw_list far_first = list_of({{200, 10}, {-200, 10}});
  const struct {
    double budget;
    std::vector<issued> draws;
    std::uint64_t left_out;
    std::uint32_t far_ones;  // of those drawn
    std::uint32_t capacity = 1000;
  } cases[] = {
      {16000, {{0, 20}}, 0, 0},  // within: the scene's own instances, joined as ever
      {10000, {{2, 10}, {0, 2}}, 8, 2}, {8000, {{0, 10}}, 10, 0},    {4000, {{0, 5}}, 15, 0},
      {700, {}, 20, 0},         {15000, {{0, 5}}, 15, 0, 5}, {15000, {{2, 10}, {0, 2}}, 8, 2, 12},
  };
  for (const auto& c : cases) {
    const framed frame = frame_within(far_first, c.budget, c.capacity);
    EXPECT_EQ(frame.draws, c.draws) << c.budget;
    EXPECT_EQ(frame.left_out, c.left_out) << c.budget;
    if (c.left_out == 0) continue;
    const std::uint32_t drawn = 20 - static_cast<std::uint32_t>(c.left_out);
    const auto far = std::count_if(frame.selected.begin(), frame.selected.begin() + drawn,
                                   [](const instance& i) { return i.position[2] == 200; });
    EXPECT_EQ(far, c.far_ones) << c.budget;
  }
}

// Two batches at one depth share what is left: the first in the list takes it, and nothing after the
// instance that would pass it is drawn.
TEST(fill_budget, instances_of_one_depth_take_the_room_in_list_order) {
  const framed frame = frame_within(list_of({{0, 4}, {0, 4}}), 5000);
  EXPECT_EQ(frame.draws, (std::vector<issued>{{0, 6}}));
  EXPECT_EQ(frame.left_out, 2u);
}

// A batch's kept instances are drawn nearest first, whatever their order in the list, so that what lies
// behind them fails the depth test before it is shaded.
TEST(fill_budget, a_batch_draws_its_kept_instances_nearest_first) {
  draw_list list = list_of({{0, 4}});
  for (std::int32_t i = 0; i < 4; ++i) list.instances[static_cast<std::size_t>(i)].position[2] = 90 - 30 * i;
  list.batches[0].bounds_min[2] = -60;
  list.batches[0].bounds_max[2] = 120;
  const framed frame = frame_within(list, 2400);
  EXPECT_EQ(frame.draws, (std::vector<issued>{{0, 3}}));
  for (std::int32_t i = 0; i < 3; ++i)
    EXPECT_EQ(frame.selected[static_cast<std::size_t>(i)].position[2], 30 * i);
}

// Ramps of no thickness, whose boxes cover nothing, still pass the budget by what their slopes fill.
TEST(fill_budget, ramps_thinner_than_their_slopes_count_what_they_fill) {
  draw_list list;
  list.rotations.push_back({});
  list.reaches = shape_reaches(build_shape_meshes());
  for (std::int32_t i = 0; i < 10; ++i) list.instances.push_back(box_at(0, 0, -i, {0, 50, 0}));
  list.batches.push_back({{0, -50, -9}, {0, 50, 0}, 0, 10, 0, shape_kind::ramp});
  list.first_turned = 10;
  const fill_view view(unit_pixels, side, side);
  const fill_plan plan = plan_fill(list, view, frustum_planes_of(unit_pixels), 10000, 1000);
  EXPECT_FALSE(plan.within);
}

// The turned instances a frame keeps follow the others, each beside its rotation.
TEST(fill_budget, turned_instances_keep_their_rotations) {
  draw_list list = list_of({{-200, 3}, {200, 3, true}, {0, 3, true}});
  for (std::size_t i = 0; i < list.instance_rotations.size(); ++i)
    list.instance_rotations[i] = {0, 0, 0, static_cast<float>(i + 1)};
  const framed frame = frame_within(list, 5200);
  EXPECT_EQ(frame.draws, (std::vector<issued>{{0, 3}, {3, 3}}));
  EXPECT_EQ(frame.left_out, 3u);
  EXPECT_EQ(frame.first_turned, 3u);
  for (std::uint32_t i = 0; i < 3; ++i) {
    EXPECT_EQ(frame.selected[3 + i].position[2], 0);
    EXPECT_EQ(frame.rotations[i].w, static_cast<float>(4 + i));
  }
}

}  // namespace fill_budget_checks
}  // namespace zinta
