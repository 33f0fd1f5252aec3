#include "save/containers/in_place_write.hpp"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <string_view>
#include <utility>
#include <vector>

#include "save/containers/file_descriptor.hpp"
#include "save/containers/file_write_seam.hpp"
#include "save/containers/lock_wait.hpp"
#include "save/containers/regular_file.hpp"
#include "save/containers/removal_on_signal.hpp"

namespace kovel {

namespace {

// Closes the file after the steps that wrote it: their error number, or else close's own (0 for none).
int close_after(int file, int error) {
  // The last bytes may only fail to reach the disk here (a full network file system).
  const int closed = close_file(file);
  return error != 0 ? error : closed;
}

// A step without which a file is not written in place, failed: the file is kept as it was, for want of a way
// to write it safely.
std::unexpected<save_error> fail_in_place(const std::filesystem::path& path, std::string_view step,
                                          std::string_view reason) {
  return fail(error_code::io_failure, fmt::format("failed writing {}: cannot {} to write it in place: {}",
                                                  path.string(), step, reason));
}

std::unexpected<save_error> fail_in_place(const std::filesystem::path& path, std::string_view step,
                                          int error) {
  return fail_in_place(path, step, system_reason(error));
}

// The new bytes failed to be written whole and the old ones could not be put back, for `reason`.
std::unexpected<save_error> fail_unrestored(const std::filesystem::path& path, int error,
                                            std::string_view reason) {
  return fail(error_code::io_failure,
              fmt::format("failed writing {}: {}, and the old file could not be restored: {}", path.string(),
                          system_reason(error), reason));
}

// A reason of its own for a file system that reserves no room: the file is kept for want of a way to write it
// safely, not for want of room.
std::unexpected<save_error> fail_to_reserve(const std::filesystem::path& path, int error) {
  if (error == ENOSPC || error == EDQUOT || error == EFBIG)
    return std::unexpected(write_failure(path, error));
  return fail_in_place(path, "reserve its room", error);
}

// The reservation does not check the process's file-size limit, which would stop the write part-way.
bool beyond_size_limit(std::size_t length) {
  rlimit limit{};
  return ::getrlimit(RLIMIT_FSIZE, &limit) == 0 && limit.rlim_cur != RLIM_INFINITY && length > limit.rlim_cur;
}

// Waits a bounded time (the seam's lock_wait) while another writer holds the file, so that a program that
// never lets go does not hold this one up: 0, EWOULDBLOCK when the wait ran out, or the system's error
// number.
int lock_for_writing(int file) {
  int error = 0;
  const save_result<bool> taken = wait_for_lock(write_seam().lock_wait, [&]() -> save_result<bool> {
    if (::flock(file, LOCK_EX | LOCK_NB) == 0) return true;
    if (errno == EWOULDBLOCK) {
      reach(write_step::lock_held_elsewhere);
      return false;
    }
    error = errno;
    return fail(error_code::io_failure, "");
  });
  if (!taken) return error;
  return *taken ? 0 : EWOULDBLOCK;
}

// The file is refused where it cannot be locked: another writer kept it past the wait, or the lock failed.
std::unexpected<save_error> fail_to_lock(const std::filesystem::path& path, int error) {
  if (error != EWOULDBLOCK) return fail_in_place(path, "lock it", error);
  const std::chrono::duration<double> waited = write_seam().lock_wait;
  return fail_in_place(path, "lock it",
                       fmt::format("another program held it locked (flock) for {:g} s", waited.count()));
}

// Makes the file's bytes reach the disk while it is still open, locked and restorable: 0 or the system's
// error number. fsync hears a disk's write-back errors; a network or FUSE file system reports its own when a
// descriptor of the file is closed, so a duplicate is closed, which leaves the file open and locked through
// `file`. A file system that cannot sync has nothing to report.
int flush_to_disk(int file) {
  if (const int error = sync_file(file); error != 0 && error != EINVAL && error != ENOSYS) return error;
  const int duplicate = ::fcntl(file, F_DUPFD_CLOEXEC, 0);
  if (duplicate < 0) return errno;
  return close_file(duplicate);
}

// The old file's length, and its bytes that a write of `count` bytes covers, to be put back should the new
// bytes fail to be written whole. A file this user may write but not read keeps no bytes (`unreadable`).
struct old_bytes {
  std::vector<std::uint8_t> bytes;
  off_t length = 0;
  int unreadable = 0;  // why no bytes are kept; 0 when they are
};

// 0, or the system's error number where the old file cannot be examined or its bytes read.
int keep_old_bytes(int file, std::size_t count, old_bytes& old) {
  struct stat status {};
  if (::fstat(file, &status) != 0) return errno;
  old.length = status.st_size;
  if (old.unreadable != 0) return 0;
  // Never more than the new bytes: the rest of a longer file is only cut once they are whole.
  old.bytes.resize(std::min(count, static_cast<std::size_t>(status.st_size)));
  std::size_t done = 0;
  while (done < old.bytes.size()) {
    const ssize_t read =
        ::pread(file, old.bytes.data() + done, old.bytes.size() - done, static_cast<off_t>(done));
    if (read > 0)
      done += static_cast<std::size_t>(read);
    else if (read == 0)
      break;
    else if (errno != EINTR)
      return errno;
  }
  old.bytes.resize(done);
  return 0;
}

// Room reserved past the file's end (fallocate with FALLOC_FL_KEEP_SIZE), given back when the write that
// needed it is refused or fails, so that a file kept as it was takes no more of the disk than before. A
// truncation to the file's own length frees such blocks on some file systems (ext4), a hole punched past the
// end on others; the ones that do neither keep them, as nothing depends on it.
class reserved_room {
 public:
  reserved_room(int file, off_t length) : file_(file), length_(length) {}
  reserved_room(const reserved_room&) = delete;
  reserved_room& operator=(const reserved_room&) = delete;
  ~reserved_room() {
    struct stat status {};
    if (::fstat(file_, &status) != 0 || status.st_size >= length_) return;
    (void)::ftruncate(file_, status.st_size);
    (void)::fallocate(file_, FALLOC_FL_PUNCH_HOLE | FALLOC_FL_KEEP_SIZE, status.st_size,
                      length_ - status.st_size);
  }

