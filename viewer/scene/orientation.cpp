/*
 * Builds the 24 orientation matrices at compile time from the orientation_axes codes and offers
 * two ways to turn a vector: by an orientation code, which permutes and negates its components, or
 * by a quaternion, through its matrix. compose_orientations multiplies two of the table's matrices
 * and finds the product among them again. normalised_rotation prepares a save's rotation for
 * quaternion_matrix and rotate_by_quaternion.
 */
#include "viewer/scene/orientation.hpp"

#include <cmath>
#include <limits>

namespace zinta {
namespace {

constexpr std::array<matrix3, orientation_count> make_orientation_matrices() {
  std::array<matrix3, orientation_count> matrices{};
  for (std::size_t o = 0; o < orientation_count; ++o) {
    for (unsigned axis = 0; axis < 3; ++axis) {
      const unsigned bits = orientation_axes[o] >> (3 * axis);
      // Row `axis` gets one ±1, in the column of the shape axis it reads from. Each matrix is thus
      // a signed permutation whose entries are exact.
      matrices[o][axis][bits & 3] = (bits & 4) != 0 ? -1.0f : 1.0f;
    }
  }
  return matrices;
}

matrix3 multiply(const matrix3& a, const matrix3& b) {
  matrix3 product{};
  for (std::size_t r = 0; r < 3; ++r)
    for (std::size_t c = 0; c < 3; ++c)
      for (std::size_t k = 0; k < 3; ++k) product[r][c] += a[r][k] * b[k][c];
  return product;
}

}  // namespace

constinit const std::array<matrix3, orientation_count> orientation_matrices = make_orientation_matrices();

vec3 apply_orientation(std::uint8_t orientation, const vec3& v) {
  // The modulo keeps any byte inside the table: orientation 40 reads entry 16.
  const unsigned code = orientation_axes[orientation % orientation_count];
  vec3 out{};
  for (unsigned axis = 0; axis < 3; ++axis) {
    const unsigned bits = code >> (3 * axis);
    const float source = v[bits & 3];
    out[axis] = (bits & 4) != 0 ? -source : source;
  }
  return out;
}

matrix3 quaternion_matrix(const quaternion& q) {
  const float x = q.x, y = q.y, z = q.z, w = q.w;
  return {{
      {1.0f - 2.0f * (y * y + z * z), 2.0f * (x * y - z * w), 2.0f * (x * z + y * w)},
      {2.0f * (x * y + z * w), 1.0f - 2.0f * (z * z + x * x), 2.0f * (y * z - x * w)},
      {2.0f * (x * z - y * w), 2.0f * (y * z + x * w), 1.0f - 2.0f * (y * y + x * x)},
  }};
}

vec3 rotate_by_quaternion(const quaternion& q, const vec3& v) {
  const matrix3 m = quaternion_matrix(q);
  vec3 out{};
  // The sum starts from 0.0f and adds in this fixed order. rotation_matrix in the scene builder
  // repeats the same expression, so both give bit-identical results.
  for (std::size_t r = 0; r < 3; ++r) out[r] = ((0.0f + m[r][0] * v[0]) + m[r][1] * v[1]) + m[r][2] * v[2];
  return out;
}

quaternion normalised_rotation(const quaternion& q) {
  const double x = q.x, y = q.y, z = q.z, w = q.w;
  const double square = x * x + y * y + z * z + w * w;
  // Stored unit rotations round to a squared length within an ulp or two of 1: kept bit for bit, so that
  // what they draw does not move by a rounding.
  if (std::fabs(square - 1.0) <= 4.0 * std::numeric_limits<float>::epsilon()) return q;
  // Also catches a NaN square, since every comparison with NaN is false. Such a value has no
  // length to divide by, so it is returned as stored.
  if (!(square > 0.0) || !std::isfinite(square)) return q;
  const double length = std::sqrt(square);
  return {static_cast<float>(x / length), static_cast<float>(y / length), static_cast<float>(z / length),
          static_cast<float>(w / length)};
}

std::uint8_t compose_orientations(std::uint8_t a, std::uint8_t b) {
  const matrix3 product =
      multiply(orientation_matrices[a % orientation_count], orientation_matrices[b % orientation_count]);
  // Signed-permutation products stay exact, so == finds the match without any tolerance.
  for (std::uint8_t i = 0; i < orientation_count; ++i)
    if (orientation_matrices[i] == product) return i;
  return 0;
}

}  // namespace zinta
