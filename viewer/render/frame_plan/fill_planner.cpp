/*
 * Keeps the last fill plan and its inputs, and runs plan_fill again only when any input differs,
 * on a worker pool it owns; `forget` drops the plan and its scratch.
 */
#include "viewer/render/frame_plan/fill_planner.hpp"

#include <algorithm>

#include "save/world/worker_pool.hpp"

namespace zinta {

fill_planner::fill_planner()
    : pool_(std::make_unique<kovel::worker_pool>(std::max(1u, kovel::usable_cores()))) {}

fill_planner::~fill_planner() = default;

const fill_plan& fill_planner::plan(const draw_list& draws, std::uint64_t scene,
                                    const matrix4& view_projection, std::uint32_t width, std::uint32_t height,
                                    double budget, std::uint32_t capacity) {
  const inputs now{scene, view_projection, width, height, budget, capacity};
  // `draws` is not compared: only the recorded inputs decide reuse.
  if (held_ && now == last_) return plan_;
  // Cleared first, so a plan_fill that throws leaves no half-written plan to be reused.
  held_ = false;
  plan_fill(draws, fill_view(view_projection, width, height), frustum_planes_of(view_projection), budget,
            capacity, pool_.get(), scratch_, plan_);
  last_ = now;
  held_ = true;
  ++made_;
  return plan_;
}

void fill_planner::forget() {
  held_ = false;
  // Replacing them with empty ones drops what they held, not just their contents.
  plan_ = {};
  scratch_ = {};
}

}  // namespace zinta
