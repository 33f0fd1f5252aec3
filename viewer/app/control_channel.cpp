#include "viewer/app/control_channel.hpp"

#include <unistd.h>

#include <cstdio>
#include <utility>

#include "viewer/app/stdin_reader.hpp"

namespace zinta {
namespace {

// A line ending in CR LF counts as ending in LF.
std::string_view without_carriage_return(std::string_view line) {
  if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
  return line;
}

}  // namespace

void control_channel::poll(control_target& target, int timeout_ms) {
  if (!enabled) return;
  if (!read_stdin(timeout_ms)) input_closed = true;
  run_buffered_lines(target);
}

bool control_channel::read_stdin(int timeout_ms) {
  return read_available_input(STDIN_FILENO, buffer, timeout_ms);
}

void control_channel::run_buffered_lines(control_target& target) {
  for (;;) {
    if (buffer.empty()) {
      if (input_closed) target.request_quit();
      return;
    }
    const std::size_t newline = buffer.find('\n');
    if (newline == std::string::npos) {
      if (!input_closed) return;  // the rest of the line is still to come
      const std::string last = std::exchange(buffer, {});
      handle_command(target, without_carriage_return(last));
      target.request_quit();
      return;
    }
    const std::string line = buffer.substr(0, newline);
    buffer.erase(0, newline + 1);
    handle_command(target, without_carriage_return(line));
    if (target.quit_requested()) return;
  }
}

void control_channel::handle_command(control_target& target, std::string_view line) {
  if (const std::optional<std::string> reply = run_control_command(target, line)) send_reply(*reply);
}

void send_reply(std::string_view text) {
  // A reader that went away makes these fail; the end of its input ends the program soon after.
  std::fwrite(text.data(), 1, text.size(), stdout);
  std::fputc('\n', stdout);
  std::fflush(stdout);
}

}  // namespace zinta
