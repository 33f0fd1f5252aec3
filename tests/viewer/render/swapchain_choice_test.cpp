/*
 * Tests the functions that pick swapchain settings from what a surface reports: surface format,
 * extent, image count and present mode. Each test builds Vulkan-Hpp structures by hand, so no
 * device or surface is needed. capabilities fills only the extent and image-count fields and
 * leaves the rest default.
 */
#include "viewer/render/swapchain_choice.hpp"

#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

namespace zinta {
namespace {

using format = vk::Format;
using space = vk::ColorSpaceKHR;

// The match is on format and colour space together: the same format paired with an extended colour
// space, listed earlier, is passed over.
TEST(choose_surface_format, prefers_srgb_bgra_wherever_listed) {
  const std::vector<vk::SurfaceFormatKHR> formats{{format::eR8G8B8A8Unorm, space::eSrgbNonlinear},
                                                  {format::eB8G8R8A8Srgb, space::eExtendedSrgbLinearEXT},
                                                  {format::eB8G8R8A8Srgb, space::eSrgbNonlinear}};
  EXPECT_EQ(choose_surface_format(formats), formats[2]);
}

TEST(choose_surface_format, otherwise_takes_the_first_entry) {
  const std::vector<vk::SurfaceFormatKHR> formats{{format::eB8G8R8A8Unorm, space::eSrgbNonlinear},
                                                  {format::eB8G8R8A8Srgb, space::eDisplayP3NonlinearEXT}};
  EXPECT_EQ(choose_surface_format(formats), formats[0]);
  // An empty list throws instead of returning a value.
  EXPECT_THROW(choose_surface_format({}), std::runtime_error);
}

// A max_images of 0 means no upper limit, as the image-count test shows with a minimum of 2 giving
// 3.
vk::SurfaceCapabilitiesKHR capabilities(vk::Extent2D current, vk::Extent2D min, vk::Extent2D max,
                                        std::uint32_t min_images = 2, std::uint32_t max_images = 0) {
  vk::SurfaceCapabilitiesKHR caps;
  caps.currentExtent = current;
  caps.minImageExtent = min;
  caps.maxImageExtent = max;
  caps.minImageCount = min_images;
  caps.maxImageCount = max_images;
  return caps;
}

// In currentExtent this all-ones value marks a surface whose size follows the swapchain, so the
// framebuffer size is used instead.
constexpr std::uint32_t any = 0xFFFFFFFF;

TEST(choose_swap_extent, a_fixed_surface_extent_wins) {
  EXPECT_EQ(choose_swap_extent(capabilities({800, 600}, {1, 1}, {4096, 4096}), {1280, 720}, 16384),
            vk::Extent2D(800, 600));
}

TEST(choose_swap_extent, otherwise_the_framebuffer_within_limits) {
  const vk::SurfaceCapabilitiesKHR caps = capabilities({any, any}, {64, 32}, {2048, 1024});
  EXPECT_EQ(choose_swap_extent(caps, {1280, 720}, 16384), vk::Extent2D(1280, 720));
  // 4000x3000 is clamped against the maximum of 2048x1024; on the next line a zero width rises to
  // the minimum 64 and a height of 10 rises to 32.
  EXPECT_EQ(choose_swap_extent(caps, {4000, 3000}, 16384), vk::Extent2D(2048, 1024));
  EXPECT_EQ(choose_swap_extent(caps, {0, 10}, 16384), vk::Extent2D(64, 32));
}

// A window the user made wider than the device's largest image: each side is clamped on its own, as far
// as the surface allows; a surface whose images must match the window then allows none.
TEST(choose_swap_extent, never_beyond_the_largest_image_side) {
  // The third argument caps each side: a height of 20000 becomes 16384 even though the surface
  // allows 32768.
  EXPECT_EQ(choose_swap_extent(capabilities({any, any}, {1, 1}, {32768, 32768}), {300, 20000}, 16384),
            vk::Extent2D(300, 16384));
  EXPECT_EQ(choose_swap_extent(capabilities({20000, 300}, {1, 1}, {20000, 300}), {20000, 300}, 16384),
            vk::Extent2D(16384, 300));
  // The minimum extent already exceeds the cap, so no extent fits and the result is nullopt.
  EXPECT_EQ(choose_swap_extent(capabilities({20000, 300}, {20000, 300}, {20000, 300}), {20000, 300}, 16384),
            std::nullopt);
  // Each side is clamped on its own: 20000 against 16384 gives 16384, and 30000 against 20000
  // gives 20000.
  EXPECT_EQ(clamp_extent({20000, 30000}, {16384, 20000}), vk::Extent2D(16384, 20000));
}

TEST(choose_image_count, one_more_than_the_minimum_within_the_maximum) {
  // The minimum plus one, capped by a nonzero maximum: (2, 0) gives 3, (2, 2) caps 3 down to 2,
  // and (1, 8) gives 2.
  EXPECT_EQ(choose_image_count(capabilities({}, {}, {}, 2, 0)), 3u);
  EXPECT_EQ(choose_image_count(capabilities({}, {}, {}, 2, 2)), 2u);
  EXPECT_EQ(choose_image_count(capabilities({}, {}, {}, 1, 8)), 2u);
}

TEST(choose_present_mode, mailbox_when_offered_else_fifo) {
  using mode = vk::PresentModeKHR;
  // Mailbox wins wherever it appears in the list; without it the choice is fifo, even when
  // immediate is listed first.
  EXPECT_EQ(choose_present_mode(std::vector{mode::eImmediate, mode::eFifo, mode::eMailbox}), mode::eMailbox);
  EXPECT_EQ(choose_present_mode(std::vector{mode::eImmediate, mode::eFifo}), mode::eFifo);
}

}  // namespace
}  // namespace zinta
