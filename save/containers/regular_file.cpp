/*
 * Opens save files only when they are regular files, reads them in order or at given offsets, and
 * writes whole buffers to descriptors. check_regular_file tests the path by name, and open tests
 * the opened descriptor again and records the file's size from fstat. read and read_rest go
 * through read_into, which moves position_, while read_at uses pread and leaves position_ alone.
 * read_regular_file and file_begins_with are open followed by read_rest or by one bounded read.
 */
#include "save/containers/regular_file.hpp"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <filesystem>
#include <system_error>
#include <utility>

#include "save/containers/save_path.hpp"

namespace kovel {

namespace {

save_error not_a_regular_file(const std::string& path) {
  return make_error(error_code::io_failure, fmt::format("{} is not a regular file", path));
}

}  // namespace

save_result<void> check_regular_file(const std::string& path) {
  KOVEL_CHECK(check_save_path(path));
  std::error_code failed;
  const std::filesystem::file_status status = std::filesystem::status(path, failed);
  // When status fails (a missing path, say), the path is let through, so open reports the reason
  // itself.
  if (!failed && !std::filesystem::is_regular_file(status)) return std::unexpected(not_a_regular_file(path));
  return {};
}

save_result<regular_file_reader> regular_file_reader::open(const std::string& path) {
  KOVEL_CHECK(check_regular_file(path));
  // O_NONBLOCK keeps open from waiting when a named pipe was put at the path after the check.
  regular_file_reader file(path, ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC), 0);
  struct stat status {};
  if (file.descriptor() < 0 || ::fstat(file.descriptor(), &status) != 0) {
    // errno is copied first, since formatting the message may change it.
    const int error = errno;
    return fail(error_code::io_failure, fmt::format("cannot open {}: {}", path, system_reason(error)));
  }
  // The path is checked again through the descriptor, which catches a file swapped in between the
  // check and the open.
  if (!S_ISREG(status.st_mode)) return std::unexpected(not_a_regular_file(path));
  file.size_ = static_cast<std::uint64_t>(status.st_size);
  return file;
}

save_result<std::size_t> regular_file_reader::read_into(std::uint8_t* at, std::size_t count) {
  std::size_t done = 0;
  while (done < count) {
    const ssize_t got = ::read(file_.get(), at + done, count - done);
    // An interrupted read is retried, and a read that returns 0 ends the file, so done may be less
    // than count.
    if (got < 0 && errno == EINTR) continue;
    if (got < 0)
      return fail(error_code::io_failure, fmt::format("reading {}: {}", path_, system_reason(errno)));
    if (got == 0) break;
    done += static_cast<std::size_t>(got);
  }
  position_ += done;
  return done;
}

save_result<void> regular_file_reader::read(byte_vector& out, std::size_t count) {
  const std::size_t start = out.size();
  // The room is made first and then trimmed to what arrived: 10 bytes held and count 100, with 40
  // read, become 110 and then 50.
  out.resize(start + count);
  KOVEL_TRY(got, read_into(out.data() + start, count));
  out.resize(start + *got);
  return {};
}

save_result<void> regular_file_reader::read_rest(byte_vector& out) {
  // Reads what was left of the opened size in one call (size 1000, position 200: 800 bytes), then
  // 64 KiB chunks until a read returns 0.
  KOVEL_CHECK(read(out, static_cast<std::size_t>(size_ > position_ ? size_ - position_ : 0)));
  // A file that grew after it was opened: the bytes past its old size follow, as long as there are any.
  std::array<std::uint8_t, 1 << 16> chunk;
  for (;;) {
    KOVEL_TRY(got, read_into(chunk.data(), chunk.size()));
    if (*got == 0) return {};
    out.insert(out.end(), chunk.begin(), chunk.begin() + static_cast<std::ptrdiff_t>(*got));
  }
}

save_result<std::size_t> regular_file_reader::read_at(std::uint64_t offset,
                                                      std::span<std::uint8_t> into) const {
  std::size_t done = 0;
  while (done < into.size()) {
    const ssize_t got =
        ::pread(file_.get(), into.data() + done, into.size() - done, static_cast<off_t>(offset + done));
    if (got < 0 && errno == EINTR) continue;
    if (got < 0)
      return fail(error_code::io_failure, fmt::format("reading {}: {}", path_, system_reason(errno)));
    if (got == 0) break;
    done += static_cast<std::size_t>(got);
  }
  return done;
}

save_result<byte_vector> read_regular_file(const std::string& path) {
  KOVEL_TRY(file, regular_file_reader::open(path));
  byte_vector bytes;
  KOVEL_CHECK(file->read_rest(bytes));
  return bytes;
}

bool file_begins_with(const std::string& path, std::string_view prefix) {
  auto file = regular_file_reader::open(path);
  byte_vector bytes;
  // A file shorter than the prefix yields fewer bytes, and the two-range std::equal then returns
  // false.
  return file && file->read(bytes, prefix.size()) &&
         std::equal(bytes.begin(), bytes.end(), prefix.begin(), prefix.end(),
                    [](std::uint8_t a, char b) { return a == static_cast<std::uint8_t>(b); });
}

int write_all_bytes(int fd, byte_view bytes) {
  while (!bytes.empty()) {
    const ssize_t written = ::write(fd, bytes.data(), bytes.size());
    // A partial write only moves the view on, and a write of 0 bytes gives EIO, so the loop cannot
    // spin forever.
    if (written > 0)
      bytes = bytes.subspan(static_cast<std::size_t>(written));
    else if (written == 0)
      return EIO;
    else if (errno != EINTR)
      return errno;
  }
  return 0;
}

}  // namespace kovel
