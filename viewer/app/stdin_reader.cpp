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

// Reads at most `most` bytes onto the end of the buffer.
read_outcome read_block_into(int fd, std::string& buffer, std::size_t most) {
  std::array<char, read_block> block{};
  const ssize_t count = ::read(fd, block.data(), std::min(most, block.size()));
  if (count > 0) {
    buffer.append(block.data(), static_cast<std::size_t>(count));
    return read_outcome::data;
  }
  if (count == 0) return read_outcome::over;
  // EINTR and EAGAIN (a descriptor someone else made non-blocking) pass; so does anything unexpected,
  // which a later poll reports again if it lasts.
  return errno == EBADF || errno == EIO ? read_outcome::over : read_outcome::nothing;
}

// Whether bytes (or the end) can be read within the timeout; nothing on a timeout or an interrupted wait.
read_outcome wait_readable(int fd, int timeout_ms) {
  pollfd entry{.fd = fd, .events = POLLIN, .revents = 0};
  const int ready = ::poll(&entry, 1, timeout_ms);
  if (ready < 0) return errno == EINTR || errno == EAGAIN ? read_outcome::nothing : read_outcome::over;
  if (ready == 0) return read_outcome::nothing;
  if (entry.revents & POLLNVAL) return read_outcome::over;
  // POLLHUP and POLLERR also go to the read, which tells the end from the last bytes of a closed pipe.
  return read_outcome::data;
}

bool is_regular_file(int fd) {
  struct stat status {};
  return ::fstat(fd, &status) == 0 && S_ISREG(status.st_mode);
}

}  // namespace

bool read_available_input(int fd, std::string& buffer, int timeout_ms, std::size_t max_bytes) {
  if (fd < 0) return false;
  const std::size_t start = buffer.size();
  const auto room = [&] { return max_bytes - (buffer.size() - start); };
  if (is_regular_file(fd)) {
    // A file never blocks and never grows while we wait: take all it has up to the limit, so the end of a
    // short one is known at once.
    while (room() > 0) {
      const read_outcome outcome = read_block_into(fd, buffer, room());
      if (outcome == read_outcome::over) return false;
      if (outcome == read_outcome::nothing) return true;
    }
    return true;
  }
  for (int timeout = timeout_ms; room() > 0; timeout = 0) {
    const read_outcome ready = wait_readable(fd, timeout);
    if (ready == read_outcome::over) return false;
    if (ready == read_outcome::nothing) return true;
    const read_outcome outcome = read_block_into(fd, buffer, room());
    if (outcome == read_outcome::over) return false;
    if (outcome == read_outcome::nothing) return true;
  }
  return true;
}

void ignore_broken_pipe_signal() { std::signal(SIGPIPE, SIG_IGN); }

}  // namespace zinta
