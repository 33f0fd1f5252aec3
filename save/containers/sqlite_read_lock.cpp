#include "save/containers/sqlite_read_lock.hpp"

#include <fcntl.h>
#include <fmt/format.h>

#include <cerrno>

#include "save/containers/lock_wait.hpp"

namespace kovel {

namespace {

// SQLite's unix locking: byte ranges in the 1 GiB page of a database file, locked with POSIX record locks
// (which open-file-description locks meet as equals). A reader holds the shared range read-locked; a writer
// announces itself on the pending byte before it takes the whole shared range for writing.
constexpr off_t pending_byte = 0x40000000;
constexpr off_t shared_first = pending_byte + 2;
constexpr off_t shared_size = 510;

// true when taken, false when another process holds a lock in the way.
save_result<bool> set_lock(int fd, short type, off_t start, off_t length, const std::string& path) {
  struct flock lock {};
  lock.l_type = type;
  lock.l_whence = SEEK_SET;
  lock.l_start = start;
  lock.l_len = length;
  while (::fcntl(fd, F_OFD_SETLK, &lock) != 0) {
    if (errno == EINTR) continue;
    if (errno == EAGAIN || errno == EACCES) return false;
    return fail(error_code::io_failure, fmt::format("cannot lock {}: {}", path, system_reason(errno)));
  }
  return true;
}

// As SQLite takes its SHARED lock: the pending byte first, so that a writer waiting for the readers to
// finish is not starved by new ones, then the shared range; the pending byte is let go at once.
save_result<bool> try_reader_lock(int fd, const std::string& path) {
  KOVEL_TRY(pending, set_lock(fd, F_RDLCK, pending_byte, 1, path));
  if (!*pending) return false;
  auto shared = set_lock(fd, F_RDLCK, shared_first, shared_size, path);
  KOVEL_CHECK(set_lock(fd, F_UNLCK, pending_byte, 1, path));
  return shared;
}

}  // namespace

save_result<sqlite_read_lock> sqlite_read_lock::take(const std::string& path,
                                                     std::chrono::milliseconds wait) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0)
    return fail(error_code::io_failure, fmt::format("cannot lock {}: {}", path, system_reason(errno)));
  sqlite_read_lock lock(fd);
  KOVEL_TRY(taken, wait_for_lock(wait, [&] { return try_reader_lock(fd, path); }));
  if (!*taken) return fail(error_code::sqlite_error, "database is locked");
  return lock;
}

}  // namespace kovel
