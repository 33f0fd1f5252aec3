#pragma once

#include "viewer/render/frame_plan/draw_culling.hpp"

namespace zinta {

// The inverse of a column-major 4 x 4 matrix by Gauss-Jordan elimination with partial pivoting. A
// singular matrix is not detected: its zero pivot gives infinities and NaNs.
void invert4x4(matrix4& out, const matrix4& matrix);

}  // namespace zinta
