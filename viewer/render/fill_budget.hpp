#pragma once

#include <algorithm>
#include <cstdint>
#include <span>
#include <utility>
#include <vector>

#include "viewer/render/draw_culling.hpp"
#include "viewer/render/draw_list.hpp"
#include "viewer/render/frame_fill.hpp"

namespace zinta {

// The most pixels one frame fills of the scene, at a scene size of `width` x `height`: 2^27 pixels and 192
// pictures more, at most 2^30 (about 770 pictures of 640 x 360, 250 of 1920 x 1080, 4 of 16384 x 16384).
// Lavapipe on two cores shades some 30 million pixels a second where every instance passes the depth test,
// so no frame takes more than seconds beyond what its own picture costs however instances are piled; a solid
// block of ten million plates, framed, fills about 140 pictures and a floor less than one, so both draw whole
// up to 2560 x 1440.
double frame_fill_budget(std::uint32_t width, std::uint32_t height);

// The most instances a frame past its budget draws: they are copied into buffers of the frame's own.
inline constexpr std::uint32_t selection_capacity = 1 << 20;

// Where a frame's pixels, or the room for the instances it copies, run out. The instances that fill any
// pixel are filed by the depth of their box's nearest point into depth_slices slices, nearest first: those
// in slices before `cutoff` are drawn, those in the cutoff slice in list order while `room` pixels and
// `count_room` instances last, up to the first that would pass either, the rest not at all.
struct fill_plan {
  static constexpr std::uint32_t depth_slices = 4096;
  bool within = true;  // the whole view is drawn, as if there were no budget
  std::uint32_t cutoff = depth_slices;
  double room = 0.0;
  std::uint32_t count_room = 0;
};

// The depth slice of a clip depth.
std::uint32_t depth_slice(float nearest);

// What a frame of `draws` fills in `view`; past `budget` pixels, where it stops, keeping at most
// `capacity` instances. Batches outside `planes` fill nothing. A bound from each batch's screen rectangle
// settles most views; only when that passes the budget is every instance of the visible batches measured.
fill_plan plan_fill(const draw_list& draws, const fill_view& view, const frustum_planes& planes,
                    double budget, std::uint32_t capacity);

// Calls `visit(index, cover)` for each instance of `record`, in order, with what it covers in `view`.
template <class Visit>
void measure_batch(const draw_list& draws, const batch& record, const fill_view& view, Visit&& visit) {
  const bool turned = draw_list::turned(record);
  // A turned grid's instances follow one another with one rotation: its rows are worked out once for them.
  quaternion rotation = draws.rotation(record);
  fill_view::turned_rows rows = view.turned_by(rotation);
  const shape_reach& reach = draws.reach(record);
  for (std::uint32_t i = record.first_instance; i < record.first_instance + record.instance_count; ++i) {
    if (turned) {
      const quaternion& own = draws.instance_rotations[i - draws.first_turned];
      if (!(own == rotation)) {
        rotation = own;
        rows = view.turned_by(rotation);
      }
    }
    visit(i, view.instance_cover(draws.instances[i], rows, reach));
  }
}

// Room for the instances a frame past its budget draws, and the rotations of the turned ones among them.
struct instance_selection {
  std::span<instance> instances;
  std::span<quaternion> rotations;
  std::uint32_t first_turned = 0;  // set by select_within_budget
};

// The instances a frame past its budget draws, the plan's nearest ones that fill any pixel, are copied
// into `into` (with room for the plan's capacity), each batch's nearest first, each batch's after the
// previous batch's: the turned ones, which come last in the list, from `into.first_turned` on, beside their
// rotations. `issue(run, count)` draws `count` selected instances from `run.first_instance` on, the batches'
// runs nearest first (so that what lies behind fails the depth test before it is shaded, however the list
// orders them), neighbours that draw the same mesh with the same rotation joined, at most the list's draw
// cap (the farthest runs are left out past it). Returns the draws and instances issued; `left_out` gets the
// instances of visible batches not drawn.
template <class Issue>
draw_totals select_within_budget(const draw_list& draws, const fill_view& view, const frustum_planes& planes,
                                 const fill_plan& plan, instance_selection& into, std::uint64_t& left_out,
                                 Issue&& issue) {
  draw_totals totals;
  left_out = 0;
  std::uint32_t selected = 0;
  bool turned_begun = false;
  bool room_left = true;
  double used = 0.0;
  std::uint32_t counted = 0;
  // A batch's kept instances, nearest first: what lies behind them then fails the depth test before it is
  // shaded.
  std::vector<std::pair<float, std::uint32_t>> nearest_first;
  // Each batch's run of kept instances, with the depth of its nearest: the runs are drawn nearest first too.
  struct kept_run {
    float nearest;
    std::uint32_t batch;
    std::uint32_t first;
    std::uint32_t count;
  };
  std::vector<kept_run> runs;
  for (const batch& record : draws.batches) {
    if (record.instance_count == 0) continue;
    if (!box_visible(record, planes)) continue;
    const bool turned = draw_list::turned(record);
    if (turned && !turned_begun) {
      turned_begun = true;
      into.first_turned = selected;
    }
    nearest_first.clear();
    measure_batch(draws, record, view, [&](std::uint32_t i, const fill_view::cover& cover) {
      const std::uint32_t slice = depth_slice(cover.nearest);
      bool kept =
          cover.fill > 0.0 && slice <= plan.cutoff && selected + nearest_first.size() < into.instances.size();
      if (kept && slice == plan.cutoff) {
        kept = room_left && used + cover.fill <= plan.room && counted < plan.count_room;
        if (kept) {
          used += cover.fill;
          ++counted;
        }
        room_left = kept;
      }
      if (kept) nearest_first.emplace_back(cover.nearest, i);
    });
    std::stable_sort(nearest_first.begin(), nearest_first.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    const std::uint32_t first = selected;
    for (const auto& [nearest, i] : nearest_first) {
      into.instances[selected] = draws.instances[i];
      if (turned)
        into.rotations[selected - into.first_turned] = draws.instance_rotations[i - draws.first_turned];
      ++selected;
    }
    const std::uint32_t count = selected - first;
    left_out += record.instance_count - count;
    if (count != 0)
      runs.push_back({nearest_first.front().first, static_cast<std::uint32_t>(&record - draws.batches.data()),
                      first, count});
  }
  std::stable_sort(runs.begin(), runs.end(),
                   [](const kept_run& a, const kept_run& b) { return a.nearest < b.nearest; });
  batch pending{};
  std::uint32_t pending_count = 0;
  const auto flush = [&] {
    if (pending_count == 0) return;
    if (totals.draw_calls == draws.draw_cap) {
      left_out += pending_count;
    } else {
      issue(pending, pending_count);
      ++totals.draw_calls;
      totals.instances += pending_count;
    }
    pending_count = 0;
  };
  for (const kept_run& kept : runs) {
    batch run = draws.batches[kept.batch];
    run.first_instance = kept.first;
    if (pending_count != 0 && draws.alike(pending, run) &&
        pending.first_instance + pending_count == kept.first) {
      pending_count += kept.count;
    } else {
      flush();
      pending = run;
      pending_count = kept.count;
    }
  }
  flush();
  if (!turned_begun) into.first_turned = selected;
  return totals;
}

}  // namespace zinta
