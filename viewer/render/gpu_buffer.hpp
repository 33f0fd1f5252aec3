#pragma once

#include "viewer/render/vulkan.hpp"

#include <cstdint>
#include <span>
#include <vector>

namespace zinta {

class gpu_context;

// A buffer with its own memory allocation, bound at offset 0.
struct bound_buffer {
  vk::raii::Buffer buffer{nullptr};
  vk::raii::DeviceMemory memory{nullptr};
};

// Screenshots copy the output image into one of these and map it themselves.
using readback_buffer = bound_buffer;

// Memory the host writes and the GPU reads without a flush.
inline constexpr vk::MemoryPropertyFlags host_coherent_memory =
    vk::MemoryPropertyFlagBits::eHostVisible | vk::MemoryPropertyFlagBits::eHostCoherent;

// A buffer with its own memory, persistently mapped when the memory is host-visible. Movable, not
// copyable; destruction frees the memory (ending the mapping), then the buffer.
struct gpu_buffer {
  // Throws std::runtime_error "buffer: zero size" for a size of 0, before creating anything.
  gpu_buffer(const gpu_context& context, vk::DeviceSize size, vk::BufferUsageFlags usage,
             vk::MemoryPropertyFlags properties);
  gpu_buffer(gpu_buffer&& other) noexcept;
  gpu_buffer& operator=(gpu_buffer&& other) noexcept;

  vk::DeviceSize size = 0;
  vk::raii::Buffer buffer{nullptr};
  vk::raii::DeviceMemory memory{nullptr};
  void* mapped = nullptr;  // byte 0 of the buffer while host-visible; null otherwise
};

// Each overlay buffer holds one frame's rectangles of 12 bytes.
inline constexpr std::uint32_t overlay_rect_size = 12;
inline constexpr std::uint32_t overlay_rects_per_buffer = 8192;

// The lowest memory type allowed by `type_bits` whose flags include all of `properties`. Throws
// std::runtime_error "no memory type matching ..." when there is none.
std::uint32_t find_memory_type(const vk::PhysicalDeviceMemoryProperties& memory, std::uint32_t type_bits,
                               vk::MemoryPropertyFlags properties);
std::uint32_t find_memory_type(const gpu_context& context, std::uint32_t type_bits,
                               vk::MemoryPropertyFlags properties);

// Device memory of `size` bytes and memory type `type`; every allocation of the viewer is made here.
vk::raii::DeviceMemory allocate_device_memory(const gpu_context& context, vk::DeviceSize size,
                                              std::uint32_t type);

// The most bytes an upload stages at once: a large upload is copied piece by piece through one staging
// buffer, so that it never holds a second copy of the whole.
inline constexpr vk::DeviceSize upload_piece_size = 16 << 20;

// A device-local copy of `bytes`, complete when the call returns (it waits for the GPU).
gpu_buffer upload_buffer(const gpu_context& context, const vk::raii::CommandPool& command_pool,
                         std::span<const std::uint8_t> bytes, vk::BufferUsageFlags usage);

// Host-visible, coherent and unmapped; a transfer destination.
readback_buffer create_readback_buffer(const gpu_context& context, vk::DeviceSize size);

// One mapped vertex buffer per frame slot.
std::vector<gpu_buffer> create_overlay_buffers(const gpu_context& context);

}  // namespace zinta
