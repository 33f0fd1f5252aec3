/*
 * Turns an output size, pixel scale and post-pass flag into image sizes, then builds the offscreen
 * images at those sizes. plan_render_targets works out the sizes. The render_targets constructor
 * and resize both go through create_attachments. That method does nothing when the planned sizes
 * match the current ones; otherwise it checks them against the device limit, builds every new
 * image into locals and only then swaps them in. create_attachment_image makes one image, with its
 * memory bound and a view of it.
 */
#include "viewer/render/render_targets.hpp"

#include "viewer/render/gpu_buffer.hpp"
#include "viewer/render/gpu_context.hpp"

#include <fmt/format.h>

#include <stdexcept>
#include <utility>

namespace zinta {

namespace {

using usage = vk::ImageUsageFlagBits;

// Clamps a zero quotient to 1: side 2 at scale 3 gives 1, while side 1920 at scale 3 gives 640.
std::uint32_t scene_side(std::uint32_t output_side, std::uint32_t scale) {
  return output_side < scale ? 1 : output_side / scale;
}

}  // namespace

// Sizes come from the command line and the control protocol: an image beyond the device's limit is
// invalid, and some drivers would accept it and then write out of bounds.
void check_render_size(const gpu_context& context, std::uint32_t width, std::uint32_t height) {
  const std::uint32_t limit = largest_image_side(context);
  if (width > limit || height > limit)
    throw std::runtime_error(fmt::format(
        "render size {}x{} exceeds the device's largest image side of {} pixels", width, height, limit));
}

std::uint32_t largest_image_side(const gpu_context& context) {
  return context.physical_device.getProperties().limits.maxImageDimension2D;
}

render_target_sizes plan_render_targets(vk::Extent2D extent, std::uint32_t pixel_scale, bool post) {
  const std::uint32_t width = extent.width == 0 ? 1 : extent.width;
  const std::uint32_t height = extent.height == 0 ? 1 : extent.height;
  const std::uint32_t scale = pixel_scale == 0 ? 1 : pixel_scale;
  render_target_sizes sizes{width, height, scene_side(width, scale), scene_side(height, scale), false};
  // With extent 1920x1080 and scale 2, the scene is 960x540, so it is separate even without post;
  // with scale 1 and no post, it is not separate.
  sizes.separate_scene_colour = sizes.scene_width != width || sizes.scene_height != height || post;
  return sizes;
}

render_targets::render_targets(const gpu_context& context, vk::Extent2D extent, std::uint32_t pixel_scale,
                               bool post)
    : context_(&context) {
  create_attachments(extent, pixel_scale, post);
}

void render_targets::resize(vk::Extent2D extent, std::uint32_t pixel_scale, bool post) {
  create_attachments(extent, pixel_scale, post);
}

std::uint64_t render_targets::output_byte_size() const {
  // Widening before the multiply keeps large sides in range: 65536 x 65536 x 4 would overflow 32
  // bits.
  return std::uint64_t{sizes_.output_width} * sizes_.output_height * 4;
}

void render_targets::create_attachments(vk::Extent2D extent, std::uint32_t pixel_scale, bool post) {
  const render_target_sizes wanted = plan_render_targets(extent, pixel_scale, post);
  // sizes_ starts all zero and planned sides are never below 1, so the first call from the
  // constructor always builds.
  if (wanted == sizes_) return;
  // Runs before any image exists, so a refused size leaves the current images untouched.
  check_render_size(*context_, wanted.output_width, wanted.output_height);

  const vk::Extent2D output_extent{wanted.output_width, wanted.output_height};
  const vk::Extent2D scene_extent{wanted.scene_width, wanted.scene_height};
  // Locals hold the new images until all exist, then the old ones; on leaving they go in reverse order.
  render_attachment output = create_attachment_image(
      *context_, colour_format,
      usage::eTransferSrc | usage::eTransferDst | usage::eSampled | usage::eColorAttachment,
      vk::ImageAspectFlagBits::eColor, output_extent);
  render_attachment depth =
      create_attachment_image(*context_, depth_format, usage::eSampled | usage::eDepthStencilAttachment,
                              vk::ImageAspectFlagBits::eDepth, scene_extent);
  render_attachment normals =
      create_attachment_image(*context_, normals_format, usage::eSampled | usage::eColorAttachment,
                              vk::ImageAspectFlagBits::eColor, scene_extent);
  // Stays empty when no separate colour is wanted; the swap below then also empties an old
  // scene_colour_.
  render_attachment scene_colour;
  if (wanted.separate_scene_colour)
    scene_colour = create_attachment_image(*context_, colour_format,
                                           usage::eTransferSrc | usage::eSampled | usage::eColorAttachment,
                                           vk::ImageAspectFlagBits::eColor, scene_extent);

  // Reached only once every image is made: a throw from any creation above leaves sizes_ and the
  // members as they were, and the locals free whatever was built.
  sizes_ = wanted;
  std::swap(output_, output);
  std::swap(depth_, depth);
  std::swap(normals_, normals);
  std::swap(scene_colour_, scene_colour);
}

render_attachment create_attachment_image(const gpu_context& context, vk::Format format,
                                          vk::ImageUsageFlags usage, vk::ImageAspectFlags aspect,
                                          vk::Extent2D extent) {
  render_attachment attachment;
  const vk::ImageCreateInfo image_info({}, vk::ImageType::e2D, format, vk::Extent3D(extent, 1), 1, 1,
                                       vk::SampleCountFlagBits::e1, vk::ImageTiling::eOptimal, usage,
                                       vk::SharingMode::eExclusive, {}, vk::ImageLayout::eUndefined);
  attachment.image = vk::raii::Image(context.device, image_info);
  const vk::MemoryRequirements requirements = attachment.image.getMemoryRequirements();
  // The allocation takes exactly the image's reported size from a device-local type, and the image
  // is bound at offset 0.
  attachment.memory = allocate_device_memory(
      context, requirements.size,
      find_memory_type(context, requirements.memoryTypeBits, vk::MemoryPropertyFlagBits::eDeviceLocal));
  attachment.image.bindMemory(*attachment.memory, 0);
  const vk::ImageViewCreateInfo view_info({}, *attachment.image, vk::ImageViewType::e2D, format, {},
                                          vk::ImageSubresourceRange(aspect, 0, 1, 0, 1));
  attachment.view = vk::raii::ImageView(context.device, view_info);
  return attachment;
}

}  // namespace zinta
