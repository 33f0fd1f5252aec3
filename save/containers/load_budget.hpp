#pragma once

#include <atomic>
#include <cstdint>
#include <string_view>

#include "save/containers/error.hpp"

namespace kovel {

// What reading one save may build, from the bytes it stores. A save is read whole, so without this a few
// kilobytes of zstd frames could claim gigabytes of files, bricks and a minute of decompression. The worlds
// and prefabs of real saves hold about 2.4 plain bytes per stored byte over all their files, and a
// generated world of a million bricks 5.5 bytes of files and bricks; the bound allows 32, and never less
// than a floor that no small save comes near. Fuzzing builds lower the floor with the rest of the library's
// ceilings.
inline constexpr std::uint64_t load_bytes_per_stored_byte = 32;
#ifdef FUZZING_BUILD_MODE_UNSAFE_FOR_PRODUCTION
inline constexpr std::uint64_t load_bytes_floor = ZINTA_FUZZ_ALLOCATION_LIMIT / 4;
#else
inline constexpr std::uint64_t load_bytes_floor = 16 << 20;
#endif

// The most bytes that a save storing `stored` bytes may build.
std::uint64_t load_bytes_allowed(std::uint64_t stored);

// The bytes left to one load of a save: the plain bytes of its blobs, charged from each blob's declared size
// before it is decompressed, and the records built from them, charged before they are allocated. A
// refusal comes before any memory is taken for it. Threads may charge at once.
class load_budget {
 public:
  explicit load_budget(std::uint64_t stored);

  std::uint64_t stored() const { return stored_; }
  // Takes `bytes`; size_mismatch "<what>: <bytes> bytes would take the load past the <limit> bytes that
  // <stored> stored bytes allow" when they do not fit.
  save_result<void> charge(std::uint64_t bytes, std::string_view what);

 private:
  std::uint64_t stored_;
  std::uint64_t limit_;
  std::atomic<std::uint64_t> left_;
};

}  // namespace kovel
