#include "viewer/render/frame_transitions.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace zinta {
namespace {

namespace t = frame_transitions;
using access = vk::AccessFlagBits2;

struct route {
  std::string name;
  std::vector<layout_transition> steps;  // one image's transitions in one frame, in order
};

// Each transition starts from the layout the one before it left, and each frame ends where the next
// frame's first transition (from UNDEFINED) may begin.
TEST(frame_transitions, every_route_continues_from_the_layout_before_it) {
  const std::vector<route> routes{
      {"output drawn in place", {t::scene_colour, t::copy_in_place, t::output_finished, t::scene_colour}},
      {"output enlarged", {t::copy_output_target, t::copy_done, t::output_finished, t::copy_output_target}},
      {"output from the post pass", {t::post_output, t::post_done, t::output_finished, t::post_output}},
      {"separate scene colour copied", {t::scene_colour, t::copy_scene_source, t::scene_colour}},
      {"separate scene colour sampled", {t::scene_colour, t::post_scene_colour, t::scene_colour}},
      {"normals sampled", {t::normals, t::post_normals, t::normals}},
      {"depth sampled", {t::depth, t::post_depth, t::depth}},
      {"swapchain image", {t::swapchain_target, t::swapchain_present}},
  };
  for (const route& r : routes)
    for (std::size_t i = 1; i < r.steps.size(); ++i) {
      if (r.steps[i].old_layout == vk::ImageLayout::eUndefined) continue;
      EXPECT_EQ(r.steps[i].old_layout, r.steps[i - 1].new_layout) << r.name << " step " << i;
    }
}

// The overlay pass loads the output: whatever route wrote it must make those writes visible to the
// attachment's reads as well as its writes.
TEST(frame_transitions, the_overlay_may_read_what_each_route_left) {
  for (const layout_transition& before_overlay : {t::copy_in_place, t::copy_done, t::post_done}) {
    EXPECT_EQ(before_overlay.new_layout, vk::ImageLayout::eColorAttachmentOptimal);
    EXPECT_TRUE(before_overlay.dst_access & access::eColorAttachmentRead);
    EXPECT_TRUE(before_overlay.dst_access & access::eColorAttachmentWrite);
  }
}

// Without a post pass nothing transitions the depth and normals after the scene pass writes them, so
// the next frame's first transition must wait for those writes.
TEST(frame_transitions, depth_and_normals_wait_for_the_previous_scene_pass) {
  EXPECT_TRUE(t::depth.src_access & access::eDepthStencilAttachmentWrite);
  EXPECT_TRUE(t::depth.src_stage & vk::PipelineStageFlagBits2::eLateFragmentTests);
  EXPECT_TRUE(t::normals.src_access & access::eColorAttachmentWrite);
  EXPECT_TRUE(t::normals.src_stage & vk::PipelineStageFlagBits2::eColorAttachmentOutput);
}

}  // namespace
}  // namespace zinta
