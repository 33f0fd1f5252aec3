#pragma once

#include <cstdint>
#include <filesystem>
#include <span>

namespace zinta {

// Throws std::runtime_error "cannot open PATH for writing: REASON", with the system's reason for `error`.
[[noreturn]] void fail_to_open(const std::filesystem::path& path, int error);
// Throws std::runtime_error "failed writing PATH: REASON", with the system's reason for `error`.
[[noreturn]] void fail_to_write(const std::filesystem::path& path, int error);

// Writes every byte and closes the file: 0, or the system's error number of the first step that failed.
int write_and_close(int file, std::span<const std::uint8_t> bytes);

// Creates or truncates the file at `path` and writes `bytes` into it: a failure part-way leaves it cut short.
// Throws as fail_to_open and fail_to_write do.
void write_in_place(const std::filesystem::path& path, std::span<const std::uint8_t> bytes);

// Overwrites the existing regular file at `path` with `bytes` in place, so that a failure the program sees
// leaves it whole, old or new; a crash or power loss part-way can leave a mix of old and new bytes, which
// only a replacement by rename avoids. It is locked (flock) for the whole write, so that another writer in
// place takes its turn rather than cutting the file under this one; a lock another program holds is waited
// for 5 s (kovel::held_lock_wait), then the file is refused. Its room for the new length is reserved
// (fallocate) before a byte of it changes; the old bytes the new ones cover are kept and put back, with the
// old length, should the write fail part-way or the file system report the new bytes lost when they are
// synced (fsync) or a descriptor of the file closed, which is done while the file is still open; and the
// terminating signals are put off while it is written and cut to length. A file that cannot be locked or
// given the room (a full disk or quota, a length past the file-size limit, a file system that reserves
// nothing) is refused and kept as it was; room reserved for a write that is then refused or fails is given
// back. The file is closed, and so unlocked, whatever is thrown. Throws std::runtime_error "cannot open PATH
// for writing: REASON" or "failed writing PATH: REASON", with the system's reason ("cannot lock it to write
// it in place: another program held it locked (flock) for 5 s" once the wait ran out), followed by ", and the
// old file could not be restored: REASON" where the old bytes could not be put back (or, the file being one
// the user may write but not read, were never kept).
void overwrite_in_place(const std::filesystem::path& path, std::span<const std::uint8_t> bytes);

}  // namespace zinta
