#include "viewer/scene/face_cover.hpp"

#include <algorithm>
#include <cstddef>
#include <utility>

namespace zinta {

bool face_cover::covers(const face_rect& face, std::span<const face_rect> parts, std::uint64_t& steps) {
  if (parts.empty()) return false;
  if (parts.size() == 1) return parts[0] == face;
  // Parts each as tall as the face (bricks of one row against another row, staggered) join along u alone,
  // and parts each as wide along v.
  const bool full_v =
      std::ranges::all_of(parts, [&](const face_rect& p) { return p.v0 == face.v0 && p.v1 == face.v1; });
  const bool full_u =
      std::ranges::all_of(parts, [&](const face_rect& p) { return p.u0 == face.u0 && p.u1 == face.u1; });
  if (full_v || full_u) {
    spans_.clear();
    for (const face_rect& p : parts) spans_.push_back(full_v ? std::pair{p.u0, p.u1} : std::pair{p.v0, p.v1});
    std::ranges::sort(spans_);
    steps += spans_.size();
    std::int32_t reach = full_v ? face.u0 : face.v0;
    for (const auto& [from, to] : spans_) {
      if (from > reach) return false;
      reach = std::max(reach, to);
    }
    return reach >= (full_v ? face.u1 : face.v1);
  }
  // A sweep along v over the parts' edges, with a segment tree counting how often each gap between the
  // parts' u edges is covered: the area of the union, summed slab by slab.
  edges_.clear();
  us_.clear();
  for (const face_rect& p : parts) {
    edges_.push_back({p.v0, 1, p.u0, p.u1});
    edges_.push_back({p.v1, -1, p.u0, p.u1});
    us_.push_back(p.u0);
    us_.push_back(p.u1);
  }
  std::ranges::sort(edges_, [](const edge& a, const edge& b) { return a.v < b.v; });
  std::ranges::sort(us_);
  us_.erase(std::unique(us_.begin(), us_.end()), us_.end());
  const std::size_t gaps = us_.size() - 1;
  std::size_t nodes = 1;
  while (nodes < gaps) nodes *= 2;
  count_.assign(2 * nodes, 0);
  length_.assign(2 * nodes, 0);
  steps += edges_.size() * 4;
  const auto width = [&](std::size_t lo, std::size_t hi) -> std::int64_t {
    return std::int64_t{us_[std::min(hi, gaps)]} - us_[std::min(lo, gaps)];
  };
  // Adds `delta` to gaps [a, b) under `node`, which spans gaps [lo, hi).
  const auto update = [&](auto& self, std::size_t node, std::size_t lo, std::size_t hi, std::size_t a,
                          std::size_t b, std::int32_t delta) -> void {
    if (b <= lo || hi <= a) return;
    ++steps;
    if (a <= lo && hi <= b) {
      count_[node] += delta;
    } else {
      const std::size_t mid = (lo + hi) / 2;
      self(self, 2 * node, lo, mid, a, b, delta);
      self(self, 2 * node + 1, mid, hi, a, b, delta);
    }
    if (count_[node] > 0) {
      length_[node] = width(lo, hi);
    } else if (hi - lo == 1) {
      length_[node] = 0;
    } else {
      length_[node] = length_[2 * node] + length_[2 * node + 1];
    }
  };
  std::int64_t area = 0;
  for (std::size_t i = 0; i < edges_.size(); ++i) {
    const edge& e = edges_[i];
    const auto a = static_cast<std::size_t>(std::ranges::lower_bound(us_, e.u0) - us_.begin());
    const auto b = static_cast<std::size_t>(std::ranges::lower_bound(us_, e.u1) - us_.begin());
    update(update, 1, 0, nodes, a, b, e.delta);
    if (i + 1 < edges_.size()) area += length_[1] * (std::int64_t{edges_[i + 1].v} - e.v);
  }
  return area == face.area();
}

}  // namespace zinta
