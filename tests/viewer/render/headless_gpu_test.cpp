/*
 * Tests the GPU helpers on a headless Vulkan context under the validation layer. The areas covered
 * are uploads and their readback, refusal of an empty upload, mapped buffers kept across moves,
 * per-frame fences and semaphores, and render target sizes and rebuild rules. The headless_gpu
 * fixture creates the context in SetUp with stdout captured, so the device line it prints can be
 * checked. It also gives tests read_back, which records a copy into a fresh readback buffer in
 * one-shot commands and copies the mapped bytes out. headless_targets adds raw image handles, so a
 * test can tell whether a resize built new images.
 */
#include "tests/viewer/support/vulkan_validation.hpp"
#include "viewer/render/frame_objects.hpp"
#include "viewer/render/gpu_buffer.hpp"
#include "viewer/render/gpu_context.hpp"
#include "viewer/render/image_barrier.hpp"
#include "viewer/render/one_shot_commands.hpp"
#include "viewer/render/render_targets.hpp"

#include <gtest/gtest.h>

#include <fmt/format.h>

#include <array>
#include <cstring>
#include <functional>
#include <memory>
#include <stdexcept>
#include <vector>

namespace zinta {
namespace {

using testing::validated_vulkan_test;
using testing::validation_log;

// Coherent mapping means host writes reach the device without an explicit flush, which lets the
// move test read back what it wrote.
constexpr vk::MemoryPropertyFlags host_memory =
    vk::MemoryPropertyFlagBits::eHostVisible | vk::MemoryPropertyFlagBits::eHostCoherent;

// A headless context on whatever device the loader offers (lavapipe on the CI machine), with the
// validation layer watching.
class headless_gpu : public validated_vulkan_test {
 protected:
  void SetUp() override {
    validated_vulkan_test::SetUp();
    ::testing::internal::CaptureStdout();
    context = gpu_context::create_headless();
    // Kept for the device-name test, which expects exactly "gpu: <name> (headless)\n".
    gpu_line = ::testing::internal::GetCapturedStdout();
    // The flag lets command buffers from this pool be reset one at a time.
    command_pool = vk::raii::CommandPool(
        context->device, {vk::CommandPoolCreateFlagBits::eResetCommandBuffer, context->graphics_family});
  }
  void TearDown() override {
    command_pool.clear();
    context.reset();
    validated_vulkan_test::TearDown();
  }

  // Copies `size` bytes from the start of `source` back to the host.
  std::vector<std::uint8_t> read_back(
      vk::DeviceSize size, const std::function<void(const vk::raii::CommandBuffer&, vk::Buffer)>& copy) {
    const readback_buffer target = create_readback_buffer(*context, size);
    run_one_shot_commands(*context, command_pool,
                          [&](const vk::raii::CommandBuffer& commands) { copy(commands, *target.buffer); });
    std::vector<std::uint8_t> bytes(size);
    // The mapping is read as soon as run_one_shot_commands returns, so the bytes are right only if
    // the copy has finished by then.
    std::memcpy(bytes.data(), target.memory.mapMemory(0, size), size);
    target.memory.unmapMemory();
    return bytes;
  }

  std::vector<std::uint8_t> read_back(const gpu_buffer& source) {
    return read_back(source.size, [&](const vk::raii::CommandBuffer& commands, vk::Buffer target) {
      // Whole buffer, offset 0 to offset 0.
      commands.copyBuffer(*source.buffer, target, vk::BufferCopy(0, 0, source.size));
    });
  }

