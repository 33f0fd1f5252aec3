#include "viewer/render/fill_budget.hpp"

#include <algorithm>
#include <cmath>
#include <vector>

namespace zinta {

double frame_fill_budget(std::uint32_t width, std::uint32_t height) {
  const double picture = static_cast<double>(width) * height;
  return std::min(double{1 << 30}, double{1 << 27} + 192.0 * picture);
}

std::uint32_t depth_slice(float nearest) {
  const double scaled = std::floor(static_cast<double>(nearest) * fill_plan::depth_slices);
  if (!(scaled >= 0.0)) return 0;
  return static_cast<std::uint32_t>(std::min(scaled, double{fill_plan::depth_slices - 1}));
}

fill_plan plan_fill(const draw_list& draws, const fill_view& view, const frustum_planes& planes,
                    double budget, std::uint32_t capacity) {
  // Each instance fills at most what its batch's box covers on the screen, and at most the picture.
  double bound = 0.0;
  for (const batch& record : draws.batches) {
    if (record.instance_count == 0 || !box_visible(record, planes)) continue;
    bound += record.instance_count * std::min(view.picture(), view.box(record, draws.reach(record)).covered);
  }
  fill_plan plan;
  if (bound <= budget) return plan;

  // What the instances that fill any pixel fill, and how many they are, slice by slice.
  struct slice_total {
    double fill = 0.0;
    std::uint64_t count = 0;
  };
  std::vector<slice_total> slices(fill_plan::depth_slices);
  double total = 0.0;
  for (const batch& record : draws.batches) {
    if (record.instance_count == 0 || !box_visible(record, planes)) continue;
    measure_batch(draws, record, view, [&](std::uint32_t, const fill_view::cover& cover) {
      if (!(cover.fill > 0.0)) return;
      slice_total& slice = slices[depth_slice(cover.nearest)];
      slice.fill += cover.fill;
      ++slice.count;
      total += cover.fill;
    });
  }
  if (total <= budget) return plan;

  double fill_before = 0.0;
  std::uint64_t count_before = 0;
  for (std::uint32_t slice = 0; slice < fill_plan::depth_slices; ++slice) {
    if (fill_before + slices[slice].fill > budget || count_before + slices[slice].count > capacity) {
      plan.within = false;
      plan.cutoff = slice;
      plan.room = budget - fill_before;
      plan.count_room = static_cast<std::uint32_t>(capacity - count_before);
      break;
    }
    fill_before += slices[slice].fill;
    count_before += slices[slice].count;
  }
  return plan;
}

}  // namespace zinta
