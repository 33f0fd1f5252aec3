#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "save/containers/bytes.hpp"
#include "save/containers/error.hpp"

namespace kovel {

// The bytes to store for a blob and whether they are one zstd frame (method 1) or the plain bytes (method 0).
struct encoded_blob {
  byte_vector bytes;
  bool compressed = false;
};

// BLAKE3 (unkeyed, 32 bytes) of a blob's plain bytes.
using digest = std::array<std::uint8_t, 32>;

// The most plain bytes one blob or .brz index may hold. The largest file of a real save is a chunk of
// one 2048-unit cube; at about 40 bytes a brick, 1 GiB is some 27 million bricks in that one chunk, more
// than whole shared worlds hold. Above it a size is refused before any memory is taken for it, so a few
// kilobytes of zstd frame cannot claim gigabytes. Fuzzing builds lower it so that their per-allocation
// limit catches any other amplification.
#ifdef FUZZING_BUILD_MODE_UNSAFE_FOR_PRODUCTION
inline constexpr std::uint64_t max_plain_blob_size = ZINTA_FUZZ_ALLOCATION_LIMIT / 4;
#else
inline constexpr std::uint64_t max_plain_blob_size = std::uint64_t{1} << 30;
#endif

// "<size> bytes is above the ceiling of <max_plain_blob_size>", the detail of every refused size.
std::string oversized_detail(std::uint64_t size);

save_result<byte_vector> compress_zstd(byte_view input, std::int32_t level);

// Decompresses one zstd frame that must hold exactly `expected` bytes, in one pass into a buffer of that
// size. The buffer is never larger than the input can expand to, whatever `expected` claims, and is not
// zeroed first, so a lying size costs no memory beyond what the frame produces; an `expected` above
// max_plain_blob_size fails with size_mismatch before anything is decompressed.
save_result<byte_vector> decompress_zstd(byte_view input, std::uint64_t expected);

// Compresses when that makes the bytes strictly shorter; otherwise keeps a copy of the plain bytes.
save_result<encoded_blob> compress_blob(byte_view plain, std::int32_t level);

// Method byte 0 (stored) or 1 (zstd) to the compressed flag; anything else is error 204.
save_result<bool> parse_compression(std::uint8_t method);

digest blake3_digest(byte_view input);

std::string hex_digest(const digest& value);

}  // namespace kovel
