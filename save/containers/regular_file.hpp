#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "save/containers/bytes.hpp"
#include "save/containers/error.hpp"
#include "save/containers/file_descriptor.hpp"

namespace kovel {

// Saves are read from regular files only: opening a named pipe waits for a writer and reading a device may
// never end. A path that names anything else, links followed, is refused before it is opened with
// io_failure "<path> is not a regular file".

// Refuses a path check_save_path refuses, and one that exists and is not a regular file. A path that cannot
// be examined (a missing one) passes, so that opening it reports why in the opener's own words.
save_result<void> check_regular_file(const std::string& path);

// A regular file open for reading, read from its start to its end. It is opened without waiting and
// examined again through its descriptor, so a pipe or device put in its place after the check is never read.
// A read that fails is io_failure "reading <path>: <the system's reason>".
class regular_file_reader {
 public:
  // io_failure "cannot open <path>: <the system's reason>" when it cannot be opened.
  static save_result<regular_file_reader> open(const std::string& path);

  regular_file_reader(regular_file_reader&& other) noexcept = default;
  regular_file_reader& operator=(regular_file_reader&&) = delete;

  // Appends the next `count` bytes to `out`; fewer only where the file ends.
  save_result<void> read(byte_vector& out, std::size_t count);
  // Appends every byte left to `out`, read into room made once for the file's size when it was opened.
  save_result<void> read_rest(byte_vector& out);
  // Reads the bytes from `offset` on into `into` until it is full or the file ends, as read() would from
  // there, without moving read()'s position; the count of bytes read.
  save_result<std::size_t> read_at(std::uint64_t offset, std::span<std::uint8_t> into) const;
  // The file's size when it was opened, and how much of that is not read yet.
  std::uint64_t size() const { return size_; }
  std::uint64_t remaining() const { return size_ > position_ ? size_ - position_ : 0; }
  // For copies the kernel makes from the file's current position; read() goes on from where they stop (and
  // read_rest() must not follow them).
  int descriptor() const { return file_.get(); }

 private:
  regular_file_reader(std::string path, int fd, std::uint64_t size)
      : path_(std::move(path)), file_(fd), size_(size) {}
  // Reads into [at, at + count) until it is full or the file ends; the count of bytes read.
  save_result<std::size_t> read_into(std::uint8_t* at, std::size_t count);

  std::string path_;
  file_descriptor file_;
  std::uint64_t size_ = 0;      // as the file was when opened
  std::uint64_t position_ = 0;  // bytes read so far
};

// Every byte of a regular file (regular_file_reader).
save_result<byte_vector> read_regular_file(const std::string& path);

// Writes every byte to an open descriptor, retrying interrupted and partial writes: 0, or the system's error
// number of the write that failed (EIO for one that made no progress and gave no reason).
int write_all_bytes(int fd, byte_view bytes);

// Whether the path names a regular file whose first bytes are `prefix`. It never waits: a pipe, a folder, a
// device or a file that cannot be read begins with nothing.
bool file_begins_with(const std::string& path, std::string_view prefix);

}  // namespace kovel
