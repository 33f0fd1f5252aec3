#pragma once

#include "viewer/render/vulkan.hpp"

#include <cstdint>
#include <vector>

namespace zinta {

// Two frame slots: the host records one frame while the GPU still works on the other.
inline constexpr std::uint32_t frames_in_flight = 2;

// `count` binary semaphores.
std::vector<vk::raii::Semaphore> create_semaphores(const vk::raii::Device& device, std::uint32_t count);

// One fence per frame slot, created signalled so that each slot's first wait returns at once.
std::vector<vk::raii::Fence> create_frame_fences(const vk::raii::Device& device);

// One primary command buffer per frame slot.
vk::raii::CommandBuffers allocate_frame_command_buffers(const vk::raii::Device& device,
                                                        const vk::raii::CommandPool& command_pool);

}  // namespace zinta
