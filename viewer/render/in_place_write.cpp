#include "viewer/render/in_place_write.hpp"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/resource.h>
#include <unistd.h>

#include <cerrno>
#include <stdexcept>

#include "save/containers/error.hpp"
#include "save/containers/regular_file.hpp"
#include "save/containers/removal_on_signal.hpp"
#include "viewer/render/file_write_seam.hpp"
#include "viewer/scene/open_save.hpp"

namespace zinta {

namespace {

// Closes the file after the steps that wrote it: their error number, or else close's own (0 for none).
int close_after(int file, int error) {
  // The last bytes may only fail to reach the disk here (a full network file system).
  if (::close(file) != 0 && error == 0 && errno != EINTR) error = errno;
  return error;
}

// A reason of its own for a file system that reserves no room: the file is kept for want of a way to write it
// safely, not for want of room.
[[noreturn]] void fail_to_reserve(const std::filesystem::path& path, int error) {
  if (error == ENOSPC || error == EDQUOT || error == EFBIG) fail_to_write(path, error);
  throw std::runtime_error(fmt::format("failed writing {}: cannot reserve its room to write it in place: {}",
                                       utf8_text(path), kovel::system_reason(error)));
}

// The reservation does not check the process's file-size limit, which would stop the write part-way.
bool beyond_size_limit(std::size_t length) {
  rlimit limit{};
  return ::getrlimit(RLIMIT_FSIZE, &limit) == 0 && limit.rlim_cur != RLIM_INFINITY && length > limit.rlim_cur;
}

}  // namespace

void fail_to_open(const std::filesystem::path& path, int error) {
  throw std::runtime_error(
      fmt::format("cannot open {} for writing: {}", utf8_text(path), kovel::system_reason(error)));
}

void fail_to_write(const std::filesystem::path& path, int error) {
  throw std::runtime_error(
      fmt::format("failed writing {}: {}", utf8_text(path), kovel::system_reason(error)));
}

int write_and_close(int file, std::span<const std::uint8_t> bytes) {
  return close_after(file, kovel::write_all_bytes(file, bytes));
}

void write_in_place(const std::filesystem::path& path, std::span<const std::uint8_t> bytes) {
  const int file = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
  if (file < 0) fail_to_open(path, errno);
  if (const int error = write_and_close(file, bytes); error != 0) fail_to_write(path, error);
}

void overwrite_in_place(const std::filesystem::path& path, std::span<const std::uint8_t> bytes) {
  // Not truncated on opening: until its room is reserved, the file stays as it was.
  const int file = ::open(path.c_str(), O_WRONLY | O_CLOEXEC);
  if (file < 0) fail_to_open(path, errno);
  // Every thread of the program may take a signal, so the signals are put off by their handler, not
  // blocked in this thread alone; from before the room is reserved, so that a signal never ends the program
  // between a reservation and its write.
  kovel::save_result<kovel::removal_on_signal> held = kovel::removal_on_signal::put_off_signals();
  if (!held) {
    ::close(file);
    throw std::runtime_error(kovel::error_message(held.error()));
  }
  const auto length = static_cast<off_t>(bytes.size());
  int reserve_error = 0;
  if (beyond_size_limit(bytes.size()))
    reserve_error = EFBIG;
  else if (length > 0 && ::fallocate(file, FALLOC_FL_KEEP_SIZE, 0, length) != 0)
    reserve_error = errno;
  if (reserve_error != 0) {
    ::close(file);
    fail_to_reserve(path, reserve_error);
  }
  reach(write_step::room_reserved);
  int error = kovel::write_all_bytes(file, bytes);
  if (error == 0 && ::ftruncate(file, length) != 0) error = errno;
  if (const int closed = close_after(file, error); closed != 0) fail_to_write(path, closed);
}

}  // namespace zinta
