#pragma once

#include <cstdint>
#include <filesystem>
#include <span>

namespace zinta {

// Overwrites the existing regular file at `path` with `bytes` in place, so that a failure leaves it whole,
// old or new: its room for the new length is reserved (fallocate) before a byte of it changes, and the
// terminating signals are put off while it is written and cut to length. A file that cannot be given the
// room (a full disk or quota, a length past the file-size limit, a file system that reserves nothing) is
// refused and kept as it was. Throws std::runtime_error "cannot open PATH for writing: REASON" or "failed
// writing PATH: REASON", with the system's reason.
void overwrite_in_place(const std::filesystem::path& path, std::span<const std::uint8_t> bytes);

}  // namespace zinta
