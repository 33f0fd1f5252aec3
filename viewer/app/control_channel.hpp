#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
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
  // The path of the save drawn, none while nothing is: screenshots never write over its file.
  std::optional<std::filesystem::path> shown_save;
  // A frame command loaded a save chosen in the menu; the main loop clears it.
  bool loaded_scene = false;
};

// The longest line run as a command, in bytes without its line ending (LF or CR LF): far above any real one
// (a path is at most 4096 bytes). A longer line is answered with one error and its bytes are dropped as
// they arrive.
inline constexpr std::size_t max_line_bytes = 64 * 1024;
// Standard input is read in pieces of at most this, each split into lines before the next is read, so
// the buffer never holds much more than one line of the longest kind and one piece.
inline constexpr std::size_t read_piece_bytes = 64 * 1024;

// Commands on standard input, one per line, each answered by one line on standard output. Polled from
// the main loop; no thread of its own.
class control_channel {
 public:
  explicit control_channel(bool enable) : enabled(enable) {}

  // Reads what standard input has and runs every complete line; at the end of the input, or an error that
  // ends it, the rest runs and the quit flag is set. Does nothing when disabled.
  void poll(control_context& context, int timeout_ms);
  void poll(control_target& target, int timeout_ms);
  // Appends at most one piece of what standard input has to the buffer; false once the input is over. An
  // error that ends it is named in one line on standard error.
  bool read_stdin(int timeout_ms);
  // Runs the complete lines of the buffer, and the unterminated rest once the input is closed, until the
  // buffer is used up or a command asks to quit (the lines after it never run). A line longer than
  // `max_line_bytes` is dropped and answered with an error once its end is known.
  void run_buffered_lines(control_target& target);
  // Runs one line and sends its reply; a blank line gets none.
  void handle_command(control_context& context, std::string_view line);
  void handle_command(control_target& target, std::string_view line);

  bool enabled;
  bool input_closed = false;  // never cleared
  std::string buffer;         // bytes not yet split into lines
  // The bytes so far of a line too long to run, while the rest of it is still to come.
  std::optional<std::uint64_t> overlong_line;
};

// The text and a newline on standard output, flushed at once so a script waiting for it gets it. A reply
// that cannot be written ends the run: output_lost (print_now), "writing a control reply".
void send_reply(std::string_view text);

}  // namespace zinta
