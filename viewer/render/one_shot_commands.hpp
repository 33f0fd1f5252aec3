#pragma once

#include "viewer/render/vulkan.hpp"

#include <functional>

namespace zinta {

class gpu_context;

// Records one primary command buffer from `command_pool` with `record`, submits it to the graphics
// queue and waits until the GPU has run it. It does not wait for other work on the queue.
void run_one_shot_commands(const gpu_context& context, const vk::raii::CommandPool& command_pool,
                           const std::function<void(const vk::raii::CommandBuffer&)>& record);

// Waits for the fence however long it takes.
void wait_for_fence(const vk::raii::Device& device, const vk::raii::Fence& fence);

}  // namespace zinta
