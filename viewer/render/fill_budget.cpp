#include "viewer/render/fill_budget.hpp"

#include <algorithm>
#include <cmath>
#include <utility>

#include "save/world/worker_pool.hpp"
#include "viewer/scene/orientation.hpp"

namespace zinta {

namespace {

constexpr std::uint32_t depth_steps = 1 << 16;
// The visible instances are measured in parts of at least this many, at most most_parts of them: as many
// whatever the workers, so that their sums, and so the plan, are the same on any number.
constexpr std::uint64_t instances_per_part = 1 << 16;
constexpr std::size_t most_parts = 64;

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

std::uint16_t depth_step(float nearest) {
  const double scaled = std::floor(static_cast<double>(nearest) * depth_steps);
  if (!(scaled >= 0.0)) return 0;
  return static_cast<std::uint16_t>(std::min(scaled, double{depth_steps - 1}));
}

// Where an instance's regions are charged: its screen rectangle shrunk about its centre to the area it
// fills (a cube's hexagon leaves its rectangle's corners to what lies beside it), in the pixels whose
// centres that holds, at least one along each side. Rounding outward instead would let an instance whose
// edge lies on a region's border take the room of the region past it.
pixel_rect footprint(const fill_view::cover& cover, const fill_view& view) {
  const std::array<float, 4>& rect = cover.rect;
  const double spanned = static_cast<double>(rect[2] - rect[0]) * static_cast<double>(rect[3] - rect[1]);
  const double scale = spanned > cover.fill ? std::sqrt(cover.fill / spanned) : 1.0;
  const auto along = [scale](float low, float high, double side) {
    const double middle = 0.5 * (static_cast<double>(low) + high), half = 0.5 * scale * (static_cast<double>(high) - low);
    const double from = middle - half, to = middle + half;
    const double limit = std::min(side, 65535.0);
    // Clamped first, so that adding a half and cutting off the fraction rounds to the nearest.
    const auto first = static_cast<std::uint32_t>(std::clamp(from, 0.0, limit - 1.0) + 0.5);
    const auto end = static_cast<std::uint32_t>(std::clamp(to, 0.0, limit) + 0.5);
    return std::pair{static_cast<std::uint16_t>(first), static_cast<std::uint16_t>(std::max(end, first + 1))};
  };
  const auto [x0, x1] = along(rect[0], rect[2], view.width());
  const auto [y0, y1] = along(rect[1], rect[3], view.height());
  return {x0, y0, x1, y1};
}

// The largest half size of each batch's instances along each axis, as their orientations turn them.
void find_largest(const draw_list& draws, kovel::worker_pool* pool, std::vector<std::array<std::uint16_t, 3>>& largest) {
  largest.assign(draws.batches.size(), {});
  constexpr std::size_t batches_per_task = 4096;
  const std::size_t tasks = (draws.batches.size() + batches_per_task - 1) / batches_per_task;
  const auto task = [&](std::size_t t) {
    for (std::size_t b = t * batches_per_task; b < std::min(draws.batches.size(), (t + 1) * batches_per_task); ++b) {
      const batch& record = draws.batches[b];
      std::array<std::uint16_t, 3>& most = largest[b];
      for (std::uint32_t i = record.first_instance; i < record.first_instance + record.instance_count; ++i) {
        const instance& item = draws.instances[i];
        const unsigned code = orientation_axes[item.orientation % orientation_count];
        for (unsigned axis = 0; axis < 3; ++axis)
          most[axis] = std::max(most[axis], item.half_extents[(code >> (3 * axis)) & 3u]);
      }
    }
  };
  if (pool) {
    pool->run(tasks, [&](std::size_t, std::size_t t) { task(t); });
  } else {
    for (std::size_t t = 0; t < tasks; ++t) task(t);
  }
}

// A contiguous range of the batches, measured by one worker into its own range of the scratch.
struct part {
  std::size_t first_batch = 0;
  std::size_t end_batch = 0;
  std::size_t first_slot = 0;  // where its measured instances start
  std::size_t measured = 0;
  double fill = 0.0;
  fill_regions::region_set touched{};  // the regions its instances cover
};

// Splits the visible batches into parts of about equal instance counts.
std::vector<part> parts_of(const draw_list& draws, const std::vector<std::uint8_t>& visible,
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
      current = {b + 1, b + 1, static_cast<std::size_t>(taken)};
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

// Copies the measured instances nearest first, list order within a depth step: a counting sort, each part
// counting and placing its own instances.
void order_by_depth(const std::vector<part>& parts, kovel::worker_pool* pool, fill_scratch& scratch) {
  std::vector<std::uint32_t>& counts = scratch.counts;
  counts.assign(parts.size() * depth_steps, 0);
  run_parts(pool, parts.size(), [&](std::size_t p) {
    std::uint32_t* own = counts.data() + p * depth_steps;
    for (std::size_t s = parts[p].first_slot; s < parts[p].first_slot + parts[p].measured; ++s)
      ++own[scratch.depths[s]];
  });
  // Each part's first place in each step: after the nearer steps, and after the earlier parts in its own.
  std::uint32_t place = 0;
  for (std::uint32_t step = 0; step < depth_steps; ++step) {
    for (std::size_t p = 0; p < parts.size(); ++p) {
      const std::uint32_t here = counts[p * depth_steps + step];
      counts[p * depth_steps + step] = place;
      place += here;
    }
  }
  scratch.nearest_first.resize(place);
  run_parts(pool, parts.size(), [&](std::size_t p) {
    std::uint32_t* next = counts.data() + p * depth_steps;
    for (std::size_t s = parts[p].first_slot; s < parts[p].first_slot + parts[p].measured; ++s) {
      const std::uint16_t depth = scratch.depths[s];
      scratch.nearest_first[next[depth]++] = {scratch.instances[s], depth};
    }
  });
}

// Copies the kept instances' indices into the plan batch by batch, each batch's nearest first, and joins
// the batches' runs as a frame within the budget joins them.
void lay_out_kept(const draw_list& draws, const std::vector<std::uint8_t>& visible, fill_scratch& scratch,
                  fill_plan& plan) {
  struct run_depth {
    std::uint16_t nearest;
    batch run;
  };
  std::vector<run_depth> runs;
  std::vector<std::pair<std::uint16_t, std::uint32_t>> nearest_first;
  // In list order, and so batch by batch.
  std::sort(scratch.kept.begin(), scratch.kept.end());
  std::size_t k = 0;
  bool turned_begun = false;
  for (std::size_t b = 0; b < draws.batches.size() && k < scratch.kept.size(); ++b) {
    const batch& record = draws.batches[b];
    if (!visible[b]) continue;
    nearest_first.clear();
    for (; k < scratch.kept.size() && scratch.kept[k].first < record.first_instance + record.instance_count; ++k)
      nearest_first.emplace_back(scratch.kept[k].second, scratch.kept[k].first);
    if (nearest_first.empty()) continue;
    std::stable_sort(nearest_first.begin(), nearest_first.end(),
                     [](const auto& x, const auto& y) { return x.first < y.first; });
    const bool turned = draw_list::turned(record);
    const auto first = static_cast<std::uint32_t>(plan.kept.size());
    if (turned && !turned_begun) {
      turned_begun = true;
      plan.first_turned = first;
    }
    for (const auto& [depth, index] : nearest_first) plan.kept.push_back(index);
    const auto count = static_cast<std::uint32_t>(nearest_first.size());
    if (!runs.empty() && draws.alike(runs.back().run, record)) {
      runs.back().run.instance_count += count;
      runs.back().nearest = std::min(runs.back().nearest, nearest_first.front().first);
      continue;
    }
    batch run = record;
    run.first_instance = first;
    run.instance_count = count;
    runs.push_back({nearest_first.front().first, run});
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

}  // namespace

double frame_fill_budget(std::uint32_t width, std::uint32_t height) {
  const double picture = static_cast<double>(width) * height;
  return std::min(double{1 << 30}, double{1 << 27} + 192.0 * picture);
}

void plan_fill(const draw_list& draws, const fill_view& view, const frustum_planes& planes, double budget,
               std::uint32_t capacity, kovel::worker_pool* pool, fill_scratch& scratch, fill_plan& plan) {
  plan.within = true;
  plan.kept.clear();
  plan.runs.clear();
  plan.first_turned = 0;
  plan.left_out = 0;
  // Each instance fills at most what its batch's box covers on the screen, at most the silhouette of a box
  // of the batch's largest half sizes (unless each instance turns its own way), and at most the picture.
  if (scratch.largest.size() != draws.batches.size()) find_largest(draws, pool, scratch.largest);
  std::vector<std::uint8_t> visible(draws.batches.size());
  // The view's rows turned by each group rotation, worked out when a batch first needs them.
  std::vector<fill_view::turned_rows> turned_rows(draws.rotations.size());
  std::vector<std::uint8_t> rows_known(draws.rotations.size());
  double bound = 0.0;
  std::uint64_t instances = 0;
  for (std::size_t b = 0; b < draws.batches.size(); ++b) {
    const batch& record = draws.batches[b];
    if (record.instance_count == 0 || !batch_visible(draws, record, planes)) continue;
    visible[b] = 1;
    instances += record.instance_count;
    double each = std::min(view.picture(), view.box(record, draws.reach(record)).covered);
    if (!draw_list::turned(record)) {
      const float beyond = draws.beyond(record);
      const std::array<std::uint16_t, 3>& most = scratch.largest[b];
      const vec3 half{most[0] + beyond, most[1] + beyond, most[2] + beyond};
      if (!rows_known[record.rotation]) {
        turned_rows[record.rotation] = view.turned_by(draws.rotations[record.rotation]);
        rows_known[record.rotation] = 1;
      }
      each = std::min(each, view.fill_bound(half, turned_rows[record.rotation]));
    }
    bound += record.instance_count * each;
  }
  if (bound <= budget) return;

  std::vector<part> parts = parts_of(draws, visible, instances);
  fill_regions regions(static_cast<std::uint32_t>(view.width()), static_cast<std::uint32_t>(view.height()),
                       budget, capacity);
  scratch.instances.resize(instances);
  scratch.depths.resize(instances);
  run_parts(pool, parts.size(), [&](std::size_t p) {
    part& own = parts[p];
    std::size_t slot = own.first_slot;
    for (std::size_t b = own.first_batch; b < own.end_batch; ++b) {
      if (!visible[b]) continue;
      measure_batch(draws, draws.batches[b], view, [&](std::uint32_t i, const fill_view::cover& cover) {
        if (!(cover.fill > 0.0)) return;
        scratch.instances[slot] = {i, static_cast<float>(cover.fill), footprint(cover, view)};
        regions.mark(scratch.instances[slot].rect, own.touched);
        scratch.depths[slot] = depth_step(cover.nearest);
        own.fill += cover.fill;
        ++slot;
      });
    }
    own.measured = slot - own.first_slot;
  });
  double total = 0.0;
  for (const part& own : parts) total += own.fill;
  if (total <= budget) return;

  plan.within = false;
  order_by_depth(parts, pool, scratch);
  scratch.kept.clear();
  fill_regions::region_set touched{};
  for (const part& own : parts) fill_regions::merge(own.touched, touched);
  regions.only(touched);
  double used = 0.0;
  std::uint32_t counted = 0;
  for (const fill_scratch::ranked& ranked : scratch.nearest_first) {
    if (used >= budget || counted >= capacity || regions.all_full()) break;
    const fill_scratch::measured& item = ranked.item;
    if (!regions.room_in(item.rect)) continue;
    regions.charge(item.rect, item.fill);
    used += item.fill;
    ++counted;
    scratch.kept.emplace_back(item.index, ranked.depth);
  }
  plan.left_out = scratch.nearest_first.size() - counted;
  plan.kept.reserve(counted);
  lay_out_kept(draws, visible, scratch, plan);
}

void copy_selection(const draw_list& draws, const fill_plan& plan, const instance_selection& into) {
  for (std::size_t k = 0; k < plan.kept.size(); ++k) {
    const std::uint32_t i = plan.kept[k];
    into.instances[k] = draws.instances[i];
    if (k >= plan.first_turned) into.rotations[k - plan.first_turned] = draws.instance_rotations[i - draws.first_turned];
  }
}

}  // namespace zinta
