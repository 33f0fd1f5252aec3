#include "viewer/app/stdin_reader.hpp"

#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <csignal>

namespace zinta {
namespace {

constexpr std::size_t read_block = 1024;

enum class read_outcome { data, nothing, over };

// A failed read or wait: an interrupted one, or one with nothing there on a descriptor someone else made
// non-blocking, counts as nothing read. Any other would fail the same way on every retry, so it ends the
// input and its errno is kept in `error`.
read_outcome failed_call(int& error) {
  if (errno == EINTR || errno == EAGAIN || errno == EWOULDBLOCK) return read_outcome::nothing;
  error = errno;
  return read_outcome::over;
}

// Reads at most `most` bytes onto the end of the buffer.
read_outcome read_block_into(int fd, std::string& buffer, std::size_t most, int& error) {
  std::array<char, read_block> block{};
  const ssize_t count = ::read(fd, block.data(), std::min(most, block.size()));
  if (count > 0) {
    buffer.append(block.data(), static_cast<std::size_t>(count));
    return read_outcome::data;
  }
  if (count == 0) return read_outcome::over;
  return failed_call(error);
}

// Whether bytes (or the end) can be read within the timeout; nothing on a timeout or an interrupted wait.
read_outcome wait_readable(int fd, int timeout_ms, int& error) {
  pollfd entry{.fd = fd, .events = POLLIN, .revents = 0};
  const int ready = ::poll(&entry, 1, timeout_ms);
  if (ready < 0) return failed_call(error);
  if (ready == 0) return read_outcome::nothing;
  if (entry.revents & POLLNVAL) return read_outcome::over;
  // POLLHUP and POLLERR also go to the read, which tells the end from the last bytes of a closed pipe and
  // names the error.
  return read_outcome::data;
}

// How a read that takes no more bytes this time leaves the input.
input_status stopped(read_outcome outcome, int error) {
  return outcome == read_outcome::over ? input_status{.open = false, .error = error} : input_status{};
}

bool is_regular_file(int fd) {
  struct stat status {};
  return ::fstat(fd, &status) == 0 && S_ISREG(status.st_mode);
}

}  // namespace

input_status read_available_input(int fd, std::string& buffer, int timeout_ms, std::size_t max_bytes) {
  if (fd < 0) return {.open = false};
  const std::size_t start = buffer.size();
  const auto room = [&] { return max_bytes - (buffer.size() - start); };
  int error = 0;
  if (is_regular_file(fd)) {
    // A file never blocks and never grows while we wait: take all it has up to the limit, so the end of a
    // short one is known at once.
    while (room() > 0) {
      const read_outcome outcome = read_block_into(fd, buffer, room(), error);
      if (outcome != read_outcome::data) return stopped(outcome, error);
    }
    return {};
  }
  for (int timeout = timeout_ms; room() > 0; timeout = 0) {
    const read_outcome ready = wait_readable(fd, timeout, error);
    if (ready != read_outcome::data) return stopped(ready, error);
    const read_outcome outcome = read_block_into(fd, buffer, room(), error);
    if (outcome != read_outcome::data) return stopped(outcome, error);
  }
  return {};
}

void ignore_broken_pipe_signal() { std::signal(SIGPIPE, SIG_IGN); }

}  // namespace zinta
