#pragma once

#include <chrono>
#include <string>

#include "save/containers/error.hpp"
#include "save/containers/file_descriptor.hpp"

namespace kovel {

// The lock every SQLite reader holds on a database file while it reads (its SHARED lock), taken on the file
// itself: while it is held, no SQLite connection of another process writes the file, rolls back a journal
// into it or deletes its write-ahead log on closing. It is held on an open file description of its own, so no
// other descriptor of the file, in any part of this process, releases it by closing; it goes with its owner.
class sqlite_read_lock {
 public:
  // Waits up to `wait` while a writer holds or is about to take the file, then fails with sqlite_error
  // "database is locked", as SQLite does; io_failure "cannot lock <path>: <the system's reason>" when the
  // file cannot be opened or locked.
  static save_result<sqlite_read_lock> take(const std::string& path, std::chrono::milliseconds wait);

  sqlite_read_lock(sqlite_read_lock&&) noexcept = default;
  sqlite_read_lock& operator=(sqlite_read_lock&&) = delete;

 private:
  explicit sqlite_read_lock(int fd) : file_(fd) {}

  file_descriptor file_;  // the open file description that holds the lock
};

}  // namespace kovel
