/*
 * Inverts a 4 x 4 matrix by reducing the augmented array [matrix | identity] until its left half
 * is the identity. The column-major input is read transposed into rows, and the right half is
 * written back column-major.
 */
#include "viewer/render/matrix_inverse.hpp"

#include <cmath>
#include <utility>

namespace zinta {

void invert4x4(matrix4& out, const matrix4& matrix) {
  // Rows of [matrix | identity].
  float rows[4][8];
  for (int r = 0; r < 4; ++r)
    for (int c = 0; c < 4; ++c) {
      rows[r][c] = matrix[static_cast<std::size_t>(c * 4 + r)];
      rows[r][c + 4] = r == c ? 1.0f : 0.0f;
    }
  for (int i = 0; i < 4; ++i) {
    // The last column has no rows below its diagonal, so no pivot search is needed.
    if (i != 3) {
      int best = i;
      for (int r = i + 1; r < 4; ++r)
        if (std::fabs(rows[r][i]) > std::fabs(rows[best][i])) best = r;
      if (best != i) std::swap(rows[best], rows[i]);
    }
    // Each pivot row is scaled to 1 on its diagonal before it clears its column in every other
    // row.
    const float scale = 1.0f / rows[i][i];
    for (float& value : rows[i]) value *= scale;
    for (int r = 0; r < 4; ++r) {
      if (r == i) continue;
      const float factor = rows[r][i];
      for (int c = 0; c < 8; ++c) rows[r][c] -= factor * rows[i][c];
    }
  }
  for (int r = 0; r < 4; ++r)
    for (int c = 0; c < 4; ++c) out[static_cast<std::size_t>(c * 4 + r)] = rows[r][c + 4];
}

}  // namespace zinta
