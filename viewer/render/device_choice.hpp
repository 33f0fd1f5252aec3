#pragma once

#include "viewer/render/vulkan.hpp"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>

namespace zinta {

struct queue_families {
  std::uint32_t graphics = 0;  // rendering and transfers
  std::uint32_t present = 0;   // presentation; equals graphics without a surface

  friend bool operator==(const queue_families&, const queue_families&) = default;
};

// Discrete 3, integrated 2, virtual 1, any other type (CPU included) 0.
int device_type_rank(vk::PhysicalDeviceType type);

struct device_candidate {
  vk::PhysicalDeviceType type = vk::PhysicalDeviceType::eOther;
  bool suitable = false;
};

// The index of the device to use: the first suitable one, replaced only by a later suitable one of a
// strictly higher rank. Nothing when no device is suitable.
std::optional<std::size_t> choose_device(std::span<const device_candidate> candidates);

// Asks whether a queue family can present to the surface.
using present_query = std::function<bool(std::uint32_t family)>;

// Without a presentation query: the first family with queues that does graphics, for both roles. With
// one: the first family with queues that does both, else the first graphics family and the first
// presenting family. Families without queues never count.
std::optional<queue_families> choose_queue_families(std::span<const vk::QueueFamilyProperties> families,
                                                    const present_query& can_present);

// apiVersion 1.3.0 or later; patch and variant bits are not looked at separately.
bool supports_vulkan_1_3(std::uint32_t api_version);

bool lists_swapchain_extension(std::span<const vk::ExtensionProperties> extensions);

}  // namespace zinta
