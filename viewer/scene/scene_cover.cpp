/*
 * Estimates how many full pictures' worth of pixels a scene's instances fill and refuses a saved
 * scene past the cap. check_scene_cover only looks at scenes that have a budget, and it names the
 * save through that budget.
 */
#include "viewer/scene/scene_cover.hpp"

#include <fmt/format.h>

#include <algorithm>

#include "viewer/scene/load_error.hpp"

namespace zinta {

double scene_cover(const scene& shown, float view_height) {
  const double view_square = static_cast<double>(view_height) * static_cast<double>(view_height);
  double cover = 0.0;
  for (const instance& item : shown.instances) {
    double square = 0.0;
    // The sum is the squared full diagonal of the box, (2h)² over the three axes. Half extents
    // (1,2,2) give 4·(1+4+4) = 36, which is 0.36 of a picture in a view 10 high.
    for (const std::uint16_t half : item.half_extents) square += 4.0 * static_cast<double>(half) * half;
    // Each instance counts at most one picture. A view height of zero or less makes every instance
    // count a whole one.
    cover += view_square > 0.0 ? std::min(1.0, square / view_square) : 1.0;
  }
  return cover;
}

void check_scene_cover(const scene& shown, float view_height) {
  if (!shown.budget) return;
  if (const double cover = scene_cover(shown, view_height); cover > scene_cover_cap)
    throw load_error(fmt::format("decoding {}: too large to load: the instances of the scene cover {:.0f} "
                                 "pictures where it is framed; a scene may cover at most {:.0f}",
                                 shown.budget->shown(), cover, scene_cover_cap));
}

}  // namespace zinta
