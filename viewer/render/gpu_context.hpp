#pragma once

#include "viewer/render/device_choice.hpp"
#include "viewer/render/vulkan.hpp"

#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <span>

namespace zinta {

class window;

// The viewer's one connection to Vulkan: loader, instance, the window's surface when there is a window,
// the chosen device and its queues. Requires Vulkan 1.3 with dynamic rendering and synchronization2,
// and VK_KHR_swapchain when windowed. Other GPU objects keep a pointer to it, so it never moves; they
// must all be gone before it is destroyed. Members are released in reverse order.
class gpu_context {
 public:
  // Both print the "gpu: " line naming the chosen device.
  static std::unique_ptr<gpu_context> create_headless();
  static std::unique_ptr<gpu_context> create_windowed(const window& target);

  gpu_context(const gpu_context&) = delete;
  gpu_context& operator=(const gpu_context&) = delete;

  bool headless = true;
  vk::raii::Context loader;
  vk::raii::Instance vulkan_instance{nullptr};
  vk::raii::SurfaceKHR surface{nullptr};  // null when headless
  vk::raii::PhysicalDevice physical_device{nullptr};
  std::uint32_t graphics_family = 0;
  std::uint32_t present_family = 0;
  vk::raii::Device device{nullptr};
  vk::raii::Queue graphics_queue{nullptr};
  vk::raii::Queue present_queue{nullptr};  // the graphics queue when the families are equal
  // A device memory allocation larger than this fails as one the device has no room for does
  // (allocate_device_memory). Only tests lower it, to make an allocation fail at will.
  vk::DeviceSize largest_allocation = std::numeric_limits<vk::DeviceSize>::max();

 private:
  explicit gpu_context(const window* target);
};

vk::raii::Instance create_instance(const vk::raii::Context& loader, std::span<const char* const> extensions);

// A null surface means headless: no presentation and no swapchain extension are required.
vk::raii::PhysicalDevice pick_physical_device(const vk::raii::Instance& instance, vk::SurfaceKHR surface);
bool is_device_suitable(const vk::raii::PhysicalDevice& device, vk::SurfaceKHR surface);
std::optional<queue_families> find_queue_families(const vk::raii::PhysicalDevice& device,
                                                  vk::SurfaceKHR surface);
vk::raii::Device create_device(const vk::raii::PhysicalDevice& device, queue_families families,
                               bool headless);

}  // namespace zinta
