/*
 * Runs two checks on a headless Vulkan device with the validation layer watching. The first shows
 * that the validation log reports a synchronisation hazard when two writes to one buffer have no
 * barrier between them. The second shows that read_back_frame writes the render targets' output
 * image to a PNG at the output size. The fixture creates the context with stdout captured and
 * thrown away. On teardown it releases the command pool, then the context, then the base class's
 * state.
 */
#include "tests/support/scratch_folder.hpp"
#include "tests/viewer/support/png_reading.hpp"
#include "tests/viewer/support/vulkan_validation.hpp"
#include "viewer/render/gpu_buffer.hpp"
#include "viewer/render/gpu_context.hpp"
#include "viewer/render/image_barrier.hpp"
#include "viewer/render/one_shot_commands.hpp"
#include "viewer/render/render_targets.hpp"
#include "viewer/render/screenshot.hpp"

#include <gtest/gtest.h>

#include <memory>

namespace zinta {
namespace {

using kovel::support::scratch_folder;
using testing::validation_log;

// The harness must catch a missing barrier, or the GPU tests prove nothing about synchronisation.
TEST(validation_log, records_a_write_after_write_without_a_barrier) {
  // The inner block ends before the log is read, so what is reported while the context and buffer
  // are made, used and destroyed is already in it.
  validation_log log;
  {
    const std::unique_ptr<gpu_context> context = gpu_context::create_headless();
    const vk::raii::CommandPool pool(context->device, {{}, context->graphics_family});
    const gpu_buffer target(*context, 64, vk::BufferUsageFlagBits::eTransferDst,
                            vk::MemoryPropertyFlagBits::eDeviceLocal);
    run_one_shot_commands(*context, pool, [&](const vk::raii::CommandBuffer& commands) {
      // Two transfer writes to the same 64 bytes with no barrier between them; the second must
      // show up as a write-after-write hazard.
      commands.fillBuffer(*target.buffer, 0, 64, 1);
      commands.fillBuffer(*target.buffer, 0, 64, 2);
    });
  }
  // Matched as a substring, so other messages may surround it; the whole log is printed on
  // failure.
  EXPECT_NE(log.messages().find("SYNC-HAZARD-WRITE-AFTER-WRITE"), std::string::npos) << log.messages();
}

class frame_readback : public testing::validated_vulkan_test {
 protected:
  void SetUp() override {
    validated_vulkan_test::SetUp();
    ::testing::internal::CaptureStdout();
    // The context prints a line while it is created; capturing stdout keeps that line out of the
    // test output.
    context = gpu_context::create_headless();
    ::testing::internal::GetCapturedStdout();
    command_pool = vk::raii::CommandPool(context->device, {{}, context->graphics_family});
  }
  void TearDown() override {
    // The pool belongs to the context's device, so it must go before the context is reset.
    command_pool.clear();
    context.reset();
    validated_vulkan_test::TearDown();
  }

  std::unique_ptr<gpu_context> context;
  // Starts empty because a pool can only be built once the context exists; SetUp assigns it.
  vk::raii::CommandPool command_pool{nullptr};
};

// The output image as a frame leaves it: cleared to one colour and in TRANSFER_SRC_OPTIMAL.
TEST_F(frame_readback, output_image_reaches_the_file_at_the_output_size) {
  // With 4 the scene targets shrink per side (1280 x 720 gives 320 x 180 in the other GPU test),
  // yet the file must still be 12 x 5.
  const render_targets targets(*context, {12, 5}, 4, false);
  run_one_shot_commands(*context, command_pool, [&](const vk::raii::CommandBuffer& commands) {
    const vk::Image output = *targets.output().image;
    const auto stage = vk::PipelineStageFlagBits2::eTransfer;
    // From UNDEFINED, so the old contents are dropped; the clear overwrites every pixel and
    // nothing earlier needs waiting on.
    record_image_barrier(commands, output, vk::ImageLayout::eUndefined, vk::ImageLayout::eTransferDstOptimal,
                         stage, {}, stage, vk::AccessFlagBits2::eTransferWrite,
                         vk::ImageAspectFlagBits::eColor);
    commands.clearColorImage(output, vk::ImageLayout::eTransferDstOptimal,
                             vk::ClearColorValue(0.5f, 0.0f, 1.0f, 0.25f),
                             vk::ImageSubresourceRange(vk::ImageAspectFlagBits::eColor, 0, 1, 0, 1));
    // Makes the clear's write visible to the transfer read that follows.
    record_image_barrier(commands, output, vk::ImageLayout::eTransferDstOptimal,
                         vk::ImageLayout::eTransferSrcOptimal, stage, vk::AccessFlagBits2::eTransferWrite,
                         stage, vk::AccessFlagBits2::eTransferRead, vk::ImageAspectFlagBits::eColor);
  });
  scratch_folder folder;
  const std::string path = folder.file("frame.png");
  read_back_frame(*context, targets, command_pool, path);

  const auto image = testing::read_png(path);
  ASSERT_TRUE(image);
  EXPECT_EQ(image->width, 12u);
  EXPECT_EQ(image->height, 5u);
  // Linear 0.5 is sRGB 188; alpha is stored as it is.
  for (std::uint32_t y = 0; y < 5; ++y)
    for (std::uint32_t x = 0; x < 12; ++x) {
      const std::uint8_t* pixel = image->at(x, y);
      EXPECT_NEAR(pixel[0], 188, 1);
      EXPECT_EQ(pixel[1], 0);
      EXPECT_EQ(pixel[2], 255);
      // Alpha 0.25 is 63.75 in eight bits; the tolerance accepts either 63 or 64.
      EXPECT_NEAR(pixel[3], 64, 1);
    }
}

}  // namespace
}  // namespace zinta
