#pragma once

#include "viewer/camera/camera.hpp"
#include "viewer/render/vulkan.hpp"

#include <array>
#include <cstddef>
#include <cstdint>

namespace zinta {

// The push-constant blocks of the three pipelines, byte for byte as the shaders declare them (std430:
// a vec3 takes 12 bytes and the next float packs behind it). The shaders' own offsets are checked
// against these in the tests.

// Every push covers its whole block, for both stages.
inline constexpr vk::ShaderStageFlags push_stages =
    vk::ShaderStageFlagBits::eVertex | vk::ShaderStageFlagBits::eFragment;

// Pushed before every scene draw, with that draw's rotation.
struct scene_push {
  matrix4 view_projection{};               // world to clip space
  std::array<float, 3> light_direction{};  // the direction the light travels
  float reserved = 0.0f;
  std::array<float, 4> rotation{};  // the batch's unit quaternion (x, y, z, w)
  std::uint32_t shading_mode = 0;
};
static_assert(sizeof(scene_push) == 100);
static_assert(offsetof(scene_push, view_projection) == 0);
static_assert(offsetof(scene_push, light_direction) == 64);
static_assert(offsetof(scene_push, reserved) == 76);
static_assert(offsetof(scene_push, rotation) == 80);
static_assert(offsetof(scene_push, shading_mode) == 96);

struct post_push {
  matrix4 inverse_view_projection{};  // clip space (x, y in -1..1, depth 0..1) to world
  std::array<float, 2> texel_size{};  // 1 / scene width, 1 / scene height
  float ao_radius = 0.0f;             // pixels
  float ao_strength = 0.0f;
  std::uint32_t shading_mode = 0;  // toon outlines for 3, ambient occlusion otherwise
};
static_assert(sizeof(post_push) == 84);
static_assert(offsetof(post_push, inverse_view_projection) == 0);
static_assert(offsetof(post_push, texel_size) == 64);
static_assert(offsetof(post_push, ao_radius) == 72);
static_assert(offsetof(post_push, ao_strength) == 76);
static_assert(offsetof(post_push, shading_mode) == 80);

struct overlay_push {
  std::array<float, 2> inverse_size{};  // 1 / output width, 1 / output height
};
static_assert(sizeof(overlay_push) == 8);
static_assert(offsetof(overlay_push, inverse_size) == 0);

}  // namespace zinta
