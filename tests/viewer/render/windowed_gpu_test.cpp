/*
 * Brings up a window on a private virtual display, creates a windowed Vulkan context under the
 * validation layer, and checks that a swapchain made for that window presents frames before and
 * after a resize. SetUp builds the display, the window, the context and the command pool in that
 * order. TearDown waits for the device and then releases them in reverse, so nothing outlives the
 * object it was made from. present_one_frame records, submits and presents a single clear using
 * its own semaphores, fence and command buffer, and waits on both queues before returning.
 */
#include "tests/viewer/support/virtual_display.hpp"
#include "tests/viewer/support/vulkan_validation.hpp"
#include "viewer/render/frame_objects.hpp"
#include "viewer/render/gpu_context.hpp"
#include "viewer/render/image_barrier.hpp"
#include "viewer/render/one_shot_commands.hpp"
#include "viewer/render/swapchain.hpp"
#include "viewer/window/window.hpp"

#include <gtest/gtest.h>

#include <array>
#include <limits>
#include <memory>

namespace zinta {
namespace {

// Copies the two fields across, so a framebuffer size of {640, 480} becomes vk::Extent2D{640,
// 480}.
vk::Extent2D extent_of(framebuffer_extent size) { return {size.width, size.height}; }

// A window on a private X server with a windowed context, under the validation layer.
class windowed_gpu : public testing::validated_vulkan_test {
 protected:
  void SetUp() override {
    validated_vulkan_test::SetUp();
    display = std::make_unique<testing::virtual_display>();
    view = std::make_unique<window>(640, 480, "zinta");
    // Waits until the window reaches 640x480 so that the swapchain built from it gets the extent
    // the tests expect.
    view->wait_for_size({640, 480}, 2.0);
    ::testing::internal::CaptureStdout();
    context = gpu_context::create_windowed(*view);
    gpu_line = ::testing::internal::GetCapturedStdout();
    command_pool = vk::raii::CommandPool(
        context->device, {vk::CommandPoolCreateFlagBits::eResetCommandBuffer, context->graphics_family});
  }
  void TearDown() override {
    // The guard skips the wait if SetUp failed before a context existed. The wait keeps resources
    // from being released while submitted work still uses them.
    if (context) context->device.waitIdle();
    // The pool is cleared before the context is reset because the pool was created from
    // context->device.
    command_pool.clear();
    context.reset();
    view.reset();
    display.reset();
    validated_vulkan_test::TearDown();
  }

  // Acquires an image, clears it as a frame's blit would write it, and presents it.
  void present_one_frame(const swapchain& chain) {
    using stage = vk::PipelineStageFlagBits2;
    using access = vk::AccessFlagBits2;
    const std::vector<vk::raii::Semaphore> acquired = create_semaphores(context->device, 1);
    const std::vector<vk::raii::Semaphore> finished = create_semaphores(context->device, 1);
    const std::vector<vk::raii::Fence> fences = create_frame_fences(context->device);
    // The fence is reset so that the wait at the end returns only once this submission has
    // signalled it.
    context->device.resetFences(*fences[0]);
    // The maximum timeout makes the acquire block until an image is available.
    const auto [result, index] =
        chain.handle().acquireNextImage(std::numeric_limits<std::uint64_t>::max(), *acquired[0]);
    ASSERT_EQ(result, vk::Result::eSuccess);
    const vk::Image image = chain.images().at(index);

    vk::raii::CommandBuffers commands = allocate_frame_command_buffers(context->device, command_pool);
    const vk::raii::CommandBuffer& frame = commands[0];
    const vk::ImageAspectFlags colour = vk::ImageAspectFlagBits::eColor;
    frame.begin({vk::CommandBufferUsageFlagBits::eOneTimeSubmit});
    // An undefined old layout discards the image's previous contents. That is fine here because
    // the clear overwrites the whole colour range.
    record_image_barrier(frame, image, vk::ImageLayout::eUndefined, vk::ImageLayout::eTransferDstOptimal,
                         stage::eTransfer, {}, stage::eTransfer, access::eTransferWrite, colour);
    frame.clearColorImage(image, vk::ImageLayout::eTransferDstOptimal,
                          vk::ClearColorValue(std::array<float, 4>{0.2f, 0.4f, 0.6f, 1.0f}),
                          vk::ImageSubresourceRange(colour, 0, 1, 0, 1));
    // Makes the transfer write available before presentation and leaves the image in the layout
    // presentKHR requires.
    record_image_barrier(frame, image, vk::ImageLayout::eTransferDstOptimal, vk::ImageLayout::ePresentSrcKHR,
                         stage::eTransfer, access::eTransferWrite, stage::eAllCommands, {}, colour);
    frame.end();

    // Waiting at the transfer stage keeps the clear from touching the image before the acquire
    // semaphore signals.
    const vk::SemaphoreSubmitInfo wait(*acquired[0], 0, stage::eTransfer);
    const vk::SemaphoreSubmitInfo signal(*finished[0], 0, stage::eAllCommands);
    const vk::CommandBufferSubmitInfo command_info(*frame);
    context->graphics_queue.submit2(vk::SubmitInfo2({}, wait, command_info, signal), *fences[0]);
    const vk::SwapchainKHR handle = *chain.handle();
    EXPECT_EQ(context->present_queue.presentKHR(vk::PresentInfoKHR(*finished[0], handle, index)),
              vk::Result::eSuccess);
    // Waiting on the fence and idling the present queue keeps the local semaphores and command
    // buffer alive until the GPU and presentation are done with them.
    wait_for_fence(context->device, fences[0]);
    context->present_queue.waitIdle();
  }

  std::unique_ptr<testing::virtual_display> display;
  std::unique_ptr<window> view;
  std::unique_ptr<gpu_context> context;
  std::string gpu_line;
  vk::raii::CommandPool command_pool{nullptr};
};

TEST_F(windowed_gpu, prints_the_device_name_and_holds_the_surface) {
  const std::string name = context->physical_device.getProperties().deviceName.data();
  EXPECT_EQ(gpu_line, "gpu: " + name + "\n");
  EXPECT_FALSE(context->headless);
  EXPECT_TRUE(*context->surface);
}

TEST_F(windowed_gpu, swapchain_follows_the_window_through_a_resize) {
  swapchain chain(*context, extent_of(view->framebuffer_size()));
  EXPECT_EQ(chain.extent(), vk::Extent2D(640, 480));
  EXPECT_EQ(chain.format(), vk::Format::eB8G8R8A8Srgb);
  EXPECT_GE(chain.images().size(), 2u);
  present_one_frame(chain);

  // The first handle is kept so the test can check that recreate made a new swapchain rather than
  // reusing the old one.
  const vk::SwapchainKHR first = *chain.handle();
  view->set_size(800, 600);
  view->wait_for_size({800, 600}, 2.0);
  ASSERT_EQ(view->framebuffer_size(), (framebuffer_extent{800, 600}));
  // The device is idled so no image of the old swapchain is in use when recreate replaces it.
  context->device.waitIdle();
  chain.recreate(extent_of(view->framebuffer_size()));
  EXPECT_EQ(chain.extent(), vk::Extent2D(800, 600));
  EXPECT_NE(*chain.handle(), first);
  EXPECT_GE(chain.images().size(), 2u);
  present_one_frame(chain);
}

}  // namespace
}  // namespace zinta
