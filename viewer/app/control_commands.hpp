#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "viewer/menu/shading_mode.hpp"
#include "viewer/window/input_state.hpp"
#include "viewer/window/window_waits.hpp"

namespace zinta {

// What the status command reports, in the order of its line.
struct control_status {
  std::uint64_t frames = 0;
  std::uint32_t render_width = 0;
  std::uint32_t render_height = 0;
  std::uint32_t scene_width = 0;
  std::uint32_t scene_height = 0;
  std::optional<framebuffer_extent> window;  // none when headless
  std::string held_keys;                     // names separated by single spaces
  std::uint64_t drawn_instances = 0;
  std::uint32_t draw_calls = 0;
  zinta::shading_mode shading_mode = zinta::shading_mode::basic;
  bool menu_open = false;
  float speed = 1.0f;
  float step = 0.0f;
  std::uint64_t left_out_instances = 0;  // visible instances the last frame's fill budget left out
};

// What the control commands act on. The program's implementation drives the renderer and the window;
// the commands themselves only check their words, call these and word the replies.
class control_target {
 public:
  virtual ~control_target() = default;

  virtual void request_quit() = 0;
  virtual bool quit_requested() const = 0;
  // Returns once the PNG file is complete.
  virtual void take_screenshot(const std::filesystem::path& path) = 0;
  // Pins the render size and, with a window, asks the window for that size and waits for it.
  virtual void resize(std::uint32_t width, std::uint32_t height) = 0;
  virtual input_state& input() = 0;
  virtual void set_shading_mode(zinta::shading_mode mode) = 0;
  // Returns the camera's speed after the change.
  virtual float set_speed(float speed) = 0;
  // Updates and draws `count` frames with the fixed step; returns the renderer's frame count after them.
  virtual std::uint64_t draw_frames(std::uint32_t count) = 0;
  virtual control_status status() const = 0;
};

// "ok status frames=... step=...": the whole status reply.
std::string status_line(const control_status& status);

// Runs one command line against the target and returns its one reply, "ok ..." or "err ..."; nothing for a
// line without words. A failure inside the command becomes "err COMMAND: MESSAGE" (MESSAGE "out of memory"
// when memory ran out) and changes nothing further. Control characters, DEL and bytes that are not UTF-8 in the reply come out escaped, as
// `kovel::printable_text` escapes them.
std::optional<std::string> run_control_command(control_target& target, std::string_view line);

}  // namespace zinta
