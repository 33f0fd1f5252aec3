#pragma once

#include "viewer/render/vulkan.hpp"

#include <cstdint>
#include <span>

namespace zinta {

// B8G8R8A8_SRGB with the sRGB non-linear colour space wherever it is listed, else the first entry.
// Throws std::runtime_error for an empty list.
vk::SurfaceFormatKHR choose_surface_format(std::span<const vk::SurfaceFormatKHR> formats);

// The surface's own extent when it has one; otherwise the framebuffer size within the surface's limits.
vk::Extent2D choose_swap_extent(const vk::SurfaceCapabilitiesKHR& capabilities, vk::Extent2D framebuffer);

// One more than the minimum, within the maximum when there is one.
std::uint32_t choose_image_count(const vk::SurfaceCapabilitiesKHR& capabilities);

// Mailbox when offered, otherwise FIFO, which every surface offers.
vk::PresentModeKHR choose_present_mode(std::span<const vk::PresentModeKHR> modes);

}  // namespace zinta
