/*
 * Turns a scene's bounds, and each frame's keys, drags and wheel, into an orthographic orbit view,
 * and that view into a clip-space matrix. frame_scene builds the starting camera, update changes
 * target, yaw, pitch and view_height in place every frame, and view_projection reads them back for
 * drawing. The framed view's angles and its screen axes are precomputed constants that frame_scene
 * uses to measure the scene on screen. Every input is clamped or filtered so that height, pitch
 * and speed stay in range.
 */
#include "viewer/camera/camera.hpp"

#include <algorithm>
#include <cmath>

namespace zinta {
namespace {

// The key codes that move the camera.
constexpr key_code zoom_in_key = '=';
constexpr key_code zoom_out_key = '-';
constexpr key_code yaw_left_key = 'q';
constexpr key_code yaw_right_key = 'e';
constexpr key_code pitch_up_key = 'r';
constexpr key_code pitch_down_key = 'f';
constexpr key_code left_key = 'a';
constexpr key_code right_key = 'd';
constexpr key_code forward_key = 'w';
constexpr key_code back_key = 's';
constexpr key_code rise_key = keys::space;
constexpr key_code sink_key = keys::ctrl;
constexpr key_code fast_key = keys::shift;

// The framed view looks down the diagonal (1, 1, -1).
constexpr float framed_yaw = 0.7853982f;
// With yaw a quarter of a half turn, view_direction gives (cos p/√2, cos p/√2, sin p). This pitch
// makes sin p = -1/√3 and cos p = √(2/3), so the result is (1, 1, -1)/√3.
constexpr float framed_pitch = -0.6154797f;
// The picture's horizontal and vertical axes for the framed yaw and pitch, used to measure the scene's
// extent on screen; they must change together with the two angles above.
constexpr float across_axis_xy = 0.70710677f;
// Both axes are unit vectors at right angles to (1, 1, -1)/√3. For example, 0.40824828 +
// 0.40824828 - 0.81649655 ≈ 0, and the across axis is (0.7071, -0.7071, 0).
constexpr float up_axis_xy = 0.40824828f;
constexpr float up_axis_z = 0.81649655f;
constexpr float framing_aspect = 1.7777778f;  // 16:9

constexpr float key_turn_rate = 0.4f;     // radians per second at speed 1
constexpr float drag_turn_rate = 0.006f;  // radians per pixel
constexpr float wheel_zoom_step = 1.15f;
constexpr float key_zoom_rate = 1.5f;  // per second at speed 1
constexpr float fast_factor = 4.0f;

// A NaN height comes out as min_view_height, because both comparisons fail and the bound is
// returned.
float clamp_view_height(float height) {
  return std::min(camera::max_view_height, std::max(camera::min_view_height, height));
}

float dot(const vec3& a, const vec3& b) { return a[0] * b[0] + a[1] * b[1] + a[2] * b[2]; }

vec3 normalised(const vec3& v) {
  const float length = std::sqrt(dot(v, v));
  // The negated test also catches NaN; a zero or NaN vector is returned unchanged rather than
  // divided.
  if (!(length > 0.0f)) return v;
  return {v[0] / length, v[1] / length, v[2] / length};
}

}  // namespace

camera camera::frame_scene(const scene& shown) {
  const vec3& lo = shown.bounds_min;
  const vec3& hi = shown.bounds_max;
  camera framed;
  framed.yaw = framed_yaw;
  framed.pitch = framed_pitch;
  framed.speed = 1.0f;
  for (int axis = 0; axis < 3; ++axis) framed.target[axis] = (lo[axis] + hi[axis]) * 0.5f;

  const vec3 diagonal{hi[0] - lo[0], hi[1] - lo[1], hi[2] - lo[2]};
  const float radius = 0.5f * std::sqrt(dot(diagonal, diagonal));
  // The eye sits eye_distance behind the target, and depth spans twice that, so the bounding
  // sphere fits whenever eye_distance exceeds radius. For example, with radius 50 the distance is
  // 1100, and the sphere lies 1050 to 1150 from the eye within the range 0 to 2200.
  framed.eye_distance = radius < 1.0f ? 1002.0f : 2.0f * radius + 1000.0f;

  float across = 0.0f;
  float up = 0.0f;
  for (int corner = 0; corner < 8; ++corner) {
    // Bit 0 of `corner` picks x, bit 1 picks y and bit 2 picks z. Corner 5 is (hi x, lo y, hi z).
    const vec3 d{((corner & 1) ? hi[0] : lo[0]) - framed.target[0],
                 ((corner & 2) ? hi[1] : lo[1]) - framed.target[1],
                 ((corner & 4) ? hi[2] : lo[2]) - framed.target[2]};
    across = std::max(across, std::abs(across_axis_xy * d[0] - across_axis_xy * d[1]));
    up = std::max(up, std::abs(up_axis_xy * d[0] + up_axis_xy * d[1] + up_axis_z * d[2]));
  }
  // Dividing the width by the aspect makes a wide scene fit sideways. For example, across 320 and
  // up 100 give max(180, 100) × 2.2 = 396, the whole extent doubled plus the margin.
  framed.view_height = clamp_view_height(std::max(across / framing_aspect, up) * 2.0f * 1.1f);
  return framed;
}

void camera::update(const input_state& input, const mouse_input& mouse, float dt) {
  const auto held = [&](key_code key) { return input.held.contains(key); };

  float rate = dt * speed;
  if (held(fast_key)) rate = rate * fast_factor;

  // A wheel value of +1 multiplies the height by 1/1.15 ≈ 0.87, which zooms in. Holding both zoom
  // keys cancels out.
  float zoom = std::pow(wheel_zoom_step, -mouse.wheel);
  if (held(zoom_in_key)) zoom = zoom * std::pow(key_zoom_rate, -rate);
  if (held(zoom_out_key)) zoom = zoom * std::pow(key_zoom_rate, rate);
  view_height = clamp_view_height(view_height * zoom);

  yaw = yaw + drag_turn_rate * mouse.orbit.x;
  pitch = pitch + drag_turn_rate * mouse.orbit.y;
  if (held(yaw_left_key)) yaw = yaw - key_turn_rate * rate;
  if (held(yaw_right_key)) yaw = yaw + key_turn_rate * rate;
  if (held(pitch_up_key)) pitch = std::min(max_pitch, pitch + key_turn_rate * rate);
  if (held(pitch_down_key)) pitch = pitch - key_turn_rate * rate;
  // The pitch-up key clamps at once, but drags and the pitch-down key are bounded only here, so
  // the pitch never reaches a quarter turn, where the horizontal part of the view vanishes.
  pitch = std::min(max_pitch, std::max(-max_pitch, pitch));

  const float c = std::cos(yaw);
  const float s = std::sin(yaw);
  float move_x = 0.0f;
  float move_y = 0.0f;
  if (held(left_key)) {
    move_x = s;
    move_y = -c;
  }
  if (held(right_key)) {
    move_x = move_x + -s;
    move_y = move_y + c;
  }
  // Forward is the view direction's horizontal part at unit length, so pitch does not slow the
  // pan.
  if (held(forward_key)) {
    move_x = move_x + c;
    move_y = move_y + s;
  }
  if (held(back_key)) {
    move_x = move_x - c;
    move_y = move_y - s;
  }
  // A quarter of the visible height per second at speed 1.
  const float step = 0.25f * view_height * rate;
  target[0] = target[0] + move_x * step;
  target[1] = target[1] + move_y * step;
  if (held(rise_key)) target[2] = target[2] + step;
  if (held(sink_key)) target[2] = target[2] - step;

  const float pan_x = mouse.pan.x * view_height;
  const float pan_y = mouse.pan.y * view_height;
  target[0] = target[0] - pan_x * -s + pan_y * c;
  target[1] = target[1] - pan_x * c + pan_y * s;
}

void camera::set_speed(float value) {
  // The isfinite test catches both NaN and infinity before the clamp below.
  if (!std::isfinite(value)) return;
  speed = value < 0.0f ? 0.0f : value;
}

matrix4 camera::view_projection(std::uint32_t width, std::uint32_t height) const {
  const float aspect = height == 0 ? 1.0f : static_cast<float>(width) / static_cast<float>(height);

  vec3 f = view_direction();
  const vec3 eye{target[0] - eye_distance * f[0], target[1] - eye_distance * f[1],
                 target[2] - eye_distance * f[2]};
  f = normalised(f);
  // This vector is nonzero only because pitch stays short of a quarter turn. At the limit, f[0]
  // and f[1] would be 0, normalised would return the zero vector and the view would collapse.
  const vec3 s = normalised({f[1], -f[0], 0.0f});
  // u = s × f, which completes the right-handed frame with s and f.
  const vec3 u{s[1] * f[2] - s[2] * f[1], s[2] * f[0] - s[0] * f[2], s[0] * f[1] - s[1] * f[0]};

  // Right-handed look-at from the eye to the target with +Z up, column by column.
  const matrix4 view{s[0],         u[0],         -f[0],       0.0f,  //
                     s[1],         u[1],         -f[1],       0.0f,  //
                     s[2],         u[2],         -f[2],       0.0f,  //
                     -dot(s, eye), -dot(u, eye), dot(f, eye), 1.0f};

  // Orthographic: both screen axes negated (world up at the top of Vulkan's downward y), depth from 0 at
  // the eye to 1 at twice the eye distance.
  const float half_height = 0.5f * view_height;
  const float half_width = aspect * half_height;
  // A point d along f has view z = -d; scaling by -1/(2·eye_distance) gives d/(2·eye_distance).
  // For example, with distance 1100 the target maps to 0.5 and a point 1650 ahead maps to 0.75.
  const std::array<float, 4> scale{-1.0f / half_width, -1.0f / half_height, -1.0f / (2.0f * eye_distance),
                                   1.0f};

  matrix4 result{};
  for (int column = 0; column < 4; ++column) {
    // Scaling each row equals multiplying by the diagonal matrix `scale` on the left.
    for (int row = 0; row < 4; ++row) result[4 * column + row] = scale[row] * view[4 * column + row];
  }
  return result;
}

vec3 camera::view_direction() const {
  const float cos_pitch = std::cos(pitch);
  // The result has unit length for any angles, since cos² pitch (cos² yaw + sin² yaw) + sin² pitch
  // = 1.
  return {cos_pitch * std::cos(yaw), cos_pitch * std::sin(yaw), std::sin(pitch)};
}

}  // namespace zinta
