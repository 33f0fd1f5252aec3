/*
 * Table tests for plan_render_targets and find_memory_type that need no GPU. Each row pairs an
 * output extent, a pixel scale and a post flag with the expected sizes. The scene size is the
 * extent divided by the scale, each side at least 1. A separate scene colour image appears when
 * that size differs from the output or post is on. The memory tests fake device properties and
 * check the lowest matching type and the error text when none matches.
 */
#include "viewer/render/gpu_buffer.hpp"
#include "viewer/render/render_targets.hpp"

#include <gtest/gtest.h>

#include <stdexcept>

namespace zinta {
namespace {

TEST(plan_render_targets, scene_size_and_separate_scene_colour) {
  struct row {
    vk::Extent2D extent;
    std::uint32_t scale;
    bool post;
    render_target_sizes expected;
  };
  const row rows[] = {
      {{1280, 720}, 1, false, {1280, 720, 1280, 720, false}},
      {{1280, 720}, 1, true, {1280, 720, 1280, 720, true}},
      {{1280, 720}, 4, false, {1280, 720, 320, 180, true}},
      {{1283, 722}, 4, false, {1283, 722, 320, 180, true}},  // remainders dropped
      {{3, 3}, 4, false, {3, 3, 1, 1, true}},                // a side below the scale gives 1
      {{1, 1}, 4, false, {1, 1, 1, 1, false}},               // same size: no separate image even in retro
      {{0, 0}, 1, false, {1, 1, 1, 1, false}},
      {{640, 0}, 0, false, {640, 1, 640, 1, false}},  // zero scale counts as 1
      {{4, 7}, 4, false, {4, 7, 1, 1, true}},
  };
  for (const row& r : rows)
    EXPECT_EQ(plan_render_targets(r.extent, r.scale, r.post), r.expected)
        << r.extent.width << "x" << r.extent.height << " scale " << r.scale << " post " << r.post;
}

vk::PhysicalDeviceMemoryProperties memory_types(std::initializer_list<vk::MemoryPropertyFlags> types) {
  vk::PhysicalDeviceMemoryProperties memory;
  for (const vk::MemoryPropertyFlags flags : types)
    memory.memoryTypes[memory.memoryTypeCount++].propertyFlags = flags;
  return memory;
}

TEST(find_memory_type, lowest_allowed_type_holding_every_flag) {
  using flag = vk::MemoryPropertyFlagBits;
  const vk::MemoryPropertyFlags host = flag::eHostVisible | flag::eHostCoherent;
  const auto memory = memory_types({flag::eDeviceLocal, flag::eDeviceLocal | host, host});
  // Type 0 lacks the host flags, so type 1 is the first holding both; asking for device-local
  // alone, type 0 already qualifies.
  EXPECT_EQ(find_memory_type(memory, 0b111, host), 1u);
  EXPECT_EQ(find_memory_type(memory, 0b111, flag::eDeviceLocal), 0u);
  EXPECT_EQ(find_memory_type(memory, 0b101, host), 2u);  // type 1 is excluded by the bits
  // Empty flags match any type, so the lowest allowed bit decides: bit 1.
  EXPECT_EQ(find_memory_type(memory, 0b010, {}), 1u);
}

TEST(find_memory_type, names_the_flags_when_nothing_matches) {
  using flag = vk::MemoryPropertyFlagBits;
  const auto memory = memory_types({flag::eDeviceLocal, flag::eHostVisible});
  try {
    // Only type 0 is allowed, and it is device-local only.
    find_memory_type(memory, 0b01, flag::eHostVisible);
    FAIL() << "no exception";
  } catch (const std::runtime_error& error) {
    EXPECT_STREQ(error.what(), "no memory type matching { HostVisible }");
  }
  // Bits beyond the device's type count never select a type.
  EXPECT_THROW(find_memory_type(memory, 0b100, {}), std::runtime_error);
}

}  // namespace
}  // namespace zinta
