#include "viewer/render/frame_plan/fill_budget.hpp"

#include "save/world/worker_pool.hpp"
#include "tools/allocation_probe/allocation_probe.hpp"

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
      {"larger than the picture", box_at(0, 0, 0, {5000, 5000, 30}), {}, 40000},
      {"around the eye: its near face lies before it, its sides edge on", box_at(0, 0, 0, {5000, 5000, 5000}), {}, 0},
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

// A list of batches, each of `count` equal face-on boxes as large as the picture (40,000 pixels each) at
// depth z, turned each by its own rotation when `turned` (those last, as scenes list them). Drawn as
// wedges, whose boxes they fill but which hide nothing behind them, each shows: what the budget keeps of
// them is what it can afford.
constexpr double picture = side * side;
struct stacked {
  std::int32_t z;
  std::uint32_t count;
  bool turned = false;
};
draw_list list_of(const std::vector<stacked>& stacks, shape_kind shape = shape_kind::wedge) {
  draw_list list;
  list.rotations.push_back({});
  for (const stacked& s : stacks) {
    const auto first = static_cast<std::uint32_t>(list.instances.size());
    if (s.turned && list.instance_rotations.empty()) list.first_turned = first;
    for (std::uint32_t i = 0; i < s.count; ++i) {
      list.instances.push_back(box_at(0, 0, s.z, {100, 100, 30}));
      if (s.turned) list.instance_rotations.push_back({});
    }
    const auto z = static_cast<float>(s.z);
    list.batches.push_back({{-100, -100, z - 30},
                            {100, 100, z + 30},
                            first,
                            s.count,
                            s.turned ? rotation_per_instance : 0,
                            shape});
  }
  if (list.instance_rotations.empty()) list.first_turned = static_cast<std::uint32_t>(list.instances.size());
  return list;
}

struct issued_draw {
  std::uint32_t first;
  std::uint32_t count;
  friend bool operator==(const issued_draw&, const issued_draw&) = default;
};

// The draws of a frame of `list` within `budget`; past it, the selection holds the instances drawn.
struct framed {
  std::vector<issued_draw> draws;
  std::uint64_t left_out = 0;
  std::vector<instance> selected;
  std::vector<quaternion> rotations;
  std::uint32_t first_turned = 0;
};
framed frame_within(const draw_list& list, double budget, std::uint32_t capacity = 1000) {
  const fill_view view(unit_pixels, side, side);
  const frustum_planes planes = frustum_planes_of(unit_pixels);
  fill_scratch scratch;
  fill_plan plan;
  plan_fill(list, view, planes, budget, capacity, nullptr, scratch, plan);
  framed out;
  const auto issue = [&](const batch& b, std::uint32_t count) {
    out.draws.push_back({b.first_instance, count});
  };
  if (plan.within) {
    cull_and_merge(list, planes, issue);
    return out;
  }
  out.selected.resize(plan.kept.size());
  out.rotations.resize(plan.kept.size());
  copy_selection(list, plan, {out.selected, out.rotations});
  issue_selection(plan, issue);
  out.left_out = plan.left_out;
  out.first_turned = plan.first_turned;
  return out;
}

// Each wedge fills the picture. Within the budget a frame draws as it would without one; past it, or past
// the room for the instances it copies, it draws as many as the budget affords (within two pictures),
// taken evenly along the ranking where the picture cannot afford them all, near and far alike, so that
// what it leaves out of a deep stack shows what lies behind rather than the background. The batches kept
// are copied in list order, and join into one draw as they would within the budget.
TEST(fill_budget, a_frame_draws_what_its_budget_affords) {
  const draw_list far_first = list_of({{200, 10}, {-200, 10}});
  const struct {
    double pictures;
    std::uint32_t capacity = 1000;
  } cases[] = {{20}, {12.5}, {10}, {5}, {0.875}, {18.75, 5}, {18.75, 12}};
  for (const auto& c : cases) {
    const framed frame = frame_within(far_first, c.pictures * picture, c.capacity);
    ASSERT_EQ(frame.draws.size(), 1u) << c.pictures;
    const std::uint32_t drawn = frame.draws[0].count;
    if (c.pictures >= 20) {
      EXPECT_EQ(frame.draws, (std::vector<issued_draw>{{0, 20}}));
      continue;
    }
    const double affordable = std::min<double>(c.capacity, c.pictures);
    EXPECT_GE(drawn, std::max(1.0, std::floor(affordable) - 1)) << c.pictures;
    EXPECT_LE(drawn, std::min<double>(c.capacity, c.pictures + 2)) << c.pictures;
    EXPECT_EQ(frame.left_out, 20u - drawn) << c.pictures;
    const auto far = std::count_if(frame.selected.begin(), frame.selected.end(),
                                   [](const instance& i) { return i.position[2] == 200; });
    if (drawn >= 4) {
      EXPECT_GT(far, 0) << c.pictures;
      EXPECT_LT(far, static_cast<long>(drawn)) << c.pictures;
    }
  }
}

