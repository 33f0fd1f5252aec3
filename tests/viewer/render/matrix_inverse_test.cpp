/*
 * Checks invert4x4 by multiplying each case with its computed inverse in both orders and requiring
 * the identity within 1e-5, and checks that a singular input gives at least one non-finite entry.
 */
#include "viewer/render/matrix_inverse.hpp"

#include <gtest/gtest.h>

#include <cmath>

namespace zinta {
namespace {

// Multiplies column-major 4x4 matrices, with the entry at row r and column c stored at index
// c*4+r, so result[c*4+r] sums a's row r times b's column c and multiply(a, b) is a times b.
matrix4 multiply(const matrix4& a, const matrix4& b) {
  matrix4 result{};
  for (int c = 0; c < 4; ++c)
    for (int r = 0; r < 4; ++r) {
      float sum = 0;
      for (int k = 0; k < 4; ++k)
        sum += a[static_cast<std::size_t>(k * 4 + r)] * b[static_cast<std::size_t>(c * 4 + k)];
      result[static_cast<std::size_t>(c * 4 + r)] = sum;
    }
  return result;
}

void expect_identity(const matrix4& m) {
  for (int c = 0; c < 4; ++c)
    for (int r = 0; r < 4; ++r)
      EXPECT_NEAR(m[static_cast<std::size_t>(c * 4 + r)], r == c ? 1.0f : 0.0f, 1e-5f)
          << "row " << r << " column " << c;
}

TEST(invert4x4, inverse_times_matrix_is_the_identity) {
  const matrix4 cases[]{
      // An orthographic view-projection: rotation, scale and translation.
      {-0.7f, 0.4f, 0.3f, 0, 0.7f, 0.4f, 0.3f, 0, 0, 0.8f, -0.6f, 0, 3, -2, 0.5f, 1},
      // Zeros on the diagonal: only row swaps make it invertible.
      {0, 1, 0, 0, 0, 0, 2, 0, 3, 0, 0, 0, 1, 2, 3, 1},
      {2, 1, 0, 0, 1, 3, 1, 0, 0, 1, 4, 1, 0, 0, 1, 5},
  };
  for (const matrix4& m : cases) {
    matrix4 inverse{};
    invert4x4(inverse, m);
    expect_identity(multiply(m, inverse));
    expect_identity(multiply(inverse, m));
  }
}

TEST(invert4x4, singular_matrix_gives_non_finite_values) {
  // The second column (2,4,6,8) is twice the first, so the determinant is zero and no inverse
  // exists.
  const matrix4 singular{1, 2, 3, 4, 2, 4, 6, 8, 0, 1, 0, 0, 0, 0, 1, 0};
  matrix4 inverse{};
  invert4x4(inverse, singular);
  bool all_finite = true;
  for (float value : inverse) all_finite = all_finite && std::isfinite(value);
  EXPECT_FALSE(all_finite);
}

}  // namespace
}  // namespace zinta
