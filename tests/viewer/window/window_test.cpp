/*
 * Runs the window class against a real X server. The fixture starts a private Xvfb display, opens
 * a 640 by 480 window on it and waits up to two seconds for that size. The tests then check the
 * starting state, resizing, fullscreen, close requests and the Vulkan extension names. A last test
 * checks the error raised when no display exists.
 */
#include "viewer/window/window.hpp"
#include "tests/viewer/support/virtual_display.hpp"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <stdexcept>
#include <string_view>

namespace zinta {
namespace {

// A real GLFW window on a private X server.
class window_on_display : public ::testing::Test {
 protected:
  // The display comes first, because its constructor sets the DISPLAY that the window connects to.
  void SetUp() override {
    display = std::make_unique<testing::virtual_display>();
    view = std::make_unique<window>(640, 480, "zinta");
    view->wait_for_size({640, 480}, 2.0);
  }
  // The window is destroyed before the display, so it disconnects while Xvfb is still running.
  void TearDown() override {
    view.reset();
    display.reset();
  }

  std::unique_ptr<testing::virtual_display> display;
  std::unique_ptr<window> view;
};

TEST_F(window_on_display, opens_at_its_size_with_nothing_pending) {
  EXPECT_EQ(view->framebuffer_size(), (framebuffer_extent{640, 480}));
  EXPECT_FALSE(view->should_close());
  EXPECT_FALSE(view->is_fullscreen());
  EXPECT_EQ(view->take_mouse_input(), mouse_input{});
  EXPECT_TRUE(view->input().held.empty());
  EXPECT_EQ(view->wait_while_minimized(), (framebuffer_extent{640, 480}));
}

TEST_F(window_on_display, resizes_and_reports_it_once) {
  // Clears any resize left over from setup, so the checks below see only this one.
  view->take_resized();
  view->set_size(800, 600);
  view->wait_for_size({800, 600}, 2.0);
  view->poll_events();
  EXPECT_EQ(view->framebuffer_size(), (framebuffer_extent{800, 600}));
  EXPECT_TRUE(view->take_resized());
  // take_resized clears the flag, so a second call reports nothing.
  EXPECT_FALSE(view->take_resized());
}

TEST_F(window_on_display, fullscreen_switches_once_and_restores_the_window) {
  view->set_fullscreen(true);
  EXPECT_TRUE(view->is_fullscreen());
  EXPECT_TRUE(view->take_resized());
  view->set_fullscreen(true);  // already fullscreen: nothing happens
  EXPECT_FALSE(view->take_resized());
  // 1920 by 1080 is the default screen of virtual_display.
  view->wait_for_size({1920, 1080}, 2.0);
  EXPECT_EQ(view->framebuffer_size(), (framebuffer_extent{1920, 1080}));

  view->set_fullscreen(false);
  EXPECT_FALSE(view->is_fullscreen());
  EXPECT_TRUE(view->take_resized());
  view->wait_for_size({640, 480}, 2.0);
  EXPECT_EQ(view->framebuffer_size(), (framebuffer_extent{640, 480}));
}

TEST_F(window_on_display, close_requests_raise_the_flag) {
  view->request_close();
  EXPECT_TRUE(view->should_close());
}

TEST_F(window_on_display, names_the_surface_extensions_vulkan_needs) {
  bool surface = false;
  for (const char* name : view->required_instance_extensions())
    surface |= std::string_view(name) == "VK_KHR_surface";
  EXPECT_TRUE(surface);
}

TEST(window, without_a_display_fails_with_the_window_system_error) {
  // With DISPLAY unset, glfwInit cannot connect. The message must carry a real reason, not
  // "unknown error".
  unsetenv("DISPLAY");
  try {
    window view(640, 480, "zinta");
    FAIL() << "no exception";
  } catch (const std::runtime_error& error) {
    EXPECT_TRUE(std::string_view(error.what()).starts_with("glfwInit failed: ")) << error.what();
    EXPECT_NE(std::string_view(error.what()), "glfwInit failed: unknown error");
  }
}

}  // namespace
}  // namespace zinta
