#pragma once

#include <cstdint>
#include <span>
#include <utility>
#include <vector>

namespace zinta {

// A rectangle of a plane, [u0, u1) x [v0, v1), in whole units.
struct face_rect {
  std::int32_t v0, u0, v1, u1;
  bool operator==(const face_rect&) const = default;
  std::int64_t area() const { return std::int64_t{u1 - u0} * (v1 - v0); }
};

// Whether `parts`, each lying within `face`, cover all of it, however they overlap: the area of their union
// is the face's. `scratch` is working room kept between calls; `steps` grows with the work done.
class face_cover {
 public:
  bool covers(const face_rect& face, std::span<const face_rect> parts, std::uint64_t& steps);

 private:
  struct edge {
    std::int32_t v;
    std::int32_t delta;  // +1 where a part starts along v, -1 where it ends
    std::int32_t u0, u1;
  };
  std::vector<std::pair<std::int32_t, std::int32_t>> spans_;
  std::vector<edge> edges_;
  std::vector<std::int32_t> us_;
  std::vector<std::int32_t> count_;   // per node of the segment tree over the gaps between us_
  std::vector<std::int64_t> length_;  // covered length below the node
};

}  // namespace zinta
