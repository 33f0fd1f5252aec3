#include "viewer/render/frame_plan/fill_budget.hpp"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <span>
#include <utility>

#include "save/world/worker_pool.hpp"
#include "viewer/render/frame_plan/fill_cells.hpp"
#include "viewer/render/frame_plan/occlusion_cells.hpp"
#include "viewer/render/frame_plan/picture_cells.hpp"
#include "viewer/render/frame_plan/screen_outline.hpp"
#include "viewer/scene/orientation.hpp"
#include "viewer/scene/shape_kind.hpp"

namespace zinta {

namespace {

// One less than 2^16, so that a step and one more fit 16 bits.
constexpr std::uint32_t depth_steps = (1 << 16) - 1;
// The visible instances are measured in parts of at least this many, at most most_parts of them: as many
// whatever the workers, so that their sums, and so the plan, are the same on any number.
constexpr std::uint64_t instances_per_part = 1 << 16;
constexpr std::size_t most_parts = 64;
// The most instances ranked at a time: each window of depth steps looks at every run holding any of its
// steps once.
constexpr std::uint32_t window_room = 1 << 20;
// The most instances measured at a time between two rounds of ranking.
constexpr std::size_t chunk_room = 1 << 14;
// How far ahead of the instance at hand what the next ones need is fetched.
constexpr std::size_t ahead = 8;
// The instances of a run, and what a run is grown by beyond its instances' rectangles: the rasteriser's
// rounding, and more than a float's rounding of any place in the picture, so that it holds every sample
// and cell each of its instances is tested at, by its rectangle or by its outline.
constexpr std::uint32_t run_length = 16;
constexpr double run_slack = edge_slack + 1.0 / 64;
using instance_run = fill_scratch::instance_run;
// How many times a run not hidden whole is tested again as ranking passes through its depth steps.
constexpr std::uint32_t retests = 4;

// The shape extent of the last instance measured in some rows, which the next of the same size and
// orientation in the same rows takes over: neighbours in a batch are mostly alike.
class extent_cache {
 public:
  const fill_view::shape_extent& of(const fill_view& view, const instance& item,
                                    const fill_view::turned_rows& rows, const shape_reach& reach) {
    if (!known_ || item.orientation != orientation_ || item.half_extents[0] != half_[0] ||
        item.half_extents[1] != half_[1] || item.half_extents[2] != half_[2]) {
      extent_ = view.extent_of(item, rows, reach);
      orientation_ = item.orientation;
      half_ = item.half_extents;
      known_ = true;
    }
    return extent_;
  }
  // The rows or the shape change.
  void forget() { known_ = false; }

