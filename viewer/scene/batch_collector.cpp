#include "viewer/scene/batch_collector.hpp"

#include <algorithm>
#include <cmath>
#include <utility>

#include "viewer/scene/orientation.hpp"

namespace zinta {
namespace {

constexpr float infinity = std::numeric_limits<float>::infinity();

// For each orientation, the shape axis that each world axis takes its size from (the sign plays no part).
constexpr std::array<std::array<std::uint8_t, 3>, orientation_count> size_axes = [] {
  std::array<std::array<std::uint8_t, 3>, orientation_count> table{};
  for (std::size_t o = 0; o < orientation_count; ++o)
    for (unsigned a = 0; a < 3; ++a)
      table[o][a] = static_cast<std::uint8_t>((orientation_axes[o] >> (3 * a)) & 3);
  return table;
}();

// |R| by rows: turns oriented half extents into a box half size. Column a of the rotation is the image of
// axis a; a size along axis a spans |column a| of the box.
std::array<vec3, 3> absolute_rotation(const quaternion& rotation) {
  std::array<vec3, 3> abs_rotation{};
  for (std::size_t a = 0; a < 3; ++a) {
    vec3 axis{};
    axis[a] = 1.0f;
    const vec3 column = rotate_by_quaternion(rotation, axis);
    for (std::size_t r = 0; r < 3; ++r) abs_rotation[r][a] = std::fabs(column[r]);
  }
  return abs_rotation;
}

void grow(vec3& low, vec3& high, const instance& item, const std::array<vec3, 3>& abs_rotation) {
  const auto& axes = size_axes[item.orientation % orientation_count];
  const vec3 oriented{static_cast<float>(item.half_extents[axes[0]]),
                      static_cast<float>(item.half_extents[axes[1]]),
                      static_cast<float>(item.half_extents[axes[2]])};
  for (std::size_t r = 0; r < 3; ++r) {
    const float half = ((0.0f + abs_rotation[r][0] * oriented[0]) + abs_rotation[r][1] * oriented[1]) +
                       abs_rotation[r][2] * oriented[2];
    const auto centre = static_cast<float>(item.position[r]);
    low[r] = std::min(low[r], centre - half);
    high[r] = std::max(high[r], centre + half);
  }
}

// How many pieces cut_into_pieces makes of a batch of `count` instances; at least one.
std::size_t pieces_of(std::uint64_t count) {
  return static_cast<std::size_t>(std::max<std::uint64_t>(1, (count + batch_piece - 1) / batch_piece));
}

}  // namespace

std::uint64_t cell_of(const std::array<std::int32_t, 3>& position) {
  std::uint64_t cell = 0;
  for (const std::int32_t c : position) {
    const std::int32_t quotient = c >> 12;  // arithmetic shift: the floored quotient by 4096
    cell = cell << 21 | (static_cast<std::uint64_t>(static_cast<std::uint32_t>(quotient)) & 0x1FFFFF);
  }
  return cell;
}

void batch_collector::forget_runs() {
  open_.assign(open_slots, open_run{});
  run_count_ = 0;
}

void batch_collector::begin_group(std::uint32_t group, const quaternion& rotation) {
  group_ = group;
  if (placing_) return;
  if (group >= rotations_.size()) rotations_.resize(std::size_t{group} + 1);
  rotations_[group] = rotation;
}

std::uint32_t batch_collector::run_of(shape_kind kind, const instance& item) {
  const std::uint64_t cell = cell_of(item.position);
  const auto k = static_cast<std::uint8_t>(kind);
  // A key always falls in the same slot, so a slot holding the key holds its latest run: extending it keeps
  // the key's instances in the order they came. Keys that share a slot only cost more runs.
  const std::uint64_t mixed =
      (cell ^ (std::uint64_t{group_} << 5 | k) * 0x9e3779b97f4a7c15ULL) * 0xbf58476d1ce4e5b9ULL;
  open_run& open = open_[mixed >> (64 - open_slot_bits)];
  if (open.order != no_run && open.cell == cell && open.group == group_ && open.shape_kind == kind) {
    if (!placing_) ++runs_[open.order].count;
    return open.order;
  }
  open = {cell, group_, run_count_++, kind};
  if (!placing_) runs_.push_back({cell, group_, open.order, 1, kind});
  return open.order;
}

void batch_collector::arrange(scene& out) {
  runs_.shrink_to_fit();  // what doubling left spare would sit beside the batches
  // A group's cells of one shape follow one another, so that the renderer joins them into one draw under the
  // group's rotation: with the cell first, a world of many turned groups would cost a draw for every brick.
  // The turned group's batches come last, to be drawn from their own stretch of the instances.
  const std::uint32_t turned = turned_group_;
  std::sort(runs_.begin(), runs_.end(), [turned](const run& a, const run& b) {
    if ((a.group == turned) != (b.group == turned)) return b.group == turned;
    if (a.shape_kind != b.shape_kind) return a.shape_kind < b.shape_kind;
    if (a.group != b.group) return a.group < b.group;
    if (a.cell != b.cell) return a.cell < b.cell;
    return a.order < b.order;
  });
  const auto same_batch = [](const run& a, const run& b) {
    return a.shape_kind == b.shape_kind && a.cell == b.cell && a.group == b.group;
  };
  // Room for the batches as finish() cuts them into pieces, so that cutting them moves no batch.
  std::size_t pieces = 0;
  std::uint64_t count = 0;
  for (std::size_t i = 0; i < runs_.size(); ++i) {
    if (i > 0 && !same_batch(runs_[i - 1], runs_[i])) {
      pieces += pieces_of(count);
      count = 0;
    }
    count += runs_[i].count;
  }
  if (!runs_.empty()) pieces += pieces_of(count);

  next_slot_.assign(run_count_, 0);
  out.batches.clear();
  out.batches.reserve(pieces);
  std::uint32_t first = 0;
  std::uint32_t turned_instances = 0;
  for (std::size_t i = 0; i < runs_.size(); ++i) {
    const run& r = runs_[i];
    if (i == 0 || !same_batch(runs_[i - 1], r))
      out.batches.push_back(
          {{}, {}, first, 0, r.group == turned ? rotation_per_instance : r.group, r.shape_kind});
    if (r.group == turned) turned_instances += r.count;
    out.batches.back().instance_count += r.count;
    next_slot_[r.order] = first;
    first += r.count;
  }
  std::vector<run>().swap(runs_);
  out.instances.resize(first);
  out.instance_rotations.resize(turned_instances);
  first_turned_ = first - turned_instances;
  placing_ = true;
  forget_runs();
}

void batch_collector::cut_into_pieces(scene& out) {
  const std::size_t whole = out.batches.size();
  std::size_t pieces = 0;
  for (const batch& b : out.batches) pieces += pieces_of(b.instance_count);
  if (pieces == whole) return;
  // Within the room arrange() kept: each batch's pieces are written from the back, never over a batch not
  // yet cut.
  out.batches.resize(pieces);
  std::size_t end = pieces;
  for (std::size_t i = whole; i-- > 0;) {
    const batch b = out.batches[i];
    const std::size_t count = pieces_of(b.instance_count);
    end -= count;
    for (std::size_t p = 0; p < count; ++p) {
      batch& piece = out.batches[end + p];
      piece = b;
      piece.first_instance = b.first_instance + static_cast<std::uint32_t>(p * batch_piece);
      piece.instance_count =
          std::min(batch_piece, b.first_instance + b.instance_count - piece.first_instance);
    }
  }
}

void batch_collector::finish(scene& out) {
  std::vector<std::uint32_t>().swap(next_slot_);
  out.rotations = std::move(rotations_);
  cut_into_pieces(out);
  // Batches of a group come together more often than not, and so do a turned grid's instances in a turned
  // batch: the |R| of their rotation is made once for them.
  std::uint32_t rotation = no_run;
  std::array<vec3, 3> abs_rotation{};
  quaternion own_rotation{};
  out.bounds_min = {infinity, infinity, infinity};
  out.bounds_max = {-infinity, -infinity, -infinity};
  for (batch& b : out.batches) {
    const bool turned = b.rotation == rotation_per_instance;
    if (!turned && b.rotation != rotation) {
      rotation = b.rotation;
      abs_rotation = absolute_rotation(out.rotations[rotation]);
    }
    vec3 low{1e30f, 1e30f, 1e30f};
    vec3 high{-1e30f, -1e30f, -1e30f};
    for (std::uint32_t i = b.first_instance; i < b.first_instance + b.instance_count; ++i) {
      if (turned) {
        const quaternion& own = out.instance_rotations[i - out.first_turned()];
        if (i == b.first_instance || !(own == own_rotation)) {
          own_rotation = own;
          abs_rotation = absolute_rotation(own);
        }
      }
      grow(low, high, out.instances[i], abs_rotation);
    }
    if (turned) rotation = no_run;
    b.bounds_min = low;
    b.bounds_max = high;
    // The scene's box is the union of the batch boxes.
    for (std::size_t a = 0; a < 3; ++a) {
      out.bounds_min[a] = std::min(out.bounds_min[a], low[a]);
      out.bounds_max[a] = std::max(out.bounds_max[a], high[a]);
    }
  }
  if (out.batches.empty()) {
    out.bounds_min = {};
    out.bounds_max = {};
  }
}

}  // namespace zinta
