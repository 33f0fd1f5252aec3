#pragma once

#include <cstdint>
#include <filesystem>
#include <span>

#include "save/containers/checked_destination.hpp"
#include "save/containers/error.hpp"

namespace kovel {

// io_failure "cannot open PATH for writing: REASON", with the system's reason for `error`; for
// destination_changed, write_failure's.
save_error open_failure(const std::filesystem::path& path, int error);
// io_failure "failed writing PATH: REASON", with write_reason(error).
save_error write_failure(const std::filesystem::path& path, int error);

// checked_destination::check of `path`, refused as open_failure says, naming the link refused or the path.
save_result<checked_destination> check_for_writing(const std::filesystem::path& path);

// Writes every byte and closes the file: 0, or the system's error number of the first step that failed.
int write_and_close(int file, std::span<const std::uint8_t> bytes);

// Writes `bytes` into what `destination` found, opened through its folder without following a link
// (checked_destination::open_found): a file made where there was none (never one put there meanwhile), or a
// file that is not a regular one (a device such as /dev/null). `path` is the
// destination as given, for messages. Fails as open_failure and write_failure say; a failure part-way leaves
// the file cut short.
save_result<void> write_in_place(const checked_destination& destination, const std::filesystem::path& path,
                                 std::span<const std::uint8_t> bytes);

// Overwrites the existing regular file that `destination` found with `bytes` in place, so that a failure the
// program sees leaves it whole, old or new; a crash or power loss part-way can leave a mix of old and new
// bytes, which only a replacement by rename avoids. The file is opened through its folder without following
// a link and proved the one checked (the same device and inode), and its name is checked again to name it
// just before its first byte changes: a link, another file or a removal put there meanwhile is refused ("it
// changed while it was being written") and nothing is written. It is locked (flock) for the whole write, so
// that another writer in place takes its turn rather than cutting the file under this one; a lock another
// program holds is waited for 5 s (held_lock_wait), then the file is refused. Its room for the new length is
// reserved (fallocate) before a byte of it changes; the old bytes the new ones cover are kept and put back,
// with the old length, should the write fail part-way or the file system report the new bytes lost when they
// are synced (fsync) or a descriptor of the file closed, which is done while the file is still open; and the
// terminating signals are put off while it is written and cut to length. A file that cannot be locked or
// given the room (a full disk or quota, a length past the file-size limit, a file system that reserves
// nothing) is refused and kept as it was; room reserved for a write that is then refused or fails is given
// back. The file is closed, and so unlocked, however the write ends. Fails with io_failure "cannot open PATH
// for writing: REASON" or "failed writing PATH: REASON" ("cannot lock it to write it in place: another
// program held it locked (flock) for 5 s" once the wait ran out), followed by ", and the old file could not
// be restored: REASON" where the old bytes could not be put back (or, the file being one the user may write
// but not read, were never kept).
save_result<void> overwrite_in_place(const checked_destination& destination,
                                     const std::filesystem::path& path, std::span<const std::uint8_t> bytes);
// The same for the regular file at `path`, checked here (checked_destination::check).
save_result<void> overwrite_in_place(const std::filesystem::path& path, std::span<const std::uint8_t> bytes);

}  // namespace kovel
