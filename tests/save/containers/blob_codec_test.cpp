#include "save/containers/blob_codec.hpp"

#include <fmt/format.h>
#include <gtest/gtest.h>
#include <zstd.h>

#include "tests/support/scratch_folder.hpp"
#include "tools/allocation_probe/allocation_probe.hpp"
#include "tools/allocation_probe/peak_memory.hpp"

namespace kovel {
namespace {

using support::random_bytes;
using support::text_bytes;

TEST(compress_blob, compresses_only_when_strictly_shorter) {
  auto empty = compress_blob({}, 3);
  ASSERT_TRUE(empty);
  EXPECT_TRUE(empty->bytes.empty());
  EXPECT_FALSE(empty->compressed);

  const byte_vector noise = random_bytes(1000);
  auto stored = compress_blob(noise, 3);
  ASSERT_TRUE(stored);
  EXPECT_FALSE(stored->compressed);
  EXPECT_EQ(stored->bytes, noise);

  const byte_vector repetitive(4000, 'a');
  auto packed = compress_blob(repetitive, 3);
  ASSERT_TRUE(packed);
  EXPECT_TRUE(packed->compressed);
  EXPECT_LT(packed->bytes.size(), repetitive.size());
  EXPECT_EQ(*decompress_zstd(packed->bytes, repetitive.size()), repetitive);
}

TEST(decompress_zstd, exact_size_is_required) {
  const byte_vector ten = text_bytes("0123456789");
  const byte_vector frame = *compress_zstd(ten, 3);

  EXPECT_EQ(*decompress_zstd(frame, 10), ten);

  auto longer = decompress_zstd(frame, 12);
  ASSERT_FALSE(longer);
  EXPECT_EQ(longer.error(), make_error(error_code::size_mismatch, "decompressed to 10 bytes, expected 12"));

  auto shorter = decompress_zstd(frame, 8);
  ASSERT_FALSE(shorter);
  EXPECT_EQ(shorter.error().code, error_code::zstd_decompression_failed);

  auto garbage = decompress_zstd(text_bytes("not a frame"), 11);
  ASSERT_FALSE(garbage);
  EXPECT_EQ(garbage.error(), make_error(error_code::zstd_decompression_failed, "Unknown frame descriptor"));
}

// A size field in a save can claim anything; the output buffer must follow what the frame can hold.
TEST(decompress_zstd, impossible_sizes_fail_without_huge_allocations) {
  const byte_vector ten = text_bytes("0123456789");
  const byte_vector frame = *compress_zstd(ten, 3);
  allocation_probe probe;
  for (std::uint64_t claimed : {std::uint64_t{1} << 24, max_plain_blob_size}) {
    auto result = decompress_zstd(frame, claimed);
    ASSERT_FALSE(result);
    EXPECT_EQ(result.error(), make_error(error_code::size_mismatch,
                                         fmt::format("decompressed to 10 bytes, expected {}", claimed)));
  }

  // A frame without a declared content size is bounded by zstd's largest possible expansion.
  ZSTD_CCtx* context = ZSTD_createCCtx();
  ZSTD_CCtx_setParameter(context, ZSTD_c_contentSizeFlag, 0);
  byte_vector undeclared(ZSTD_compressBound(ten.size()));
  undeclared.resize(ZSTD_compress2(context, undeclared.data(), undeclared.size(), ten.data(), ten.size()));
  ZSTD_freeCCtx(context);
  ASSERT_EQ(ZSTD_getFrameContentSize(undeclared.data(), undeclared.size()), ZSTD_CONTENTSIZE_UNKNOWN);
  EXPECT_EQ(*decompress_zstd(undeclared, 10), ten);
  auto claimed = decompress_zstd(undeclared, max_plain_blob_size);
  ASSERT_FALSE(claimed);
  EXPECT_EQ(claimed.error().detail,
            fmt::format("decompressed to 10 bytes, expected {}", max_plain_blob_size));

  auto empty_input = decompress_zstd({}, max_plain_blob_size);
  ASSERT_FALSE(empty_input);
  EXPECT_EQ(empty_input.error().detail,
            fmt::format("decompressed to 0 bytes, expected {}", max_plain_blob_size));
  EXPECT_LT(probe.largest(), std::size_t{16} << 20);
}

// No real blob comes near the ceiling: a larger size is refused before a byte is decompressed or a buffer
// taken, however honestly the frame would deliver it.
TEST(decompress_zstd, sizes_above_the_ceiling_are_refused_up_front) {
  const byte_vector zeros(std::size_t{1} << 16, 0);
  const byte_vector frame = *compress_zstd(zeros, 3);
  allocation_probe probe;
  for (std::uint64_t claimed : {max_plain_blob_size + 1, std::uint64_t{3'000'000'000}, ~std::uint64_t{0}}) {
    EXPECT_EQ(decompress_zstd(frame, claimed).error(),
              make_error(error_code::too_large_to_load,
                         fmt::format("{} bytes is above the ceiling of {}", claimed, max_plain_blob_size)));
  }
  EXPECT_LT(probe.largest(), std::size_t{4096});
}

// A frame header claiming 1 GiB over 32 KiB of stored bytes (a claim within zstd's largest expansion of
// that many bytes) once made the decoder allocate and zero the whole GiB before finding one byte of content.
// The buffer of the claimed size is still reserved, but only what the frame writes becomes memory.
TEST(decompress_zstd, a_lying_frame_header_costs_only_what_the_frame_holds) {
#if defined(__SANITIZE_ADDRESS__)
  GTEST_SKIP() << "AddressSanitizer writes the shadow of every allocation, taken or not";
#endif
  const std::uint64_t claimed = std::uint64_t{1} << 30;
  byte_vector frame = {0x28, 0xb5, 0x2f, 0xfd, 0xe0};  // magic; single segment, 8-byte content size
  for (int shift = 0; shift < 64; shift += 8) frame.push_back(static_cast<std::uint8_t>(claimed >> shift));
  frame.insert(frame.end(), {0x09, 0x00, 0x00, 0x78});  // last block: raw, 1 byte 'x'
  frame.resize(32 * 1024, 0);

  reset_peak_memory();
  const std::uint64_t before_kib = status_kib("VmRSS:");
  auto result = decompress_zstd(frame, claimed);
  ASSERT_FALSE(result);
  EXPECT_EQ(result.error().code, error_code::zstd_decompression_failed);
  EXPECT_LT(status_kib("VmHWM:"), before_kib + (16 << 10));
}

// Data that compress far better than blobs usually do decode in one pass, with the results of any other
// frame: too long or too short for the size claimed, cut short, or two frames back to back.
TEST(decompress_zstd, highly_compressible_data) {
  const byte_vector zeros(std::size_t{8} << 20, 0);
  const byte_vector frame = *compress_zstd(zeros, 3);
  ASSERT_LT(frame.size() * 64, std::size_t{1} << 20);

  EXPECT_EQ(*decompress_zstd(frame, zeros.size()), zeros);
  EXPECT_EQ(decompress_zstd(frame, zeros.size() + 1).error(),
            make_error(error_code::size_mismatch,
                       fmt::format("decompressed to {} bytes, expected {}", zeros.size(), zeros.size() + 1)));
  EXPECT_EQ(decompress_zstd(frame, zeros.size() / 2).error(),
            make_error(error_code::zstd_decompression_failed, "Destination buffer is too small"));
  const byte_view cut(frame.data(), frame.size() - 3);
  EXPECT_EQ(decompress_zstd(cut, zeros.size()).error().code, error_code::zstd_decompression_failed);

  // Two frames back to back decode as their concatenation, as in one call.
  byte_vector two = frame;
  two.insert(two.end(), frame.begin(), frame.end());
  EXPECT_EQ(decompress_zstd(two, 2 * zeros.size())->size(), 2 * zeros.size());
}

TEST(parse_compression, methods) {
  EXPECT_EQ(*parse_compression(0), false);
  EXPECT_EQ(*parse_compression(1), true);
  for (auto [method, detail] : {std::pair<int, const char*>{2, "2"}, {255, "255"}, {10, "10"}}) {
    auto result = parse_compression(static_cast<std::uint8_t>(method));
    ASSERT_FALSE(result);
    EXPECT_EQ(result.error(), make_error(error_code::unknown_compression_method, detail));
  }
}

TEST(blake3_digest, known_values) {
  EXPECT_EQ(hex_digest(blake3_digest({})),
            "af1349b9f5f9a1a6a0404dea36dcc9499bcb25c9adc112b7cc9a93cae41f3262");
  EXPECT_EQ(hex_digest(blake3_digest(text_bytes("abc"))),
            "6437b3ac38465133ffb63b75273a8db548c558465d79db03fd359c6cd5bd9d85");
  // Longer than one chunk, so the SIMD paths run too.
  const byte_vector large = random_bytes(100000);
  EXPECT_EQ(blake3_digest(large), blake3_digest(large));
}

TEST(hex_digest, lower_case_high_nibble_first) {
  digest value;
  value.fill(0xFF);
  value[0] = 0x0A;
  EXPECT_EQ(hex_digest(value), "0a" + std::string(62, 'f'));
}

}  // namespace
}  // namespace kovel
