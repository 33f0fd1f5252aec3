/*
 * Tests the selection logic for a Vulkan physical device and its queues, using plain candidate and
 * property values rather than live devices. choose_device ranks device types and takes the first
 * suitable candidate of the highest rank. choose_queue_families returns a graphics family and a
 * present family, in that order; an empty present_query means headless, and then one graphics
 * family serves both. The requirement checks take an API version and a list of extension
 * properties.
 */
#include "viewer/render/device_choice.hpp"

#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <vector>

namespace zinta {
namespace {

using type = vk::PhysicalDeviceType;

TEST(device_type_rank, prefers_discrete_then_integrated_then_virtual) {
  EXPECT_EQ(device_type_rank(type::eDiscreteGpu), 3);
  EXPECT_EQ(device_type_rank(type::eIntegratedGpu), 2);
  EXPECT_EQ(device_type_rank(type::eVirtualGpu), 1);
  EXPECT_EQ(device_type_rank(type::eCpu), 0);
  EXPECT_EQ(device_type_rank(type::eOther), 0);
  // Unknown type values rank 0, like the CPU type.
  EXPECT_EQ(device_type_rank(static_cast<type>(99)), 0);
}

TEST(choose_device, takes_the_first_suitable_device_of_the_highest_rank) {
  struct row {
    const char* what;
    std::vector<device_candidate> candidates;
    std::optional<std::size_t> chosen;
  };
  // Ties go to the earliest candidate, unsuitable ones are passed over whatever their rank, and
  // nullopt is returned when none is suitable.
  const row rows[] = {
      {"no device", {}, std::nullopt},
      {"none suitable", {{type::eDiscreteGpu, false}, {type::eCpu, false}}, std::nullopt},
      {"discrete after integrated", {{type::eIntegratedGpu, true}, {type::eDiscreteGpu, true}}, 1},
      {"two discrete", {{type::eDiscreteGpu, true}, {type::eDiscreteGpu, true}}, 0},
      {"cpu replaced by virtual", {{type::eCpu, true}, {type::eVirtualGpu, true}}, 1},
      {"cpu after a gpu", {{type::eVirtualGpu, true}, {type::eCpu, true}}, 0},
      {"only a cpu", {{type::eCpu, true}}, 0},
      {"two of rank 0", {{type::eOther, true}, {type::eCpu, true}}, 0},
      {"unsuitable discrete skipped", {{type::eDiscreteGpu, false}, {type::eIntegratedGpu, true}}, 1},
      {"best after unsuitable first",
       {{type::eCpu, false}, {type::eCpu, true}, {type::eDiscreteGpu, true}},
       2},
  };
  for (const row& r : rows) EXPECT_EQ(choose_device(r.candidates), r.chosen) << r.what;
}

// One queue by default; a count of 0 makes the family unusable.
vk::QueueFamilyProperties family(vk::QueueFlags flags, std::uint32_t queues = 1) {
  vk::QueueFamilyProperties properties;
  properties.queueFlags = flags;
  properties.queueCount = queues;
  return properties;
}

constexpr vk::QueueFlags graphics = vk::QueueFlagBits::eGraphics | vk::QueueFlagBits::eTransfer;
constexpr vk::QueueFlags compute = vk::QueueFlagBits::eCompute;

// The set is captured by value, so the query stays valid after the argument is gone.
present_query presenting(std::set<std::uint32_t> families) {
  return [families](std::uint32_t i) { return families.contains(i); };
}

TEST(choose_queue_families, headless_takes_the_first_graphics_family_with_queues) {
  // Family 0 cannot draw and family 1 has no queues, so family 2 is used for both roles.
  EXPECT_EQ(choose_queue_families(std::vector{family(compute), family(graphics, 0), family(graphics)}, {}),
            (queue_families{2, 2}));
  EXPECT_EQ(choose_queue_families(std::vector{family(compute)}, {}), std::nullopt);
  EXPECT_EQ(choose_queue_families({}, {}), std::nullopt);
}

TEST(choose_queue_families, windowed_prefers_one_family_that_does_both) {
  // Family 0 only draws, family 1 draws and presents.
  EXPECT_EQ(choose_queue_families(std::vector{family(graphics), family(graphics)}, presenting({1})),
            (queue_families{1, 1}));
  // A split pair found first still loses to a later family that does both.
  EXPECT_EQ(choose_queue_families(std::vector{family(graphics), family(compute), family(graphics)},
                                  presenting({1, 2})),
            (queue_families{2, 2}));
}

TEST(choose_queue_families, windowed_falls_back_to_a_split_pair) {
  // With no family doing both, the result is the first graphics family and the first presenting
  // family.
  EXPECT_EQ(choose_queue_families(std::vector{family(graphics), family(compute)}, presenting({1})),
            (queue_families{0, 1}));
  EXPECT_EQ(choose_queue_families(std::vector{family(compute), family(graphics), family(compute)},
                                  presenting({0, 2})),
            (queue_families{1, 0}));
}

TEST(choose_queue_families, windowed_needs_both_roles_and_queues) {
  EXPECT_EQ(choose_queue_families(std::vector{family(graphics)}, presenting({})), std::nullopt);
  // A family that presents but cannot draw still needs a graphics family elsewhere.
  EXPECT_EQ(choose_queue_families(std::vector{family(compute)}, presenting({0})), std::nullopt);
  // A family without queues counts for nothing, whatever it reports.
  EXPECT_EQ(choose_queue_families(std::vector{family(graphics, 0), family(compute)}, presenting({0, 1})),
            std::nullopt);
}

TEST(device_requirements, vulkan_1_3_or_later) {
  // Only major and minor are compared, so 1.2.999 is rejected and 1.3.0 is accepted.
  EXPECT_FALSE(supports_vulkan_1_3(VK_MAKE_API_VERSION(0, 1, 2, 999)));
  EXPECT_TRUE(supports_vulkan_1_3(VK_MAKE_API_VERSION(0, 1, 3, 0)));
  EXPECT_TRUE(supports_vulkan_1_3(VK_MAKE_API_VERSION(0, 1, 4, 0)));
}

vk::ExtensionProperties extension(const char* name) {
  vk::ExtensionProperties properties;
  // strncpy pads the rest of the array with zeros, so the name is terminated.
  std::strncpy(properties.extensionName.data(), name, VK_MAX_EXTENSION_NAME_SIZE);
  return properties;
}

TEST(device_requirements, swapchain_extension_by_its_exact_name) {
  EXPECT_TRUE(lists_swapchain_extension(
      std::vector{extension("VK_KHR_maintenance4"), extension("VK_KHR_swapchain")}));
  // A longer name that begins with the swapchain name does not count.
  EXPECT_FALSE(lists_swapchain_extension(std::vector{extension("VK_KHR_swapchain_mutable_format")}));
  EXPECT_FALSE(lists_swapchain_extension(std::vector<vk::ExtensionProperties>{}));
  // A name that fills its whole array without a terminator is read within the array.
  vk::ExtensionProperties unterminated;
  std::memset(unterminated.extensionName.data(), 'x', VK_MAX_EXTENSION_NAME_SIZE);
  EXPECT_FALSE(lists_swapchain_extension(std::vector{unterminated}));
}

}  // namespace
}  // namespace zinta
