/*
 * Builds frustum planes from a column-major view-projection matrix and tests batch boxes against
 * them. joined_draw_count runs merge_visible with every batch visible.
 */
#include "viewer/render/frame_plan/draw_culling.hpp"

namespace zinta {

namespace {

plane add(const plane& a, const plane& b) { return {a[0] + b[0], a[1] + b[1], a[2] + b[2], a[3] + b[3]}; }
plane subtract(const plane& a, const plane& b) {
  return {a[0] - b[0], a[1] - b[1], a[2] - b[2], a[3] - b[3]};
}

}  // namespace

plane matrix_row(const matrix4& m, int row) {
  // Element (row, column) sits at column * 4 + row, so row 1 reads indices 1, 5, 9 and 13.
  const auto at = [&](int column) { return m[static_cast<std::size_t>(column * 4 + row)]; };
  return {at(0), at(1), at(2), at(3)};
}

frustum_planes frustum_planes_of(const matrix4& view_projection) {
  const plane r0 = matrix_row(view_projection, 0);
  const plane r1 = matrix_row(view_projection, 1);
  const plane r2 = matrix_row(view_projection, 2);
  const plane r3 = matrix_row(view_projection, 3);
  // With clip w = r3·p, left is x >= -w (r3 + r0) and right is x <= w (r3 - r0); with depth from 0
  // to 1, near is z >= 0, which is r2 alone.
  return {add(r3, r0), subtract(r3, r0), add(r3, r1), subtract(r3, r1), r2, subtract(r3, r2)};
}

bool box_visible(const batch& record, const frustum_planes& planes, float beyond) {
  for (const plane& p : planes) {
    // If even the corner that maximises the plane's value is outside, the whole grown box is.
    const float x = p[0] >= 0 ? record.bounds_max[0] + beyond : record.bounds_min[0] - beyond;
    const float y = p[1] >= 0 ? record.bounds_max[1] + beyond : record.bounds_min[1] - beyond;
    const float z = p[2] >= 0 ? record.bounds_max[2] + beyond : record.bounds_min[2] - beyond;
    if (p[0] * x + p[1] * y + p[2] * z + p[3] < 0) return false;
  }
  return true;
}

std::uint32_t joined_draw_count(const draw_list& draws) {
  // Planes that every point lies inside (0 >= 0).
  const frustum_planes everywhere{};
  // The callback does nothing; only the draw count is read.
  return merge_visible(draws, everywhere, false, [](const batch&, std::uint32_t) {}).draw_calls;
}

}  // namespace zinta