 private:
  fill_view::shape_extent extent_;
  std::array<std::uint16_t, 3> half_{};
  std::uint8_t orientation_ = 0;
  bool known_ = false;
};

// Calls `visit(index, cover)` for each instance of `record`, in order, with what it covers in `view`.
template <class Visit>
void measure_batch(const draw_list& draws, const batch& record, const fill_view& view, Visit&& visit) {
  const bool turned = draw_list::turned(record);
  // A turned grid's instances follow one another with one rotation: its rows are worked out once for them.
  quaternion rotation = draws.rotation(record);
  fill_view::turned_rows rows = view.turned_by(rotation);
  const shape_reach& reach = draws.reach(record);
  extent_cache extents;
  for (std::uint32_t i = record.first_instance; i < record.first_instance + record.instance_count; ++i) {
    if (turned) {
      const quaternion& own = draws.instance_rotations[i - draws.first_turned];
      if (!(own == rotation)) {
        rotation = own;
        rows = view.turned_by(rotation);
        extents.forget();
      }
    }
    const instance& item = draws.instances[i];
    visit(i, view.instance_cover(item, rows, extents.of(view, item, rows, reach)));
  }
}

std::uint16_t depth_step(float nearest) {
  const double scaled = std::floor(static_cast<double>(nearest) * depth_steps);
  if (!(scaled >= 0.0)) return 0;
  return static_cast<std::uint16_t>(std::min(scaled, double{depth_steps - 1}));
}

// The largest half size of a batch's instances along each axis, as their orientations turn them.
std::array<std::uint16_t, 3> largest_half_sizes(const draw_list& draws, const batch& record) {
  std::array<std::uint16_t, 3> most{};
  for (std::uint32_t i = record.first_instance; i < record.first_instance + record.instance_count; ++i) {
    const instance& item = draws.instances[i];
    const unsigned code = orientation_axes[item.orientation % orientation_count];
    for (unsigned axis = 0; axis < 3; ++axis)
      most[axis] = std::max(most[axis], item.half_extents[(code >> (3 * axis)) & 3u]);
  }
  return most;
}

// What an instance of `record` covers of the picture: a box's outline, or the hull of a shape's points
// (a shape of more points than an outline holds, a wheel, is followed by its box).
screen_outline outline_of_shape(const draw_list& draws, const batch& record, const instance& item,
                                const fill_view::turned_rows& rows, const fill_view::screen_box& box,
                                const fill_view& view) {
  const std::vector<mesh_vertex>& points = draws.points[static_cast<std::uint8_t>(record.shape_kind)];
  if (record.shape_kind == shape_kind::box || points.empty() || points.size() > screen_outline::most_corners)
    return outline_of(box);
  std::array<std::array<double, 3>, screen_outline::most_corners> placed{};
  for (std::size_t k = 0; k < points.size(); ++k) placed[k] = view.shape_point(item, rows, points[k]);
  return outline_of(box, std::span(placed.data(), points.size()));
}

constexpr float far_off = std::numeric_limits<float>::infinity();
constexpr std::uint16_t last_pixel = std::numeric_limits<std::uint16_t>::max();
// A run before any of its instances is measured.
constexpr instance_run no_run{{last_pixel, last_pixel, 0, 0}, far_off, depth_steps, 0, 0, 0, 0, true, false};

// The whole pixels holding a rectangle of the picture.
std::array<std::uint16_t, 4> pixels_holding(const std::array<float, 4>& rect) {
  const auto pixel = [](float place) {
    return static_cast<std::uint16_t>(std::clamp(place, 0.0f, static_cast<float>(last_pixel)));
  };
  return {pixel(std::floor(rect[0])), pixel(std::floor(rect[1])), pixel(std::ceil(rect[2])),
          pixel(std::ceil(rect[3]))};
}

// Takes what the measured instances of `from` reach into `into`.
void join_run(instance_run& into, const instance_run& from) {
  into.rect = {std::min(into.rect[0], from.rect[0]), std::min(into.rect[1], from.rect[1]),
               std::max(into.rect[2], from.rect[2]), std::max(into.rect[3], from.rect[3])};
  into.nearest = std::min(into.nearest, from.nearest);
  into.first_step = std::min(into.first_step, from.first_step);
  into.last_step = std::max(into.last_step, from.last_step);
  into.measured = static_cast<std::uint8_t>(into.measured + from.measured);
  into.whole = into.whole && from.whole;
}

// A contiguous range of the batches, measured by one worker into its own range of the scratch: the runs of
// its first and its last instance, which it may share with the parts beside it, into `edges`.
struct part {
  std::size_t first_batch = 0;
  std::size_t end_batch = 0;
  std::size_t measured = 0;
  double fill = 0.0;
  std::array<std::uint32_t, 2> edge_runs{};
  std::array<instance_run, 2> edges{no_run, no_run};
};

// Splits the visible batches into parts of about equal instance counts.
std::vector<part> parts_of(const draw_list& draws, const std::vector<bool>& visible,
                           std::uint64_t instances) {
  const std::size_t count =
      std::clamp<std::size_t>(static_cast<std::size_t>(instances / instances_per_part), 1, most_parts);
  std::vector<part> parts;
  std::uint64_t taken = 0;
  part current;
  for (std::size_t b = 0; b < draws.batches.size(); ++b) {
    if (!visible[b]) continue;
    taken += draws.batches[b].instance_count;
    if (taken * count >= instances * (parts.size() + 1) && parts.size() + 1 < count) {
      current.end_batch = b + 1;
      parts.push_back(current);
      current = {b + 1, b + 1};
    }
  }
  current.end_batch = draws.batches.size();
  parts.push_back(current);
  return parts;
}

template <class Task>
void run_parts(kovel::worker_pool* pool, std::size_t count, const Task& task) {
  if (pool) {
    pool->run(count, [&](std::size_t, std::size_t i) { task(i); });
  } else {
    for (std::size_t i = 0; i < count; ++i) task(i);
  }
}

// Collects into the scratch's window the measured instances of depth steps [first, end), nearest first and
// in list order within a step, each with its batch, passing over the runs that hold none of those steps
// and those `collected(run, first)` turns down (a run reaching into the next batch may be asked twice);
// with `skip`, the window is the one step `first` alone, from its instance after the `skip` taken before
// (counted over every run), as many as the window's room holds.
template <class Collected>
void collect_window(const draw_list& draws, const std::vector<bool>& visible, std::uint32_t first,
                    std::uint32_t end, std::optional<std::uint64_t> skip, std::uint32_t room,
                    fill_scratch& scratch, const Collected& collected) {
  std::vector<std::pair<std::uint32_t, std::uint32_t>>& window = scratch.window;
  window.clear();
  std::vector<std::uint32_t> starts;  // where each step's instances begin
  std::vector<std::uint32_t> next;    // where each step's next instance goes
  if (!skip) {
    std::uint32_t place = 0;
    starts.resize(end - first);
    for (std::uint32_t step = first; step < end; ++step) {
      starts[step - first] = place;
      place += scratch.per_step[step];
    }
    next = starts;
    window.resize(place);
  }
  std::uint64_t seen = 0;
  for (std::uint32_t b = 0; b < draws.batches.size(); ++b) {
    if (!visible[b]) continue;
    const batch& record = draws.batches[b];
    const std::uint32_t batch_end = record.first_instance + record.instance_count;
    for (std::uint32_t from = record.first_instance, to = 0; from < batch_end; from = to) {
      const std::uint32_t r = from / run_length;
      to = std::min((r + 1) * run_length, batch_end);
      const instance_run& run = scratch.runs[r];
      if (run.measured == 0 || run.first_step >= end || run.last_step < first) continue;
      if (!skip && !collected(r, first)) continue;
      for (std::uint32_t i = from; i < to; ++i) {
        const std::uint32_t depth = scratch.depths[i];
        if (depth <= first || depth > end) continue;
        if (!skip) {
          window[next[depth - 1 - first]++] = {i, b};
        } else if (seen++ >= *skip) {
          window.emplace_back(i, b);
          if (window.size() == room) return;
        }
      }
    }
  }
  if (skip) return;
  // The hidden runs' instances left gaps: each step's instances move up to the end of the step's before.
  std::size_t filled = 0;
  for (std::uint32_t step = first; step < end; ++step) {
    const std::uint32_t from = starts[step - first];
    const std::uint32_t to = next[step - first];
    if (from != filled) std::copy(window.begin() + from, window.begin() + to, window.begin() + filled);
    filled += to - from;
  }
  window.resize(filled);
}

// Copies the kept instances' indices into the plan batch by batch, each batch's nearest first, and joins
// the batches' runs as a frame within the budget joins them.
void lay_out_kept(const draw_list& draws, const std::vector<bool>& visible, fill_scratch& scratch,
                  fill_plan& plan) {
  struct run_depth {
    std::uint16_t nearest;
    batch run;
  };
  std::vector<run_depth> runs;
  // In list order, and so batch by batch.
  std::vector<std::uint32_t>& kept = scratch.kept;
  std::sort(kept.begin(), kept.end());
  // The depth step of what an instance draws, as the first measure found it.
  const auto depth = [&](std::uint32_t index) {
    return static_cast<std::uint16_t>(scratch.depths[index] - 1u);
  };
  std::size_t k = 0;
  bool turned_begun = false;
  for (std::size_t b = 0; b < draws.batches.size() && k < kept.size(); ++b) {
    const batch& record = draws.batches[b];
    if (!visible[b]) continue;
    const std::size_t from = k;
    while (k < kept.size() && kept[k] < record.first_instance + record.instance_count) ++k;
    if (k == from) continue;
    const std::span<std::uint32_t> nearest_first(kept.data() + from, k - from);
    // Nearest first, in list order within a depth step.
    std::sort(nearest_first.begin(), nearest_first.end(), [&](std::uint32_t x, std::uint32_t y) {
      return depth(x) != depth(y) ? depth(x) < depth(y) : x < y;
    });
    const bool turned = draw_list::turned(record);
    const auto first = static_cast<std::uint32_t>(plan.kept.size());
    if (turned && !turned_begun) {
      turned_begun = true;
      plan.first_turned = first;
    }
    plan.kept.insert(plan.kept.end(), nearest_first.begin(), nearest_first.end());
    const auto count = static_cast<std::uint32_t>(nearest_first.size());
    if (!runs.empty() && draws.alike(runs.back().run, record)) {
      runs.back().run.instance_count += count;
      runs.back().nearest = std::min(runs.back().nearest, depth(nearest_first.front()));
      continue;
    }
    batch run = record;
    run.first_instance = first;
    run.instance_count = count;
    runs.push_back({depth(nearest_first.front()), run});
  }
  if (!turned_begun) plan.first_turned = static_cast<std::uint32_t>(plan.kept.size());
  std::stable_sort(runs.begin(), runs.end(),
                   [](const run_depth& a, const run_depth& b) { return a.nearest < b.nearest; });
  // The batches kept lie in list order, so they join into no more runs than the whole list does, which the
  // draw cap allows; past it the farthest runs would be left out.
  for (const run_depth& r : runs) {
    if (plan.runs.size() == draws.draw_cap) {
      plan.left_out += r.run.instance_count;
      continue;
    }
    plan.runs.push_back(r.run);
  }
}

// Calls `visit(index, batch, cover)` for each measured instance, nearest first (by the depth step of what
// it draws, in list order within a step), a window of depth steps at a time: each window holds at most
// window_room of them (a step holding more is taken in pieces), so that what ranking holds does not grow
// with the scene, and its instances are measured again on the workers, each into its own place, a chunk
// at a time; those `passed(index, chunk)` passes over when chunk number `chunk` is gathered (counted
// from 1, 0 after 65535) are neither measured nor visited.
template <class RowsOf, class Collected, class Passed, class Visit>
void each_nearest_first(const draw_list& draws, const std::vector<bool>& visible, const fill_view& view,
                        const RowsOf& rows_of, kovel::worker_pool* pool, fill_scratch& scratch,
                        const Collected& collected, const Passed& passed, Visit&& visit) {
  const std::uint32_t room = window_room;
  std::uint16_t chunks = 0;
  std::uint32_t step = 0;
  std::uint64_t skip = 0;  // instances of `step` taken by earlier windows
  while (step < depth_steps) {
    std::uint32_t end = step;
    std::uint64_t held = 0;
    if (skip == 0)
      while (end < depth_steps && held + scratch.per_step[end] <= room) held += scratch.per_step[end++];
    const bool piece = end == step;
    if (!piece && held == 0) {
      step = end;
      continue;
    }
    if (piece) {
      collect_window(draws, visible, step, step + 1, skip, room, scratch, collected);
    } else {
      collect_window(draws, visible, step, end, std::nullopt, room, scratch, collected);
    }
    const std::size_t count = scratch.window.size();
    // A chunk at a time, gathered to the window's front, so that what ranking has found hidden whole by
    // then is not measured.
    std::size_t k = 0;
    std::size_t gathered = 0;
    while (k < count) {
      const std::size_t chunk = gathered;
      ++chunks;
      for (; k < count && gathered - chunk < chunk_room; ++k) {
        if (k + ahead < count) {
          __builtin_prefetch(&scratch.runs[scratch.window[k + ahead].first / run_length]);
          __builtin_prefetch(&scratch.depths[scratch.window[k + ahead].first]);
        }
        if (!passed(scratch.window[k].first, chunks)) scratch.window[gathered++] = scratch.window[k];
      }
      const std::size_t size = gathered - chunk;
      scratch.window_covers.resize(size);
      const std::size_t pieces = std::clamp<std::size_t>(size / 4096, 1, most_parts);
      run_parts(pool, pieces, [&](std::size_t p) {
        extent_cache extents;
        const batch* last = nullptr;
        const std::size_t piece_end = chunk + size * (p + 1) / pieces;
        for (std::size_t j = chunk + size * p / pieces; j < piece_end; ++j) {
          if (j + ahead < piece_end) __builtin_prefetch(&draws.instances[scratch.window[j + ahead].first]);
          const auto [i, b] = scratch.window[j];
          const batch& record = draws.batches[b];
          // Batches of one shape kind and rotation share extents; a turned instance has rows of its own.
          if (draw_list::turned(record) || !last || record.shape_kind != last->shape_kind ||
              record.rotation != last->rotation)
            extents.forget();
          last = &record;
          const instance& item = draws.instances[i];
          const fill_view::turned_rows rows = rows_of(record, i);
          const fill_view::cover cover =
              view.instance_cover(item, rows, extents.of(view, item, rows, draws.reach(record)));
          // In single precision, as a picture's worth of fill sums to whole pictures.
          scratch.window_covers[j - chunk] = {static_cast<float>(cover.fill), cover.nearest, cover.rect};
        }
      });
      for (std::size_t j = chunk; j < gathered; ++j) {
        if (j + ahead < gathered) __builtin_prefetch(&draws.instances[scratch.window[j + ahead].first]);
        visit(scratch.window[j].first, scratch.window[j].second, scratch.window_covers[j - chunk]);
      }
    }
    if (!piece) {
      step = end;
    } else if ((skip += count) >= scratch.per_step[step]) {
      ++step;
      skip = 0;
    }
  }
}

// Whether everything of `run`'s instances in depth step `step` and beyond lies behind what was written: a
// flat surface at their nearest depth over the rectangle holding them (with no faces it is tested by that
// depth alone).
bool hidden_whole(occlusion_cells& occlusion, const picture_cells& cells, const instance_run& run,
                  std::uint16_t step, picture_cells::spans& spans) {
  static const fill_view::screen_box no_faces{};
  occlusion_cells::item flat;
  // What lies in depth step `step` or beyond lies no nearer than its start (less a margin for the rounding
  // of the product that placed it there).
  flat.nearest = std::max(static_cast<double>(run.nearest), step / double{depth_steps} * (1.0 - 1e-12));
  flat.box = &no_faces;
  flat.rect = {run.rect[0] - run_slack, run.rect[1] - run_slack, run.rect[2] + run_slack,
               run.rect[3] + run_slack};
  cells.spans_of(nullptr, flat.rect, spans);
  flat.spans = &spans;
  return occlusion.hidden(flat);
}

}  // namespace

double frame_fill_budget(std::uint32_t width, std::uint32_t height) {
  const double picture = static_cast<double>(width) * height;
  return std::min(double{1 << 30}, double{1 << 27} + 192.0 * picture);
}

std::uint64_t fill_measure_bytes(std::uint64_t instances, std::uint64_t batches, std::uint64_t rotations,
                                 std::uint32_t capacity, std::uint32_t draw_cap) {
  // The depth step of each instance and the count of each step; the window ranked, and what each instance
  // of the chunk of it being ranked fills; what each run of instances reaches; of each instance kept, its
  // index, again in the plan, and its place among those waiting; of each draw, its run in the plan and
  // twice while the runs are ordered; of each batch and group rotation what a frame works out of it; the
  // cells of the picture (what each hides and what it has spent); a mebibyte for the parts and the counts
  // of a window's steps.
  // Each instance fills at most the picture and a budget holds 192 pictures: so few never pass it.
  if (instances <= 192) return 0;
  const std::uint64_t per_kept = 2 * sizeof(std::uint32_t) + sizeof(fill_scratch::waiting_entry);
  const std::uint64_t per_draw = 3 * (sizeof(batch) + sizeof(std::uint64_t));
  return instances * sizeof(std::uint16_t) + std::uint64_t{depth_steps} * sizeof(std::uint32_t) +
         std::min<std::uint64_t>(window_room, instances) * sizeof(std::pair<std::uint32_t, std::uint32_t>) +
         std::min<std::uint64_t>(chunk_room, instances) * sizeof(fill_scratch::window_cover) +
         std::uint64_t{capacity} * per_kept + std::uint64_t{draw_cap} * per_draw + batches / 8 +
         (instances / run_length + 1) * sizeof(instance_run) +
         rotations * (sizeof(fill_view::turned_rows) + 1) + occlusion_cells::most_bytes() +
         fill_cells::most_bytes() + (1 << 20);
}

void plan_fill(const draw_list& draws, const fill_view& view, const frustum_planes& planes, double budget,
               std::uint32_t capacity, kovel::worker_pool* pool, fill_scratch& scratch, fill_plan& plan) {
  plan.within = true;
  plan.kept.clear();
  plan.runs.clear();
  plan.first_turned = 0;
  plan.left_out = 0;
  std::vector<bool> visible(draws.batches.size());
  // The view's rows turned by each group rotation.
  std::vector<fill_view::turned_rows> turned_rows(draws.rotations.size());
  std::vector<std::uint8_t> rows_known(draws.rotations.size());
  // Each instance fills at most what its batch's box covers on the screen, and at most the picture.
  double bound = 0.0;
  std::uint64_t instances = 0;
  for (std::size_t b = 0; b < draws.batches.size(); ++b) {
    const batch& record = draws.batches[b];
    if (record.instance_count == 0 || !batch_visible(draws, record, planes)) continue;
    visible[b] = true;
    instances += record.instance_count;
    bound += record.instance_count * std::min(view.picture(), view.box(record, draws.reach(record)).covered);
    if (!draw_list::turned(record) && !rows_known[record.rotation]) {
      turned_rows[record.rotation] = view.turned_by(draws.rotations[record.rotation]);
      rows_known[record.rotation] = 1;
    }
  }
  if (bound <= budget) return;
  // And at most the silhouette of a box of the batch's largest half sizes (unless each instance turns its
  // own way): a tighter bound, worth a walk over the instances only where the boxes' does not settle it.
  // Each part sums its own batches, and the parts are summed in order: the same on any number of workers.
  std::vector<part> parts = parts_of(draws, visible, instances);
  run_parts(pool, parts.size(), [&](std::size_t p) {
    part& own = parts[p];
    for (std::size_t b = own.first_batch; b < own.end_batch; ++b) {
      if (!visible[b]) continue;
      const batch& record = draws.batches[b];
      double each = std::min(view.picture(), view.box(record, draws.reach(record)).covered);
      if (!draw_list::turned(record)) {
        const float beyond = draws.beyond(record);
        const std::array<std::uint16_t, 3> most = largest_half_sizes(draws, record);
        const vec3 half{most[0] + beyond, most[1] + beyond, most[2] + beyond};
        each = std::min(each, view.fill_bound(half, turned_rows[record.rotation]));
      }
      own.fill += record.instance_count * each;
    }
  });
  bound = 0.0;
  for (part& own : parts) {
    bound += own.fill;
    own.fill = 0.0;
  }
  if (bound <= budget) return;

  scratch.depths.resize(draws.instances.size());
  // Taken once at its size, as the load's bound was charged for it.
  scratch.runs.assign((draws.instances.size() + run_length - 1) / run_length, no_run);
  const auto rows_of = [&](const batch& record, std::uint32_t i) {
    return draw_list::turned(record) ? view.turned_by(draws.instance_rotations[i - draws.first_turned])
                                     : turned_rows[record.rotation];
  };
  // A part's instances follow one another in the list, so it shares with the parts beside it only the runs
  // of its first and its last instance: it gathers those two apart, and they are joined in once all parts
  // are measured. (Batches listed out of their instances' order are measured on one worker.)
  bool ordered = true;
  std::uint32_t listed = 0;
  for (std::size_t b = 0; b < draws.batches.size(); ++b) {
    if (!visible[b]) continue;
    ordered = ordered && draws.batches[b].first_instance >= listed;
    listed = draws.batches[b].first_instance + draws.batches[b].instance_count;
  }
  run_parts(ordered ? pool : nullptr, parts.size(), [&](std::size_t p) {
    part& own = parts[p];
    bool begun = false;
    for (std::size_t b = own.first_batch; b < own.end_batch; ++b) {
      if (!visible[b]) continue;
      const batch& record = draws.batches[b];
      if (!begun) own.edge_runs[0] = record.first_instance / run_length;
      begun = true;
      own.edge_runs[1] = (record.first_instance + record.instance_count - 1) / run_length;
    }
    for (std::size_t b = own.first_batch; b < own.end_batch; ++b) {
      if (!visible[b]) continue;
      measure_batch(draws, draws.batches[b], view, [&](std::uint32_t i, const fill_view::cover& cover) {
        if (!(cover.fill > 0.0)) {
          scratch.depths[i] = 0;
          return;
        }
        const std::uint16_t step = depth_step(cover.nearest);
        scratch.depths[i] = static_cast<std::uint16_t>(step + 1);
        own.fill += cover.fill;
        ++own.measured;
        const std::uint32_t r = i / run_length;
        join_run(r == own.edge_runs[0]   ? own.edges[0]
                 : r == own.edge_runs[1] ? own.edges[1]
                                         : scratch.runs[r],
                 {pixels_holding(cover.rect), cover.nearest, step, step, 0, 0, 1, cover.whole, false});
      });
    }
  });
  for (const part& own : parts) {
    join_run(scratch.runs[own.edge_runs[0]], own.edges[0]);
    if (own.edge_runs[1] != own.edge_runs[0]) join_run(scratch.runs[own.edge_runs[1]], own.edges[1]);
  }
  double total = 0.0;
  std::uint64_t measured = 0;
  for (const part& own : parts) {
    total += own.fill;
    measured += own.measured;
  }
  if (total <= budget) return;

  plan.within = false;
  scratch.per_step.assign(depth_steps, 0);
  for (std::size_t b = 0; b < draws.batches.size(); ++b) {
    if (!visible[b]) continue;
    const batch& record = draws.batches[b];
    for (std::uint32_t i = record.first_instance; i < record.first_instance + record.instance_count; ++i)
      if (scratch.depths[i] != 0) ++scratch.per_step[scratch.depths[i] - 1u];
  }
  scratch.kept.clear();
  scratch.kept.reserve(capacity);
  // The instances are ranked nearest first, each tested against the boxes kept before it, nearer; what
  // still shows is kept while its part of the picture has room. A first pass keeps all that shows; only when
  // that passes the budget or the copy's room does a second share them among the cells by what the first
  // found there.
  const picture_cells cells(static_cast<std::uint32_t>(view.width()),
                            static_cast<std::uint32_t>(view.height()));
  fill_cells room_left(cells);
  scratch.window.reserve(std::min<std::uint64_t>(window_room, measured));
  scratch.window_covers.reserve(std::min<std::uint64_t>(chunk_room, measured));
  picture_cells::spans spans;
  screen_outline outline;
  struct totals {
    double used = 0.0;
    std::uint64_t counted = 0;
    std::uint64_t shown = 0;
  };
  // An instance as the occlusion cells take it.
  struct placed {
    fill_view::screen_box box;
    occlusion_cells::item thing;
    bool spread = false;
  };
  const auto rank = [&](bool asking, double most) {
    occlusion_cells occlusion(cells);
    scratch.kept.clear();
    scratch.waiting.clear();
    for (instance_run& run : scratch.runs) {
      run.hidden = false;
      run.next_test = 0;
      run.gathered_in = 0;
    }
    totals out;
    // A run is tested as a flat surface over its rectangle at the nearest depth its instances not yet
    // ranked may have (those of depth step `step` on): each lies within that rectangle and no nearer, and
    // what is written only comes nearer, so each would be found hidden in its turn. It is tested when a
    // window holding its steps is collected, and as ranking goes deeper, when an instance of it is
    // gathered into a chunk; while one waits in the chunk gathered, what remains of it may lie nearer than
    // the one at hand, so it is not tested again until the chunk is ranked.
    const auto hide = [&](instance_run& run, std::uint16_t step) {
      if (!run.whole || run.measured < 2 || step < run.next_test) return false;
      if (hidden_whole(occlusion, cells, run, step, spans)) {
        run.hidden = true;
        return true;
      }
      const std::uint32_t span = run.last_step - run.first_step;
      run.next_test = static_cast<std::uint16_t>(
          std::min<std::uint32_t>(step + std::max<std::uint32_t>(1, span / retests), depth_steps));
      return false;
    };
    const auto collected = [&](std::uint32_t r, std::uint32_t first) {
      instance_run& run = scratch.runs[r];
      return !run.hidden && !hide(run, static_cast<std::uint16_t>(first));
    };
    const auto passed = [&](std::uint32_t i, std::uint16_t chunk) {
      instance_run& run = scratch.runs[i / run_length];
      if (run.hidden) return true;
      // (A run last gathered 65536 chunks before counts as waiting: it is only tested later.)
      if (run.gathered_in == chunk) return false;
      run.gathered_in = chunk;
      return hide(run, static_cast<std::uint16_t>(scratch.depths[i] - 1u));
    };
    // Sets `at` to instance `i` of batch `b` as the cells test it: its box, its rectangle grown by what the
    // rasteriser may round, and the cells it touches; what spans more than a few cells is followed by its
    // outline (into `outline`), and written by it when it is a box kept.
    const auto place = [&](std::uint32_t i, std::uint32_t b, const fill_scratch::window_cover& cover,
                           placed& at) {
      const batch& record = draws.batches[b];
      const fill_view::turned_rows rows = rows_of(record, i);
      at.box = view.box_on_screen(draws.instances[i], rows, draws.reach(record));
      at.thing = {};
      at.thing.nearest = cover.nearest;
      at.thing.box = &at.box;
      at.thing.rect = {cover.rect[0] - edge_slack, cover.rect[1] - edge_slack, cover.rect[2] + edge_slack,
                       cover.rect[3] + edge_slack};
      const picture_cells::range across = cells.columns_touched(at.thing.rect[0], at.thing.rect[2]);
      const picture_cells::range down = cells.rows_touched(at.thing.rect[1], at.thing.rect[3]);
      at.spread = across.size() * down.size() > 4;
      if (at.spread) {
        outline = outline_of_shape(draws, record, draws.instances[i], rows, at.box, view);
        at.thing.outline = &outline;
      }
      cells.spans_of(at.thing.outline, down, across, spans);
      at.thing.spans = &spans;
    };
    const auto take = [&](std::uint32_t i, double fill) {
      out.used += fill;
      ++out.counted;
      scratch.kept.push_back(i);
    };
    // Takes a placed instance, and writes it. A box kept hides what lies behind it once written; one
    // smaller than a quarter of a cell hides too little to be worth its outline. Other shapes, whose
    // slopes leave their boxes partly empty, hide nothing.
    const auto keep = [&](std::uint32_t i, std::uint32_t b, const placed& at, double fill) {
      take(i, fill);
      const double side = cells.side();
      const screen_rect& rect = at.thing.rect;
      const bool worth = at.spread || (rect[2] - rect[0]) * (rect[3] - rect[1]) >= 0.25 * side * side;
      if (draws.batches[b].shape_kind != shape_kind::box || !worth) return;
      if (!at.spread) outline = outline_of(at.box);
      if (outline.nearest >= 0.0 && outline.farthest <= 1.0) occlusion.write(outline);
    };
    // Each instance still in play, nearest first: kept, left out, or found hidden.
    const auto visit = [&](std::uint32_t i, std::uint32_t b, const fill_scratch::window_cover& cover) {
      placed at;
      place(i, b, cover, at);
      if (occlusion.hidden(at.thing)) return;
      ++out.shown;
      const double fill = cover.fill;
      const bool fits = out.counted < capacity && out.used + fill <= most;
      if (asking) {
        room_left.take(spans, fill);  // each cell has room for all: this only counts what it asks
      } else if (fits && !room_left.take(spans, fill)) {
        // A box left out where its cells are spent would leave the background showing: it waits for
        // what the budget has left once all are ranked. (Other shapes write nothing, so where they
        // reach tells nothing.)
        if (draws.batches[b].shape_kind == shape_kind::box && scratch.waiting.size() < capacity &&
            occlusion.reaches_empty(at.thing))
          scratch.waiting.push_back({i, b});
        return;
      }
      if (fits) keep(i, b, at, fill);
    };
    each_nearest_first(draws, visible, view, rows_of, pool, scratch, collected, passed, visit);
    // What waits is kept nearest first, as far as the rest of the budget allows: first where it still
    // reaches a sample nothing kept lies over, each written in turn, so that the rest goes where the
    // background would still show; then the others, so that their slivers show rather than what lies
    // behind them.
    constexpr std::uint32_t taken = std::numeric_limits<std::uint32_t>::max();
    for (const bool to_empty : {true, false}) {
      for (fill_scratch::waiting_entry& w : scratch.waiting) {
        if (out.counted >= capacity) break;
        if (w.index == taken) continue;
        const batch& record = draws.batches[w.batch];
        const instance& item = draws.instances[w.index];
        const fill_view::turned_rows rows = rows_of(record, w.index);
        const fill_view::cover cover = view.instance_cover(item, rows, draws.reach(record));
        const auto fill = static_cast<float>(cover.fill);
        if (out.used + fill > most) continue;
        if (to_empty) {
          placed at;
          place(w.index, w.batch, {fill, cover.nearest, cover.rect}, at);
          if (!occlusion.reaches_empty(at.thing)) continue;
          keep(w.index, w.batch, at, fill);
        } else {
          take(w.index, fill);
        }
        w.index = taken;
      }
    }
    return out;
  };
  // The first pass keeps as much as the copy holds of what shows, whatever it fills.
  const totals first = rank(true, std::numeric_limits<double>::infinity());
  totals kept = first;
  if (first.used > budget || first.shown > capacity) {
    room_left.share(budget, first.shown > capacity ? capacity : 0.0);
    const double most = budget + 2.0 * view.picture();
    kept = rank(false, most);
  }
  plan.left_out = kept.shown - kept.counted;
  plan.kept.reserve(kept.counted);
  lay_out_kept(draws, visible, scratch, plan);
}

void copy_selection(const draw_list& draws, const fill_plan& plan, const instance_selection& into) {
  for (std::size_t k = 0; k < plan.kept.size(); ++k) {
    const std::uint32_t i = plan.kept[k];
    into.instances[k] = draws.instances[i];
    if (k >= plan.first_turned)
      into.rotations[k - plan.first_turned] = draws.instance_rotations[i - draws.first_turned];
  }
}

}  // namespace zinta
