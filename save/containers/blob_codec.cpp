#include "save/containers/blob_codec.hpp"

#include <blake3.h>
#include <fmt/format.h>
#define ZSTD_STATIC_LINKING_ONLY  // ZSTD_customMem
#include <zstd.h>

#include <algorithm>
#include <limits>
#include <memory>
#include <new>

#include "save/containers/memory_account.hpp"

namespace kovel {

namespace {

// One zstd block of at most 128 KiB can be an RLE block of 4 bytes on the wire, so no input expands by
// more than this factor.
constexpr std::uint64_t max_zstd_expansion = 32768;

// The largest output `input` can possibly decompress to, and tighter when the input is a single frame
// that declares its content size.
std::uint64_t decompressed_size_ceiling(byte_view input) {
  const std::uint64_t n = input.size();
  std::uint64_t ceiling = n > std::numeric_limits<std::uint64_t>::max() / max_zstd_expansion
                              ? std::numeric_limits<std::uint64_t>::max()
                              : n * max_zstd_expansion;
  if (ZSTD_findFrameCompressedSize(input.data(), input.size()) == input.size()) {
    const unsigned long long declared = ZSTD_getFrameContentSize(input.data(), input.size());
    if (declared != ZSTD_CONTENTSIZE_UNKNOWN && declared != ZSTD_CONTENTSIZE_ERROR)
      ceiling = std::min<std::uint64_t>(ceiling, declared);
  }
  return ceiling;
}

// Output buffers are sized from what the input claims: running out of memory is an error, not a throw.
save_result<void> resize_output(byte_vector& output, std::size_t size) {
  try {
    output.resize(size);
  } catch (const std::bad_alloc&) {
    // A load's bound refusing the bytes is no fault of the blob.
    if (const memory_account* load = current_memory_account(); load && load->refused())
      return std::unexpected(load->refusal(fmt::format("the {} plain bytes of a blob", size)));
    return fail(error_code::zstd_decompression_failed, fmt::format("cannot hold {} bytes", size));
  }
  return {};
}

// zstd's contexts take their memory through the counting layer, charged to the load of the thread that
// makes them.
void* zstd_alloc(void*, std::size_t size) { return counted_malloc(size); }
void zstd_free(void*, void* memory) { counted_free(memory); }
constexpr ZSTD_customMem counted_zstd_memory{zstd_alloc, zstd_free, nullptr};

struct zstd_cctx_freer {
  void operator()(ZSTD_CCtx* context) const { ZSTD_freeCCtx(context); }
};

}  // namespace

void zstd_dctx_freer::operator()(ZSTD_DCtx* context) const { ZSTD_freeDCtx(context); }

zstd_dctx make_zstd_dctx() { return zstd_dctx(ZSTD_createDCtx_advanced(counted_zstd_memory)); }

std::string oversized_detail(std::uint64_t size) {
  return fmt::format("{} bytes is above the ceiling of {}", size, max_plain_blob_size);
}

save_result<byte_vector> compress_zstd(byte_view input, std::int32_t level) {
  const std::size_t bound = ZSTD_compressBound(input.size());
  if (ZSTD_isError(bound)) return fail(error_code::zstd_compression_failed, ZSTD_getErrorName(bound));
  const std::unique_ptr<ZSTD_CCtx, zstd_cctx_freer> context(ZSTD_createCCtx_advanced(counted_zstd_memory));
  if (!context) return fail(error_code::zstd_compression_failed, "cannot hold a compression context");
  byte_vector output(bound);
  const std::size_t n =
      ZSTD_compressCCtx(context.get(), output.data(), bound, input.data(), input.size(), level);
  if (ZSTD_isError(n)) return fail(error_code::zstd_compression_failed, ZSTD_getErrorName(n));
  output.resize(n);
  return output;
}

save_result<byte_vector> decompress_zstd(byte_view input, std::uint64_t expected) {
  if (expected > max_plain_blob_size) return fail(error_code::too_large_to_load, oversized_detail(expected));
  // A buffer smaller than `expected` only ever holds a frame that is shorter than expected: zstd then
  // reports the real length and the size check below names it, exactly as with a full-size buffer.
  const std::uint64_t capacity = std::min(expected, decompressed_size_ceiling(input));
  if (capacity > std::numeric_limits<std::size_t>::max() / 2)
    return fail(error_code::zstd_decompression_failed, fmt::format("cannot hold {} bytes", capacity));
  // One pass straight into the final buffer. It is not zeroed first, so a claim larger than what the frame
  // really produces costs address space, never memory: its pages are only taken as zstd writes them.
  byte_vector output;
  KOVEL_CHECK(resize_output(output, static_cast<std::size_t>(capacity)));
  const zstd_dctx context = make_zstd_dctx();
  if (!context) {
    if (const memory_account* load = current_memory_account(); load && load->refused())
      return std::unexpected(load->refusal("the decompression context of a blob"));
    return fail(error_code::zstd_decompression_failed, "cannot hold a decompression context");
  }
  const std::size_t n =
      ZSTD_decompressDCtx(context.get(), output.data(), output.size(), input.data(), input.size());
  if (ZSTD_isError(n)) return fail(error_code::zstd_decompression_failed, ZSTD_getErrorName(n));
  if (n != expected)
    return fail(error_code::size_mismatch, fmt::format("decompressed to {} bytes, expected {}", n, expected));
  return output;
}

save_result<encoded_blob> compress_blob(byte_view plain, std::int32_t level) {
  auto frame = compress_zstd(plain, level);
  if (!frame) return std::unexpected(std::move(frame.error()));
  if (frame->size() < plain.size()) return encoded_blob{std::move(*frame), true};
  return encoded_blob{byte_vector(plain.begin(), plain.end()), false};
}

save_result<bool> parse_compression(std::uint8_t method) {
  if (method == 0) return false;
  if (method == 1) return true;
  return fail(error_code::unknown_compression_method, fmt::format("{}", method));
}

digest blake3_digest(byte_view input) {
  blake3_hasher hasher;
  blake3_hasher_init(&hasher);
  blake3_hasher_update(&hasher, input.data(), input.size());
  digest out;
  blake3_hasher_finalize(&hasher, out.data(), out.size());
  return out;
}

std::string hex_digest(const digest& value) {
  static constexpr char hex[] = "0123456789abcdef";
  std::string text;
  text.reserve(64);
  for (std::uint8_t b : value) {
    text += hex[b >> 4];
    text += hex[b & 0x0F];
  }
  return text;
}

}  // namespace kovel
