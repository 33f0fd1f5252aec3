/*
 * Creates the objects each frame slot needs for submission: a requested count of binary
 * semaphores, one fence per slot and one primary command buffer per slot. Each is returned as RAII
 * handles, so it is released when the container holding it is destroyed.
 */
#include "viewer/render/frame_objects.hpp"

namespace zinta {

std::vector<vk::raii::Semaphore> create_semaphores(const vk::raii::Device& device, std::uint32_t count) {
  std::vector<vk::raii::Semaphore> semaphores;
  // Reserving up front keeps the vector from moving its handles while they are added.
  semaphores.reserve(count);
  for (std::uint32_t i = 0; i < count; ++i) semaphores.emplace_back(device, vk::SemaphoreCreateInfo());
  return semaphores;
}

std::vector<vk::raii::Fence> create_frame_fences(const vk::raii::Device& device) {
  std::vector<vk::raii::Fence> fences;
  fences.reserve(frames_in_flight);
  for (std::uint32_t i = 0; i < frames_in_flight; ++i)
    fences.emplace_back(device, vk::FenceCreateInfo(vk::FenceCreateFlagBits::eSignaled));
  return fences;
}

vk::raii::CommandBuffers allocate_frame_command_buffers(const vk::raii::Device& device,
                                                        const vk::raii::CommandPool& command_pool) {
  // Allocates frames_in_flight buffers from the given pool in one call, so a slot's index selects
  // its buffer.
  return vk::raii::CommandBuffers(
      device,
      vk::CommandBufferAllocateInfo(*command_pool, vk::CommandBufferLevel::ePrimary, frames_in_flight));
}

}  // namespace zinta
