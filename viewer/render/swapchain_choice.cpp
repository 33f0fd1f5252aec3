/*
 * Picks swapchain settings from what the surface reports: format, extent, image count and present
 * mode. Each function only reads its arguments and returns a choice. The only error is the throw
 * on an empty format list, and choose_swap_extent returns none when no allowed extent exists.
 */
#include "viewer/render/swapchain_choice.hpp"

#include <algorithm>
#include <limits>
#include <stdexcept>

namespace zinta {

namespace {

// A current width of this value lets the swapchain choose its own extent.
constexpr std::uint32_t extent_chosen_by_swapchain = std::numeric_limits<std::uint32_t>::max();

// Clamps into [low, high]; high wins when low exceeds it. within(5000, 1, 4096) gives 4096.
std::uint32_t within(std::uint32_t value, std::uint32_t low, std::uint32_t high) {
  return std::min(std::max(value, low), high);
}

}  // namespace

vk::SurfaceFormatKHR choose_surface_format(std::span<const vk::SurfaceFormatKHR> formats) {
  if (formats.empty()) throw std::runtime_error("the surface offers no image format");
  for (const vk::SurfaceFormatKHR& format : formats)
    if (format.format == vk::Format::eB8G8R8A8Srgb && format.colorSpace == vk::ColorSpaceKHR::eSrgbNonlinear)
      return format;
  return formats.front();
}

std::optional<vk::Extent2D> choose_swap_extent(const vk::SurfaceCapabilitiesKHR& capabilities,
                                               vk::Extent2D framebuffer, std::uint32_t largest_side) {
  // A real current extent must be matched as it is; only the all-ones width lets the framebuffer
  // size be clamped into the surface's range.
  const vk::Extent2D extent =
      capabilities.currentExtent.width != extent_chosen_by_swapchain
          ? capabilities.currentExtent
          : vk::Extent2D{within(framebuffer.width, capabilities.minImageExtent.width,
                                capabilities.maxImageExtent.width),
                         within(framebuffer.height, capabilities.minImageExtent.height,
                                capabilities.maxImageExtent.height)};
  // A current extent of 20000 by 1000 with a largest side of 16384 becomes 16384 by 1000. That is
  // refused only if the surface's minimum width is above 16384.
  const vk::Extent2D clamped = clamp_extent(extent, {largest_side, largest_side});
  // An unchanged extent already meets the surface's minimum, so the check matters only after
  // clamping.
  if (clamped != extent && (clamped.width < capabilities.minImageExtent.width ||
                            clamped.height < capabilities.minImageExtent.height))
    return std::nullopt;
  return clamped;
}

vk::Extent2D clamp_extent(vk::Extent2D extent, vk::Extent2D largest) {
  return {std::min(extent.width, largest.width), std::min(extent.height, largest.height)};
}

std::uint32_t choose_image_count(const vk::SurfaceCapabilitiesKHR& capabilities) {
  // A minimum of 2 and a maximum of 3 give 3; a minimum of 3 and a maximum of 3 also give 3. A
  // maximum of 0 means there is no upper limit.
  const std::uint32_t count = capabilities.minImageCount + 1;
  return capabilities.maxImageCount != 0 ? std::min(count, capabilities.maxImageCount) : count;
}

vk::PresentModeKHR choose_present_mode(std::span<const vk::PresentModeKHR> modes) {
  // The list is not searched for FIFO; it is the fallback whenever mailbox is missing.
  return std::ranges::find(modes, vk::PresentModeKHR::eMailbox) != modes.end() ? vk::PresentModeKHR::eMailbox
                                                                               : vk::PresentModeKHR::eFifo;
}

}  // namespace zinta
