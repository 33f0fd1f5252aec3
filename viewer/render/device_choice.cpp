/*
 * Picks the Vulkan physical device and queue families to render with, and checks a device's API
 * version and swapchain extension. choose_device keeps the best-ranked suitable candidate by
 * device_type_rank. choose_queue_families scans the families once, preferring one that does both
 * graphics and presentation.
 */
#include "viewer/render/device_choice.hpp"

#include <cstring>
#include <string_view>

namespace zinta {

namespace {

// A name from a driver, read no further than its fixed-size array even without a terminating NUL.
template <std::size_t N>
std::string_view fixed_text(const vk::ArrayWrapper1D<char, N>& text) {
  // strnlen stops at N, so a name that fills the whole array without a NUL still gives a bounded
  // view.
  return {text.data(), strnlen(text.data(), N)};
}

}  // namespace

int device_type_rank(vk::PhysicalDeviceType type) {
  switch (type) {
    case vk::PhysicalDeviceType::eDiscreteGpu: return 3;
    case vk::PhysicalDeviceType::eIntegratedGpu: return 2;
    case vk::PhysicalDeviceType::eVirtualGpu: return 1;
    default: return 0;
  }
}

std::optional<std::size_t> choose_device(std::span<const device_candidate> candidates) {
  std::optional<std::size_t> best;
  for (std::size_t i = 0; i < candidates.size(); ++i) {
    if (!candidates[i].suitable) continue;
    // Strict > keeps the earlier device on a tie: suitable discrete GPUs at 0 and 2 give 0, while
    // integrated at 0 and discrete at 1 give 1.
    if (!best || device_type_rank(candidates[i].type) > device_type_rank(candidates[*best].type)) best = i;
  }
  return best;
}

std::optional<queue_families> choose_queue_families(std::span<const vk::QueueFamilyProperties> families,
                                                    const present_query& can_present) {
  std::optional<std::uint32_t> graphics;
  std::optional<std::uint32_t> present;
  for (std::uint32_t i = 0; i < families.size(); ++i) {
    if (families[i].queueCount == 0) continue;
    const bool does_graphics = static_cast<bool>(families[i].queueFlags & vk::QueueFlagBits::eGraphics);
    // Without a presentation query, the first graphics family serves both roles and is returned at
    // once.
    if (!can_present) {
      if (does_graphics) return queue_families{i, i};
      continue;
    }
    const bool presents = can_present(i);
    if (presents && does_graphics) return queue_families{i, i};
    if (does_graphics && !graphics) graphics = i;
    if (presents && !present) present = i;
  }
  // Separate families are used only when no family did both; for example, graphics only at 0 and
  // present only at 1 give {0, 1}.
  if (can_present && graphics && present) return queue_families{*graphics, *present};
  return std::nullopt;
}

bool supports_vulkan_1_3(std::uint32_t api_version) { return api_version >= VK_API_VERSION_1_3; }

bool lists_swapchain_extension(std::span<const vk::ExtensionProperties> extensions) {
  for (const vk::ExtensionProperties& extension : extensions)
    if (fixed_text(extension.extensionName) == VK_KHR_SWAPCHAIN_EXTENSION_NAME) return true;
  return false;
}

}  // namespace zinta
