#pragma once

#include "viewer/camera/camera.hpp"
#include "viewer/render/frame_plan/draw_list.hpp"

#include <array>
#include <cstdint>
#include <span>

namespace zinta {

// Plane (a, b, c, d): a point is inside when a x + b y + c z + d >= 0. Not normalised.
using plane = std::array<float, 4>;
using frustum_planes = std::array<plane, 6>;

// Row `row` (0 to 3) of the column-major matrix `m`.
plane matrix_row(const matrix4& m, int row);

// Left, right, bottom, top, near and far planes of a view-projection with depth from 0 to 1.
frustum_planes frustum_planes_of(const matrix4& view_projection);

// Whether any of the box, grown by `beyond` on every side, may lie inside all six planes: for each plane,
// the corner furthest along its normal is tested.
bool box_visible(const batch& record, const frustum_planes& planes, float beyond = 0.0f);

// Whether any point a batch's instances draw may lie in view: its box grown by how far its shape's points
// reach past its instances' boxes (a thin ramp's slope).
inline bool batch_visible(const draw_list& draws, const batch& record, const frustum_planes& planes) {
  return box_visible(record, planes, draws.beyond(record));
}

struct draw_totals {
  std::uint32_t draw_calls = 0;
  std::uint64_t instances = 0;
};

// Walks the batches of `draws` in order, drops those whose box is outside the frustum and joins neighbours
// that draw the same mesh with the same rotation (or each instance with its own) over one unbroken run of
// instances. For each joined run, `issue(first_batch, instance_count)` is called once. A culled batch ends
// a run, unless `bridged`, when a culled batch the run could take in is held back and taken in should a
// visible one follow (a frame then records at most as many draws as the whole list joined); a rotation
// holding a NaN never equals another, so it never joins. A batch without instances draws nothing and ends
// nothing.
template <class Issue>
draw_totals merge_visible(const draw_list& draws, const frustum_planes& planes, bool bridged, Issue&& issue) {
  draw_totals totals;
  const batch* pending = nullptr;
  std::uint32_t count = 0;
  std::uint32_t held_back = 0;  // culled instances the run has passed over since its last visible batch
  const auto flush = [&] {
    issue(*pending, count);
    ++totals.draw_calls;
    totals.instances += count;
    pending = nullptr;
  };
  for (const batch& record : draws.batches) {
    if (record.instance_count == 0) continue;
    const bool joins = pending && draws.alike(*pending, record) &&
                       pending->first_instance + count + held_back == record.first_instance;
    if (!batch_visible(draws, record, planes)) {
      if (bridged && joins) {
        held_back += record.instance_count;
        continue;
      }
      if (pending) flush();
      count = 0;
      held_back = 0;
      continue;
    }
    if (joins) {
      count += held_back + record.instance_count;
      held_back = 0;
      continue;
    }
    if (pending) flush();
    pending = &record;
    count = record.instance_count;
    held_back = 0;
  }
  if (pending) flush();
  return totals;
}

// The draws a frame records: merge_visible, bridged when its culled draws would pass the list's cap.
template <class Issue>
draw_totals cull_and_merge(const draw_list& draws, const frustum_planes& planes, Issue&& issue) {
  const bool bridged =
      draws.batches.size() > draws.draw_cap &&
      merge_visible(draws, planes, false, [](const batch&, std::uint32_t) {}).draw_calls > draws.draw_cap;
  return merge_visible(draws, planes, bridged, issue);
}

// The draws of the whole list joined, every batch visible: the most a bridged frame records.
std::uint32_t joined_draw_count(const draw_list& draws);

}  // namespace zinta