 private:
  int file_;
  off_t length_;
};

// Puts the old bytes and length back, on the disk: 0 or the system's error number.
int put_back(int file, const old_bytes& old) {
  if (old.unreadable != 0) return old.unreadable;
  if (::lseek(file, 0, SEEK_SET) != 0) return errno;
  if (const int error = write_file_bytes(file, old.bytes); error != 0) return error;
  if (::ftruncate(file, old.length) != 0) return errno;
  return flush_to_disk(file);
}

}  // namespace

save_error open_failure(const std::filesystem::path& path, int error) {
  if (error == destination_changed) return write_failure(path, error);
  return make_error(error_code::io_failure,
                    fmt::format("cannot open {} for writing: {}", path.string(), write_reason(error)));
}

save_error write_failure(const std::filesystem::path& path, int error) {
  return make_error(error_code::io_failure,
                    fmt::format("failed writing {}: {}", path.string(), write_reason(error)));
}

int write_and_close(int file, std::span<const std::uint8_t> bytes) {
  return close_after(file, write_all_bytes(file, bytes));
}

save_result<void> write_in_place(const checked_destination& destination, const std::filesystem::path& path,
                                 std::span<const std::uint8_t> bytes) {
  auto opened = destination.open_found(O_WRONLY);
  if (!opened) return std::unexpected(open_failure(path, opened.error()));
  if (const int error = write_and_close(opened->release(), bytes); error != 0)
    return std::unexpected(write_failure(path, error));
  return {};
}

save_result<checked_destination> check_for_writing(const std::filesystem::path& path) {
  auto destination = checked_destination::check(path);
  if (!destination)
    return std::unexpected(open_failure(destination.error().named, destination.error().error));
  return std::move(*destination);
}

save_result<void> overwrite_in_place(const std::filesystem::path& path, std::span<const std::uint8_t> bytes) {
  KOVEL_TRY(destination, check_for_writing(path));
  if (!destination->found()) return std::unexpected(open_failure(path, ENOENT));
  return overwrite_in_place(*destination, path, bytes);
}

save_result<void> overwrite_in_place(const checked_destination& destination,
                                     const std::filesystem::path& path, std::span<const std::uint8_t> bytes) {
  // Not truncated on opening: until its room is reserved, the file stays as it was. Read as well, for the
  // old bytes to be kept, unless this user may only write it.
  old_bytes old;
  auto opened = destination.open_found(O_RDWR);
  if (!opened && opened.error() == EACCES) {
    old.unreadable = EACCES;
    opened = destination.open_found(O_WRONLY);
  }
  if (!opened) return std::unexpected(open_failure(path, opened.error()));
  // Closed, and so unlocked, on every way out: a later write of the file by this process must not wait for
  // its own lock.
  const file_descriptor held_file(opened->release());
  const int file = held_file.get();
  // Another writer in place (another viewer's screenshot) would cut the file to its own length and pad it
  // under this one: each waits for the one before to close the file. The lock is taken before the signals
  // are put off, so that a writer kept waiting can still be stopped.
  if (const int error = lock_for_writing(file); error != 0) return fail_to_lock(path, error);
  reach(write_step::file_locked);
  // Every thread of the program may take a signal, so the signals are put off by their handler, not
  // blocked in this thread alone; from before the room is reserved, so that a signal never ends the program
  // between a reservation and its write.
  save_result<removal_on_signal> held = removal_on_signal::put_off_signals();
  if (!held) return pass(held);
  const auto length = static_cast<off_t>(bytes.size());
  int reserve_error = 0;
  if (beyond_size_limit(bytes.size()))
    reserve_error = EFBIG;
  else if (length > 0 && ::fallocate(file, FALLOC_FL_KEEP_SIZE, 0, length) != 0)
    reserve_error = errno;
  if (reserve_error != 0) return fail_to_reserve(path, reserve_error);
  const reserved_room room(file, length);
  if (const int error = keep_old_bytes(file, bytes.size(), old); error != 0)
    return fail_in_place(path, "keep its old bytes", error);
  reach(write_step::room_reserved);
  // The last look before a byte changes: the name must still name the file being written.
  if (const int error = destination.unchanged(); error != 0)
    return std::unexpected(write_failure(path, error));
  // The file system's errors for the new bytes are heard while the old file's end beyond them is still there
  // to go back to, and those for cutting that end off are heard on their own. The last close, with nothing
  // left unflushed, has none to report.
  int error = write_file_bytes(file, bytes);
  if (error == 0) error = flush_to_disk(file);
  bool end_cut = false;
  if (error == 0 && old.length > length) {
    end_cut = ::ftruncate(file, length) == 0;
    error = end_cut ? flush_to_disk(file) : errno;
  }
  if (error == 0) return {};
  if (end_cut) return fail_unrestored(path, error, "its end was already cut off");
  if (const int not_restored = put_back(file, old); not_restored != 0)
    return fail_unrestored(path, error, system_reason(not_restored));
  return std::unexpected(write_failure(path, error));
}

}  // namespace kovel
