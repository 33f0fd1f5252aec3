#pragma once

#include "viewer/camera/camera.hpp"
#include "viewer/render/draw_list.hpp"

#include <array>
#include <cstdint>
#include <span>

namespace zinta {

// Plane (a, b, c, d): a point is inside when a x + b y + c z + d >= 0. Not normalised.
using plane = std::array<float, 4>;
using frustum_planes = std::array<plane, 6>;

// Left, right, bottom, top, near and far planes of a view-projection with depth from 0 to 1.
frustum_planes frustum_planes_of(const matrix4& view_projection);

// Whether any of the box may lie inside all six planes: for each plane, the corner furthest along its
// normal is tested.
bool box_visible(const batch& record, const frustum_planes& planes);

struct draw_totals {
  std::uint32_t draw_calls = 0;
  std::uint64_t instances = 0;
};

// Walks the batches of `draws` in order, drops those whose box is outside the frustum and joins neighbours
// that draw the same mesh with the same rotation over one unbroken run of instances. For each joined run,
// `issue(first_batch, instance_count)` is called once. A culled batch always ends a run; a rotation holding a
// NaN never equals another, so it never joins. A batch without instances draws nothing and ends nothing.
template <class Issue>
draw_totals cull_and_merge(const draw_list& draws, const frustum_planes& planes, Issue&& issue) {
  draw_totals totals;
  const batch* pending = nullptr;
  std::uint32_t count = 0;
  const auto flush = [&] {
    issue(*pending, count);
    ++totals.draw_calls;
    totals.instances += count;
    pending = nullptr;
  };
  for (const batch& record : draws.batches) {
    if (record.instance_count == 0) continue;
    if (!box_visible(record, planes)) {
      if (pending) flush();
      count = 0;
      continue;
    }
    if (pending && draws.shape(*pending).first_index == draws.shape(record).first_index &&
        draws.rotation(*pending) == draws.rotation(record) &&
        pending->first_instance + count == record.first_instance) {
      count += record.instance_count;
      continue;
    }
    if (pending) flush();
    pending = &record;
    count = record.instance_count;
  }
  if (pending) flush();
  return totals;
}

}  // namespace zinta
