#include "viewer/render/pipeline.hpp"
#include "tests/viewer/support/vulkan_validation.hpp"
#include "viewer/render/gpu_context.hpp"
#include "viewer/render/pipeline_descs.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <type_traits>

namespace zinta {
namespace {

// The renderer keeps its pipelines by value and moves them into place.
static_assert(!std::is_copy_constructible_v<pipeline> && std::is_nothrow_move_constructible_v<pipeline>);

// A headless device (lavapipe on the CI machine) with the validation layer watching every call.
class pipelines : public testing::validated_vulkan_test {
 protected:
  void SetUp() override {
    validated_vulkan_test::SetUp();
    ::testing::internal::CaptureStdout();  // the "gpu:" line
    context = gpu_context::create_headless();
    ::testing::internal::GetCapturedStdout();
  }
  void TearDown() override {
    context.reset();
    validated_vulkan_test::TearDown();
  }

  std::unique_ptr<gpu_context> context;
};

TEST_F(pipelines, every_embedded_module_loads) {
  for (const pipeline_kind kind : {pipeline_kind::scene, pipeline_kind::post, pipeline_kind::overlay}) {
    SCOPED_TRACE(static_cast<int>(kind));
    const shader_code code = shader_program(kind);
    for (const auto words : {code.vertex, code.fragment}) {
      const vk::raii::ShaderModule module = context->device.createShaderModule(
          vk::ShaderModuleCreateInfo({}, words.size_bytes(), words.data()));
      EXPECT_TRUE(*module);
    }
  }
}

// The renderer builds the set layout and the three pipelines at construction, and again for every new
// renderer on the same device.
TEST_F(pipelines, build_for_the_render_target_formats_and_again) {
  for (int round = 0; round < 2; ++round) {
    SCOPED_TRACE(round);
    const pipeline scene = create_pipeline(context->device, scene_pipeline_desc());
    const pipeline overlay = create_pipeline(context->device, overlay_pipeline_desc());
    const vk::raii::DescriptorSetLayout post_set_layout = create_post_set_layout(context->device);
    const pipeline post = create_pipeline(context->device, post_pipeline_desc(*post_set_layout));
    for (const pipeline* built : {&scene, &overlay, &post}) {
      EXPECT_TRUE(*built->layout);
      EXPECT_TRUE(*built->handle);
    }
  }
}

TEST_F(pipelines, depth_test_is_ignored_without_a_depth_format) {
  pipeline_desc desc = overlay_pipeline_desc();
  desc.depth_test = true;
  const pipeline overlay = create_pipeline(context->device, desc);
  EXPECT_TRUE(*overlay.handle);
}

}  // namespace
}  // namespace zinta
