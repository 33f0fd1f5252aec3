/*
 * Records one layout_transition as an image barrier on the given image by passing each of its
 * fields to record_image_barrier.
 */
#include "viewer/render/frame_transitions.hpp"

#include "viewer/render/image_barrier.hpp"

namespace zinta {

void record_transition(const vk::raii::CommandBuffer& commands, vk::Image image,
                       const layout_transition& transition) {
  record_image_barrier(commands, image, transition.old_layout, transition.new_layout, transition.src_stage,
                       transition.src_access, transition.dst_stage, transition.dst_access, transition.aspect);
}

}  // namespace zinta
