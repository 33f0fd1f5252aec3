#include "viewer/render/window_surface.hpp"

#include "viewer/window/window.hpp"

// GLFW declares its Vulkan functions only after the Vulkan header.
#include <GLFW/glfw3.h>

namespace zinta {

vk::raii::SurfaceKHR create_window_surface(const window& target, const vk::raii::Instance& instance) {
  VkSurfaceKHR surface = VK_NULL_HANDLE;
  const VkResult result = glfwCreateWindowSurface(*instance, target.native_handle(), nullptr, &surface);
  vk::resultCheck(static_cast<vk::Result>(result), "glfwCreateWindowSurface");
  return vk::raii::SurfaceKHR(instance, surface);
}

}  // namespace zinta
