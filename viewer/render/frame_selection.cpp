#include "viewer/render/frame_selection.hpp"

#include "viewer/render/frame_plan/fill_budget.hpp"

#include "viewer/scene/instance.hpp"
#include "viewer/scene/vector_math.hpp"

#include <algorithm>
#include <utility>

namespace zinta {

std::uint32_t selection_room(std::size_t instances) {
  return static_cast<std::uint32_t>(std::clamp<std::size_t>(instances, 1, selection_capacity));
}

std::uint64_t selection_bytes(std::size_t instances) {
  return std::uint64_t{selection_room(instances)} * (sizeof(instance) + sizeof(quaternion));
}

frame_selection create_frame_selection(const gpu_context& context, std::uint32_t capacity) {
  gpu_buffer instances(context, vk::DeviceSize{capacity} * sizeof(instance),
                       vk::BufferUsageFlagBits::eVertexBuffer, host_coherent_memory);
  gpu_buffer rotations(context, vk::DeviceSize{capacity} * sizeof(quaternion),
                       vk::BufferUsageFlagBits::eVertexBuffer, host_coherent_memory);
  return {std::move(instances), std::move(rotations), capacity};
}

}  // namespace zinta
