#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <utility>
#include <vector>

#include "viewer/render/frame_plan/draw_culling.hpp"
#include "viewer/render/frame_plan/draw_list.hpp"
#include "viewer/render/frame_plan/frame_fill.hpp"

namespace kovel {
class worker_pool;
}

namespace zinta {

// The most pixels one frame fills of the scene, at a scene size of `width` x `height`: 2^27 pixels and 192
// pictures more, at most 2^30 (about 770 pictures of 640 x 360, 250 of 1920 x 1080, 4 of 16384 x 16384).
// Lavapipe on two cores shades some 30 million pixels a second where every instance passes the depth test,
// so no frame takes more than seconds beyond what its own picture costs however instances are piled.
double frame_fill_budget(std::uint32_t width, std::uint32_t height);

// The most instances a frame past its budget draws: they are copied into buffers of the frame's own.
inline constexpr std::uint32_t selection_capacity = 1 << 20;

// What a frame draws. Within its budget, the scene's own instances, culled by batch; past it, the instances
// kept, copied batch by batch in list order (each batch's nearest first), and drawn by `runs` over the copy.
struct fill_plan {
  bool within = true;
  std::vector<std::uint32_t> kept;  // indices of the instances copied, in the order copied
  // Draws over the copy, nearest first: neighbouring batches that draw the same mesh with the same
  // rotation are joined, as within the budget. `first_instance` counts from the copy's start.
  std::vector<batch> runs;
  std::uint32_t first_turned = 0;  // the copy's first turned instance (its size when none is)
  std::uint64_t left_out = 0;      // instances that lay in view and were not kept
};

// What measuring a frame's instances keeps between frames, so that it allocates nothing in a steady view.
// It grows with the scene by two bytes an instance and a run's reach for every few instances, whatever the
// batches; everything else it holds is bounded by the copy's room and the draw cap, so that a frame of any
// view fits what the load's bound was charged for it.
struct fill_scratch {
  // Of each instance of the visible batches, one more than the depth step of what it draws (in 2^-16 steps
  // of clip depth), 0 when it fills no pixel.
  std::vector<std::uint16_t> depths;
  std::vector<std::uint32_t> per_step;  // measured instances in each depth step
  // The instances cut into runs of a few neighbours in list order, a run reaching into the next batch
  // where one ends (so that a scene of a batch for every brick has no more of them), with what those
  // measured reach: the rectangle holding them, the nearest depth and the depth steps of what they draw.
  // Ranking passes over a run once it finds it hidden whole, and a window of depth steps over the runs
  // that hold none of its steps.
  struct instance_run {
    std::array<std::uint16_t, 4> rect;  // whole pixels, rounded outward
    float nearest;
    std::uint16_t first_step;
    std::uint16_t last_step;
    std::uint16_t next_test;    // the depth step from which ranking tests it again
    std::uint16_t gathered_in;  // the chunk ranked that last took an instance of it
    std::uint8_t measured;      // how many of its instances fill a pixel
    bool whole;                 // whether each of those lies whole in the picture and the depth range
    bool hidden;                // found hidden whole
  };
  std::vector<instance_run> runs;
  // The instances of the depth steps being ranked, nearest first, list order within a step, each with its
  // batch: at most the copy's room at a time.
  std::vector<std::pair<std::uint32_t, std::uint32_t>> window;
  struct window_cover {
    float fill;
    float nearest;
    std::array<float, 4> rect;
  };
  // Beside the chunk of the window being ranked: what each of its instances fills, and where.
  std::vector<window_cover> window_covers;
  std::vector<std::uint32_t> kept;  // each instance kept
  // What was left out where its cells were spent though it reached where nothing was kept, nearest first:
  // at most the copy's room of them.
  struct waiting_entry {
    std::uint32_t index;
    std::uint32_t batch;
  };
  std::vector<waiting_entry> waiting;
};

// The most bytes planning a frame allocates (its plan and scratch), whatever the view, for a scene of
// `instances`, `batches` and `rotations` with room to copy `capacity` instances and `draw_cap` draws: what
// the load's bound is charged for it before the first frame.
std::uint64_t fill_measure_bytes(std::uint64_t instances, std::uint64_t batches, std::uint64_t rotations,
                                 std::uint32_t capacity, std::uint32_t draw_cap);

// What a frame of `draws` draws in `view` within `budget` pixels and `capacity` copied instances. A bound
// from each batch (its instances count, each at most the silhouette of a box of its largest half sizes or
// its screen rectangle) settles most views; only when that passes the budget is every instance of the
// visible batches measured, on `pool` when given. Past the budget the instances that fill any pixel are
// taken nearest first (by the depth of what each draws) and tested against the boxes kept before them
// (occlusion_cells): what they hide is left out and costs nothing, and a run of neighbours in the list found
// hidden whole is passed over, neither measured again nor tested one by one (the plan is the same as if
// each were). What still shows is kept whole when it fits the budget and the capacity; else the budget is
// shared among the picture's cells (fill_cells), and what the frame draws stays within the budget and two
// pictures. The plan is the same on any number of workers.
void plan_fill(const draw_list& draws, const fill_view& view, const frustum_planes& planes, double budget,
               std::uint32_t capacity, kovel::worker_pool* pool, fill_scratch& scratch, fill_plan& plan);

// Room for the instances a frame past its budget draws, and the rotations of the turned ones among them.
struct instance_selection {
  std::span<instance> instances;
  std::span<quaternion> rotations;
};

// Copies the instances `plan` keeps into `into`, the turned ones' rotations from the plan's first_turned on.
void copy_selection(const draw_list& draws, const fill_plan& plan, const instance_selection& into);

// Issues the plan's runs over the copy, `issue(run, count)` each: the draws and instances issued.
template <class Issue>
draw_totals issue_selection(const fill_plan& plan, Issue&& issue) {
  draw_totals totals;
  for (const batch& run : plan.runs) {
    issue(run, run.instance_count);
    ++totals.draw_calls;
    totals.instances += run.instance_count;
  }
  return totals;
}

}  // namespace zinta
