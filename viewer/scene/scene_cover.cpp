#include "viewer/scene/scene_cover.hpp"

#include <algorithm>

namespace zinta {

double scene_cover(const scene& shown) {
  double scene_square = 0.0;
  for (int axis = 0; axis < 3; ++axis) {
    const double half = 0.5 * (double{shown.bounds_max[axis]} - double{shown.bounds_min[axis]});
    scene_square += half * half;
  }
  if (scene_square <= 0.0) return shown.instances.empty() ? 0.0 : 1.0;
  double cover = 0.0;
  for (const instance& item : shown.instances) {
    double square = 0.0;
    for (const std::uint16_t half : item.half_extents) square += static_cast<double>(half) * static_cast<double>(half);
    cover += std::min(1.0, square / scene_square);
  }
  return cover;
}

}  // namespace zinta
