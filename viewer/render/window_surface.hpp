#pragma once

#include "viewer/render/vulkan.hpp"

namespace zinta {

class window;

// The window's Vulkan surface, destroyed through the instance. The window code itself stays free of
// Vulkan headers; this is where the two meet. A failure raises the binding's exception for the result,
// named "glfwCreateWindowSurface".
vk::raii::SurfaceKHR create_window_surface(const window& target, const vk::raii::Instance& instance);

}  // namespace zinta
