/*
 * Creates Vulkan buffers that each own one memory allocation bound at offset 0, and maps
 * host-visible ones for their whole life. A memory type is the lowest index allowed by the
 * requirements' bit mask that has the wanted flags. Every allocation must pass the context's size
 * cap. Uploads go through one host-coherent staging buffer of at most upload_piece_size bytes,
 * reused for each piece. Readback and per-frame overlay buffers are made through the same creation
 * path.
 */
#include "viewer/render/gpu_buffer.hpp"

#include "viewer/render/frame_objects.hpp"
#include "viewer/render/gpu_context.hpp"
#include "viewer/render/one_shot_commands.hpp"

#include <algorithm>
#include <cstring>
#include <stdexcept>
#include <utility>

namespace zinta {

namespace {

bound_buffer create_bound_buffer(const gpu_context& context, vk::DeviceSize size, vk::BufferUsageFlags usage,
                                 vk::MemoryPropertyFlags properties) {
  // Vulkan forbids empty buffers; refuse before any object exists.
  if (size == 0) throw std::runtime_error("buffer: zero size");
  bound_buffer result;
  result.buffer =
      vk::raii::Buffer(context.device, vk::BufferCreateInfo({}, size, usage, vk::SharingMode::eExclusive));
  // The driver may require more bytes than were asked for; that requirement, not size, is what
  // gets allocated.
  const vk::MemoryRequirements requirements = result.buffer.getMemoryRequirements();
  result.memory = allocate_device_memory(context, requirements.size,
                                         find_memory_type(context, requirements.memoryTypeBits, properties));
  result.buffer.bindMemory(*result.memory, 0);
  return result;
}

}  // namespace

gpu_buffer::gpu_buffer(const gpu_context& context, vk::DeviceSize byte_size, vk::BufferUsageFlags usage,
                       vk::MemoryPropertyFlags properties) {
  bound_buffer bound = create_bound_buffer(context, byte_size, usage, properties);
  size = byte_size;
  buffer = std::move(bound.buffer);
  memory = std::move(bound.memory);
  // Maps the whole buffer once; the mapping ends when the memory is freed.
  if (properties & vk::MemoryPropertyFlagBits::eHostVisible) mapped = memory.mapMemory(0, size);
}

// The moved-from buffer is left with size 0 and a null mapping.
gpu_buffer::gpu_buffer(gpu_buffer&& other) noexcept
    : size(std::exchange(other.size, 0)),
      buffer(std::move(other.buffer)),
      memory(std::move(other.memory)),
      mapped(std::exchange(other.mapped, nullptr)) {}

gpu_buffer& gpu_buffer::operator=(gpu_buffer&& other) noexcept {
  // The old contents leave with `other`, which releases them in the usual order.
  std::swap(size, other.size);
  std::swap(buffer, other.buffer);
  std::swap(memory, other.memory);
  std::swap(mapped, other.mapped);
  return *this;
}

std::uint32_t find_memory_type(const vk::PhysicalDeviceMemoryProperties& memory, std::uint32_t type_bits,
                               vk::MemoryPropertyFlags properties) {
  // Also stops at VK_MAX_MEMORY_TYPES, so a bad count cannot read past the fixed array.
  for (std::uint32_t i = 0; i < memory.memoryTypeCount && i < VK_MAX_MEMORY_TYPES; ++i) {
    // Bit i of type_bits allows type i, e.g. 0b0110 allows types 1 and 2; the first of them with
    // all the requested flags wins.
    const bool allowed = (type_bits >> i) & 1u;
    if (allowed && (memory.memoryTypes[i].propertyFlags & properties) == properties) return i;
  }
  throw std::runtime_error("no memory type matching " + vk::to_string(properties));
}

std::uint32_t find_memory_type(const gpu_context& context, std::uint32_t type_bits,
                               vk::MemoryPropertyFlags properties) {
  return find_memory_type(context.physical_device.getMemoryProperties(), type_bits, properties);
}

vk::raii::DeviceMemory allocate_device_memory(const gpu_context& context, vk::DeviceSize size,
                                              std::uint32_t type) {
  // Sizes above largest_allocation fail here, with the same error type as a failed allocation and
  // without calling the driver.
  if (size > context.largest_allocation) throw vk::OutOfDeviceMemoryError("vkAllocateMemory");
  return {context.device, vk::MemoryAllocateInfo(size, type)};
}

gpu_buffer upload_buffer(const gpu_context& context, const vk::raii::CommandPool& command_pool,
                         std::span<const std::uint8_t> bytes, vk::BufferUsageFlags usage) {
  // E.g. 40 MiB of bytes is copied as pieces of 16, 16 and 8 MiB; an empty span makes a zero-size
  // staging buffer, which throws.
  const vk::DeviceSize piece = std::min<vk::DeviceSize>(bytes.size(), upload_piece_size);
  gpu_buffer staging(context, piece, vk::BufferUsageFlagBits::eTransferSrc, host_coherent_memory);
  gpu_buffer result(context, bytes.size(), usage | vk::BufferUsageFlagBits::eTransferDst,
                    vk::MemoryPropertyFlagBits::eDeviceLocal);
  for (vk::DeviceSize offset = 0; offset < bytes.size(); offset += piece) {
    const vk::DeviceSize size = std::min<vk::DeviceSize>(piece, bytes.size() - offset);
    // Each copy must finish before the next memcpy reuses the staging buffer.
    std::memcpy(staging.mapped, bytes.data() + offset, size);
    run_one_shot_commands(context, command_pool, [&](const vk::raii::CommandBuffer& commands) {
      commands.copyBuffer(*staging.buffer, *result.buffer, vk::BufferCopy(0, offset, size));
    });
  }
  return result;
}

readback_buffer create_readback_buffer(const gpu_context& context, vk::DeviceSize size) {
  return create_bound_buffer(context, size, vk::BufferUsageFlagBits::eTransferDst, host_coherent_memory);
}

std::vector<gpu_buffer> create_overlay_buffers(const gpu_context& context) {
  std::vector<gpu_buffer> buffers;
  buffers.reserve(frames_in_flight);
  // Each buffer is 12 × 8192 = 98304 bytes.
  for (std::uint32_t i = 0; i < frames_in_flight; ++i)
    buffers.emplace_back(context, vk::DeviceSize{overlay_rect_size} * overlay_rects_per_buffer,
                         vk::BufferUsageFlagBits::eVertexBuffer, host_coherent_memory);
  return buffers;
}

}  // namespace zinta
