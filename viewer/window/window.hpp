#pragma once

#include "viewer/window/input_state.hpp"
#include "viewer/window/mouse_input.hpp"
#include "viewer/window/window_waits.hpp"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

struct GLFWwindow;

namespace zinta {

// The one GLFW window of a run, without a client API: Vulkan draws into it through a surface. GLFW is
// initialised and terminated with it. Its callbacks find it through GLFW's user pointer, so it never
// moves; every call belongs on the main thread. Failures throw std::runtime_error.
class window {
 public:
  window(std::int32_t width, std::int32_t height, std::string_view title);
  ~window();
  window(const window&) = delete;
  window& operator=(const window&) = delete;

  // Runs the input callbacks for every pending event.
  void poll_events();
  bool should_close() const;
  void request_close();

  input_state& input() { return input_; }
  const input_state& input() const { return input_; }
  mouse_input take_mouse_input() { return mouse_.take(); }
  // Whether the framebuffer changed size or the display mode switched since the last call.
  bool take_resized();

  void set_size(std::int32_t width, std::int32_t height);
  framebuffer_extent framebuffer_size() const;
  void wait_for_size(framebuffer_extent wanted, double timeout_seconds);
  // Nothing when the window is asked to close while it is minimised.
  std::optional<framebuffer_extent> wait_while_minimized();

  bool is_fullscreen() const;
  // Fullscreen takes the primary monitor's current video mode; leaving it restores the window's place.
  void set_fullscreen(bool on);

  // The Vulkan instance extensions the window system needs; the names belong to GLFW.
  std::span<const char* const> required_instance_extensions() const;
  GLFWwindow* native_handle() const { return handle_; }

 private:
  struct callbacks;
  struct rect {
    std::int32_t x = 0;
    std::int32_t y = 0;
    std::int32_t width = 1280;
    std::int32_t height = 720;
  };

  window_event_source event_source();

  GLFWwindow* handle_ = nullptr;
  bool resized_ = false;
  rect windowed_;  // where to return to when leaving fullscreen
  input_state input_;
  mouse_tracker mouse_;
};

// The window system's last error, or "unknown error" when it has none.
std::string glfw_error_text();

}  // namespace zinta