// Two batches at one depth share what is left: the first in the list takes it.
TEST(fill_budget, instances_of_one_depth_take_the_room_in_list_order) {
  const framed frame = frame_within(list_of({{0, 4}, {0, 4}}), 5.5 * picture);
  ASSERT_EQ(frame.draws.size(), 1u);
  EXPECT_GT(frame.draws[0].count, 4u);
  EXPECT_LT(frame.draws[0].count, 8u);
  EXPECT_EQ(frame.left_out, 8u - frame.draws[0].count);
}

// A batch's kept instances are copied nearest first, whatever their order in the list, so that what lies
// behind them fails the depth test before it is shaded.
TEST(fill_budget, a_batch_draws_its_kept_instances_nearest_first) {
  draw_list list = list_of({{0, 6}});
  for (std::int32_t i = 0; i < 6; ++i) list.instances[static_cast<std::size_t>(i)].position[2] = 150 - 30 * i;
  list.batches[0].bounds_min[2] = -60;
  list.batches[0].bounds_max[2] = 180;
  const framed frame = frame_within(list, 2.5 * picture);
  ASSERT_EQ(frame.draws.size(), 1u);
  ASSERT_LT(frame.draws[0].count, 6u);
  ASSERT_GT(frame.draws[0].count, 1u);
  for (std::uint32_t i = 1; i < frame.draws[0].count; ++i)
    EXPECT_LT(frame.selected[i - 1].position[2], frame.selected[i].position[2]);
}

// Boxes hide what lies behind them, whether or not the frame is past its budget: of boxes stacked face on,
// each as large as the picture, only the nearest is drawn, and what they hide is not counted as left out.
TEST(fill_budget, boxes_hide_what_lies_behind_them) {
  const framed frame = frame_within(list_of({{200, 100}, {-200, 100}, {0, 100}}, shape_kind::box), 10 * picture);
  EXPECT_EQ(frame.draws, (std::vector<issued_draw>{{0, 1}}));
  ASSERT_EQ(frame.selected.size(), 1u);
  EXPECT_EQ(frame.selected[0].position[2], -200);
  EXPECT_EQ(frame.left_out, 0u);
}

// Ramps of no thickness, whose boxes cover nothing, still pass the budget by what their slopes fill.
TEST(fill_budget, ramps_thinner_than_their_slopes_count_what_they_fill) {
  draw_list list;
  list.rotations.push_back({});
  list.reaches = shape_reaches(build_shape_meshes());
  for (std::int32_t i = 0; i < 10; ++i) list.instances.push_back(box_at(0, 0, -i, {0, 50, 0}));
  list.batches.push_back({{0, -50, -9}, {0, 50, 0}, 0, 10, 0, shape_kind::ramp});
  list.first_turned = 10;
  fill_scratch scratch;
  fill_plan plan;
  plan_fill(list, fill_view(unit_pixels, side, side), frustum_planes_of(unit_pixels), 10000, 1000, nullptr,
            scratch, plan);
  EXPECT_FALSE(plan.within);
}

