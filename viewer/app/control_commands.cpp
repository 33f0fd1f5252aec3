/*
 * Turns one text command line into a call on a control_target and a one-line "ok ..." or "err ..."
 * reply. run_control_command splits the line into words, dispatch picks a handler by the first
 * word, and each handler checks its word count and values before it calls the target, so a line
 * that fails those checks changes nothing. An exception from the target or from a check becomes an
 * "err COMMAND: MESSAGE" reply. Every reply passes through printable_text before it is returned.
 */
#include "viewer/app/control_commands.hpp"

#include <cmath>
#include <exception>
#include <new>
#include <span>
#include <vector>

#include <fmt/format.h>

#include "save/containers/printable_text.hpp"
#include "viewer/app/control_text.hpp"
#include "viewer/app/options.hpp"
#include "viewer/render/png_writer.hpp"
#include "viewer/window/key_code.hpp"

namespace zinta {
namespace {

using word_list = std::span<const std::string_view>;

std::string screenshot(control_target& target, word_list words) {
  if (words.size() != 2) return "err screenshot: expected a path";
  // The path is the second word exactly as typed; split_words breaks words at spaces, so a path
  // containing a space cannot be given here.
  const std::filesystem::path path{std::string(words[1])};
  check_png_path(path);  // before a frame is drawn for it
  target.take_screenshot(path);
  return fmt::format("ok screenshot {}", words[1]);
}

std::string out_of_range_reply(std::string_view command, std::string_view word) {
  return fmt::format("err {}: out of range: {}", command, word);
}

// Both sides must parse as u32 and be nonzero, and the first word that overflows is named: "resize
// 5000000000 10" replies "err resize: out of range: 5000000000", while "resize 0 10" or "resize a
// 10" gets the generic expected message.
std::string resize(control_target& target, word_list words) {
  constexpr std::string_view expected = "err resize: expected two positive integers";
  if (words.size() != 3) return std::string(expected);
  std::uint32_t sides[2] = {0, 0};
  for (std::size_t i = 0; i < 2; ++i) {
    const parse_status status = parse_decimal_u32(words[i + 1], sides[i]);
    if (status == parse_status::out_of_range) return out_of_range_reply("resize", words[i + 1]);
    if (status != parse_status::parsed || sides[i] == 0) return std::string(expected);
  }
  const auto [width, height] = sides;
  target.resize(width, height);
  return fmt::format("ok resize {} {}", width, height);
}

// The key is looked up before the direction is read, so "key bogus sideways" reports the unknown
// key. The reply spells the key with key_name of the parsed code, not necessarily as the word was
// typed.
std::string key(control_target& target, word_list words) {
  if (words.size() != 3) return "err key: expected NAME down|up";
  const std::optional<key_code> code = key_from_name(words[1]);
  if (!code) return fmt::format("err key: unknown key {}", words[1]);
  if (words[2] == "down") {
    target.input().key_down(*code);
  } else if (words[2] == "up") {
    target.input().key_up(*code);
  } else {
    return "err key: expected down or up";
  }
  return fmt::format("ok key {} {}", key_name(*code), words[2]);
}

std::string shader(control_target& target, word_list words) {
  if (words.size() != 2) return "err shader: expected a mode name";
  const std::optional<shading_mode> mode = parse_shading_mode(words[1]);
  if (!mode) return fmt::format("err shader: unknown mode {}", words[1]);
  target.set_shading_mode(*mode);
  return fmt::format("ok shader {}", shading_mode_name(*mode));
}

// The reply reports what set_speed returns, the camera's speed after the change, not the parsed
// value. A negative zero passes the check, since -0.0f < 0.0f is false.
std::string speed(control_target& target, word_list words) {
  if (words.size() != 2) return "err speed: expected a multiplier";
  float value = 0.0f;
  const parse_status status = parse_decimal_float(words[1], value);
  if (status == parse_status::out_of_range) return out_of_range_reply("speed", words[1]);
  // Zero stops the camera; infinities and NaN would carry it off, so only finite values pass.
  if (status != parse_status::parsed || !std::isfinite(value) || value < 0.0f)
    return "err speed: expected a non-negative number";
  return fmt::format("ok speed {}", float_text(target.set_speed(value)));
}

// With no count one frame is drawn; "frame 0" draws none. The reply is the renderer's total frame
// count that draw_frames returns, not the number just drawn.
std::string frame(control_target& target, word_list words) {
  if (words.size() > 2) return "err frame: expected at most a count";
  std::uint32_t count = 1;
  if (words.size() == 2) {
    const parse_status status = parse_decimal_u32(words[1], count);
    if (status == parse_status::out_of_range) return out_of_range_reply("frame", words[1]);
    if (status != parse_status::parsed) return "err frame: expected a count";
  }
  return fmt::format("ok frame {}", target.draw_frames(count));
}

// Precondition: words is not empty, which run_control_command ensures. quit and status ignore any
// words after the command.
std::string dispatch(control_target& target, word_list words) {
  const std::string_view command = words[0];
  if (command == "quit") {
    target.request_quit();
    return "ok quit";
  }
  if (command == "screenshot") return screenshot(target, words);
  if (command == "resize") return resize(target, words);
  if (command == "key") return key(target, words);
  if (command == "shader") return shader(target, words);
  if (command == "speed") return speed(target, words);
  if (command == "frame") return frame(target, words);
  if (command == "status") return status_line(target.status());
  return fmt::format("err unknown command: {}", command);
}

// Said only of a frame whose fill budget left visible instances out, so that other lines read as before.
std::string left_out_text(std::uint64_t left_out) {
  return left_out == 0 ? std::string() : fmt::format(" left={}", left_out);
}

}  // namespace

std::string status_line(const control_status& status) {
  // The window size comes from the framebuffer extent as WIDTHxHEIGHT, or "none" when the status
  // has no window.
  const std::string window =
      status.window ? fmt::format("{}x{}", status.window->width, status.window->height) : "none";
  return fmt::format(
      "ok status frames={} render={}x{} scene={}x{} window={} keys=[{}] drawn={} calls={} shader={} menu={} "
      "speed={} step={}{}",
      status.frames, status.render_width, status.render_height, status.scene_width, status.scene_height,
      window, status.held_keys, status.drawn_instances, status.draw_calls,
      shading_mode_name(status.shading_mode), status.menu_open ? "open" : "closed", float_text(status.speed),
      float_text(status.step), left_out_text(status.left_out_instances));
}

// The returned words are views into line, so line must stay alive until dispatch returns. A line
// of only spaces has no words and yields no reply.
std::optional<std::string> run_control_command(control_target& target, std::string_view line) {
  const std::vector<std::string_view> words = split_words(line);
  if (words.empty()) return std::nullopt;
  std::string reply;
  try {
    // bad_alloc is caught before std::exception because it derives from it; the reply then says
    // "out of memory" instead of its what() text.
    reply = dispatch(target, words);
  } catch (const std::bad_alloc&) {
    reply = fmt::format("err {}: out of memory", words[0]);  // as a load says it
  } catch (const std::exception& e) {
    reply = fmt::format("err {}: {}", words[0], e.what());
  }
  // A reply quotes the script's words (a command, key, mode or path) and failure messages that may quote
  // a path: whatever shows the replies must get one printable line, never the script's control bytes.
  return kovel::printable_text(reply);
}

}  // namespace zinta