  std::unique_ptr<gpu_context> context;
  std::string gpu_line;
  vk::raii::CommandPool command_pool{nullptr};
};

// The harness itself: a misuse must reach the log, for every instance a process makes.
TEST(validation_log, records_a_misuse_of_each_instance) {
  // A fresh log and instance each round; the second round shows the harness still hears an
  // instance made after the first was destroyed.
  for (int round = 0; round < 2; ++round) {
    validation_log log;
    {
      const std::unique_ptr<gpu_context> context = gpu_context::create_headless();
      // Zero usage flags is invalid buffer usage, which the layer must report.
      const vk::raii::Buffer no_usage(context->device, vk::BufferCreateInfo({}, 16, {}));
    }
    EXPECT_NE(log.messages(), "") << "round " << round;
  }
}

TEST_F(headless_gpu, prints_the_device_name_and_shares_one_queue) {
  const std::string name = context->physical_device.getProperties().deviceName.data();
  EXPECT_EQ(gpu_line, "gpu: " + name + " (headless)\n");
  EXPECT_TRUE(context->headless);
  // A headless context has no surface and presents on its graphics queue.
  EXPECT_FALSE(*context->surface);
  EXPECT_EQ(context->present_family, context->graphics_family);
  EXPECT_EQ(*context->present_queue, *context->graphics_queue);
}

TEST_F(headless_gpu, uploads_read_back_byte_identical) {
  // Sizes of 1 and 3 bytes and one over 100 000; the pattern i * 7 + size makes neighbouring bytes
  // differ and each size's contents differ.
  for (const std::size_t size : {std::size_t{1}, std::size_t{3}, std::size_t{100'003}}) {
    std::vector<std::uint8_t> bytes(size);
    for (std::size_t i = 0; i < size; ++i) bytes[i] = static_cast<std::uint8_t>(i * 7 + size);
    const gpu_buffer uploaded =
        upload_buffer(*context, command_pool, bytes, vk::BufferUsageFlagBits::eTransferSrc);
    EXPECT_EQ(uploaded.size, size);
    // An upload leaves no host mapping behind.
    EXPECT_EQ(uploaded.mapped, nullptr);
    EXPECT_EQ(read_back(uploaded), bytes) << size << " bytes";
  }
}

TEST_F(headless_gpu, refuses_an_empty_upload) {
  try {
    upload_buffer(*context, command_pool, {}, vk::BufferUsageFlagBits::eVertexBuffer);
    FAIL() << "no exception";
  } catch (const std::runtime_error& error) {
    // The exact message is checked, not just the exception type.
    EXPECT_STREQ(error.what(), "buffer: zero size");
  }
}

TEST_F(headless_gpu, host_visible_buffers_stay_mapped_through_moves) {
  std::vector<gpu_buffer> overlays = create_overlay_buffers(*context);
  ASSERT_EQ(overlays.size(), 2u);
  for (const gpu_buffer& overlay : overlays) {
    EXPECT_EQ(overlay.size, 98'304u);
    EXPECT_NE(overlay.mapped, nullptr);
  }
  gpu_buffer moved = std::move(overlays[0]);
  // The moved-from buffer gives up its pointer, so only one object owns the mapping.
  EXPECT_EQ(overlays[0].mapped, nullptr);
  // Filling the whole buffer through the moved pointer shows the mapping survived the move.
  std::memset(moved.mapped, 0xab, moved.size);
  // Move-assigning a new buffer replaces the old one; the new one must come mapped too.
  moved = gpu_buffer(*context, 8, vk::BufferUsageFlagBits::eTransferSrc, host_memory);
  std::memcpy(moved.mapped, "12345678", 8);
  EXPECT_EQ(read_back(moved), (std::vector<std::uint8_t>{'1', '2', '3', '4', '5', '6', '7', '8'}));
}

TEST_F(headless_gpu, frame_objects_come_in_slots_with_fences_signalled) {
  const std::vector<vk::raii::Fence> fences = create_frame_fences(context->device);
  ASSERT_EQ(fences.size(), frames_in_flight);
  // Fences start signalled, so waiting on a slot before its first submit returns at once.
  for (const vk::raii::Fence& fence : fences) EXPECT_EQ(fence.getStatus(), vk::Result::eSuccess);
  EXPECT_EQ(create_semaphores(context->device, 3).size(), 3u);
  EXPECT_EQ(allocate_frame_command_buffers(context->device, command_pool).size(), frames_in_flight);
}

class headless_targets : public headless_gpu {
 protected:
  struct handles {
    VkImage output, depth, normals, scene_colour;
    // Equal only when all four targets are still the same images.
    friend bool operator==(const handles&, const handles&) = default;
  };
  static handles handles_of(const render_targets& targets) {
    return {*targets.output().image, *targets.depth().image, *targets.normals().image,
            *targets.scene_colour().image};
  }
};

TEST_F(headless_targets, build_and_rebuild_only_on_change) {
  render_targets targets(*context, {64, 48}, 1, false);
  // With a factor of 1 the scene matches the output and no separate scene colour image exists;
  // output bytes are 64 * 48 * 4 = 12 288.
  EXPECT_EQ(targets.sizes(), (render_target_sizes{64, 48, 64, 48, false}));
  EXPECT_TRUE(targets.scene_colour().empty());
  EXPECT_FALSE(targets.output().empty());
  EXPECT_EQ(targets.output_byte_size(), 64u * 48 * 4);

  const handles first = handles_of(targets);
  targets.resize({64, 48}, 1, false);
  // The same arguments keep every image.
  EXPECT_EQ(handles_of(targets), first);

  targets.resize({1280, 720}, 4, false);
  // A factor of 4 gives a scene of 1280 / 4 by 720 / 4 = 320 x 180 and a separate scene colour
  // image.
  EXPECT_EQ(targets.sizes(), (render_target_sizes{1280, 720, 320, 180, true}));
  EXPECT_FALSE(targets.scene_colour().empty());

  targets.resize({1280, 720}, 1, true);
  // The true argument keeps the scene at full size while the last field stays true.
  EXPECT_EQ(targets.sizes(), (render_target_sizes{1280, 720, 1280, 720, true}));
  targets.resize({0, 0}, 1, false);
  // A zero extent is raised to 1 x 1.
  EXPECT_EQ(targets.sizes(), (render_target_sizes{1, 1, 1, 1, false}));
  EXPECT_TRUE(targets.scene_colour().empty());
}

TEST_F(headless_targets, refuse_a_side_beyond_the_device_limit_and_keep_their_images) {
  const std::uint32_t limit = context->physical_device.getProperties().limits.maxImageDimension2D;
  render_targets targets(*context, {32, 32}, 4, false);
  const handles before = handles_of(targets);
  for (const vk::Extent2D too_big : {vk::Extent2D{limit + 1, 32}, vk::Extent2D{32, limit + 1}}) {
    try {
      targets.resize(too_big, 1, false);
      FAIL() << "no exception";
    } catch (const std::runtime_error& error) {
      EXPECT_EQ(std::string(error.what()),
                fmt::format("render size {}x{} exceeds the device's largest image side of {} pixels",
                            too_big.width, too_big.height, limit));
    }
    // After the failed resize the sizes are still those of the 32 x 32 build with a factor of 4,
    // and no image was replaced.
    EXPECT_EQ(targets.sizes(), (render_target_sizes{32, 32, 8, 8, true}));
    EXPECT_EQ(handles_of(targets), before);
  }
  // Construction checks the limit as well.
  EXPECT_THROW(render_targets(*context, {limit + 1, limit + 1}, 1, false), std::runtime_error);
}

// A whole frame's last steps: clear the output, make it a copy source and read it back.
TEST_F(headless_targets, output_image_reads_back_after_a_clear) {
  using stage = vk::PipelineStageFlagBits2;
  using access = vk::AccessFlagBits2;
  const render_targets targets(*context, {5, 3}, 1, false);
  const vk::Image output = *targets.output().image;
  const std::vector<std::uint8_t> pixels =
      read_back(targets.output_byte_size(), [&](const vk::raii::CommandBuffer& commands, vk::Buffer target) {
        const vk::ImageAspectFlags colour = vk::ImageAspectFlagBits::eColor;
        record_image_barrier(commands, output, vk::ImageLayout::eUndefined,
                             vk::ImageLayout::eTransferDstOptimal, stage::eTransfer, {}, stage::eTransfer,
                             access::eTransferWrite, colour);
        commands.clearColorImage(output, vk::ImageLayout::eTransferDstOptimal,
                                 vk::ClearColorValue(std::array<float, 4>{1.0f, 0.0f, 1.0f, 1.0f}),
                                 vk::ImageSubresourceRange(colour, 0, 1, 0, 1));
        record_image_barrier(commands, output, vk::ImageLayout::eTransferDstOptimal,
                             vk::ImageLayout::eTransferSrcOptimal, stage::eTransfer, access::eTransferWrite,
                             stage::eTransfer, access::eTransferRead, colour);
        // Buffer row length 0 means tightly packed rows, so 5 x 3 pixels take 60 bytes.
        commands.copyImageToBuffer(output, vk::ImageLayout::eTransferSrcOptimal, target,
                                   vk::BufferImageCopy(0, 0, 0, {colour, 0, 0, 1}, {0, 0, 0}, {5, 3, 1}));
      });
  ASSERT_EQ(pixels.size(), 5u * 3 * 4);
  for (std::size_t i = 0; i < pixels.size(); i += 4)
    EXPECT_EQ(std::vector<std::uint8_t>(pixels.begin() + i, pixels.begin() + i + 4),
              (std::vector<std::uint8_t>{255, 0, 255, 255}));
}

}  // namespace
}  // namespace zinta
