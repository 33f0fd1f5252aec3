/*
 * Builds the Vulkan objects a renderer needs, headless or for a window. In order, it makes the
 * instance, an optional window surface, a chosen physical device and its graphics and present
 * queue families, a logical device, and one queue from each family. Each step uses the result of
 * the one before it. The free functions it calls also work alone as device checks. A headless
 * context has no surface, so surface and swapchain checks are skipped and the device gets no
 * swapchain extension.
 */
#include "viewer/render/gpu_context.hpp"

#include "viewer/render/window_surface.hpp"
#include "viewer/scene/text_output.hpp"
#include "viewer/window/window.hpp"

#include <fmt/format.h>

#include <stdexcept>
#include <vector>

namespace zinta {

namespace {

// Version 0.1.0, used for both the application and engine fields.
constexpr std::uint32_t zinta_version = VK_MAKE_API_VERSION(0, 0, 1, 0);

}  // namespace

// Headless means a null window, which the constructor treats as having no surface.
std::unique_ptr<gpu_context> gpu_context::create_headless() {
  return std::unique_ptr<gpu_context>(new gpu_context(nullptr));
}

std::unique_ptr<gpu_context> gpu_context::create_windowed(const window& target) {
  return std::unique_ptr<gpu_context>(new gpu_context(&target));
}

gpu_context::gpu_context(const window* target) : headless(target == nullptr) {
  vulkan_instance = create_instance(
      loader, headless ? std::span<const char* const>{} : target->required_instance_extensions());
  if (target != nullptr) surface = create_window_surface(*target, vulkan_instance);
  // A null handle tells the device checks and the queue search to ignore presenting.
  const vk::SurfaceKHR surface_handle = headless ? vk::SurfaceKHR{} : *surface;
  physical_device = pick_physical_device(vulkan_instance, surface_handle);
  // Suitability has already required the families.
  const queue_families families = find_queue_families(physical_device, surface_handle).value();
  graphics_family = families.graphics;
  present_family = families.present;
  device = create_device(physical_device, families, headless);
  graphics_queue = device.getQueue(graphics_family, 0);
  // Both families may be the same one; both handles are then the same queue 0.
  present_queue = device.getQueue(present_family, 0);

  const vk::PhysicalDeviceProperties properties = physical_device.getProperties();
  const char* name = properties.deviceName.data();
  // The chosen device's name is printed at once, marked when headless.
  print_now(stdout, headless ? fmt::format("gpu: {} (headless)\n", name) : fmt::format("gpu: {}\n", name));
}

vk::raii::Instance create_instance(const vk::raii::Context& loader, std::span<const char* const> extensions) {
  // Requests Vulkan 1.3, whose dynamic rendering and synchronization2 the renderer records with;
  // no layers are enabled.
  const vk::ApplicationInfo application{"zinta", zinta_version, "zinta", zinta_version, VK_API_VERSION_1_3};
  const vk::InstanceCreateInfo create_info({}, &application, {}, extensions);
  return vk::raii::Instance(loader, create_info);
}

vk::raii::PhysicalDevice pick_physical_device(const vk::raii::Instance& instance, vk::SurfaceKHR surface) {
  vk::raii::PhysicalDevices devices(instance);
  std::vector<device_candidate> candidates;
  candidates.reserve(devices.size());
  for (const vk::raii::PhysicalDevice& device : devices)
    candidates.push_back({device.getProperties().deviceType, is_device_suitable(device, surface)});
  const std::optional<std::size_t> best = choose_device(candidates);
  if (!best)
    throw std::runtime_error("no Vulkan 1.3 device with dynamic rendering and synchronization2 support");
  // Moves the chosen device out of the list, which is discarded on return.
  return std::move(devices[*best]);
}

bool is_device_suitable(const vk::raii::PhysicalDevice& device, vk::SurfaceKHR surface) {
  // Checks stop at the first failure; the swapchain extension, surface formats and present modes
  // are required only when a surface exists.
  if (!supports_vulkan_1_3(device.getProperties().apiVersion)) return false;
  if (surface && !lists_swapchain_extension(device.enumerateDeviceExtensionProperties())) return false;
  const auto features =
      device.getFeatures2<vk::PhysicalDeviceFeatures2, vk::PhysicalDeviceVulkan13Features>();
  const auto& vulkan13 = features.get<vk::PhysicalDeviceVulkan13Features>();
  if (!vulkan13.dynamicRendering || !vulkan13.synchronization2) return false;
  if (surface &&
      (device.getSurfaceFormatsKHR(surface).empty() || device.getSurfacePresentModesKHR(surface).empty()))
    return false;
  return find_queue_families(device, surface).has_value();
}

std::optional<queue_families> find_queue_families(const vk::raii::PhysicalDevice& device,
                                                  vk::SurfaceKHR surface) {
  const std::vector<vk::QueueFamilyProperties> families = device.getQueueFamilyProperties();
  present_query can_present;
  if (surface)
    can_present = [&](std::uint32_t family) {
      return device.getSurfaceSupportKHR(family, surface) == VK_TRUE;
    };
  return choose_queue_families(families, can_present);
}

vk::raii::Device create_device(const vk::raii::PhysicalDevice& device, queue_families families,
                               bool headless) {
  const float priority = 1.0f;
  // One queue per distinct family, each at priority 1.0; a shared family gets a single entry.
  std::vector<vk::DeviceQueueCreateInfo> queues{{{}, families.graphics, 1, &priority}};
  if (families.present != families.graphics) queues.push_back({{}, families.present, 1, &priority});

  // Enables the two features is_device_suitable required.
  vk::PhysicalDeviceVulkan13Features vulkan13;
  vulkan13.synchronization2 = VK_TRUE;
  vulkan13.dynamicRendering = VK_TRUE;
  std::vector<const char*> extensions;
  if (!headless) extensions.push_back(VK_KHR_SWAPCHAIN_EXTENSION_NAME);

  vk::DeviceCreateInfo create_info({}, queues, {}, extensions, nullptr);
  // Chained through pNext so the 1.3 features are enabled along with the device.
  create_info.pNext = &vulkan13;
  return vk::raii::Device(device, create_info);
}

}  // namespace zinta