// The turned instances a frame keeps follow the others, each beside its rotation.
TEST(fill_budget, turned_instances_keep_their_rotations) {
  draw_list list = list_of({{-200, 3}, {200, 3, true}, {0, 3, true}});
  for (std::size_t i = 0; i < list.instance_rotations.size(); ++i)
    list.instance_rotations[i] = {0, 0, 0, static_cast<float>(i + 1)};
  const framed frame = frame_within(list, 5.5 * picture);
  ASSERT_EQ(frame.draws.size(), 2u);
  EXPECT_EQ(frame.first_turned, frame.draws[0].count);
  for (std::uint32_t i = 0; i < frame.first_turned; ++i) EXPECT_EQ(frame.selected[i].position[2], -200);
  const std::uint32_t turned_kept = frame.draws[1].count;
  EXPECT_GE(turned_kept, 1u);
  EXPECT_EQ(frame.left_out, 9u - frame.first_turned - turned_kept);
  // Rotations 1 to 3 are those of the farther turned batch.
  for (std::uint32_t i = 0; i < turned_kept; ++i)
    EXPECT_EQ(frame.selected[frame.first_turned + i].position[2] == 200, frame.rotations[i].w <= 3.0f) << i;
}

// One batch of one face-on box for each of `boxes`, in their order, drawn as `shape`.
struct placed {
  std::array<std::int32_t, 3> at;
  std::array<std::uint16_t, 3> half;
};
draw_list boxes_of(const std::vector<placed>& boxes, shape_kind shape = shape_kind::box) {
  draw_list list;
  list.rotations.push_back({});
  for (const placed& b : boxes) {
    const auto first = static_cast<std::uint32_t>(list.instances.size());
    list.instances.push_back(box_at(b.at[0], b.at[1], b.at[2], b.half));
    vec3 low{}, high{};
    for (std::size_t a = 0; a < 3; ++a) {
      low[a] = static_cast<float>(b.at[a] - b.half[a]);
      high[a] = static_cast<float>(b.at[a] + b.half[a]);
    }
    list.batches.push_back({low, high, first, 1, 0, shape});
  }
  list.first_turned = static_cast<std::uint32_t>(list.instances.size());
  return list;
}

bool drew(const framed& frame, const instance& item) {
  return std::any_of(frame.selected.begin(), frame.selected.end(),
                     [&](const instance& i) { return i.position == item.position && i.half_extents == item.half_extents; });
}

// A pile filling the left half of the picture many times over, nearer than a small marker at the right and
// a lattice of small boxes beside it, leaves them their part of the picture. Of boxes only the nearest is
// drawn, the rest hidden; of wedges, which hide nothing, what the budget cannot afford is left out, never
// the marker or the lattice.
TEST(fill_budget, a_pile_leaves_what_lies_beside_it_drawn) {
  std::vector<placed> boxes;
  for (std::int32_t k = 0; k < 400; ++k) boxes.push_back({{-50, 0, -400 + k}, {50, 100, 1}});
  const std::size_t behind_pile = boxes.size();
  boxes.push_back({{-50, 0, 450}, {5, 5, 5}});
  const std::size_t marker = boxes.size();
  boxes.push_back({{60, 20, 450}, {5, 5, 5}});
  const std::size_t lattice = boxes.size();
  for (std::int32_t k = 0; k < 64; ++k) boxes.push_back({{10 + 11 * (k % 8), -90 + 11 * (k / 8), 400}, {3, 3, 3}});
  for (const shape_kind shape : {shape_kind::box, shape_kind::wedge}) {
    draw_list list = boxes_of(boxes, shape);
    list.draw_cap = 4;  // one lattice box a batch: the frame must join them to draw them
    const framed frame = frame_within(list, 50 * picture);
    ASSERT_FALSE(frame.draws.empty());
    EXPECT_LE(frame.draws.size(), 4u);
    EXPECT_TRUE(drew(frame, list.instances[marker]));
    for (std::size_t k = lattice; k < list.instances.size(); ++k) EXPECT_TRUE(drew(frame, list.instances[k])) << k;
    std::uint64_t issued = 0;
    for (const issued_draw& d : frame.draws) issued += d.count;
    if (shape == shape_kind::box) {
      EXPECT_FALSE(drew(frame, list.instances[behind_pile]));
      EXPECT_EQ(frame.left_out, 0u);
      EXPECT_EQ(issued, 1 + 1 + 64u);
    } else {
      EXPECT_GT(frame.left_out, 100u);
      EXPECT_EQ(issued + frame.left_out, list.instances.size());
    }
  }
}

