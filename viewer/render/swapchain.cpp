/*
 * Builds and rebuilds the window's swapchain from what the surface reports. The constructor only
 * calls recreate. recreate asks create for a new swapchain, handing over the current handle as the
 * old one, and swaps it in only on success. On failure usable_ becomes false, and the handle,
 * format, extent and images stay as they were. create updates largest_extent_ before choosing an
 * extent, so that value is fresh even when nothing is built.
 */
#include "viewer/render/swapchain.hpp"

#include "viewer/render/gpu_context.hpp"
#include "viewer/render/render_targets.hpp"
#include "viewer/render/swapchain_choice.hpp"

#include <array>
#include <utility>

namespace zinta {

// context_ is set first because create reads it; handle_ is still null here, so the first create
// passes a null old swapchain.
swapchain::swapchain(const gpu_context& context, vk::Extent2D framebuffer) : context_(&context) {
  recreate(framebuffer);
}

void swapchain::recreate(vk::Extent2D framebuffer) {
  std::optional<vk::raii::SwapchainKHR> replacement = create(framebuffer, *handle_);
  usable_ = replacement.has_value();
  if (replacement) std::swap(handle_, *replacement);  // the old swapchain leaves with `replacement`
}

std::optional<vk::raii::SwapchainKHR> swapchain::create(vk::Extent2D framebuffer, vk::SwapchainKHR old) {
  const vk::raii::PhysicalDevice& physical = context_->physical_device;
  const vk::SurfaceKHR surface = *context_->surface;
  const vk::SurfaceCapabilitiesKHR capabilities = physical.getSurfaceCapabilitiesKHR(surface);
  const vk::SurfaceFormatKHR surface_format = choose_surface_format(physical.getSurfaceFormatsKHR(surface));
  // Recorded before the early return, so a failed recreation still reports the surface's current
  // limit.
  largest_extent_ = capabilities.maxImageExtent;
  const std::optional<vk::Extent2D> chosen =
      choose_swap_extent(capabilities, framebuffer, largest_image_side(*context_));
  // Leaves format_, extent_ and images_ untouched.
  if (!chosen) return std::nullopt;
  const vk::Extent2D extent = *chosen;
  const vk::PresentModeKHR present_mode = choose_present_mode(physical.getSurfacePresentModesKHR(surface));

  // Transfer destination for the blit of each frame; clipped, so pixels hidden by other windows
  // need not be kept; opaque compositing.
  vk::SwapchainCreateInfoKHR create_info(
      {}, surface, choose_image_count(capabilities), surface_format.format, surface_format.colorSpace, extent,
      1, vk::ImageUsageFlagBits::eColorAttachment | vk::ImageUsageFlagBits::eTransferDst,
      vk::SharingMode::eExclusive, {}, capabilities.currentTransform, vk::CompositeAlphaFlagBitsKHR::eOpaque,
      present_mode, VK_TRUE, old);
  const std::array<std::uint32_t, 2> families{context_->graphics_family, context_->present_family};
  // Different graphics and present families share the images concurrently, so no ownership
  // transfer is needed; with one family the images stay exclusive and no index list is given.
  if (families[0] != families[1]) {
    create_info.imageSharingMode = vk::SharingMode::eConcurrent;
    create_info.setQueueFamilyIndices(families);
  }
  vk::raii::SwapchainKHR created(context_->device, create_info);
  // Fetched before any member is written, so a throw from here leaves format_, extent_ and images_
  // as they were.
  std::vector<vk::Image> images = created.getImages();
  format_ = surface_format.format;
  extent_ = extent;
  images_ = std::move(images);
  return created;
}

}  // namespace zinta
