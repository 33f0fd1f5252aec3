#include "save/containers/private_folder.hpp"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <limits>
#include <random>
#include <string_view>
#include <system_error>
#include <utility>

#include "save/containers/bytes.hpp"
#include "save/containers/regular_file.hpp"

namespace kovel {

namespace {

std::string temporary_parent() {
  const char* parent = std::getenv("TMPDIR");
  return parent && *parent ? parent : "/tmp";
}

constexpr int name_attempts = 100;

std::string random_name_part() {
  constexpr std::string_view letters = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
  std::random_device random;
  std::string part(12, ' ');
  for (char& c : part) c = letters[random() % letters.size()];
  return part;
}

// Small enough that a signal is handled between two kernel copies without a noticeable wait.
constexpr std::size_t kernel_copy_chunk = std::size_t{8} << 20;
constexpr std::size_t copy_chunk = std::size_t{1} << 20;

std::unexpected<save_error> failed_writing(const std::string& copy, int error) {
  return fail(error_code::io_failure, fmt::format("writing {}: {}", copy, system_reason(error)));
}

// Refuses a copy that cannot fit before any of it is written; a parent that cannot be examined is left to
// the making of the folder to report.
save_result<void> check_room(const std::string& parent, std::uint64_t bytes) {
  struct statvfs room {};
  if (::statvfs(parent.c_str(), &room) != 0) return {};
  const std::uint64_t free = std::uint64_t{room.f_bavail} * room.f_frsize;
  if (bytes <= free) return {};
  return fail(error_code::io_failure,
              fmt::format("a private copy of {} bytes cannot fit in {}, which has {} bytes free; TMPDIR may "
                          "name a folder with more room",
                          bytes, parent, free));
}

// The bytes [at, end) of the source at the same offsets of the copy. The kernel copies what it can; the
// rest, from where it stopped, passes through a buffer here, whose reads and writes name a failure's side
// (where the kernel's copy cannot tell a failed read from a failed write).
save_result<void> copy_range(regular_file_reader& reader, int out, const std::string& copy, off_t at,
                             off_t end) {
  if (::lseek(reader.descriptor(), at, SEEK_SET) < 0 || ::lseek(out, at, SEEK_SET) < 0)
    return failed_writing(copy, errno);
  for (;;) {
    const off_t left = end - at;
    if (left <= 0) return {};
    const ssize_t copied = ::copy_file_range(reader.descriptor(), nullptr, out, nullptr,
                                             std::min<std::size_t>(kernel_copy_chunk, left), 0);
    if (copied == 0) return {};
    if (copied > 0) at += copied;
    if (copied < 0 && errno != EINTR) break;
  }
  byte_vector chunk;
  while (at < end) {
    chunk.clear();
    KOVEL_CHECK(reader.read(chunk, std::min<std::size_t>(copy_chunk, end - at)));
    if (chunk.empty()) return {};
    if (const int error = write_all_bytes(out, chunk); error != 0) return failed_writing(copy, error);
    at += static_cast<off_t>(chunk.size());
  }
  return {};
}

// Copies the source's data and leaves its holes holes: a sparse file's copy takes no more room than the
// file holds.
save_result<void> copy_bytes(regular_file_reader& reader, int out, const std::string& copy) {
  const int in = reader.descriptor();
  const off_t size = ::lseek(in, 0, SEEK_END);
  if (size < 0) return copy_range(reader, out, copy, 0, std::numeric_limits<off_t>::max());
  for (off_t at = 0; at < size;) {
    off_t data = ::lseek(in, at, SEEK_DATA);
    if (data < 0 && errno == ENXIO) break;  // none past `at`
    if (data < 0) data = at;                // holes the file system cannot tell are copied as data
    off_t hole = ::lseek(in, data, SEEK_HOLE);
    if (hole < 0 || hole > size) hole = size;
    KOVEL_CHECK(copy_range(reader, out, copy, data, hole));
    at = hole;
  }
  if (::ftruncate(out, size) != 0) return failed_writing(copy, errno);
  return {};
}

}  // namespace

save_result<private_folder> private_folder::make(std::uint64_t bytes) {
  const std::string parent = temporary_parent();
  KOVEL_CHECK(check_room(parent, bytes));
  // As mkdtemp does, but with the name known to the guard before the folder exists.
  for (int attempt = 0;; ++attempt) {
    std::string path = parent + "/kovel-" + random_name_part();
    KOVEL_TRY(guard, removal_on_signal::hold(path));
    if (::mkdir(path.c_str(), 0700) == 0) {
      guard->made();
      return private_folder(std::move(path), std::move(*guard));
    }
    const int error = errno;
    if (error != EEXIST || attempt + 1 == name_attempts)
      return fail(error_code::io_failure,
                  fmt::format("cannot make a private folder in {}: {}", parent, system_reason(error)));
  }
}

private_folder::private_folder(private_folder&& other) noexcept
    : path_(std::exchange(other.path_, {})), guard_(std::move(other.guard_)) {}

private_folder::~private_folder() {
  if (path_.empty()) return;
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}

save_result<std::string> private_folder::copy_in(const std::string& source, std::string_view name) {
  KOVEL_TRY(reader, regular_file_reader::open(source));
  const std::string copy = path_ + "/" + std::string(name);
  const int fd = ::open(copy.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0600);
  if (fd < 0) return failed_writing(copy, errno);
  auto copied = copy_bytes(*reader, fd, copy);
  const int closed = ::close(fd);
  if (!copied) return pass(copied);
  if (closed != 0) return failed_writing(copy, errno);
  return copy;
}

}  // namespace kovel
