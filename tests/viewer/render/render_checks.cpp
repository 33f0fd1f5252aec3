/*
 * Shared helpers for the headless render tests. They convert sRGB bytes to and from linear light
 * so pictures can be checked numerically, give the stored bytes of the five quantised levels, and
 * test pixels against the cleared background. They also build fixed scenes and a camera. The
 * sample world is written as a save file to a scratch folder and loaded through build_scene.
 * headless_render_test makes its GPU context after the base fixture's SetUp and releases it before
 * the base TearDown.
 */
#include "tests/viewer/render/render_checks.hpp"

#include "tests/support/scratch_folder.hpp"
#include "tools/save_builder/sample_world.hpp"
#include "tools/save_builder/save_placement.hpp"
#include "viewer/scene/scene_builder.hpp"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>

namespace zinta::testing {

float srgb_to_linear(std::uint8_t value) {
  const float v = static_cast<float>(value) / 255.0f;
  // Piecewise decode of the byte scaled to 0..1: a linear segment up to 0.04045, the 2.4 power
  // curve above it; 255 gives 1.0.
  return v <= 0.04045f ? v / 12.92f : std::pow((v + 0.055f) / 1.055f, 2.4f);
}

std::uint8_t linear_to_srgb(float value) {
  const float v = std::clamp(value, 0.0f, 1.0f);
  // Inputs are clamped first, so 1.5 encodes as 255 and -0.2 as 0; the byte is rounded to nearest,
  // not truncated.
  const float encoded = v <= 0.0031308f ? v * 12.92f : 1.055f * std::pow(v, 1.0f / 2.4f) - 0.055f;
  return static_cast<std::uint8_t>(std::lround(encoded * 255.0f));
}

std::array<std::uint8_t, 5> quantised_levels() {
  std::array<std::uint8_t, 5> levels{};
  for (int i = 0; i < 5; ++i)
    levels[static_cast<std::size_t>(i)] = linear_to_srgb(std::pow(0.25f * static_cast<float>(i), 2.2f));
  return levels;
}

bool is_background(const rgba_image& image, std::uint32_t x, std::uint32_t y) {
  // All four channels must match, alpha included.
  return std::equal(background_pixel.begin(), background_pixel.end(), image.at(x, y));
}

scene single_box_scene(std::uint16_t half_extent, std::array<std::uint8_t, 4> colour) {
  scene s;
  s.instances.push_back({{0, 0, 0}, {half_extent, half_extent, half_extent}, 16, 0, colour});
  const float h = half_extent;
  // The batch covers instance 0 alone, with a box equal to the scene bounds; rotation index 0
  // refers to the identity pushed next.
  s.batches.push_back({{-h, -h, -h}, {h, h, h}, 0, 1, 0, shape_kind::box});
  s.rotations.push_back({});
  s.bounds_min = {-h, -h, -h};
  s.bounds_max = {h, h, h};
  return s;
}

scene sample_world_scene() {
  kovel::support::scratch_folder folder;
  const std::string path = folder.file("sample.brdb");
  // The save goes to disk so the scene is loaded from a path.
  kovel::support::write_save_brdb(kovel::support::sample_world().files(), path);
  return build_scene(path);
}

camera sample_world_close_up() {
  scene sample;
  // Only the bounds are filled; frame_scene frames from them, so this view does not depend on the
  // loaded scene.
  sample.bounds_min = {-235, -60, -4};
  sample.bounds_max = {505, 330, 86};
  return camera::frame_scene(sample);
}

void keep_for_inspection(const std::filesystem::path& path) {
  const char* folder = std::getenv("ZINTA_KEEP_RENDERS");
  if (!folder) return;
  const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
  // Shared by every call in the process, so several shots from one test get distinct names.
  static int count = 0;
  const std::string name =
      std::string(test->test_suite_name()) + "." + test->name() + "." + std::to_string(++count) + ".png";
  std::filesystem::copy_file(path, std::filesystem::path(folder) / name,
                             std::filesystem::copy_options::overwrite_existing);
}

void headless_render_test::SetUp() {
  validated_vulkan_test::SetUp();
  ::testing::internal::CaptureStdout();
  context = gpu_context::create_headless();
  ::testing::internal::GetCapturedStdout();
}

void headless_render_test::TearDown() {
  // The context goes first, so its objects are destroyed before the base teardown runs.
  context.reset();
  validated_vulkan_test::TearDown();
}

}  // namespace zinta::testing
