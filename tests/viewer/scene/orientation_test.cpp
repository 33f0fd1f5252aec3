/*
 * Checks the 24 brick orientation codes, their matrices and how they compose, and also quaternion
 * rotation and normalisation, against expectations built by hand. Matrices are checked with the
 * local determinant and multiply helpers, and codes through apply_orientation and
 * compose_orientations. Stored quaternions are compared by their bit patterns, so a signed zero or
 * a NaN counts as a difference.
 */
#include "viewer/scene/orientation.hpp"

#include <gtest/gtest.h>

#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <set>

namespace zinta {
namespace {

// Cofactor expansion along the first row. With entries of only 0 and ±1 the result is exact, so a
// proper rotation gives exactly 1 and a reflection gives -1.
float determinant(const matrix3& m) {
  return m[0][0] * (m[1][1] * m[2][2] - m[1][2] * m[2][1]) -
         m[0][1] * (m[1][0] * m[2][2] - m[1][2] * m[2][0]) +
         m[0][2] * (m[1][0] * m[2][1] - m[1][1] * m[2][0]);
}

// Row-major product of m with v as a column vector, the convention apply_orientation must match
// below.
vec3 multiply(const matrix3& m, const vec3& v) {
  vec3 out{};
  for (std::size_t r = 0; r < 3; ++r) out[r] = m[r][0] * v[0] + m[r][1] * v[1] + m[r][2] * v[2];
  return out;
}

TEST(orientation, the_24_codes_are_distinct_proper_rotations) {
  std::set<matrix3> seen;
  for (std::uint8_t o = 0; o < orientation_count; ++o) {
    const matrix3& m = orientation_matrices[o];
    // A signed permutation: one entry of +-1 per row and per column.
    for (std::size_t i = 0; i < 3; ++i) {
      int row_entries = 0, column_entries = 0;
      for (std::size_t j = 0; j < 3; ++j) {
        row_entries += m[i][j] != 0.0f;
        column_entries += m[j][i] != 0.0f;
        EXPECT_TRUE(m[i][j] == 0.0f || std::fabs(m[i][j]) == 1.0f);
      }
      EXPECT_EQ(row_entries, 1) << int(o);
      EXPECT_EQ(column_entries, 1) << int(o);
    }
    // A determinant of 1 rules out the 24 reflected signed permutations and leaves only the
    // rotations.
    EXPECT_EQ(determinant(m), 1.0f) << int(o);
    // Each code's entry in orientation_axes must fit in its low nine bits.
    EXPECT_EQ(orientation_axes[o] >> 9, 0) << int(o);
    seen.insert(m);
  }
  // Twenty-four distinct matrices, together with the checks above, mean the codes cover each
  // axis-aligned rotation exactly once.
  EXPECT_EQ(seen.size(), 24u);
  EXPECT_EQ(orientation_matrices[identity_orientation], (matrix3{{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}}));
}

TEST(orientation, axis_codes_and_matrices_agree) {
  const vec3 v = {1, 2, 3};
  // Codes 24 to 47 must act as the code 24 below them, so apply_orientation reduces a code modulo
  // 24 rather than rejecting it.
  for (std::uint8_t o = 0; o < 2 * orientation_count; ++o)
    EXPECT_EQ(apply_orientation(o, v), multiply(orientation_matrices[o % 24], v)) << int(o);
  EXPECT_EQ(apply_orientation(16, v), (vec3{1, 2, 3}));
  // Code 0 swaps x and z and negates y, so (1, 2, 3) becomes (3, -2, 1).
  EXPECT_EQ(apply_orientation(0, v), (vec3{3, -2, 1}));
  // Code 17 is a quarter turn about z that carries x to y and y to -x, so (1, 2, 3) becomes (-2,
  // 1, 3).
  EXPECT_EQ(apply_orientation(17, v), (vec3{-2, 1, 3}));
}

TEST(orientation, codes_are_a_direction_and_a_turn_about_the_shape_z) {
  const vec3 directions[6] = {{1, 0, 0}, {-1, 0, 0}, {0, 1, 0}, {0, -1, 0}, {0, 0, 1}, {0, 0, -1}};
  for (std::uint8_t d = 0; d < 6; ++d) {
    for (std::uint8_t t = 0; t < 4; ++t) {
      // For example, d = 2 and t = 1 give code 9, which must carry +z onto +y.
      const auto o = static_cast<std::uint8_t>(4 * d + t);
      EXPECT_EQ(apply_orientation(o, {0, 0, 1}), directions[d]) << int(o);
      // Turn first (16 + t is t quarter turns carrying +x onto +y), then the direction's base rotation.
      EXPECT_EQ(compose_orientations(static_cast<std::uint8_t>(4 * d), static_cast<std::uint8_t>(16 + t)), o);
    }
  }
  EXPECT_EQ(apply_orientation(17, {1, 0, 0}), (vec3{0, 1, 0}));
}

TEST(compose_orientations, matches_applying_b_then_a) {
  for (std::uint8_t a = 0; a < orientation_count; ++a) {
    for (std::uint8_t b = 0; b < orientation_count; ++b) {
      const vec3 v = {1, 2, 3};
      EXPECT_EQ(apply_orientation(compose_orientations(a, b), v),
                apply_orientation(a, apply_orientation(b, v)))
          << int(a) << " " << int(b);
    }
    // Code 16 is the identity and leaves any code unchanged from either side.
    EXPECT_EQ(compose_orientations(16, a), a);
    EXPECT_EQ(compose_orientations(a, 16), a);
  }
  // Two quarter turns about z make the half turn, code 18.
  EXPECT_EQ(compose_orientations(17, 17), 18);
  for (std::uint8_t b = 0; b < orientation_count; ++b) {
    // compose_orientations also reduces its operands modulo 24: 24 acts as 0, and 40 acts as 16,
    // the identity.
    EXPECT_EQ(compose_orientations(24, b), compose_orientations(0, b));
    EXPECT_EQ(compose_orientations(40, b), b);
    EXPECT_EQ(compose_orientations(b, 40), b);
  }
}

TEST(rotate_by_quaternion, identity_is_exact) {
  const vec3 v = {123456.7f, -0.1f, 3e-7f};
  // A default quaternion must be the identity and must pass through both large and tiny components
  // without rounding.
  EXPECT_EQ(rotate_by_quaternion(quaternion{}, v), v);
}

TEST(rotate_by_quaternion, turns_vectors_like_the_rotation_it_encodes) {
  const float half = 0.70710677f;
  struct rotation_case {
    quaternion q;
    vec3 input;
    vec3 expected;
  };
  const rotation_case cases[] = {
      {{0, 0, half, half}, {1, 0, 0}, {0, 1, 0}},        // 90 degrees about z
      {{half, 0, 0, half}, {0, 1, 0}, {0, 0, 1}},        // 90 degrees about x
      {{0, half, 0, half}, {0, 0, 1}, {1, 0, 0}},        // 90 degrees about y
      {{1, 0, 0, 0}, {1, 2, 3}, {1, -2, -3}},            // 180 degrees about x
      {{0.5f, 0.5f, 0.5f, 0.5f}, {1, 0, 0}, {0, 1, 0}},  // 120 degrees about (1, 1, 1)
  };
  for (const auto& c : cases) {
    const vec3 r = rotate_by_quaternion(c.q, c.input);
    // The 1e-6 tolerance absorbs the rounding of half, a float close to sqrt(0.5).
    for (std::size_t a = 0; a < 3; ++a) EXPECT_NEAR(r[a], c.expected[a], 1e-6f) << c.q.x << c.q.y << c.q.z;
  }
}

std::array<std::uint32_t, 4> bits_of(const quaternion& q) {
  // Comparing bits rather than floats makes -0 differ from 0 and lets a NaN equal itself.
  return std::bit_cast<std::array<std::uint32_t, 4>>(q);
}

// A stored rotation of any length turns as the unit one it points along; unit ones (within rounding) and
// ones no scaling makes unit are kept bit for bit.
TEST(normalised_rotation, scales_to_unit_length_and_keeps_what_it_cannot_or_need_not) {
  constexpr float nan = std::numeric_limits<float>::quiet_NaN();
  constexpr float inf = std::numeric_limits<float>::infinity();
  constexpr float largest = std::numeric_limits<float>::max();
  const float half = 0.70710677f;  // its square doubled is an ulp short of 1
  const float above_one = std::nextafter(1.0f, 2.0f);
  struct normalise_case {
    const char* name;
    quaternion stored;
    quaternion expected;
    bool as_stored;
  };
  // Cases marked as_stored leave expected at its default, because only the stored bits are
  // compared for them.
  const normalise_case cases[] = {
      {"identity", {0, 0, 0, 1}, {0, 0, 0, 1}, true},
      {"a quarter turn rounded to floats", {0, 0, half, half}, {}, true},
      {"an ulp long", {0, 0, 0, above_one}, {}, true},
      {"turned the wrong way round", {0, 0, 0, -1}, {}, true},
      {"stretched", {0, 0, 224, 0}, {0, 0, 1, 0}, false},
      {"a little long", {0, 0, 0, 1.001f}, {0, 0, 0, 1}, false},
      {"short", {0.3f, 0, 0, 0.4f}, {0.6f, 0, 0, 0.8f}, false},
      {"huge", {1e30f, 0, 0, -1e30f}, {half, 0, 0, -half}, false},
      {"the largest floats", {largest, largest, largest, largest}, {0.5f, 0.5f, 0.5f, 0.5f}, false},
      {"tiny", {0, 1e-30f, 0, 0}, {0, 1, 0, 0}, false},
      {"denormal", {0, 0, -1e-45f, 0}, {0, 0, -1, 0}, false},
      {"zero", {0, 0, 0, 0}, {}, true},
      {"negative zero", {-0.0f, 0, -0.0f, 0}, {}, true},
      {"NaN", {nan, 0, 0, 1}, {}, true},
      {"infinite", {0, inf, 0, 0}, {}, true},
      {"infinite and finite", {-inf, 0, 0, 1e30f}, {}, true},
  };
  for (const normalise_case& c : cases) {
    SCOPED_TRACE(c.name);
    const quaternion q = normalised_rotation(c.stored);
    if (c.as_stored) {
      // Kept cases must come back bit for bit, including the sign of a negative zero and a NaN's
      // payload.
      EXPECT_EQ(bits_of(q), bits_of(c.stored));
      continue;
    }
    // The other cases need only match within a few ulps, and must then stay unchanged when
    // normalised a second time.
    EXPECT_FLOAT_EQ(q.x, c.expected.x);
    EXPECT_FLOAT_EQ(q.y, c.expected.y);
    EXPECT_FLOAT_EQ(q.z, c.expected.z);
    EXPECT_FLOAT_EQ(q.w, c.expected.w);
    // Normalised once, it is kept as it is.
    EXPECT_EQ(bits_of(normalised_rotation(q)), bits_of(q));
  }
  // Scaling (0, 0, 224, 0) down gives exactly (0, 0, 1, 0), checked with == rather than within
  // ulps.
  EXPECT_EQ(normalised_rotation({0, 0, 224, 0}), (quaternion{0, 0, 1, 0}));
}

// A turn stored at any scale turns a vector as the unit one does.
TEST(normalised_rotation, a_scaled_turn_turns_as_the_unit_one) {
  const quaternion unit{0.5f, 0.5f, 0.5f, 0.5f};
  // At 1e20 each squared component would exceed the float range, so the length must be found
  // without squaring the stored values directly.
  for (const float scale : {1e-20f, 0.01f, 3.0f, 245.0f, 1e20f}) {
    const quaternion q =
        normalised_rotation({unit.x * scale, unit.y * scale, unit.z * scale, unit.w * scale});
    const vec3 r = rotate_by_quaternion(q, {1000, 0, 0});
    // The 120-degree turn about (1, 1, 1) carries x onto y, so (1000, 0, 0) must land at (0, 1000,
    // 0) whatever the stored scale.
    EXPECT_NEAR(r[0], 0, 1e-3f) << scale;
    EXPECT_NEAR(r[1], 1000, 1e-3f) << scale;
    EXPECT_NEAR(r[2], 0, 1e-3f) << scale;
  }
}

}  // namespace
}  // namespace zinta
