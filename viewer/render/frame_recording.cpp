/*
 * Records one frame's command buffer. The scene pass fills the scene colour, normals and depth
 * targets. Then either a post pass samples them into the output image, or the scene is blitted
 * into the output or already lies there. An overlay pass draws menu rectangles on top. Every image
 * change is a named transition from frame_transitions, recorded between passes. With a swapchain
 * image index, the finished output is blitted into that window image and made ready to present;
 * without one it stays a transfer source. break_scene_pass splits the scene pass and restarts it
 * with its attachments loaded.
 */
#include "viewer/render/frame_transitions.hpp"
#include "viewer/render/matrix_inverse.hpp"
#include "viewer/render/push_constants.hpp"
#include "viewer/render/renderer.hpp"
#include "viewer/window/window.hpp"

#include <algorithm>
#include <array>
#include <cstring>

namespace zinta {

namespace {

namespace t = frame_transitions;

// Used only when the scene pass clears; a pass resumed by break_scene_pass loads instead.
constexpr vk::ClearColorValue background{0.05f, 0.06f, 0.09f, 1.0f};
// Sent unchanged in the post pass push constants every frame, together with ao_strength.
constexpr float ao_radius = 30.0f;
constexpr float ao_strength = 3.0f;

// Scene and output extents can differ; record_output_copy and the window blit scale between them.
vk::Extent2D scene_extent(const render_target_sizes& sizes) {
  return {sizes.scene_width, sizes.scene_height};
}
vk::Extent2D output_extent(const render_target_sizes& sizes) {
  return {sizes.output_width, sizes.output_height};
}

// The scene is drawn into the output itself unless the render targets hold a separate image for it.
const render_attachment& scene_colour_target(const render_targets& targets) {
  return targets.scene_colour().empty() ? targets.output() : targets.scene_colour();
}

// Viewport and scissor cover the whole extent with depth range 0 to 1; both pass starters set them
// again after beginning rendering.
void set_viewport(const vk::raii::CommandBuffer& commands, vk::Extent2D extent) {
  commands.setViewport(
      0, vk::Viewport(0, 0, static_cast<float>(extent.width), static_cast<float>(extent.height), 0.0f, 1.0f));
  commands.setScissor(0, vk::Rect2D({0, 0}, extent));
}

// Results are always stored because later passes read them; the clear value matters only for
// eClear, so callers that load pass none.
vk::RenderingAttachmentInfo colour_attachment(vk::ImageView view, vk::AttachmentLoadOp load,
                                              vk::ClearValue clear = {}) {
  return vk::RenderingAttachmentInfo(view, vk::ImageLayout::eColorAttachmentOptimal,
                                     vk::ResolveModeFlagBits::eNone, {}, vk::ImageLayout::eUndefined, load,
                                     vk::AttachmentStoreOp::eStore, clear);
}

// One colour attachment over the whole output: the post pass and the overlay pass.
void begin_output_pass(const vk::raii::CommandBuffer& commands, const render_targets& targets,
                       vk::AttachmentLoadOp load) {
  const vk::Extent2D extent = output_extent(targets.sizes());
  const vk::RenderingAttachmentInfo output = colour_attachment(*targets.output().view, load);
  // The render area is the full output, one layer, with no depth attachment.
  commands.beginRendering(vk::RenderingInfo({}, vk::Rect2D({0, 0}, extent), 1, 0, output));
  set_viewport(commands, extent);
}

// Copies all of source onto all of target through one blit region from (0,0) to each extent.
// Unequal extents scale, e.g. a 320×180 source onto a 1280×720 target turns each pixel into 4×4.
// Source must be in TRANSFER_SRC_OPTIMAL and target in TRANSFER_DST_OPTIMAL.
void blit(const vk::raii::CommandBuffer& commands, vk::Image source, vk::Extent2D source_extent,
          vk::Image target, vk::Extent2D target_extent, vk::Filter filter) {
  const vk::ImageSubresourceLayers layers(vk::ImageAspectFlagBits::eColor, 0, 0, 1);
  const auto corner = [](vk::Extent2D extent) {
    // Blit bounds are exclusive far corners with depth 1, so one slice of a 2D image is copied.
    return vk::Offset3D(static_cast<std::int32_t>(extent.width), static_cast<std::int32_t>(extent.height), 1);
  };
  const vk::ImageBlit region(layers, {vk::Offset3D(0, 0, 0), corner(source_extent)}, layers,
                             {vk::Offset3D(0, 0, 0), corner(target_extent)});
  commands.blitImage(source, vk::ImageLayout::eTransferSrcOptimal, target,
                     vk::ImageLayout::eTransferDstOptimal, region, filter);
}

// The scene pass over the scene colour, normals and depth, cleared or loaded as a broken pass goes on.
void begin_scene_pass(const vk::raii::CommandBuffer& commands, const render_targets& targets,
                      vk::AttachmentLoadOp load) {
  // Attachment 0 is the scene colour, which may be the output itself, and attachment 1 is the
  // normals cleared to all zeros; this order decides which fragment output reaches which image.
  const std::array<vk::RenderingAttachmentInfo, 2> colours{
      colour_attachment(*scene_colour_target(targets).view, load, background),
      colour_attachment(*targets.normals().view, load, vk::ClearColorValue(0.0f, 0.0f, 0.0f, 0.0f)),
  };
  // Depth clears to 1.0, the far end of the 0 to 1 range set by set_viewport.
  const vk::RenderingAttachmentInfo depth(
      *targets.depth().view, vk::ImageLayout::eDepthAttachmentOptimal, vk::ResolveModeFlagBits::eNone, {},
      vk::ImageLayout::eUndefined, load, vk::AttachmentStoreOp::eStore, vk::ClearDepthStencilValue(1.0f, 0));
  const vk::Extent2D scene_size = scene_extent(targets.sizes());
  commands.beginRendering(vk::RenderingInfo({}, vk::Rect2D({0, 0}, scene_size), 1, 0, colours, &depth));
  set_viewport(commands, scene_size);
}

}  // namespace

// Ends the scene pass, makes every colour and depth attachment write so far visible, and begins
// the pass again with eLoad. Earlier drawing therefore survives, and later draws depth-test
// against it.
void renderer::break_scene_pass(const vk::raii::CommandBuffer& commands) {
  commands.endRendering();
  constexpr vk::PipelineStageFlags2 stages = vk::PipelineStageFlagBits2::eColorAttachmentOutput |
                                             vk::PipelineStageFlagBits2::eEarlyFragmentTests |
                                             vk::PipelineStageFlagBits2::eLateFragmentTests;
  // A global memory barrier rather than one per image, so one barrier covers all three scene
  // attachments; without it the resumed pass could read or overwrite attachments before earlier
  // writes land.
  const vk::MemoryBarrier2 written(
      stages, vk::AccessFlagBits2::eColorAttachmentWrite | vk::AccessFlagBits2::eDepthStencilAttachmentWrite,
      stages,
      vk::AccessFlagBits2::eColorAttachmentRead | vk::AccessFlagBits2::eColorAttachmentWrite |
          vk::AccessFlagBits2::eDepthStencilAttachmentRead |
          vk::AccessFlagBits2::eDepthStencilAttachmentWrite);
  commands.pipelineBarrier2(vk::DependencyInfo({}, written));
  begin_scene_pass(commands, targets, vk::AttachmentLoadOp::eLoad);
}

void renderer::record_frame(const vk::raii::CommandBuffer& commands,
                            std::optional<std::uint32_t> image_index) {
  commands.begin(vk::CommandBufferBeginInfo());
  const render_target_sizes& sizes = targets.sizes();
  const render_attachment& scene_colour = scene_colour_target(targets);
  // All three scene images start from UNDEFINED, so their previous contents are discarded before
  // the clears below.
  record_transition(commands, *scene_colour.image, t::scene_colour);
  record_transition(commands, *targets.depth().image, t::depth);
  record_transition(commands, *targets.normals().image, t::normals);

  begin_scene_pass(commands, targets, vk::AttachmentLoadOp::eClear);

  // The projection is built for the scene target's size, and the post pass reuses this same
  // matrix.
  const matrix4 view_projection = camera.view_projection(sizes.scene_width, sizes.scene_height);
  // With no instance buffer the pass still runs and leaves just the cleared targets.
  if (instance_buffer) record_scene(commands, view_projection);
  commands.endRendering();

  // Either branch leaves the output as a colour attachment holding the scene, which the overlay
  // pass then loads.
  if (uses_post_pass(shading_mode))
    record_post_pass(commands, view_projection);
  else
    record_output_copy(commands);
  record_overlay(commands);
  // The output ends in TRANSFER_SRC_OPTIMAL whether or not a window image follows, so a screenshot
  // can copy from it.
  record_transition(commands, *targets.output().image, t::output_finished);

  if (image_index) {
    const vk::Image window_image = swapchain->images()[*image_index];
    record_transition(commands, window_image, t::swapchain_target);
    // Only the retro mode keeps its large pixels sharp when stretched to the window.
    const vk::Filter filter =
        zinta::pixel_scale(shading_mode) == 1 ? vk::Filter::eLinear : vk::Filter::eNearest;
    // Stretches the output across the whole swapchain extent, whatever its aspect.
    blit(commands, *targets.output().image, output_extent(sizes), window_image, swapchain->extent(), filter);
    record_transition(commands, window_image, t::swapchain_present);
  }
  commands.end();
}

void renderer::record_output_copy(const vk::raii::CommandBuffer& commands) {
  const render_target_sizes& sizes = targets.sizes();
  // An empty scene colour means the scene pass drew into the output directly, so only a barrier is
  // needed before the overlay loads it.
  if (targets.scene_colour().empty()) {
    record_transition(commands, *targets.output().image, t::copy_in_place);
    return;
  }
  record_transition(commands, *targets.scene_colour().image, t::copy_scene_source);
  // The output starts from UNDEFINED because the blit overwrites all of it.
  record_transition(commands, *targets.output().image, t::copy_output_target);
  // Nearest filtering keeps scene pixels as hard blocks when the output is larger.
  blit(commands, *targets.scene_colour().image, scene_extent(sizes), *targets.output().image,
       output_extent(sizes), vk::Filter::eNearest);
  record_transition(commands, *targets.output().image, t::copy_done);
}

void renderer::record_post_pass(const vk::raii::CommandBuffer& commands, const matrix4& view_projection) {
  const render_target_sizes& sizes = targets.sizes();
  // The three scene targets become sampled inputs, and the output's old contents are discarded.
  record_transition(commands, *scene_colour_target(targets).image, t::post_scene_colour);
  record_transition(commands, *targets.normals().image, t::post_normals);
  record_transition(commands, *targets.depth().image, t::post_depth);
  record_transition(commands, *targets.output().image, t::post_output);
  // eDontCare: the post pass does not load the output's previous contents.
  begin_output_pass(commands, targets, vk::AttachmentLoadOp::eDontCare);
  commands.bindPipeline(vk::PipelineBindPoint::eGraphics, *post_pipeline.handle);
  post_push push{};
  // The shader receives the inverse of the same view-projection the scene was drawn with.
  invert4x4(push.inverse_view_projection, view_projection);
  // The size of one scene texel in texture coordinates, e.g. a 640×360 scene gives 1/640 by 1/360.
  push.texel_size = {1.0f / static_cast<float>(sizes.scene_width),
                     1.0f / static_cast<float>(sizes.scene_height)};
  push.ao_radius = ao_radius;
  push.ao_strength = ao_strength;
  push.shading_mode = static_cast<std::uint32_t>(shading_mode);
  commands.pushConstants<post_push>(*post_pipeline.layout, push_stages, 0, push);
  // Always binds the first of post_sets at set 0.
  commands.bindDescriptorSets(vk::PipelineBindPoint::eGraphics, *post_pipeline.layout, 0, *post_sets.front(),
                              {});
  // Three vertices and one instance, with no vertex buffer bound in this pass.
  commands.draw(3, 1, 0, 0);
  commands.endRendering();
  record_transition(commands, *targets.output().image, t::post_done);
}

void renderer::record_overlay(const vk::raii::CommandBuffer& commands) {
  const render_target_sizes& sizes = targets.sizes();
  // The menu rebuilds the rectangles from scratch each frame.
  overlay.rects.clear();
  menu.draw(overlay, sizes.output_width, sizes.output_height, shading_mode, camera.speed,
            window && window->is_fullscreen());
  // The pass loads the output so rectangles land over the scene; it is begun and ended even with
  // no rectangles, which leaves the output unchanged.
  begin_output_pass(commands, targets, vk::AttachmentLoadOp::eLoad);
  if (!overlay.rects.empty()) {
    // Rectangles beyond one buffer's room are dropped.
    const std::size_t count = std::min<std::size_t>(overlay.rects.size(), overlay_rects_per_buffer);
    // Each frame slot has its own mapped buffer, so this frame's rectangles do not overwrite the
    // buffer another slot's recorded draw reads.
    const gpu_buffer& buffer = overlay_buffers[frame_slot];
    // The memory is host-coherent, so the copy needs no flush before the draw.
    std::memcpy(buffer.mapped, overlay.rects.data(), count * sizeof(overlay_rect));
    commands.bindPipeline(vk::PipelineBindPoint::eGraphics, *overlay_pipeline.handle);
    overlay_push push{};
    // The reciprocal output size, e.g. 1/1920 and 1/1080 for a 1920×1080 output.
    push.inverse_size = {1.0f / static_cast<float>(sizes.output_width),
                         1.0f / static_cast<float>(sizes.output_height)};
    commands.pushConstants<overlay_push>(*overlay_pipeline.layout, push_stages, 0, push);
    commands.bindVertexBuffers(0, *buffer.buffer, {0});
    // Six vertices per instance and one instance per rectangle, read from the bound vertex buffer.
    commands.draw(6, static_cast<std::uint32_t>(count), 0, 0);
  }
  commands.endRendering();
}

}  // namespace zinta
