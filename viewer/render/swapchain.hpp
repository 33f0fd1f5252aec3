#pragma once

#include "viewer/render/vulkan.hpp"

#include <optional>
#include <vector>

namespace zinta {

class gpu_context;

// The window's swapchain. Its images are transfer destinations: each frame is blitted into one from
// the offscreen output image. The image list and extent are stable between two recreations.
class swapchain {
 public:
  swapchain(const gpu_context& context, vk::Extent2D framebuffer);
  swapchain(const swapchain&) = delete;
  swapchain& operator=(const swapchain&) = delete;

  // Builds a new swapchain that takes over from the current one, which is then destroyed. The device
  // must be idle; whatever depends on the image count must be rebuilt by the caller. When the surface
  // allows no extent within the device's largest image (a window made larger than that), nothing is
  // built and the swapchain is not usable until a later recreation succeeds.
  void recreate(vk::Extent2D framebuffer);
  // Images can be acquired and presented: false while the window is too large for any.
  bool usable() const { return usable_; }

  vk::Format format() const { return format_; }
  vk::Extent2D extent() const { return extent_; }
  // The largest image extent the surface allowed at the last recreation.
  vk::Extent2D largest_extent() const { return largest_extent_; }
  const vk::raii::SwapchainKHR& handle() const { return handle_; }
  const std::vector<vk::Image>& images() const { return images_; }

 private:
  std::optional<vk::raii::SwapchainKHR> create(vk::Extent2D framebuffer, vk::SwapchainKHR old);

  const gpu_context* context_;
  vk::Format format_ = vk::Format::eUndefined;
  vk::Extent2D extent_;
  vk::Extent2D largest_extent_;
  bool usable_ = false;
  vk::raii::SwapchainKHR handle_{nullptr};
  std::vector<vk::Image> images_;  // owned by the swapchain
};

}  // namespace zinta
