/*
 * Checks the viewer camera: the starting pose frame_scene gives for a scene's bounds, how update
 * responds to held keys, mouse drags and the wheel over a time step, the limits kept on pitch,
 * view height and speed, and the matrix from view_projection, which the tests apply to points by
 * hand through to_clip. Each table test starts every case from a fresh camera, so cases never
 * build on one another.
 */
#include "viewer/camera/camera.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <set>
#include <string>
#include <vector>

namespace zinta {
namespace {

// The yaw and pitch frame_scene gives every scene, whatever its bounds;
// keys_move_along_the_heading reuses the yaw to check the direction of travel.
constexpr float framed_yaw = 0.7853982f;
constexpr float framed_pitch = -0.6154797f;

// Only the bounds are set; the rest of the scene keeps its defaults.
scene box_scene(vec3 lo, vec3 hi) {
  scene shown;
  shown.bounds_min = lo;
  shown.bounds_max = hi;
  return shown;
}

// Multiplies the point (x, y, z, 1) by a column-major matrix: entry (row, column) sits at m[4 *
// column + row], so m[12] to m[15] is the translation column. The result is the clip position
// before any divide by w.
std::array<float, 4> to_clip(const matrix4& m, const vec3& p) {
  std::array<float, 4> clip{};
  for (int row = 0; row < 4; ++row) {
    clip[row] = m[row] * p[0] + m[4 + row] * p[1] + m[8 + row] * p[2] + m[12 + row];
  }
  return clip;
}

struct framing_case {
  std::string name;
  vec3 lo;
  vec3 hi;
  vec3 target;
  float eye_distance;
  float view_height;
};

TEST(camera, frames_a_scene_isometrically) {
  const std::vector<framing_case> cases = {
      {"empty", {0, 0, 0}, {0, 0, 0}, {0, 0, 0}, 1002.0f, 20.0f},
      {"cube of side 100", {-50, -50, -50}, {50, 50, 50}, {0, 0, 0}, 1173.2051f, 179.62925f},
      {"thin plate off centre", {100, 200, 0}, {300, 600, 0}, {200, 400, 0}, 1447.2136f, 269.44386f},
      {"beyond the largest height", {-1e6f, -1e6f, 0}, {1e6f, 1e6f, 0}, {0, 0, 0}, 2829427.2f, 400000.0f},
  };
  // The angles and the speed are the same in every case; only the target and the two distances
  // follow the bounds. The target is the box's centre, so the plate from (100, 200, 0) to (300,
  // 600, 0) gives (200, 400, 0), and even the empty box gets a view height of 20 rather than 0.
  for (const framing_case& c : cases) {
    SCOPED_TRACE(c.name);
    const camera framed = camera::frame_scene(box_scene(c.lo, c.hi));
    EXPECT_FLOAT_EQ(framed.yaw, framed_yaw);
    EXPECT_FLOAT_EQ(framed.pitch, framed_pitch);
    EXPECT_EQ(framed.speed, 1.0f);
    for (int axis = 0; axis < 3; ++axis) EXPECT_EQ(framed.target[axis], c.target[axis]);
    EXPECT_FLOAT_EQ(framed.eye_distance, c.eye_distance);
    EXPECT_FLOAT_EQ(framed.view_height, c.view_height);
  }
}

// A camera at the origin looking along +X, 400 units tall, at speed 1.
camera level_camera() {
  camera level;
  level.view_height = 400.0f;
  return level;
}

struct movement_case {
  std::string name;
  std::set<key_code> held;
  mouse_input mouse;
  float dt;
  float speed;
  vec3 target;
  float yaw;
  float pitch;
  float view_height;
};

TEST(camera, moves_by_keys_drags_and_wheel) {
  // A dt of 0.1 s for moves and 1 s for turns and zooms lets the numbers read as rates. 'w' at
  // height 400 moves a quarter height, 100 units, a second, so 10 in 0.1 s; shift makes it 40 and
  // speed 2.5 makes 25. Turning and tilting run at 0.4 radians a second. Each wheel step divides
  // the height by 1.15, so -2 steps multiply it by 1.15 squared, 1.3225. The mouse braces hold the
  // left drag, the right drag and the wheel, in that order.
  const std::vector<movement_case> cases = {
      {"nothing", {}, {}, 0.1f, 1, {0, 0, 0}, 0, 0, 400},
      {"w: forward a quarter height per second", {'w'}, {}, 0.1f, 1, {10, 0, 0}, 0, 0, 400},
      {"s: back", {'s'}, {}, 0.1f, 1, {-10, 0, 0}, 0, 0, 400},
      {"a: left", {'a'}, {}, 0.1f, 1, {0, -10, 0}, 0, 0, 400},
      {"d: right", {'d'}, {}, 0.1f, 1, {0, 10, 0}, 0, 0, 400},
      {"a and d cancel", {'a', 'd'}, {}, 0.1f, 1, {0, 0, 0}, 0, 0, 400},
      {"w and d together", {'w', 'd'}, {}, 0.1f, 1, {10, 10, 0}, 0, 0, 400},
      {"space rises", {keys::space}, {}, 0.1f, 1, {0, 0, 10}, 0, 0, 400},
      {"ctrl sinks", {keys::ctrl}, {}, 0.1f, 1, {0, 0, -10}, 0, 0, 400},
      {"shift is four times faster", {'w', keys::shift}, {}, 0.1f, 1, {40, 0, 0}, 0, 0, 400},
      {"speed scales keys", {'w'}, {}, 0.1f, 2.5f, {25, 0, 0}, 0, 0, 400},
      {"speed 0 stops keys", {'w', 'q', '=', keys::shift}, {}, 0.1f, 0, {0, 0, 0}, 0, 0, 400},
      {"q turns left", {'q'}, {}, 1.0f, 1, {0, 0, 0}, -0.4f, 0, 400},
      {"e turns right", {'e'}, {}, 1.0f, 1, {0, 0, 0}, 0.4f, 0, 400},
      {"r tilts up", {'r'}, {}, 1.0f, 1, {0, 0, 0}, 0, 0.4f, 400},
      {"f tilts down", {'f'}, {}, 1.0f, 1, {0, 0, 0}, 0, -0.4f, 400},
      {"= zooms in by 1.5 a second", {'='}, {}, 1.0f, 1, {0, 0, 0}, 0, 0, 400 / 1.5f},
      {"- zooms out by 1.5 a second", {'-'}, {}, 1.0f, 1, {0, 0, 0}, 0, 0, 600},
      {"wheel away zooms in", {}, {{}, {}, 1}, 0.1f, 1, {0, 0, 0}, 0, 0, 400 / 1.15f},
      {"wheel ignores speed and shift", {keys::shift}, {{}, {}, -2}, 0.1f, 0, {0, 0, 0}, 0, 0, 400 * 1.3225f},
      {"right drag orbits", {}, {{}, {10, -5}, 0}, 0.1f, 0, {0, 0, 0}, 0.06f, -0.03f, 400},
      {"left drag across pans a view height",
       {keys::shift},
       {{1, 0}, {}, 0},
       0.1f,
       0,
       {0, -400, 0},
       0,
       0,
       400},
      {"left drag down pans forward", {}, {{0, 0.25f}, {}, 0}, 0.1f, 1, {100, 0, 0}, 0, 0, 400},
      {"pan uses the zoomed height", {}, {{0, 0.5f}, {}, 1}, 0.1f, 1, {200 / 1.15f, 0, 0}, 0, 0, 400 / 1.15f},
  };
  // A right drag turns 0.006 radians per unit, (10, -5) giving yaw 0.06 and pitch -0.03, and
  // ignores speed as the wheel does. A left drag pans in view heights: 1 across moves 400 to the
  // left, 0.25 down moves 100 forward. In the last case the wheel acts before the pan, so 0.5 of a
  // 400 / 1.15 height gives 200 / 1.15.
  for (const movement_case& c : cases) {
    SCOPED_TRACE(c.name);
    camera moved = level_camera();
    moved.speed = c.speed;
    input_state input;
    input.held = c.held;
    moved.update(input, c.mouse, c.dt);
    // Positions get an absolute tolerance because FLOAT_EQ's four-ulp test would fail a target
    // expected at 0 that lands a rounding error away.
    for (int axis = 0; axis < 3; ++axis) EXPECT_NEAR(moved.target[axis], c.target[axis], 1e-3f);
    EXPECT_FLOAT_EQ(moved.yaw, c.yaw);
    EXPECT_FLOAT_EQ(moved.pitch, c.pitch);
    EXPECT_FLOAT_EQ(moved.view_height, c.view_height);
  }
}

TEST(camera, keys_move_along_the_heading) {
  camera moved = camera::frame_scene(box_scene({0, 0, 0}, {0, 0, 0}));
  moved.view_height = 400.0f;
  input_state input;
  input.held = {'w'};
  // The camera looks down at framed_pitch, yet 'w' moves only along the ground at the heading and
  // leaves z at exactly 0.
  moved.update(input, {}, 0.1f);
  EXPECT_FLOAT_EQ(moved.target[0], 10.0f * std::cos(framed_yaw));
  EXPECT_FLOAT_EQ(moved.target[1], 10.0f * std::sin(framed_yaw));
  EXPECT_EQ(moved.target[2], 0.0f);
}

TEST(camera, pitch_and_view_height_stay_within_their_limits) {
  struct limit_case {
    key_code key;
    mouse_input mouse;
    float pitch;
    float view_height;
  };
  const std::vector<limit_case> cases = {
      {'r', {}, camera::max_pitch, 400},
      {'f', {}, -camera::max_pitch, 400},
      {keys::none, {{}, {0, 1e6f}, 0}, camera::max_pitch, 400},
      {keys::none, {{}, {0, -1e6f}, 0}, -camera::max_pitch, 400},
      {keys::none, {{}, {}, 1e4f}, 0, camera::min_view_height},
      {keys::none, {{}, {}, -1e4f}, 0, camera::max_view_height},
      {'=', {}, 0, camera::min_view_height},
      {'-', {}, 0, camera::max_view_height},
  };
  for (const limit_case& c : cases) {
    SCOPED_TRACE(key_name(c.key));
    camera moved = level_camera();
    input_state input;
    input.key_down(c.key);
    // A hundred one-second frames push far past each limit, and EXPECT_EQ then requires the clamp
    // to land exactly on the named constant. The mouse-only cases hold keys::none, so only the
    // drag or the wheel acts.
    for (int frame = 0; frame < 100; ++frame) moved.update(input, c.mouse, 1.0f);
    EXPECT_EQ(moved.pitch, c.pitch);
    EXPECT_EQ(moved.view_height, c.view_height);
  }
}

TEST(camera, speed_is_never_negative_nor_infinite) {
  camera moved = level_camera();
  // set_speed clamps a negative value to 0 and ignores infinities and NaN, keeping the 3 set
  // before; the update that follows must still give a finite yaw and position.
  moved.set_speed(-2.0f);
  EXPECT_EQ(moved.speed, 0.0f);
  moved.set_speed(3.0f);
  EXPECT_EQ(moved.speed, 3.0f);
  for (float bad : {std::numeric_limits<float>::infinity(), -std::numeric_limits<float>::infinity(),
                    std::numeric_limits<float>::quiet_NaN()}) {
    moved.set_speed(bad);
    EXPECT_EQ(moved.speed, 3.0f);
  }
  input_state input;
  input.held = {'w', 'e'};
  moved.update(input, {}, 0.1f);
  EXPECT_TRUE(std::isfinite(moved.yaw));
  EXPECT_TRUE(std::isfinite(moved.target[0]));
  EXPECT_TRUE(std::isfinite(moved.target[1]));
}

TEST(camera, view_projection_centres_the_target_with_world_up_at_the_top) {
  const camera framed = camera::frame_scene(box_scene({-50, -50, -50}, {50, 50, 50}));
  const matrix4 m = framed.view_projection(1600, 900);

  // This cube's target is the origin, which maps to the centre of clip space at depth 0.5; w stays
  // exactly 1, so the projection has no perspective divide.
  const auto centre = to_clip(m, framed.target);
  EXPECT_NEAR(centre[0], 0.0f, 1e-6f);
  EXPECT_NEAR(centre[1], 0.0f, 1e-6f);
  EXPECT_FLOAT_EQ(centre[2], 0.5f);
  EXPECT_EQ(centre[3], 1.0f);

  // Half the view height above the target is the top edge, in Vulkan's downward clip y.
  const float half = 0.5f * framed.view_height;
  const vec3 top_point{framed.target[0], framed.target[1], framed.target[2] + half};
  const auto top = to_clip(m, top_point);
  EXPECT_NEAR(top[0], 0.0f, 1e-6f);
  EXPECT_LT(top[1], 0.0f);
  // A rise of half the view height, seen from a camera pitched by framed_pitch, shows on screen
  // shortened by cos(pitch), so y reaches -cos(pitch) rather than -1.
  EXPECT_FLOAT_EQ(top[1], -std::cos(framed_pitch));

  // Seen from the default view, +X runs to the upper left and +Y to the upper right.
  const auto along_x = to_clip(m, {10, 0, 0});
  EXPECT_LT(along_x[0], 0.0f);
  EXPECT_LT(along_x[1], 0.0f);
  const auto along_y = to_clip(m, {0, 10, 0});
  EXPECT_GT(along_y[0], 0.0f);
  EXPECT_LT(along_y[1], 0.0f);

  // Depth runs from 0 at the eye to 1 at twice the eye distance.
  const vec3 f = framed.view_direction();
  const float d = framed.eye_distance;
  // With the target at the origin, these points lie one eye distance behind and in front of it
  // along the view direction.
  const auto eye = to_clip(m, {-d * f[0], -d * f[1], -d * f[2]});
  const auto far = to_clip(m, {d * f[0], d * f[1], d * f[2]});
  EXPECT_NEAR(eye[2], 0.0f, 1e-6f);
  EXPECT_NEAR(far[2], 1.0f, 1e-6f);
}

TEST(camera, view_projection_widens_with_the_aspect_and_treats_height_0_as_square) {
  const camera framed = camera::frame_scene(box_scene({-50, -50, -50}, {50, 50, 50}));
  // A height of 0 is taken as a square output, the same matrix as 7 by 7. Doubling the width
  // halves clip x and leaves y alone, so a wider window shows more to the sides instead of less
  // vertically.
  EXPECT_EQ(framed.view_projection(640, 0), framed.view_projection(7, 7));
  const auto square = to_clip(framed.view_projection(100, 100), {0, 10, 0});
  const auto wide = to_clip(framed.view_projection(200, 100), {0, 10, 0});
  EXPECT_FLOAT_EQ(wide[0], square[0] * 0.5f);
  EXPECT_FLOAT_EQ(wide[1], square[1]);
}

TEST(camera, view_direction_is_a_unit_vector_from_yaw_and_pitch) {
  camera turned;
  turned.yaw = 0.5f;
  turned.pitch = -0.25f;
  const vec3 f = turned.view_direction();
  EXPECT_FLOAT_EQ(f[0], std::cos(-0.25f) * std::cos(0.5f));
  EXPECT_FLOAT_EQ(f[1], std::cos(-0.25f) * std::sin(0.5f));
  EXPECT_FLOAT_EQ(f[2], std::sin(-0.25f));
  EXPECT_FLOAT_EQ(f[0] * f[0] + f[1] * f[1] + f[2] * f[2], 1.0f);
}

}  // namespace
}  // namespace zinta
