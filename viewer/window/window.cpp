/*
 * Wraps one GLFW window for a Vulkan renderer. The constructor starts GLFW, creates the window and
 * routes its callbacks through the user pointer into the key state, the mouse tracker and a resize
 * flag. poll_events runs those callbacks, and the caller then takes keys, mouse movement and the
 * flag. Size waits go through event_source, and fullscreen switches set the resize flag
 * themselves.
 */
#include "viewer/window/window.hpp"

#include "viewer/window/glfw_keys.hpp"

#include <GLFW/glfw3.h>

#include <stdexcept>
#include <utility>

namespace zinta {

// Static functions GLFW can call. Each one finds its window through the user pointer and does
// nothing if that pointer is null.
struct window::callbacks {
  static window* owner(GLFWwindow* handle) { return static_cast<window*>(glfwGetWindowUserPointer(handle)); }

  static void framebuffer_size(GLFWwindow* handle, int, int) {
    if (window* w = owner(handle)) w->resized_ = true;
  }
  // Scancode and modifier bits are dropped; only the key and the action reach the key state.
  static void key(GLFWwindow* handle, int key, int, int action, int) {
    if (window* w = owner(handle)) apply_glfw_key(w->input_, key, action);
  }
  static void cursor_position(GLFWwindow* handle, double x, double y) {
    if (window* w = owner(handle)) w->mouse_.cursor_moved(x, y);
  }
  static void mouse_button(GLFWwindow* handle, int button, int action, int) {
    // Any action other than GLFW_PRESS counts as a release.
    if (window* w = owner(handle)) w->mouse_.button_changed(button, action == GLFW_PRESS);
  }
  static void scroll(GLFWwindow* handle, double, double y_offset) {
    if (window* w = owner(handle)) w->mouse_.scrolled(y_offset);
  }
};

std::string glfw_error_text() {
  const char* description = nullptr;
  // glfwGetError also clears the stored error, so a second call in a row returns the fallback
  // text.
  if (glfwGetError(&description) == GLFW_NO_ERROR || description == nullptr) return "unknown error";
  return description;
}

window::window(std::int32_t width, std::int32_t height, std::string_view title) {
  if (glfwInit() != GLFW_TRUE) throw std::runtime_error("glfwInit failed: " + glfw_error_text());
  if (glfwVulkanSupported() != GLFW_TRUE) {
    // The error text is taken before glfwTerminate, so the message describes this failure.
    std::string error = glfw_error_text();
    glfwTerminate();
    throw std::runtime_error("no Vulkan loader available: " + error);
  }
  // No OpenGL context is created; Vulkan presents through a surface instead.
  glfwWindowHint(GLFW_CLIENT_API, GLFW_NO_API);
  const std::string title_text(title);
  handle_ = glfwCreateWindow(width, height, title_text.c_str(), nullptr, nullptr);
  if (handle_ == nullptr) {
    std::string error = glfw_error_text();
    glfwTerminate();
    throw std::runtime_error("glfwCreateWindow failed: " + error);
  }
  // The user pointer is set before any callback is installed, so owner always finds this object.
  glfwSetWindowUserPointer(handle_, this);
  glfwSetFramebufferSizeCallback(handle_, callbacks::framebuffer_size);
  glfwSetKeyCallback(handle_, callbacks::key);
  glfwSetCursorPosCallback(handle_, callbacks::cursor_position);
  glfwSetMouseButtonCallback(handle_, callbacks::mouse_button);
  glfwSetScrollCallback(handle_, callbacks::scroll);
  glfwGetWindowPos(handle_, &windowed_.x, &windowed_.y);
  glfwGetWindowSize(handle_, &windowed_.width, &windowed_.height);
}

window::~window() {
  glfwDestroyWindow(handle_);
  glfwTerminate();
}

void window::poll_events() { glfwPollEvents(); }

bool window::should_close() const { return glfwWindowShouldClose(handle_) == GLFW_TRUE; }

void window::request_close() { glfwSetWindowShouldClose(handle_, GLFW_TRUE); }

bool window::take_resized() { return std::exchange(resized_, false); }

void window::set_size(std::int32_t width, std::int32_t height) { glfwSetWindowSize(handle_, width, height); }

framebuffer_extent window::framebuffer_size() const {
  int width = 0;
  int height = 0;
  glfwGetFramebufferSize(handle_, &width, &height);
  // GLFW reports int sizes, which are cast to unsigned here; a minimised window gives a zero side.
  return {static_cast<std::uint32_t>(width), static_cast<std::uint32_t>(height)};
}

window_event_source window::event_source() {
  // The first two lambdas capture this, so the source must not outlive the window; the clock and
  // wait calls need no window.
  return {
      .framebuffer_size = [this] { return framebuffer_size(); },
      .should_close = [this] { return should_close(); },
      .now = [] { return glfwGetTime(); },
      .wait_events = [] { glfwWaitEvents(); },
      .wait_events_until = [](double seconds) { glfwWaitEventsTimeout(seconds); },
  };
}

void window::wait_for_size(framebuffer_extent wanted, double timeout_seconds) {
  zinta::wait_for_size(event_source(), wanted, timeout_seconds);
}

std::optional<framebuffer_extent> window::wait_while_minimized() {
  return zinta::wait_while_minimized(event_source());
}

bool window::is_fullscreen() const { return glfwGetWindowMonitor(handle_) != nullptr; }

void window::set_fullscreen(bool on) {
  // Asking for the current mode returns at once and leaves resized_ unset.
  if (on == is_fullscreen()) return;
  if (on) {
    // The windowed place is read just before switching, so leaving fullscreen restores the latest
    // position and size.
    glfwGetWindowPos(handle_, &windowed_.x, &windowed_.y);
    glfwGetWindowSize(handle_, &windowed_.width, &windowed_.height);
    GLFWmonitor* monitor = glfwGetPrimaryMonitor();
    const GLFWvidmode* mode = monitor != nullptr ? glfwGetVideoMode(monitor) : nullptr;
    if (mode == nullptr) throw std::runtime_error("could not enter fullscreen: " + glfw_error_text());
    glfwSetWindowMonitor(handle_, monitor, 0, 0, mode->width, mode->height, mode->refreshRate);
  } else {
    glfwSetWindowMonitor(handle_, nullptr, windowed_.x, windowed_.y, windowed_.width, windowed_.height,
                         GLFW_DONT_CARE);
  }
  // This is set here as well as by the size callback, so the next take_resized reports the mode
  // change.
  resized_ = true;
}

std::span<const char* const> window::required_instance_extensions() const {
  std::uint32_t count = 0;
  const char** names = glfwGetRequiredInstanceExtensions(&count);
  if (names == nullptr)
    throw std::runtime_error("glfwGetRequiredInstanceExtensions failed: " + glfw_error_text());
  return {names, count};
}

}  // namespace zinta
