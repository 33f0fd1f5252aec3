#include "viewer/app/control_channel.hpp"

#include <unistd.h>

#include <cstdio>
#include <system_error>
#include <utility>

#include <fmt/format.h>

#include "viewer/app/standard_error.hpp"
#include "viewer/app/stdin_reader.hpp"
#include "viewer/scene/text_output.hpp"

namespace zinta {
namespace {

std::string overlong_line_reply(std::uint64_t length) {
  return fmt::format("err line too long: {} bytes (the limit is {})", length, max_line_bytes);
}

}  // namespace

void control_channel::poll(control_target& target, int timeout_ms) {
  if (!enabled) return;
  // A full piece means more may be waiting: it is taken in this poll too, without waiting.
  for (int timeout = timeout_ms;; timeout = 0) {
    const std::size_t before = buffer.size();
    // An input that is over is never read again, so an error that ended it is named once.
    if (!input_closed && !read_stdin(timeout)) input_closed = true;
    const bool piece_full = buffer.size() - before == read_piece_bytes;
    run_buffered_lines(target);
    if (input_closed || !piece_full || target.quit_requested()) return;
  }
}

bool control_channel::read_stdin(int timeout_ms) {
  const input_status status = read_available_input(STDIN_FILENO, buffer, timeout_ms, read_piece_bytes);
  if (status.error != 0) {
    print_error_line(
        {"warning: could not read standard input: ", std::generic_category().message(status.error)});
  }
  return status.open;
}

void control_channel::run_buffered_lines(control_target& target) {
  for (;;) {
    const std::size_t newline = buffer.find('\n');
    const bool complete = newline != std::string::npos;
    const std::size_t length = complete ? newline : buffer.size();
    // The line without its line ending: a carriage return last before the newline or the end of the input
    // belongs to the ending, and one last of the bytes so far may yet be followed by a newline.
    const std::size_t content = length > 0 && buffer[length - 1] == '\r' ? length - 1 : length;
    if (overlong_line || content > max_line_bytes) {
      // Never held whole: its bytes are counted and dropped as they come, but for a carriage return that
      // stays until the next byte tells whether it ends the line.
      overlong_line = overlong_line.value_or(0) + content;
      if (!complete && !input_closed) {
        buffer.erase(0, content);
        return;
      }
      buffer.erase(0, complete ? newline + 1 : length);
      send_reply(overlong_line_reply(*std::exchange(overlong_line, std::nullopt)));
    } else {
      if (!complete && !input_closed) return;  // the rest of the line is still to come
      const std::string line = buffer.substr(0, content);
      buffer.erase(0, complete ? newline + 1 : length);
      handle_command(target, line);  // an empty last line gets no reply
    }
    if (!complete) {  // that was the last line of the input
      target.request_quit();
      return;
    }
    if (target.quit_requested()) return;
  }
}

void control_channel::handle_command(control_target& target, std::string_view line) {
  if (const std::optional<std::string> reply = run_control_command(target, line)) send_reply(*reply);
}

void send_reply(std::string_view text) {
  // A script that cannot see the replies must not go on acting on the user's files.
  print_now(stdout, fmt::format("{}\n", text), "writing a control reply");
}

}  // namespace zinta
