#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "save/containers/bytes.hpp"
#include "save/containers/error.hpp"
#include "save/containers/load_limits.hpp"

struct ZSTD_DCtx_s;

namespace kovel {

// The bytes to store for a blob and whether they are one zstd frame (method 1) or the plain bytes (method 0).
struct encoded_blob {
  byte_vector bytes;
  bool compressed = false;
};

// BLAKE3 (unkeyed, 32 bytes) of a blob's plain bytes.
using digest = std::array<std::uint8_t, 32>;

// A zstd decompression context whose memory, like every allocation, is charged to the load of the thread that
// makes it (memory_account.hpp); null when it cannot be held.
struct zstd_dctx_freer {
  void operator()(ZSTD_DCtx_s* context) const;
};
using zstd_dctx = std::unique_ptr<ZSTD_DCtx_s, zstd_dctx_freer>;
zstd_dctx make_zstd_dctx();

// "<size> bytes is above the ceiling of <max_plain_blob_size>", the detail of every refused size.
std::string oversized_detail(std::uint64_t size);

save_result<byte_vector> compress_zstd(byte_view input, std::int32_t level);

// Decompresses one zstd frame that must hold exactly `expected` bytes, in one pass into a buffer of that
// size. The buffer is never larger than the input can expand to, whatever `expected` claims, and is not
// zeroed first, so a lying size costs no memory beyond what the frame produces; an `expected` above
// max_plain_blob_size fails with too_large_to_load before anything is decompressed.
save_result<byte_vector> decompress_zstd(byte_view input, std::uint64_t expected);

// Compresses when that makes the bytes strictly shorter; otherwise keeps a copy of the plain bytes.
save_result<encoded_blob> compress_blob(byte_view plain, std::int32_t level);

// Method byte 0 (stored) or 1 (zstd) to the compressed flag; anything else is error 204.
save_result<bool> parse_compression(std::uint8_t method);

digest blake3_digest(byte_view input);

std::string hex_digest(const digest& value);

}  // namespace kovel
