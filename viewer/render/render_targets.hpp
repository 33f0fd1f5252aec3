#pragma once

#include "viewer/render/vulkan.hpp"

#include <cstdint>

namespace zinta {

class gpu_context;

// A 2D image with one level, one layer and its own device-local memory, and a view of all of it.
// Empty (null handles) when not in use.
struct render_attachment {
  vk::raii::Image image{nullptr};
  vk::raii::DeviceMemory memory{nullptr};
  vk::raii::ImageView view{nullptr};

  bool empty() const { return !*image; }
};

// The sizes the offscreen images take for an output size, pixel scale and post-pass flag.
struct render_target_sizes {
  std::uint32_t output_width = 0;
  std::uint32_t output_height = 0;
  std::uint32_t scene_width = 0;  // output divided by the pixel scale, at least 1
  std::uint32_t scene_height = 0;
  // The scene is drawn into an image of its own: its size differs from the output's, or the post pass
  // reads it while writing the output.
  bool separate_scene_colour = false;

  friend bool operator==(const render_target_sizes&, const render_target_sizes&) = default;
};

// Zero sides and a zero scale count as 1; remainders of the division are dropped.
render_target_sizes plan_render_targets(vk::Extent2D extent, std::uint32_t pixel_scale, bool post);

// The images every frame is drawn into: the output (the finished picture, at the output size), and at
// the scene size the depth, the normals and, when separate, the scene colour. New images start in the
// undefined layout. Only rebuilt while the device is idle.
class render_targets {
 public:
  // Sizes above the device's largest image side are refused with std::runtime_error before anything is
  // created; a failure leaves the targets as they were.
  render_targets(const gpu_context& context, vk::Extent2D extent, std::uint32_t pixel_scale, bool post);
  render_targets(const render_targets&) = delete;
  render_targets& operator=(const render_targets&) = delete;

  // Rebuilds the images when the sizes or the separate scene colour change; otherwise does nothing.
  void resize(vk::Extent2D extent, std::uint32_t pixel_scale, bool post);

  const render_target_sizes& sizes() const { return sizes_; }
  // output_width x output_height x 4: the output image read back at 4 bytes per pixel.
  std::uint64_t output_byte_size() const;

  const render_attachment& output() const { return output_; }
  const render_attachment& depth() const { return depth_; }
  const render_attachment& normals() const { return normals_; }
  const render_attachment& scene_colour() const { return scene_colour_; }

  static constexpr vk::Format colour_format = vk::Format::eR8G8B8A8Srgb;
  static constexpr vk::Format depth_format = vk::Format::eD32Sfloat;
  static constexpr vk::Format normals_format = vk::Format::eR16G16B16A16Sfloat;

 private:
  void create_attachments(vk::Extent2D extent, std::uint32_t pixel_scale, bool post);

  const gpu_context* context_;
  render_target_sizes sizes_;
  // Destroyed in reverse: scene colour, normals, depth, output.
  render_attachment output_;
  render_attachment depth_;
  render_attachment normals_;
  render_attachment scene_colour_;
};

// Throws std::runtime_error when a side exceeds the device's largest image side.
void check_render_size(const gpu_context& context, std::uint32_t width, std::uint32_t height);

// The device's largest image side (maxImageDimension2D).
std::uint32_t largest_image_side(const gpu_context& context);

render_attachment create_attachment_image(const gpu_context& context, vk::Format format,
                                          vk::ImageUsageFlags usage, vk::ImageAspectFlags aspect,
                                          vk::Extent2D extent);

}  // namespace zinta
