#pragma once

#include "viewer/scene/scene.hpp"
#include "viewer/scene/vector_math.hpp"
#include "viewer/window/input_state.hpp"
#include "viewer/window/mouse_input.hpp"

#include <array>
#include <cstdint>

namespace zinta {

// A 4 x 4 matrix of floats, column-major: element (row r, column c) at index 4c + r.
using matrix4 = std::array<float, 16>;

// The viewer's orthographic orbit camera. It looks at `target` from `eye_distance` away along the view
// direction (cos pitch cos yaw, cos pitch sin yaw, sin pitch); world Z is up. All arithmetic is single
// precision and in a fixed order, so that the same inputs always give the same picture.
struct camera {
  static constexpr float min_view_height = 20.0f;
  static constexpr float max_view_height = 400000.0f;
  static constexpr float max_pitch = 1.5607964f;  // a quarter turn less 0.01: never straight down

  float eye_distance = 1002.0f;  // the depth range runs from the eye to twice this
  vec3 target{};
  float yaw = 0.0f;    // radians around +Z, from +X toward +Y
  float pitch = 0.0f;  // radians, negative looks down
  float view_height = min_view_height;
  float speed = 1.0f;  // multiplier of the key-driven rates; finite and not negative

  // An isometric view of the scene's bounds, with a 10 % margin for a 16:9 picture, at speed 1.
  static camera frame_scene(const scene& shown);

  // Moves by the held keys (scaled by dt and the speed), the drags and the wheel of one frame. The pan is
  // in picture heights: a drag across the full height moves the target by one view height.
  void update(const input_state& input, const mouse_input& mouse, float dt);

  // Negative values give 0. A value that is not finite is ignored: it would turn the next movement into
  // NaN and leave the camera lost until the next scene.
  void set_speed(float value);

  // World to Vulkan clip space for a picture of this size: the target lands at the centre with depth 0.5,
  // world up points up the picture. A height of 0 counts as a square picture.
  matrix4 view_projection(std::uint32_t width, std::uint32_t height) const;

  vec3 view_direction() const;
};

}  // namespace zinta
