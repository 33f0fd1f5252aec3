/*
 * Builds one synchronization2 image memory barrier and records it on the given command buffer
 * through pipelineBarrier2.
 */
#include "viewer/render/image_barrier.hpp"

namespace zinta {

// The layouts and the source and destination masks pass straight into the barrier, and the caller
// chooses them to match the image's use.
void record_image_barrier(const vk::raii::CommandBuffer& commands, vk::Image image,
                          vk::ImageLayout old_layout, vk::ImageLayout new_layout,
                          vk::PipelineStageFlags2 src_stage, vk::AccessFlags2 src_access,
                          vk::PipelineStageFlags2 dst_stage, vk::AccessFlags2 dst_access,
                          vk::ImageAspectFlags aspect) {
  // Both family indices ignored means no queue ownership transfer; the range covers one mip level
  // and one layer, each from 0.
  const vk::ImageMemoryBarrier2 barrier(src_stage, src_access, dst_stage, dst_access, old_layout, new_layout,
                                        VK_QUEUE_FAMILY_IGNORED, VK_QUEUE_FAMILY_IGNORED, image,
                                        vk::ImageSubresourceRange(aspect, 0, 1, 0, 1));
  commands.pipelineBarrier2(vk::DependencyInfo({}, {}, {}, barrier));
}

}  // namespace zinta
