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

// Overwrites the existing regular file at `path` with `bytes` in place, so that a failure leaves it whole,
// old or new: its room for the new length is reserved (fallocate) before a byte of it changes, and the
// terminating signals are put off while it is written and cut to length. A file that cannot be given the
// room (a full disk or quota, a length past the file-size limit, a file system that reserves nothing) is
// refused and kept as it was. Throws std::runtime_error "cannot open PATH for writing: REASON" or "failed
// writing PATH: REASON", with the system's reason.
void overwrite_in_place(const std::filesystem::path& path, std::span<const std::uint8_t> bytes);

}  // namespace zinta
