#pragma once

#include "tests/viewer/support/png_reading.hpp"
#include "tests/viewer/support/vulkan_validation.hpp"
#include "viewer/camera/camera.hpp"
#include "viewer/render/gpu_context.hpp"
#include "viewer/scene/scene.hpp"

#include <array>
#include <cstdint>
#include <filesystem>
#include <memory>

namespace zinta::testing {

// The sRGB curve the images are stored with, in both directions.
float srgb_to_linear(std::uint8_t value);
std::uint8_t linear_to_srgb(float value);

// The stored byte of each of the five levels the retro and dithered modes quantise to.
std::array<std::uint8_t, 5> quantised_levels();

// The cleared background as the output image stores it.
inline constexpr std::array<std::uint8_t, 4> background_pixel{63, 69, 85, 255};

bool is_background(const rgba_image& image, std::uint32_t x, std::uint32_t y);

// One box of the given half extents and colour at the origin, identity orientation, in one batch.
scene single_box_scene(std::uint16_t half_extent, std::array<std::uint8_t, 4> colour);

// The sample world of the test-save builder, through the same loading code as the program.
scene sample_world_scene();

// A camera framed on the whole sample world, the main build and the tower carried beside it, with the
// bounds its load reports: the pictures keep this view whatever the renderer's own framing does.
camera sample_world_close_up();

// Copies a rendered file into the folder named by ZINTA_KEEP_RENDERS, when set, under the running test's
// name, so that the pictures can be looked at.
void keep_for_inspection(const std::filesystem::path& path);

// A headless context under the validation layer; tests make their renderers from it.
class headless_render_test : public validated_vulkan_test {
 protected:
  void SetUp() override;
  void TearDown() override;

  std::unique_ptr<gpu_context> context;
};

}  // namespace zinta::testing
