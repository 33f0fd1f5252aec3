/*
 * Sizes and creates a frame's pair of host-coherent vertex buffers, one for copied instances and
 * one for their rotations, each with room clamped to between one and selection_capacity.
 */
#include "viewer/render/frame_selection.hpp"

#include "viewer/render/frame_plan/fill_budget.hpp"

#include "viewer/scene/instance.hpp"
#include "viewer/scene/vector_math.hpp"

#include <algorithm>
#include <utility>

namespace zinta {

std::uint32_t selection_room(std::size_t instances) {
  // Zero instances still get room for one, e.g. selection_room(0) is 1.
  return static_cast<std::uint32_t>(std::clamp<std::size_t>(instances, 1, selection_capacity));
}

std::uint64_t selection_bytes(std::size_t instances, std::size_t turned) {
  // Both products are taken in 64 bits so they cannot wrap.
  return std::uint64_t{selection_room(instances)} * sizeof(instance) +
         std::uint64_t{selection_room(turned)} * sizeof(quaternion);
}

frame_selection create_frame_selection(const gpu_context& context, std::size_t instances, std::size_t turned) {
  const std::uint32_t capacity = selection_room(instances);
  // Only turned instances are copied with a rotation, so a scene of few of them needs little room for it.
  const std::uint32_t turned_capacity = selection_room(turned);
  gpu_buffer kept(context, vk::DeviceSize{capacity} * sizeof(instance), vk::BufferUsageFlagBits::eVertexBuffer,
                  host_coherent_memory);
  gpu_buffer rotations(context, vk::DeviceSize{turned_capacity} * sizeof(quaternion),
                       vk::BufferUsageFlagBits::eVertexBuffer, host_coherent_memory);
  // plan stays 0, so the new selection holds no plan's instances yet.
  return {std::move(kept), std::move(rotations), capacity, turned_capacity};
}

}  // namespace zinta
