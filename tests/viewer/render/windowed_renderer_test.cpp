#include "tests/support/scratch_folder.hpp"
#include "tests/viewer/render/render_checks.hpp"
#include "tests/viewer/support/virtual_display.hpp"
#include "viewer/render/renderer.hpp"
#include "viewer/window/window.hpp"

#include <gtest/gtest.h>

#include <memory>

namespace zinta {
namespace {

// A window on a private X server with a windowed context and renderer, under the validation layer.
class windowed_renderer : public testing::validated_vulkan_test {
 protected:
  void SetUp() override {
    validated_vulkan_test::SetUp();
    display = std::make_unique<testing::virtual_display>();
    view = std::make_unique<window>(320, 240, "zinta");
    view->wait_for_size({320, 240}, 2.0);
    ::testing::internal::CaptureStdout();
    context = gpu_context::create_windowed(*view);
    ::testing::internal::GetCapturedStdout();
  }
  void TearDown() override {
    drawer.reset();
    context.reset();
    view.reset();
    display.reset();
    validated_vulkan_test::TearDown();
  }

  // Draws frames, with the window's events, until `done` holds or 20 frames have passed.
  template <class Condition>
  void draw_until(Condition done) {
    for (int frame = 0; frame < 20 && !done(); ++frame) {
      view->poll_events();
      drawer->draw_frame();
    }
  }

  void press(std::initializer_list<key_code> keys) {
    for (const key_code key : keys) view->input().key_down(key);
    drawer->update_frame(view->input(), view->take_mouse_input(), 0.0f);
  }

  testing::rgba_image screenshot() {
    const std::string path = folder.file("window.png");
    drawer->take_screenshot(path);
    testing::keep_for_inspection(path);
    auto image = testing::read_png(path);
    EXPECT_TRUE(image);
    return image ? *image : testing::rgba_image{};
  }

  kovel::support::scratch_folder folder;
  std::unique_ptr<testing::virtual_display> display;
  std::unique_ptr<window> view;
  std::unique_ptr<gpu_context> context;
  std::unique_ptr<renderer> drawer;
};

TEST_F(windowed_renderer, presents_follows_resizes_and_switches_to_fullscreen_and_back) {
  drawer =
      renderer::create_windowed(*view, *context, testing::single_box_scene(50, {255, 255, 255, 255}), {});
  EXPECT_FALSE(drawer->size_pinned);
  ASSERT_TRUE(drawer->swapchain);
  EXPECT_EQ(drawer->render_finished.size(), drawer->swapchain->images().size());
  for (int frame = 0; frame < 3; ++frame) drawer->draw_frame();
  EXPECT_EQ(drawer->frame_count, 3u);
  EXPECT_EQ(drawer->draw_calls, 1u);

  view->set_size(400, 300);
  view->wait_for_size({400, 300}, 2.0);
  draw_until([&] { return drawer->render_width == 400; });
  EXPECT_EQ(drawer->render_width, 400u);
  EXPECT_EQ(drawer->render_height, 300u);
  EXPECT_EQ(drawer->swapchain->extent(), (vk::Extent2D{400, 300}));
  const testing::rgba_image resized = screenshot();
  EXPECT_EQ(resized.width, 400u);
  EXPECT_EQ(resized.height, 300u);

  // Escape opens the menu, Down and Enter the settings page, Down and Enter switch the display mode.
  press({keys::escape, keys::down, keys::enter, keys::down, keys::enter});
  EXPECT_TRUE(view->is_fullscreen());
  view->wait_for_size({1920, 1080}, 2.0);
  draw_until([&] { return drawer->render_width == 1920; });
  EXPECT_EQ(drawer->render_width, 1920u);

  // The menu stays on the settings page: Enter switches back.
  press({keys::enter});
  EXPECT_FALSE(view->is_fullscreen());
  view->wait_for_size({400, 300}, 2.0);
  draw_until([&] { return drawer->render_width == 400; });
  EXPECT_EQ(drawer->render_width, 400u);
  const testing::rgba_image with_menu = screenshot();
  EXPECT_EQ(with_menu.width, 400u);
  EXPECT_GT(drawer->frame_count, 5u);
}

// A resize makes the next frame rebuild the swapchain and the render targets, which undoes the frame (or
// skips it when the acquire reports the old swapchain out of date). The screenshot must still read a
// frame drawn into the new targets, never an image left undefined by the rebuild.
TEST_F(windowed_renderer, screenshot_after_a_resize_holds_a_frame_drawn_at_the_new_size) {
  drawer =
      renderer::create_windowed(*view, *context, testing::single_box_scene(50, {255, 255, 255, 255}), {});
  drawer->draw_frame();
  drawer->draw_frame();
  drawer->set_shading_mode(shading_mode::toon);
  view->set_size(300, 200);
  view->wait_for_size({300, 200}, 2.0);
  view->poll_events();
  const std::uint64_t frames = drawer->frame_count;
  const testing::rgba_image image = screenshot();
  EXPECT_GE(drawer->frame_count, frames + 1);
  EXPECT_TRUE(drawer->frame_drawn);
  ASSERT_EQ(image.width, 300u);
  ASSERT_EQ(image.height, 200u);
  EXPECT_FALSE(testing::is_background(image, 150, 100));
  EXPECT_TRUE(testing::is_background(image, 2, 2));
}

TEST_F(windowed_renderer, a_requested_size_is_kept_while_the_swapchain_follows_the_window) {
  drawer = renderer::create_windowed(*view, *context, testing::single_box_scene(50, {255, 255, 255, 255}),
                                     render_size{96, 64});
  EXPECT_TRUE(drawer->size_pinned);
  EXPECT_EQ(drawer->swapchain->extent(), (vk::Extent2D{320, 240}));
  view->set_size(360, 200);
  view->wait_for_size({360, 200}, 2.0);
  draw_until([&] { return drawer->swapchain->extent() == vk::Extent2D{360, 200}; });
  EXPECT_EQ(drawer->swapchain->extent(), (vk::Extent2D{360, 200}));

  // Retro stretches its large pixels to the window with the nearest filter.
  drawer->set_shading_mode(shading_mode::retro);
  for (int frame = 0; frame < 3; ++frame) drawer->draw_frame();
  const testing::rgba_image image = screenshot();
  EXPECT_EQ(image.width, 96u);
  EXPECT_EQ(image.height, 64u);
}

}  // namespace
}  // namespace zinta
