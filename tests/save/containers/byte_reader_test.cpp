/*
 * Tests byte_reader's bounds, fixed-width and string reads, is_valid_utf8, and byte_writer's
 * output. A failed take, seek or fixed-width read leaves position where it was. A read_string of
 * bad UTF-8 still advances past its bytes.
 */
#include "save/containers/byte_reader.hpp"

#include <gtest/gtest.h>

#include <array>

#include "save/containers/byte_writer.hpp"
#include "save/containers/utf8.hpp"

namespace kovel {
namespace {

// The failed take(5) leaves position 0, so take(2) then take(1) succeed. take(0) at the end
// returns an empty span rather than failing.
TEST(byte_reader, take_fails_without_moving_and_a_shorter_take_follows) {
  const byte_vector bytes{1, 2, 3};
  byte_reader reader(bytes);
  auto too_long = reader.take(5);
  ASSERT_FALSE(too_long);
  EXPECT_EQ(too_long.error(), make_error(error_code::unexpected_end_of_input, "wanted 5 bytes, 3 remain"));
  EXPECT_EQ(reader.position, 0u);

  auto two = reader.take(2);
  ASSERT_TRUE(two);
  EXPECT_EQ(byte_vector(two->begin(), two->end()), (byte_vector{1, 2}));
  ASSERT_TRUE(reader.take(1));
  auto empty = reader.take(0);
  ASSERT_TRUE(empty);
  EXPECT_TRUE(empty->empty());
}

// After one byte is taken, position 1 plus 2^64-1 would wrap if added directly. The check must
// compare against the 2 remaining bytes instead.
TEST(byte_reader, take_of_a_huge_count_does_not_wrap) {
  const byte_vector bytes{1, 2, 3};
  byte_reader reader(bytes);
  ASSERT_TRUE(reader.take(1));
  auto huge = reader.take(~std::uint64_t{0});
  ASSERT_FALSE(huge);
  EXPECT_EQ(huge.error().detail, "wanted 18446744073709551615 bytes, 2 remain");
  EXPECT_EQ(reader.position, 1u);
}

// Seeking to 3, the size itself, is allowed as the end position. Seeking to 4 fails and keeps
// position 1.
TEST(byte_reader, seek_is_bounded_by_size) {
  const byte_vector bytes{1, 2, 3};
  byte_reader reader(bytes);
  ASSERT_TRUE(reader.seek(3));
  ASSERT_TRUE(reader.seek(1));
  auto past = reader.seek(4);
  ASSERT_FALSE(past);
  EXPECT_EQ(past.error(), make_error(error_code::out_of_range, "seek past end of buffer"));
  EXPECT_EQ(reader.position, 1u);
}

TEST(byte_reader, fixed_width_reads_in_both_orders) {
  // Bytes 01 00 give 1 little-endian and 256 big-endian.
  const byte_vector one_zero{1, 0};
  EXPECT_EQ(*byte_reader(one_zero).read_u16(byte_order::little), 1);
  EXPECT_EQ(*byte_reader(one_zero).read_u16(byte_order::big), 256);
  EXPECT_EQ(*byte_reader(one_zero).read_u16(static_cast<byte_order>(7)), 256);  // anything but 1234 is big

  const byte_vector ff{0xFF};
  EXPECT_EQ(*byte_reader(ff).read_i8(), -1);
  EXPECT_EQ(*byte_reader(ff).read_u8(), 255);

  const byte_vector be_one{0, 0, 0, 0, 0, 0, 0, 1};
  EXPECT_EQ(*byte_reader(be_one).read_u64(byte_order::big), 1u);
  // The same eight bytes give 1 big-endian and 2^56 little-endian.
  EXPECT_EQ(*byte_reader(be_one).read_u64(byte_order::little), 1ull << 56);

  // 0x3F800000 is 1.0f in IEEE 754 single precision.
  const byte_vector float_one{0, 0, 0x80, 0x3F};
  EXPECT_EQ(*byte_reader(float_one).read_f32(byte_order::little), 1.0f);

  // FF FF FF FE is -2 big-endian and 0xFEFFFFFF little-endian. Its first two bytes FF FF read as
  // i16 give -1.
  const byte_vector minus_two{0xFF, 0xFF, 0xFF, 0xFE};
  EXPECT_EQ(*byte_reader(minus_two).read_i32(byte_order::big), -2);
  EXPECT_EQ(*byte_reader(minus_two).read_u32(byte_order::little), 0xFEFFFFFFu);
  EXPECT_EQ(*byte_reader(minus_two).read_i16(byte_order::little), -1);
}

// The check compares bits, since NaN never equals itself. The quiet-NaN payload 1 must pass
// through the read unchanged.
TEST(byte_reader, float_reads_keep_nan_payloads) {
  const byte_vector bits{0x01, 0x00, 0xC0, 0x7F};
  const float value = *byte_reader(bits).read_f32(byte_order::little);
  EXPECT_EQ(std::bit_cast<std::uint32_t>(value), 0x7FC00001u);
}

TEST(byte_reader, short_fixed_read_consumes_nothing) {
  // A std::array works as input as well as a byte_vector.
  const std::array<std::uint8_t, 3> bytes{1, 2, 3};
  byte_reader reader(bytes);
  auto value = reader.read_u32(byte_order::little);
  ASSERT_FALSE(value);
  EXPECT_EQ(value.error().detail, "wanted 4 bytes, 3 remain");
  EXPECT_EQ(reader.position, 0u);
}

TEST(utf8, strict_validation) {
  // The valid cases include the lowest two-, three- and four-byte encodings, the last code point
  // before the surrogates, and U+10FFFF.
  const std::vector<byte_vector> valid{
      {},
      {'a'},
      {0xC2, 0x80},
      {0xE0, 0xA0, 0x80},
      {0xED, 0x9F, 0xBF},
      {0xF0, 0x90, 0x80, 0x80},
      {0xF4, 0x8F, 0xBF, 0xBF},
      {'h', 'e', 'l', 'l', 'o', ' ', 'w', 'o', 'r', 'l', 'd', 0xC3, 0xA9},
  };
  // The invalid cases are overlong forms, a surrogate, values above U+10FFFF, an F5 lead, stray
  // and FF bytes, truncated sequences and a bad continuation byte.
  const std::vector<byte_vector> invalid{
      {0xC0, 0x80},
      {0xC1, 0xBF},
      {0xE0, 0x9F, 0xBF},
      {0xED, 0xA0, 0x80},
      {0xF0, 0x8F, 0xBF, 0xBF},
      {0xF4, 0x90, 0x80, 0x80},
      {0xF5, 0x80, 0x80, 0x80},
      {0x80},
      {0xFF},
      {0xE2, 0x82},
      {'a', 'b', 'c', 'd', 'e', 'f', 'g', 'h', 'i', 0xC2},  // cut off after the ASCII fast path
      {0xC2, 0x41},
  };
  for (const auto& bytes : valid) EXPECT_TRUE(is_valid_utf8(bytes)) << ::testing::PrintToString(bytes);
  for (const auto& bytes : invalid) EXPECT_FALSE(is_valid_utf8(bytes)) << ::testing::PrintToString(bytes);
}

// Unlike take, a failed read_string consumes its bytes. The next read starts at 'x', and a
// zero-length read at the end gives "".
TEST(byte_reader, read_string_consumes_invalid_bytes) {
  const byte_vector bytes{'o', 'k', 0xFF, 0xFE, 'x'};
  byte_reader reader(bytes);
  EXPECT_EQ(*reader.read_string(2), "ok");
  auto bad = reader.read_string(2);
  ASSERT_FALSE(bad);
  EXPECT_EQ(bad.error(), make_error(error_code::invalid_utf8, "string field is not valid utf-8"));
  EXPECT_EQ(*reader.read_string(1), "x");
  EXPECT_EQ(*reader.read_string(0), "");
}

// Little-endian writes the low byte first and big-endian the high byte first; append adds raw
// bytes after both.
TEST(byte_writer, write_u32_in_both_orders) {
  byte_writer writer;
  writer.write_u32(1, byte_order::little);
  writer.write_u32(1, byte_order::big);
  const byte_vector tail{9};
  writer.append(tail);
  EXPECT_EQ(writer.bytes, (byte_vector{1, 0, 0, 0, 0, 0, 0, 1, 9}));
}

}  // namespace
}  // namespace kovel
