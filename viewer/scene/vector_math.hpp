#pragma once

#include <array>

namespace zinta {

// Three single-precision components, indexable by axis (0 x, 1 y, 2 z).
using vec3 = std::array<float, 3>;

// A rotation as a unit quaternion; the default is the identity.
struct quaternion {
  float x = 0.0f;
  float y = 0.0f;
  float z = 0.0f;
  float w = 1.0f;

  friend bool operator==(const quaternion&, const quaternion&) = default;
};

}  // namespace zinta
