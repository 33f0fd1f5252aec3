#pragma once

#include <array>
#include <cstdint>

#include "viewer/scene/vector_math.hpp"

namespace zinta {

inline constexpr std::uint8_t orientation_count = 24;
inline constexpr std::uint8_t identity_orientation = 16;

// One code per orientation: bits 3a..3a+2 describe world axis a; the low two bits name the shape axis it
// comes from, the third bit negates it. Orientation 4d + t: quarter-turn the shape t times about its own z
// (+x onto +y), then point its +z at +X, -X, +Y, -Y, +Z or -Z for d = 0..5.
inline constexpr std::array<std::uint16_t, orientation_count> orientation_axes = {
    42, 354, 266, 66,  14,  326, 302, 102, 17,  336, 277, 84,
    53, 372, 305, 112, 136, 133, 172, 161, 396, 385, 424, 421,
};

// Row-major; world = M x shape.
using matrix3 = std::array<std::array<float, 3>, 3>;

// The same rotations as orientation_axes, as matrices (closed under multiplication).
extern const std::array<matrix3, orientation_count> orientation_matrices;

// Maps a shape-space vector onto the world axes; the orientation is taken modulo 24.
vec3 apply_orientation(std::uint8_t orientation, const vec3& v);

// The matrix of q, which is assumed to be of unit length.
matrix3 quaternion_matrix(const quaternion& q);

// Rotates v by q, which is assumed to be of unit length. The identity is computed exactly.
vec3 rotate_by_quaternion(const quaternion& q, const vec3& v);

// A rotation as a save stores it (any four floats) made a unit quaternion, so that its length never scales
// what it turns: one of unit length within a few float roundings is returned exactly as stored; one that
// cannot be scaled to unit length (zero, or not finite) is returned as stored too. The length is taken in
// double, so that huge and tiny values normalise alike.
quaternion normalised_rotation(const quaternion& q);

// The orientation that applies b first, then a (both taken modulo 24).
std::uint8_t compose_orientations(std::uint8_t a, std::uint8_t b);

}  // namespace zinta
