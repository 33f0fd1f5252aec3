/*
 * Checks the compiled shader modules for each pipeline kind against the host code. Every stage
 * must be SPIR-V 1.6 with a single entry point named main of the right execution model. Each
 * push-constant block must list the host struct's member names at the host struct's byte offsets.
 * every_stage builds one table of six stages from shader_program, and the first two tests walk it
 * through the SPIR-V inspection helpers. The last test pins what shader_program returns for a kind
 * value outside the enum.
 */
#include "tests/viewer/render/spirv_inspection.hpp"
#include "viewer/render/push_constants.hpp"
#include "viewer/render/shader_program.hpp"

#include <gtest/gtest.h>

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace zinta {
namespace {

using testing::spirv_member;

constexpr std::uint32_t spirv_1_6 = 0x00010600;
constexpr std::uint32_t vertex_model = 0;
constexpr std::uint32_t fragment_model = 4;

// Pairs the field's spelled name with its offsetof in the host struct, so the comparison covers
// both the names the shader gives its block members and their byte offsets.
#define HOST_MEMBER(block, field) \
  spirv_member { #field, offsetof(block, field) }

// Listed in member index order, because spirv_push_constant_members returns members sorted by
// index; reordering an entry here fails the equality even when every offset agrees.
const std::vector<spirv_member> scene_members = {
    HOST_MEMBER(scene_push, view_projection), HOST_MEMBER(scene_push, light_direction),
    HOST_MEMBER(scene_push, reserved),        HOST_MEMBER(scene_push, rotation),
    HOST_MEMBER(scene_push, shading_mode),
};
const std::vector<spirv_member> post_members = {
    HOST_MEMBER(post_push, inverse_view_projection),
    HOST_MEMBER(post_push, texel_size),
    HOST_MEMBER(post_push, ao_radius),
    HOST_MEMBER(post_push, ao_strength),
    HOST_MEMBER(post_push, shading_mode),
};
const std::vector<spirv_member> overlay_members = {HOST_MEMBER(overlay_push, inverse_size)};

struct stage_case {
  std::string name;
  std::span<const std::uint32_t> words;
  std::uint32_t execution_model;
  std::optional<std::vector<spirv_member>> push_members;  // none: the stage declares no push block
};

std::vector<stage_case> every_stage() {
  const shader_code scene = shader_program(pipeline_kind::scene);
  const shader_code post = shader_program(pipeline_kind::post);
  const shader_code overlay = shader_program(pipeline_kind::overlay);
  return {
      {"scene vertex", scene.vertex, vertex_model, scene_members},
      {"scene fragment", scene.fragment, fragment_model, scene_members},
      {"post vertex", post.vertex, vertex_model, std::nullopt},
      {"post fragment", post.fragment, fragment_model, post_members},
      {"overlay vertex", overlay.vertex, vertex_model, overlay_members},
      {"overlay fragment", overlay.fragment, fragment_model, std::nullopt},
  };
}

// The push-constant blocks are shared memory between host and shader: every member must sit at the
// host struct's offset, in both stages that declare the block.
TEST(shader_modules, push_blocks_match_the_host_structs) {
  for (const stage_case& stage : every_stage()) {
    SCOPED_TRACE(stage.name);
    // The optional keeps two failures apart: a stage expected to have no block must give nullopt,
    // and a stage expected to have one fails if its module declares none.
    EXPECT_EQ(testing::spirv_push_constant_members(stage.words), stage.push_members);
  }
}

TEST(shader_modules, are_spirv_1_6_with_one_main_entry_point_of_their_stage) {
  for (const stage_case& stage : every_stage()) {
    SCOPED_TRACE(stage.name);
    EXPECT_EQ(testing::spirv_version(stage.words), spirv_1_6);
    const auto points = testing::spirv_entry_points(stage.words);
    ASSERT_EQ(points.size(), 1u);
    EXPECT_EQ(points[0].execution_model, stage.execution_model);
    EXPECT_EQ(points[0].name, "main");
  }
}

// A kind outside the enum, here 7, must fall back to the scene modules. The checks compare data
// pointers, so the fallback must hand back the very same words. The last check keeps the test from
// passing if every kind returned the same pointers.
TEST(shader_modules, unknown_kinds_get_the_scene_pair) {
  const shader_code scene = shader_program(pipeline_kind::scene);
  const shader_code unknown = shader_program(static_cast<pipeline_kind>(7));
  EXPECT_EQ(unknown.vertex.data(), scene.vertex.data());
  EXPECT_EQ(unknown.fragment.data(), scene.fragment.data());
  EXPECT_NE(shader_program(pipeline_kind::post).vertex.data(), scene.vertex.data());
}

}  // namespace
}  // namespace zinta
