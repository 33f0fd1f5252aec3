#include "viewer/scene/batch_collector.hpp"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numeric>

#include "viewer/scene/orientation.hpp"

namespace zinta {
namespace {

constexpr std::uint32_t no_batch = std::numeric_limits<std::uint32_t>::max();
constexpr float infinity = std::numeric_limits<float>::infinity();

// For each orientation, the shape axis that each world axis takes its size from (the sign plays no part).
constexpr std::array<std::array<std::uint8_t, 3>, orientation_count> size_axes = [] {
  std::array<std::array<std::uint8_t, 3>, orientation_count> table{};
  for (std::size_t o = 0; o < orientation_count; ++o)
    for (unsigned a = 0; a < 3; ++a)
      table[o][a] = static_cast<std::uint8_t>((orientation_axes[o] >> (3 * a)) & 3);
  return table;
}();

void grow(vec3& low, vec3& high, const vec3& centre, const vec3& half) {
  for (std::size_t a = 0; a < 3; ++a) {
    low[a] = std::min(low[a], centre[a] - half[a]);
    high[a] = std::max(high[a], centre[a] + half[a]);
  }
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

batch_collector::batch_collector(std::size_t capacity) {
  batch_of_.reserve(capacity);
  last_batch_.fill(no_batch);
  begin_group(0, quaternion{});
}

void batch_collector::begin_group(std::uint32_t group, const quaternion& rotation) {
  group_ = group;
  rotation_ = rotation;
  // Column a of the rotation is the image of axis a; a size along axis a spans |column a| of the box.
  for (std::size_t a = 0; a < 3; ++a) {
    vec3 axis{};
    axis[a] = 1.0f;
    const vec3 column = rotate_by_quaternion(rotation, axis);
    for (std::size_t r = 0; r < 3; ++r) abs_rotation_[r][a] = std::fabs(column[r]);
  }
}

std::uint32_t batch_collector::batch_for(shape_kind kind, std::uint64_t cell) {
  const auto k = static_cast<std::uint8_t>(kind);
  std::uint32_t& last = last_batch_[k];
  if (last != no_batch && batches_[last].cell == cell && batches_[last].group == group_) return last;
  const auto [found, added] =
      batch_index_.try_emplace(batch_key{cell, group_, k}, static_cast<std::uint32_t>(batches_.size()));
  if (added) {
    batches_.push_back(
        pending_batch{.cell = cell, .group = group_, .shape_kind = kind, .rotation = rotation_});
  }
  last = found->second;
  return last;
}

void batch_collector::add(shape_kind kind, const instance& item) {
  const auto& axes = size_axes[item.orientation % orientation_count];
  const vec3 oriented{static_cast<float>(item.half_extents[axes[0]]),
                      static_cast<float>(item.half_extents[axes[1]]),
                      static_cast<float>(item.half_extents[axes[2]])};
  vec3 half{};
  for (std::size_t r = 0; r < 3; ++r) {
    half[r] = ((0.0f + abs_rotation_[r][0] * oriented[0]) + abs_rotation_[r][1] * oriented[1]) +
              abs_rotation_[r][2] * oriented[2];
  }
  const vec3 centre{static_cast<float>(item.position[0]), static_cast<float>(item.position[1]),
                    static_cast<float>(item.position[2])};

  const std::uint32_t index = batch_for(kind, cell_of(item.position));
  pending_batch& target = batches_[index];
  target.rotation = rotation_;
  ++target.count;
  grow(target.bounds_min, target.bounds_max, centre, half);
  batch_of_.push_back(index);
}

void batch_collector::arrange(scene& out) {
  std::vector<std::uint32_t> order(batches_.size());
  std::iota(order.begin(), order.end(), 0u);
  std::sort(order.begin(), order.end(), [&](std::uint32_t a, std::uint32_t b) {
    const pending_batch& x = batches_[a];
    const pending_batch& y = batches_[b];
    if (x.shape_kind != y.shape_kind) return x.shape_kind < y.shape_kind;
    if (x.cell != y.cell) return x.cell < y.cell;
    return x.group < y.group;
  });

  next_slot_.assign(batches_.size(), 0);
  out.batches.clear();
  out.batches.reserve(batches_.size());
  std::uint32_t first = 0;
  for (const std::uint32_t index : order) {
    const pending_batch& b = batches_[index];
    next_slot_[index] = first;
    out.batches.push_back(batch{b.shape_kind, first, b.count, b.rotation, b.bounds_min, b.bounds_max});
    first += b.count;
  }
  out.instances.resize(batch_of_.size());
  placed_ = 0;

  // The scene's box is the union of the batch boxes: the same minima and maxima, taken in another order.
  out.bounds_min = {infinity, infinity, infinity};
  out.bounds_max = {-infinity, -infinity, -infinity};
  for (const batch& b : out.batches) {
    for (std::size_t a = 0; a < 3; ++a) {
      out.bounds_min[a] = std::min(out.bounds_min[a], b.bounds_min[a]);
      out.bounds_max[a] = std::max(out.bounds_max[a], b.bounds_max[a]);
    }
  }
  if (out.batches.empty()) {
    out.bounds_min = {};
    out.bounds_max = {};
  }
}

}  // namespace zinta
