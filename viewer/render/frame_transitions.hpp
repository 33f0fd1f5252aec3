/*
 * Declares the image layout transitions a frame records, as constant tables of layouts, stages,
 * access masks and aspect, plus a function that records one of them. Each constant is named for
 * the moment it is used: the scene pass, the post pass, the copy made without a post pass, the
 * finished output, and the swapchain image around its blit. The recorder picks them by name, so
 * the src half of each entry must match how the image was last used on the path before it.
 */
#pragma once

#include "viewer/render/vulkan.hpp"

namespace zinta {

// One image layout transition with its synchronization2 scopes.
struct layout_transition {
  // The layout before the barrier; UNDEFINED lets the image's contents be discarded.
  vk::ImageLayout old_layout;
  vk::ImageLayout new_layout;
  // The stages and accesses whose earlier work must finish, and whose writes must be made
  // available, before the transition.
  vk::PipelineStageFlags2 src_stage;
  vk::AccessFlags2 src_access;
  // The stages and accesses that wait for the transition and see those writes.
  vk::PipelineStageFlags2 dst_stage;
  vk::AccessFlags2 dst_access;
  // The aspect the barrier covers: colour for colour targets and the swapchain image, depth for
  // the depth target.
  vk::ImageAspectFlags aspect;
};

void record_transition(const vk::raii::CommandBuffer& commands, vk::Image image,
                       const layout_transition& transition);

// Every transition one frame records, in recording order. Each frame starts its attachments from
// UNDEFINED; the depth and normals were last written by the previous frame's scene pass, so their first
// transitions wait for those writes.
namespace frame_transitions {

using stage = vk::PipelineStageFlagBits2;
using access = vk::AccessFlagBits2;
using layout = vk::ImageLayout;
inline constexpr vk::ImageAspectFlags colour = vk::ImageAspectFlagBits::eColor;
inline constexpr vk::ImageAspectFlags depth_aspect = vk::ImageAspectFlagBits::eDepth;
// Depth is tested and written in both early and late fragment tests, so depth scopes name both
// stages.
inline constexpr vk::PipelineStageFlags2 fragment_tests =
    stage::eEarlyFragmentTests | stage::eLateFragmentTests;
// An empty mask: the src half then only orders execution and carries no writes.
inline constexpr vk::AccessFlags2 no_access{};

// Scene pass: scene colour target, depth, normals.
inline constexpr layout_transition scene_colour{layout::eUndefined,
                                                layout::eColorAttachmentOptimal,
                                                stage::eAllCommands,
                                                no_access,
                                                stage::eColorAttachmentOutput,
                                                access::eColorAttachmentWrite,
                                                colour};
// Starts from UNDEFINED, so old depth is discarded, yet it still waits for earlier depth writes so
// this frame's clear cannot race them.
inline constexpr layout_transition depth{layout::eUndefined, layout::eDepthAttachmentOptimal,
                                         fragment_tests,     access::eDepthStencilAttachmentWrite,
                                         fragment_tests,     access::eDepthStencilAttachmentWrite,
                                         depth_aspect};
// The same pattern for the normals, through the colour output stage.
inline constexpr layout_transition normals{layout::eUndefined,
                                           layout::eColorAttachmentOptimal,
                                           stage::eColorAttachmentOutput,
                                           access::eColorAttachmentWrite,
                                           stage::eColorAttachmentOutput,
                                           access::eColorAttachmentWrite,
                                           colour};

// Post pass: its three inputs become sampled, the output an attachment it overwrites.
inline constexpr layout_transition post_scene_colour{layout::eColorAttachmentOptimal,
                                                     layout::eShaderReadOnlyOptimal,
                                                     stage::eColorAttachmentOutput,
                                                     access::eColorAttachmentWrite,
                                                     stage::eFragmentShader,
                                                     access::eShaderSampledRead,
                                                     colour};
// Normals and scene colour are both colour attachments sampled by the fragment shader, so they
// share one transition.
inline constexpr layout_transition post_normals = post_scene_colour;
// After its test writes, depth moves to a read-only depth layout so it can be sampled.
inline constexpr layout_transition post_depth{layout::eDepthAttachmentOptimal,
                                              layout::eDepthReadOnlyOptimal,
                                              fragment_tests,
                                              access::eDepthStencilAttachmentWrite,
                                              stage::eFragmentShader,
                                              access::eShaderSampledRead,
                                              depth_aspect};
// The old output is discarded; eAllCommands with no access waits for all earlier commands, e.g.
// earlier reads of the output, without making any writes visible.
inline constexpr layout_transition post_output{layout::eUndefined,
                                               layout::eColorAttachmentOptimal,
                                               stage::eAllCommands,
                                               no_access,
                                               stage::eColorAttachmentOutput,
                                               access::eColorAttachmentWrite,
                                               colour};
// The overlay pass loads what the post pass wrote.
inline constexpr layout_transition post_done{layout::eColorAttachmentOptimal,
                                             layout::eColorAttachmentOptimal,
                                             stage::eColorAttachmentOutput,
                                             access::eColorAttachmentWrite,
                                             stage::eColorAttachmentOutput,
                                             access::eColorAttachmentRead | access::eColorAttachmentWrite,
                                             colour};

// Without a post pass: the scene was drawn into the output itself, or is enlarged into it by a blit.
inline constexpr layout_transition copy_in_place = post_done;
// Scene colour becomes the blit source once its attachment writes are done.
inline constexpr layout_transition copy_scene_source{layout::eColorAttachmentOptimal,
                                                     layout::eTransferSrcOptimal,
                                                     stage::eColorAttachmentOutput,
                                                     access::eColorAttachmentWrite,
                                                     stage::eTransfer,
                                                     access::eTransferRead,
                                                     colour};
// The output becomes the blit destination and its contents are discarded; it waits on earlier
// transfers by execution only.
inline constexpr layout_transition copy_output_target{layout::eUndefined,
                                                      layout::eTransferDstOptimal,
                                                      stage::eTransfer,
                                                      no_access,
                                                      stage::eTransfer,
                                                      access::eTransferWrite,
                                                      colour};
// The overlay pass loads the blitted pixels, so they must be visible to its attachment reads.
inline constexpr layout_transition copy_done{layout::eTransferDstOptimal,
                                             layout::eColorAttachmentOptimal,
                                             stage::eTransfer,
                                             access::eTransferWrite,
                                             stage::eColorAttachmentOutput,
                                             access::eColorAttachmentRead | access::eColorAttachmentWrite,
                                             colour};

// After the overlay: the output is read by the blit into the window and by screenshots.
inline constexpr layout_transition output_finished{layout::eColorAttachmentOptimal,
                                                   layout::eTransferSrcOptimal,
                                                   stage::eColorAttachmentOutput,
                                                   access::eColorAttachmentWrite,
                                                   stage::eTransfer,
                                                   access::eTransferRead,
                                                   colour};

// The acquired swapchain image around the blit.
inline constexpr layout_transition swapchain_target{layout::eUndefined,
                                                    layout::eTransferDstOptimal,
                                                    stage::eTransfer,
                                                    no_access,
                                                    stage::eTransfer,
                                                    access::eTransferWrite,
                                                    colour};
// Once the blit writes finish, the image moves to the present layout; no later stage or access
// waits on it here.
inline constexpr layout_transition swapchain_present{layout::eTransferDstOptimal,
                                                     layout::ePresentSrcKHR,
                                                     stage::eTransfer,
                                                     access::eTransferWrite,
                                                     stage::eAllCommands,
                                                     no_access,
                                                     colour};

}  // namespace frame_transitions

}  // namespace zinta
