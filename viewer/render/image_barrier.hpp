#pragma once

#include "viewer/render/vulkan.hpp"

namespace zinta {

// Records one image layout transition of mip level 0, layer 0 with synchronization2 masks; no queue
// ownership changes.
void record_image_barrier(const vk::raii::CommandBuffer& commands, vk::Image image,
                          vk::ImageLayout old_layout, vk::ImageLayout new_layout,
                          vk::PipelineStageFlags2 src_stage, vk::AccessFlags2 src_access,
                          vk::PipelineStageFlags2 dst_stage, vk::AccessFlags2 dst_access,
                          vk::ImageAspectFlags aspect);

}  // namespace zinta
