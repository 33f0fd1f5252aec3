#pragma once

#include <string>
#include <string_view>

#include "viewer/app/control_commands.hpp"
#include "viewer/window/input_state.hpp"

namespace zinta {

class renderer;
class window;

// What the control commands of a run act on; built by main.
struct control_context {
  zinta::renderer* renderer = nullptr;
  zinta::window* window = nullptr;  // null when headless
  input_state* input = nullptr;     // the window's input, or main's own one when headless
  bool* quit_flag = nullptr;
  float step = 1.0f / 60.0f;  // seconds per frame of the frame command
};

// Commands on standard input, one per line, each answered by one line on standard output. Polled from
// the main loop; no thread of its own.
class control_channel {
 public:
  explicit control_channel(bool enable) : enabled(enable) {}

  // Reads what standard input has and runs every complete line; at the end of the input the rest runs
  // and the quit flag is set. Does nothing when disabled.
  void poll(control_context& context, int timeout_ms);
  void poll(control_target& target, int timeout_ms);
  // Appends what standard input has to the buffer; false once the input is over.
  bool read_stdin(int timeout_ms);
  // Runs the complete lines of the buffer, and the unterminated rest once the input is closed, until the
  // buffer is used up or a command asks to quit (the lines after it never run).
  void run_buffered_lines(control_target& target);
  // Runs one line and sends its reply; a blank line gets none.
  void handle_command(control_context& context, std::string_view line);
  void handle_command(control_target& target, std::string_view line);

  bool enabled;
  bool input_closed = false;  // never cleared
  std::string buffer;         // bytes not yet split into lines
};

// The text and a newline on standard output, flushed at once so a script waiting for it gets it.
void send_reply(std::string_view text);

}  // namespace zinta