// Ranking passes over neighbours in the list once it finds them hidden whole, never over one that reaches
// past what hides the rest. Behind a wall over the left of the picture (piled deep enough to be ranked in
// a chunk of its own), a row of boxes reaching deeper and farther right at each step keeps the two that
// reach past the wall's edge, the deepest of it; a row wholly behind the wall is left out, not counted.
TEST(fill_budget, a_row_behind_a_wall_keeps_what_reaches_past_its_edge) {
  draw_list list = boxes_of(std::vector<placed>(20'000, {{-20, 0, -100}, {80, 100, 10}}));
  const auto add_row = [&](std::int32_t y, std::int32_t step) {
    const auto first = static_cast<std::uint32_t>(list.instances.size());
    for (std::int32_t i = 0; i < 16; ++i) list.instances.push_back(box_at(-90 + step * i, y, i, {5, 5, 5}));
    const auto fy = static_cast<float>(y);
    list.batches.push_back(
        {{-95, fy - 5, -5}, {static_cast<float>(-85 + 15 * step), fy + 5, 20}, first, 16, 0, shape_kind::box});
    return first;
  };
  const std::uint32_t behind = add_row(-50, 8);
  const std::uint32_t reaching = add_row(50, 11);
  list.first_turned = static_cast<std::uint32_t>(list.instances.size());
  const framed frame = frame_within(list, 0.85 * picture);
  EXPECT_EQ(frame.left_out, 0u);
  ASSERT_EQ(frame.selected.size(), 3u);
  EXPECT_TRUE(drew(frame, list.instances[0]));
  EXPECT_TRUE(drew(frame, list.instances[reaching + 14]));
  EXPECT_TRUE(drew(frame, list.instances[reaching + 15]));
  EXPECT_FALSE(drew(frame, list.instances[behind]));
}

// A pile whose every wedge reaches a little lower than the nearer ones, over the left half of the picture
// hundreds of layers deep, spends no more than its part of the picture allows: the marker at the right,
// farther than all of it, keeps its room.
TEST(fill_budget, a_pile_reaching_lower_at_each_layer_leaves_the_marker_beside_it_drawn) {
  std::vector<placed> boxes;
  for (std::int32_t k = 0; k < 400; ++k) boxes.push_back({{-50, 50 - k / 16, -400 + k}, {50, 50, 1}});
  const auto marker = static_cast<std::uint32_t>(boxes.size());
  boxes.push_back({{60, 20, 450}, {5, 5, 5}});
  const draw_list list = boxes_of(boxes, shape_kind::wedge);
  const framed frame = frame_within(list, 50 * picture);
  EXPECT_GT(frame.left_out, 100u);
  EXPECT_TRUE(drew(frame, list.instances[marker]));
}

// A long, thin bar lying across the picture's diagonal fills a sliver of its screen rectangle. Wholly
// behind a pile of wedges, its middle under it, it still reaches beside it, and keeps its room there.
TEST(fill_budget, a_thin_diagonal_bar_behind_a_pile_keeps_what_reaches_beside_it) {
  std::vector<placed> boxes;
  for (std::int32_t k = 0; k < 400; ++k) boxes.push_back({{-60, 0, -400 + k}, {40, 100, 1}});
  draw_list list = boxes_of(boxes, shape_kind::wedge);
  const auto bar = static_cast<std::uint32_t>(list.instances.size());
  list.first_turned = bar;
  list.instances.push_back(box_at(-55, 0, 450, {60, 2, 2}));
  // Turned 45 degrees about z.
  list.instance_rotations.push_back({0, 0, std::sin(0.3926991f), std::cos(0.3926991f)});
  list.batches.push_back({{-100, -45, 448}, {-10, 45, 452}, bar, 1, rotation_per_instance, shape_kind::box});
  const framed frame = frame_within(list, 50 * picture);
  EXPECT_GT(frame.left_out, 100u);
  EXPECT_TRUE(drew(frame, list.instances[bar]));
}

// Boxes around the eye, each crossing the near plane, fill nothing face on (their near face lies before the
// eye, their sides edge on), however large their silhouette: the marker behind them keeps the whole budget.
TEST(fill_budget, boxes_around_the_eye_count_what_they_draw) {
  const fill_view view(unit_pixels, side, side);
  EXPECT_EQ(view.instance_cover(box_at(0, 0, -500, {300, 300, 300}), view.turned_by({})).fill, 0.0);
  // Cut by the near plane a turned box fills less than its silhouette, and what it draws is not at the eye.
  const quaternion turned{std::sin(0.4f), 0, 0, std::cos(0.4f)};
  const instance across = box_at(0, 0, -500, {40, 40, 40});
  const instance whole = box_at(0, 0, 0, {40, 40, 40});
  const fill_view::cover cut = view.instance_cover(across, view.turned_by(turned));
  const fill_view::cover full = view.instance_cover(whole, view.turned_by(turned));
  EXPECT_GT(cut.fill, 0.0);
  EXPECT_LT(cut.fill, full.fill);
  std::vector<placed> boxes;
  for (std::int32_t k = 0; k < 200; ++k) {
    const auto half = static_cast<std::uint16_t>(100 + 2 * k);
    boxes.push_back({{0, 0, -500}, {half, half, half}});
  }
  boxes.push_back({{0, 0, 0}, {10, 10, 10}});
  const framed frame = frame_within(boxes_of(boxes), 2 * picture);
  EXPECT_EQ(frame.draws.size(), 1u);
  EXPECT_EQ(frame.left_out, 0u);
}

// Whatever the layout of what shows (wedges hide nothing), a frame past its budget fills at most the
// budget and two pictures more.
TEST(fill_budget, a_hostile_layout_fills_at_most_the_budget_and_two_pictures) {
  const fill_view view(unit_pixels, side, side);
  const float s = std::sin(0.3926991f), c = std::cos(0.3926991f);
  const struct {
    const char* name;
    std::vector<placed> boxes;
    quaternion rotation;
  } layouts[] = {
      {"plates as large as the picture, stacked",
       [] {
         std::vector<placed> b;
         for (std::int32_t k = 0; k < 300; ++k) b.push_back({{0, 0, k}, {100, 100, 0}});
         return b;
       }(),
       {}},
      {"slivers across the picture, each just touching every region",
       [] {
         std::vector<placed> b;
         for (std::int32_t k = 0; k < 3000; ++k) b.push_back({{0, (k % 7) * 13 - 40, k / 10}, {5000, 2, 1}});
         return b;
       }(),
       {0, 0, s, c}},
      {"a pile in one corner",
       [] {
         std::vector<placed> b;
         for (std::int32_t k = 0; k < 3000; ++k) b.push_back({{-90, -90, k / 10}, {10, 10, 10}});
         return b;
       }(),
       {}},
  };
  for (const auto& layout : layouts) {
    draw_list list = boxes_of(layout.boxes, shape_kind::wedge);
    list.rotations[0] = layout.rotation;
    for (batch& b : list.batches) {
      b.bounds_min = {-8000, -8000, -8000};
      b.bounds_max = {8000, 8000, 8000};
    }
    for (const double budget : {0.5 * picture, 3 * picture, 20 * picture}) {
      const framed frame = frame_within(list, budget, 100000);
      double filled = 0.0;
      for (const instance& item : frame.selected)
        filled += view.instance_cover(item, view.turned_by(layout.rotation)).fill;
      EXPECT_LE(filled, budget + 2 * picture) << layout.name << ", " << budget;
      EXPECT_GT(frame.left_out, 0u) << layout.name << ", " << budget;
    }
  }
}

// The instances are measured in parts on the workers, as many parts whatever the workers: the plan of a
// view past its budget is the same on one of them as on four, boxes hiding one another or wedges passing
// the budget.
TEST(fill_budget, a_plan_is_the_same_on_any_number_of_workers) {
  std::vector<placed> boxes;
  for (std::int32_t k = 0; k < 300'000; ++k)
    boxes.push_back({{(k * 37) % 200 - 100, (k * 91) % 200 - 100, (k * 13) % 900 - 450},
                     {static_cast<std::uint16_t>(2 + k % 9), static_cast<std::uint16_t>(3 + k % 5), 2}});
  for (const shape_kind shape : {shape_kind::box, shape_kind::wedge}) {
    const draw_list list = boxes_of(boxes, shape);
    const fill_view view(unit_pixels, side, side);
    const frustum_planes planes = frustum_planes_of(unit_pixels);
    fill_scratch alone_scratch, shared_scratch;
    fill_plan alone, shared;
    plan_fill(list, view, planes, 20 * picture, 1 << 20, nullptr, alone_scratch, alone);
    kovel::worker_pool pool(4);
    plan_fill(list, view, planes, 20 * picture, 1 << 20, &pool, shared_scratch, shared);
    ASSERT_FALSE(alone.within);
    if (shape == shape_kind::wedge) {
      EXPECT_GT(alone.left_out, 0u);
    }
    EXPECT_EQ(shared.kept, alone.kept);
    EXPECT_EQ(shared.left_out, alone.left_out);
    ASSERT_EQ(shared.runs.size(), alone.runs.size());
    for (std::size_t r = 0; r < alone.runs.size(); ++r) {
      EXPECT_EQ(shared.runs[r].first_instance, alone.runs[r].first_instance);
      EXPECT_EQ(shared.runs[r].instance_count, alone.runs[r].instance_count);
    }
  }
}

// What planning a frame allocates, scratch and plan, is what the load's bound was charged for it: it grows
// with the scene by the depth step of each instance, and otherwise with the copy's room and the draw cap,
// however many instances are measured and ranked (here more than one window of them at a single depth).
TEST(fill_budget, planning_allocates_no_more_than_the_load_is_charged_for_it) {
  std::vector<placed> scattered;
  for (std::int32_t k = 0; k < 300'000; ++k)
    scattered.push_back({{(k * 37) % 200 - 100, (k * 91) % 200 - 100, (k * 13) % 900 - 450},
                         {static_cast<std::uint16_t>(2 + k % 9), static_cast<std::uint16_t>(3 + k % 5), 2}});
  const struct {
    const char* name;
    draw_list list;
    std::uint32_t capacity;
  } cases[] = {
      {"boxes scattered at many depths, one a batch", boxes_of(scattered), 1 << 20},
      {"plates as large as the picture at one depth", list_of({{0, 300'000}}), 1 << 20},
      {"the same with little room to copy", list_of({{0, 300'000}}), 1000},
  };
  const fill_view view(unit_pixels, side, side);
  const frustum_planes planes = frustum_planes_of(unit_pixels);
  for (const auto& c : cases) {
    draw_list list = c.list;
    // As a scene's: the whole list joined, or as many batches as a frame may draw apart.
    list.draw_cap = std::max(joined_draw_count(list),
                             static_cast<std::uint32_t>(std::min<std::size_t>(list.batches.size(), 16384)));
    fill_scratch scratch;
    fill_plan plan;
    kovel::allocation_probe probe;
    plan_fill(list, view, planes, 20 * picture, c.capacity, nullptr, scratch, plan);
    EXPECT_FALSE(plan.within) << c.name;
    EXPECT_LE(probe.total(), fill_measure_bytes(list.instances.size(), list.batches.size(),
                                                list.rotations.size(), c.capacity, list.draw_cap))
        << c.name;
  }
}

// A world of ten million bricks each in a cell of its own holds a batch for each, and loads only while
// what its frames' planning is charged grows with its batches by no more than a bit each.
TEST(fill_budget, planning_is_charged_alike_for_a_batch_an_instance_and_for_one_batch) {
  constexpr std::uint64_t instances = 10'240'000;
  const std::uint64_t one_batch = fill_measure_bytes(instances, 1, 1, selection_capacity, 16384);
  const std::uint64_t batch_each = fill_measure_bytes(instances, instances, 1, selection_capacity, 16384);
  EXPECT_LE(batch_each - one_batch, instances / 8);
}

}  // namespace fill_budget_checks
}  // namespace zinta
