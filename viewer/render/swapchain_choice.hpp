#pragma once

#include "viewer/render/vulkan.hpp"

#include <cstdint>
#include <optional>
#include <span>

namespace zinta {

// B8G8R8A8_SRGB with the sRGB non-linear colour space wherever it is listed, else the first entry.
// Throws std::runtime_error for an empty list.
vk::SurfaceFormatKHR choose_surface_format(std::span<const vk::SurfaceFormatKHR> formats);

// The surface's own extent when it has one, otherwise the framebuffer size within the surface's limits;
// either way no side beyond `largest_side`, the device's largest image side. None when that leaves no
// extent the surface allows: a window the user made larger than any image, on a surface whose images
// must match the window.
std::optional<vk::Extent2D> choose_swap_extent(const vk::SurfaceCapabilitiesKHR& capabilities,
                                               vk::Extent2D framebuffer, std::uint32_t largest_side);

// Each side of `extent` at most the same side of `largest`.
vk::Extent2D clamp_extent(vk::Extent2D extent, vk::Extent2D largest);

// One more than the minimum, within the maximum when there is one.
std::uint32_t choose_image_count(const vk::SurfaceCapabilitiesKHR& capabilities);

// Mailbox when offered, otherwise FIFO, which every surface offers.
vk::PresentModeKHR choose_present_mode(std::span<const vk::PresentModeKHR> modes);

}  // namespace zinta
