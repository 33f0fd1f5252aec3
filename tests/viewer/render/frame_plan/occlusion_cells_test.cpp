#include "viewer/render/frame_plan/occlusion_cells.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <random>
#include <tuple>
#include <vector>

#include "viewer/camera/camera.hpp"

namespace zinta {
namespace {

instance box_at(std::int32_t x, std::int32_t y, std::int32_t z, std::array<std::uint16_t, 3> half) {
  return {{x, y, z}, half, 16, 0, {255, 255, 255, 255}};
}

// The depth of what `outline` draws at (x, y), when it covers that point.
std::optional<double> depth_at(const screen_outline& outline, double x, double y) {
  const screen_outline::extent across = outline.across(y);
  if (!(across.from <= x && x <= across.to)) return std::nullopt;
  double depth = outline.nearest;
  for (std::uint8_t i = 0; i < outline.plane_count; ++i) depth = std::max(depth, outline.planes[i].at(x, y));
  return depth;
}

struct placed {
  instance item;
  screen_outline outline;
  fill_view::screen_box box;
  fill_view::cover cover;
};

// What the occlusion test is asked of `b`, as ranking asks it: its rectangle grown by the rasteriser's
// rounding, followed by its outline when it spans more than a few cells, its cells into `spans`.
occlusion_cells::item tested(const placed& b, const picture_cells& cells, picture_cells::spans& spans) {
  occlusion_cells::item thing;
  thing.nearest = b.cover.nearest;
  thing.box = &b.box;
  thing.rect = {b.cover.rect[0] - edge_slack, b.cover.rect[1] - edge_slack, b.cover.rect[2] + edge_slack,
                b.cover.rect[3] + edge_slack};
  const bool spread = cells.columns_touched(thing.rect[0], thing.rect[2]).size() *
                          cells.rows_touched(thing.rect[1], thing.rect[3]).size() > 4;
  if (spread) thing.outline = &b.outline;
  cells.spans_of(thing.outline, thing.rect, spans);
  thing.spans = &spans;
  return thing;
}

// Boxes of every size tested nearest first in views from every side, many sharing a place or a unit
// apart, each written once it shows: nothing called hidden shows at any pixel centre its outline holds
// (against a depth buffer of what was written), and most of a pile is found hidden. In cells of 2 x 2
// pixels and of 5 x 5, where rows of samples and the boxes that wrote a cell answer for many at once.
TEST(occlusion_cells, what_it_hides_lies_behind_what_was_written_at_every_sample) {
  for (const auto& [width, height, yaw, pitch] :
       {std::tuple{320u, 180u, 0.7f, -0.6f}, std::tuple{320u, 180u, 2.3f, -1.2f}, std::tuple{320u, 180u, 4.0f, -0.1f},
        std::tuple{320u, 180u, 5.5f, -1.55f}, std::tuple{960u, 540u, 0.7f, -0.6f}, std::tuple{960u, 540u, 4.0f, -0.1f}}) {
    camera eye;
    eye.yaw = yaw;
    eye.pitch = pitch;
    eye.view_height = 400.0f;
    eye.eye_distance = 2000.0f;
    const matrix4 view_projection = eye.view_projection(width, height);
    const fill_view view(view_projection, width, height);
    const fill_view::turned_rows rows = view.turned_by({});
    const picture_cells cells(width, height);
    std::mt19937 random(7);
    std::uniform_int_distribution<int> at(-150, 150);
    std::uniform_int_distribution<int> half_size(1, 60);
    std::vector<placed> boxes;
    for (int i = 0; i < 1500; ++i) {
      // Many share a place or lie a unit apart, so that faces tie and piles form.
      const int spot = i % 3 == 0 ? at(random) / 20 : at(random);
      const instance item = box_at(spot, at(random) / (i % 2 + 1), at(random) / 3,
                                   {static_cast<std::uint16_t>(half_size(random)), static_cast<std::uint16_t>(half_size(random)),
                                    static_cast<std::uint16_t>(half_size(random))});
      const fill_view::screen_box box = view.box_on_screen(item, rows);
      const fill_view::cover cover = view.instance_cover(item, rows);
      if (!(cover.fill > 0.0)) continue;
      boxes.push_back({item, outline_of(box), box, cover});
    }
    std::stable_sort(boxes.begin(), boxes.end(),
                     [](const placed& a, const placed& b) { return a.cover.nearest < b.cover.nearest; });
    occlusion_cells occlusion(cells);
    std::size_t hidden_count = 0;
    picture_cells::spans spans;
    // The model: the depth nearest the eye written at each sample point, the pixels' centres.
    std::vector<double> front(std::size_t{width} * height, std::numeric_limits<double>::infinity());
    const auto each_sample = [&](const placed& b, auto&& visit) {
      double left = width, top = height, right = 0.0, bottom = 0.0;
      for (std::uint8_t i = 0; i < b.outline.count; ++i) {
        left = std::min(left, b.outline.corners[i].x);
        right = std::max(right, b.outline.corners[i].x);
        top = std::min(top, b.outline.corners[i].y);
        bottom = std::max(bottom, b.outline.corners[i].y);
      }
      const auto from = [](double v) { return static_cast<std::uint32_t>(std::max(0.0, std::floor(v))); };
      const auto to = [](double v, std::uint32_t size) {
        return static_cast<std::uint32_t>(std::clamp(std::ceil(v), 0.0, static_cast<double>(size)));
      };
      for (std::uint32_t y = from(top); y < to(bottom, height); ++y) {
        for (std::uint32_t x = from(left); x < to(right, width); ++x) {
          if (const std::optional<double> own = depth_at(b.outline, x + 0.5, y + 0.5)) visit(front[y * width + x], *own);
        }
      }
    };
    for (const placed& b : boxes) {
      bool shows = false;
      each_sample(b, [&](double held, double own) { shows = shows || own < held - 1e-6; });
      const bool hidden = occlusion.hidden(tested(b, cells, spans));
      ASSERT_FALSE(hidden && shows) << "yaw " << yaw << ", box at " << b.item.position[0] << " "
                                    << b.item.position[1] << " " << b.item.position[2];
      if (hidden) {
        ++hidden_count;
        continue;
      }
      occlusion.write(b.outline);
      each_sample(b, [](double& held, double own) { held = std::min(held, own); });
    }
    EXPECT_GT(hidden_count, boxes.size() / 2) << yaw;
  }
}

// Every cell written by four boxes of a quarter of it each, none over all its samples, holds more of them
// than the boxes that answer for a cell may number: those written past them leave their cells to answer
// by their samples, here where they lie behind the ones that answer. A layer of boxes each over a whole
// cell then answers for its cells again.
TEST(occlusion_cells, cells_written_by_more_boxes_than_answer_for_them_answer_by_their_samples) {
  constexpr std::uint32_t width = 640, height = 360;
  camera eye;  // looking along x, a pixel to a unit
  eye.view_height = static_cast<float>(height);
  eye.eye_distance = 2000.0f;
  const fill_view view(eye.view_projection(width, height), width, height);
  const fill_view::turned_rows rows = view.turned_by({});
  const picture_cells cells(width, height);
  ASSERT_EQ(cells.side(), 4u);
  occlusion_cells occlusion(cells);
  picture_cells::spans spans;
  const auto place = [&](const instance& item) {
    const fill_view::screen_box box = view.box_on_screen(item, rows);
    return placed{item, outline_of(box), box, view.instance_cover(item, rows)};
  };
  const auto hidden = [&](const instance& item) {
    const placed b = place(item);
    return occlusion.hidden(tested(b, cells, spans));
  };
  // Which way along x lies away from the eye.
  const std::int32_t away = place(box_at(100, 0, 0, {1, 1, 1})).cover.nearest >
                                    place(box_at(-100, 0, 0, {1, 1, 1})).cover.nearest
                                ? 1
                                : -1;
  // Boxes of 2 x 2 pixels over the picture but for its last column of cells on one side, each quarter of
  // the cells in turn, the last two behind the first.
  for (const auto& [quarter, depth] : {std::pair{0, 0}, std::pair{1, -10}, std::pair{2, 10}, std::pair{3, 20}}) {
    for (std::int32_t i = 0; i < 320; ++i) {
      for (std::int32_t j = 0; j < 180; ++j) {
        if (i % 2 + 2 * (j % 2) != quarter) continue;
        const placed b = place(box_at(depth * away, 2 * i - 319, 2 * j - 179, {1, 1, 1}));
        if (b.cover.rect[0] >= 4.0f) occlusion.write(b.outline);
      }
    }
  }
  EXPECT_TRUE(hidden(box_at(30 * away, 0, 0, {5, 300, 150})));
  EXPECT_FALSE(hidden(box_at(5 * away, 0, 0, {2, 300, 150})));  // before the last two quarters
  EXPECT_FALSE(hidden(box_at(-100 * away, 0, 0, {20, 10, 10})));
  EXPECT_FALSE(hidden(box_at(100 * away, 0, 0, {20, 320, 10})));  // reaching the cells left empty

  // Boxes over whole cells, nearer, on the half of the picture above its middle.
  for (std::int32_t y = -318; y < 320; y += 4)
    for (std::int32_t z = 2; z < 180; z += 4) occlusion.write(place(box_at(-50 * away, y, z, {2, 2, 2})).outline);
  EXPECT_TRUE(hidden(box_at(-25 * away, 0, 90, {5, 200, 80})));
  EXPECT_FALSE(hidden(box_at(-25 * away, 0, -90, {5, 200, 80})));
}

}  // namespace
}  // namespace zinta
