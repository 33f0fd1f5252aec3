/*
 * Runs a caller's recording once on the graphics queue and blocks on a fence until the GPU has
 * finished it. The fence wait loops, because a timeout comes back as a result rather than an
 * exception.
 */
#include "viewer/render/one_shot_commands.hpp"

#include "viewer/render/gpu_context.hpp"

#include <limits>

namespace zinta {

void run_one_shot_commands(const gpu_context& context, const vk::raii::CommandPool& command_pool,
                           const std::function<void(const vk::raii::CommandBuffer&)>& record) {
  vk::raii::CommandBuffers buffers(
      context.device, vk::CommandBufferAllocateInfo(*command_pool, vk::CommandBufferLevel::ePrimary, 1));
  const vk::raii::CommandBuffer& commands = buffers.front();
  commands.begin(vk::CommandBufferBeginInfo(vk::CommandBufferUsageFlagBits::eOneTimeSubmit));
  record(commands);
  commands.end();

  const vk::raii::Fence fence(context.device, vk::FenceCreateInfo());
  const vk::CommandBufferSubmitInfo command_info(*commands, 0);
  // The submission waits on and signals no semaphores; only the fence reports its end.
  context.graphics_queue.submit2(vk::SubmitInfo2({}, {}, command_info, {}), *fence);
  wait_for_fence(context.device, fence);
}

void wait_for_fence(const vk::raii::Device& device, const vk::raii::Fence& fence) {
  // Even the largest timeout is finite, so eTimeout is retried rather than treated as a failure.
  while (device.waitForFences(*fence, VK_TRUE, std::numeric_limits<std::uint64_t>::max()) ==
         vk::Result::eTimeout) {
  }
}

}  // namespace zinta
