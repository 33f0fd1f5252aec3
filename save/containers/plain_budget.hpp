#pragma once

#include <atomic>
#include <cstdint>

#include "save/containers/error.hpp"

namespace kovel {

// How many plain bytes a save's files may hold between them, from the bytes it stores. A save is read
// whole, so without this a few kilobytes of zstd frames could claim gigabytes of files and a minute of
// decompression. The worlds and prefabs of real saves hold about 2.4 plain bytes per stored byte over all
// their files; the bound allows 16, and never less than a floor that no small save comes near. Fuzzing
// builds lower the floor with the rest of the library's ceilings.
inline constexpr std::uint64_t plain_bytes_per_stored_byte = 16;
#ifdef FUZZING_BUILD_MODE_UNSAFE_FOR_PRODUCTION
inline constexpr std::uint64_t plain_bytes_floor = ZINTA_FUZZ_ALLOCATION_LIMIT / 4;
#else
inline constexpr std::uint64_t plain_bytes_floor = 16 << 20;
#endif

// The most plain bytes that `stored` stored bytes may hold.
std::uint64_t plain_bytes_allowed(std::uint64_t stored);

// The plain bytes left to one read of a save, charged from each blob's declared size before the blob is
// decompressed, so a refusal comes before any memory is taken for it. Threads may charge at once.
class plain_budget {
 public:
  explicit plain_budget(std::uint64_t stored);

  // Takes `size` bytes; size_mismatch "blob <blob>: <size> plain bytes would take the save's files past the
  // <limit> bytes that <stored> stored bytes may hold" when they do not fit.
  save_result<void> charge(std::int32_t blob, std::uint64_t size);

 private:
  std::uint64_t stored_;
  std::uint64_t limit_;
  std::atomic<std::uint64_t> left_;
};

}  // namespace kovel
