/*
 * Tests check the msgpack writer in two ways: golden byte strings for each write call, and round
 * trips through the matching msgpack_read_* functions over boundary values. Each case builds a
 * fresh writer, calls one or more write_* methods, and then finishes it with a move, which yields
 * either the bytes or the first error. Integers, lengths and counts must take the smallest msgpack
 * form that holds them. Floats holding a whole number take an integer form within a narrower
 * range. A length that needs more than 32 bits is refused, and the refusal is reported when the
 * writer is finished.
 */
#include "save/schema/msgpack_writer.hpp"

#include <bit>
#include <cmath>
#include <functional>
#include <initializer_list>
#include <limits>
#include <string>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "save/schema/msgpack_reader.hpp"

namespace kovel {
namespace {

// Runs one write sequence on a new writer and expects finish to succeed. A failure still returns
// an empty vector, so the caller's byte comparison fails instead of dereferencing an error.
byte_vector written(const std::function<void(msgpack_writer&)>& write) {
  msgpack_writer writer;
  write(writer);
  auto bytes = std::move(writer).finish();
  EXPECT_TRUE(bytes);
  return bytes.value_or(byte_vector{});
}

// n bytes of 'x', used as string content whose length alone picks the header form.
byte_vector text_bytes(std::size_t n) { return byte_vector(n, 'x'); }

// Each row pins one boundary: the last value of a form and the first value that needs the next
// wider one, such as 127 against 128 or 65535 against 65536.
TEST(msgpack_writer, golden_bytes) {
  using w = msgpack_writer;
  struct row {
    std::string_view what;
    std::function<void(w&)> write;
    byte_vector expected;
  };
  // The float rows show the integer shortcut: f32 whole numbers from -32767 to 65534 become
  // integers, while 65535 and -32768 stay as float32. For f64 the range is -2147483647 to
  // 4294967294. Negative zero, 0.5 and infinity show the other cases.
  const row rows[] = {
      {"uint 127", [](w& x) { x.write_uint(127); }, {0x7f}},
      {"uint 128", [](w& x) { x.write_uint(128); }, {0xcc, 0x80}},
      {"uint 255", [](w& x) { x.write_uint(255); }, {0xcc, 0xff}},
      {"uint 256", [](w& x) { x.write_uint(256); }, {0xcd, 0x01, 0x00}},
      {"uint 65535", [](w& x) { x.write_uint(65535); }, {0xcd, 0xff, 0xff}},
      {"uint 65536", [](w& x) { x.write_uint(65536); }, {0xce, 0x00, 0x01, 0x00, 0x00}},
      {"uint 2^32-1", [](w& x) { x.write_uint(0xffffffff); }, {0xce, 0xff, 0xff, 0xff, 0xff}},
      {"uint 2^32", [](w& x) { x.write_uint(0x100000000); }, {0xcf, 0, 0, 0, 0x01, 0, 0, 0, 0}},
      {"int 5", [](w& x) { x.write_int(5); }, {0x05}},
      {"int -1", [](w& x) { x.write_int(-1); }, {0xff}},
      {"int -31", [](w& x) { x.write_int(-31); }, {0xe1}},
      {"int -32", [](w& x) { x.write_int(-32); }, {0xd0, 0xe0}},
      {"int -128", [](w& x) { x.write_int(-128); }, {0xd0, 0x80}},
      {"int -129", [](w& x) { x.write_int(-129); }, {0xd1, 0xff, 0x7f}},
      {"int -32769", [](w& x) { x.write_int(-32769); }, {0xd2, 0xff, 0xff, 0x7f, 0xff}},
      {"int -2147483649",
       [](w& x) { x.write_int(-2147483649); },
       {0xd3, 0xff, 0xff, 0xff, 0xff, 0x7f, 0xff, 0xff, 0xff}},
      {"i8 0x7f", [](w& x) { x.write_i8(0x7f); }, {0x7f}},
      {"i8 0x80", [](w& x) { x.write_i8(std::int8_t(-128)); }, {0xd0, 0x80}},
      {"i8 0xe0", [](w& x) { x.write_i8(std::int8_t(-32)); }, {0xd0, 0xe0}},
      {"i8 0xe1", [](w& x) { x.write_i8(std::int8_t(-31)); }, {0xe1}},
      {"i8 0xff", [](w& x) { x.write_i8(std::int8_t(-1)); }, {0xff}},
      {"f32 1.0", [](w& x) { x.write_f32(1.0f); }, {0x01}},
      {"f32 -5.0", [](w& x) { x.write_f32(-5.0f); }, {0xfb}},
      {"f32 -100.0", [](w& x) { x.write_f32(-100.0f); }, {0xd0, 0x9c}},
      {"f32 300.0", [](w& x) { x.write_f32(300.0f); }, {0xcd, 0x01, 0x2c}},
      {"f32 65534.0", [](w& x) { x.write_f32(65534.0f); }, {0xcd, 0xff, 0xfe}},
      {"f32 65535.0", [](w& x) { x.write_f32(65535.0f); }, {0xca, 0x47, 0x7f, 0xff, 0x00}},
      {"f32 -32768.0", [](w& x) { x.write_f32(-32768.0f); }, {0xca, 0xc7, 0x00, 0x00, 0x00}},
      {"f32 -0.0", [](w& x) { x.write_f32(-0.0f); }, {0x00}},
      {"f32 0.5", [](w& x) { x.write_f32(0.5f); }, {0xca, 0x3f, 0x00, 0x00, 0x00}},
      {"f32 inf",
       [](w& x) { x.write_f32(std::numeric_limits<float>::infinity()); },
       {0xca, 0x7f, 0x80, 0x00, 0x00}},
      {"f64 4294967294.0", [](w& x) { x.write_f64(4294967294.0); }, {0xce, 0xff, 0xff, 0xff, 0xfe}},
      {"f64 4294967295.0",
       [](w& x) { x.write_f64(4294967295.0); },
       {0xcb, 0x41, 0xef, 0xff, 0xff, 0xff, 0xe0, 0x00, 0x00}},
      {"f64 -2147483648.0",
       [](w& x) { x.write_f64(-2147483648.0); },
       {0xcb, 0xc1, 0xe0, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00}},
      {"f64 -2147483647.0", [](w& x) { x.write_f64(-2147483647.0); }, {0xd2, 0x80, 0x00, 0x00, 0x01}},
      {"f64 0.5", [](w& x) { x.write_f64(0.5); }, {0xcb, 0x3f, 0xe0, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00}},
      {"str empty", [](w& x) { x.write_str(""); }, {0xa0}},
      {"nil", [](w& x) { x.write_nil(); }, {0xc0}},
      {"true", [](w& x) { x.write_bool(true); }, {0xc3}},
      {"false", [](w& x) { x.write_bool(false); }, {0xc2}},
      {"bin 0", [](w& x) { x.write_bin_header(0); }, {0xc4, 0x00}},
      {"bin 255", [](w& x) { x.write_bin_header(255); }, {0xc4, 0xff}},
      {"bin 256", [](w& x) { x.write_bin_header(256); }, {0xc5, 0x01, 0x00}},
      {"bin 65536", [](w& x) { x.write_bin_header(65536); }, {0xc6, 0x00, 0x01, 0x00, 0x00}},
      {"array 15", [](w& x) { x.write_array_header(15); }, {0x9f}},
      {"array 16", [](w& x) { x.write_array_header(16); }, {0xdc, 0x00, 0x10}},
      {"array 2^32-1", [](w& x) { x.write_array_header(0xffffffff); }, {0xdd, 0xff, 0xff, 0xff, 0xff}},
      {"map 15", [](w& x) { x.write_map_header(15); }, {0x8f}},
      {"map 16", [](w& x) { x.write_map_header(16); }, {0xde, 0x00, 0x10}},
      {"map 65536", [](w& x) { x.write_map_header(65536); }, {0xdf, 0x00, 0x01, 0x00, 0x00}},
  };
  // SCOPED_TRACE names the failing row in the gtest output, because the loop body is shared by
  // every row.
  for (const row& r : rows) {
    SCOPED_TRACE(r.what);
    EXPECT_EQ(written(r.write), r.expected);
  }
}

// Lengths 31 and 32 bracket fixstr against str8; 255 and 256 bracket str8 against str16; 65536
// needs str32.
TEST(msgpack_writer, string_header_forms) {
  const std::pair<std::size_t, byte_vector> cases[] = {
      {31, {0xbf}},
      {32, {0xd9, 0x20}},
      {255, {0xd9, 0xff}},
      {256, {0xda, 0x01, 0x00}},
      {65536, {0xdb, 0x00, 0x01, 0x00, 0x00}},
  };
  // Expected output is the header followed by the text unchanged, so the header length and the
  // payload copy are both checked.
  for (const auto& [length, header] : cases) {
    SCOPED_TRACE(length);
    const byte_vector text = text_bytes(length);
    byte_vector expected = header;
    expected.insert(expected.end(), text.begin(), text.end());
    EXPECT_EQ(written([&](msgpack_writer& w) {
                w.write_str(std::string_view(reinterpret_cast<const char*>(text.data()), text.size()));
              }),
              expected);
  }
}

// Each case writes one valid byte first. This lets the test see that a refused header appends
// nothing, and that the writer keeps working afterwards.
TEST(msgpack_writer, lengths_beyond_32_bits_are_refused_not_truncated) {
  // 2^32 is one past the largest msgpack 32-bit length. Values such as too_long + 5 are included
  // so the detail shows the full 64-bit number, not a truncated one.
  constexpr std::uint64_t too_long = std::uint64_t{1} << 32;
  const std::pair<std::function<void(msgpack_writer&)>, std::string_view> cases[] = {
      {[](msgpack_writer& w) { w.write_array_header(too_long); },
       "array count 4294967296 does not fit a 32-bit msgpack length"},
      {[](msgpack_writer& w) { w.write_map_header(too_long); },
       "map count 4294967296 does not fit a 32-bit msgpack length"},
      {[](msgpack_writer& w) { w.write_bin_header(too_long + 5); },
       "bin length 4294967301 does not fit a 32-bit msgpack length"},
      // The text is never read: its length alone is refused.
      {[](msgpack_writer& w) { w.write_str(std::string_view("x", too_long)); },
       "str length 4294967296 does not fit a 32-bit msgpack length"},
  };
  for (const auto& [write, detail] : cases) {
    SCOPED_TRACE(detail);
    msgpack_writer writer;
    writer.write_nil();
    write(writer);
    // Size 1 is just the nil written before the refused call.
    EXPECT_EQ(writer.bytes().size(), 1u);  // nothing of the refused header
    writer.write_array_header(0xffff);
    // A second, larger refusal must not replace the first one in the reported error.
    writer.write_map_header(too_long * 2);  // only the first refusal is reported
    auto bytes = std::move(writer).finish();
    // ASSERT rather than EXPECT, since bytes.error() below is only valid on failure.
    ASSERT_FALSE(bytes);
    EXPECT_EQ(bytes.error(), make_error(error_code::invalid_msgpack_length, std::string(detail)));
  }
}

// Every bit comes back except the sign of zero: -0.0 is written as the integer 0.
template <typename Float, typename Bits>
void expect_floats_read_back(std::initializer_list<Float> values, void (msgpack_writer::*write)(Float),
                             save_result<Float> (*read)(byte_reader&)) {
  // Bit patterns are compared instead of float values, so NaN payloads and infinities are checked
  // exactly. A NaN would never compare equal to itself.
  for (Float value : values) {
    SCOPED_TRACE(value);
    const byte_vector bytes = written([&](msgpack_writer& w) { (w.*write)(value); });
    byte_reader reader(bytes);
    // value == 0 is also true for -0.0, so both zeros expect +0.0 bits.
    const Float expected = value == 0 ? Float{0} : value;
    EXPECT_EQ(std::bit_cast<Bits>(*read(reader)), std::bit_cast<Bits>(expected));
    // The reader must stop exactly at the end: a read that consumed too few or too many bytes
    // would fail here even when the value matched.
    EXPECT_EQ(reader.position, bytes.size());
  }
}

// Boundary values through the writer and back through the reader of the same type.
TEST(msgpack_writer, boundary_values_read_back) {
  // Covers each fixint, uint8, uint16, uint32 and uint64 edge, plus the uint64 maximum, which no
  // signed form can hold.
  for (std::uint64_t value :
       {std::uint64_t{0}, std::uint64_t{127}, std::uint64_t{128}, std::uint64_t{255}, std::uint64_t{256},
        std::uint64_t{65535}, std::uint64_t{65536}, std::uint64_t{0xffffffff}, std::uint64_t{0x100000000},
        std::numeric_limits<std::uint64_t>::max()}) {
    const byte_vector bytes = written([&](msgpack_writer& w) { w.write_uint(value); });
    byte_reader reader(bytes);
    EXPECT_EQ(*msgpack_read_uint(reader), value);
    EXPECT_EQ(reader.position, bytes.size());
  }
  // Negative edges for each signed width, plus both int64 extremes.
  for (std::int64_t value :
       {std::int64_t{0}, std::int64_t{-1}, std::int64_t{-31}, std::int64_t{-32}, std::int64_t{-33},
        std::int64_t{-128}, std::int64_t{-129}, std::int64_t{-32768}, std::int64_t{-32769},
        std::int64_t{-2147483648}, std::int64_t{-2147483649}, std::numeric_limits<std::int64_t>::min(),
        std::numeric_limits<std::int64_t>::max()}) {
    const byte_vector bytes = written([&](msgpack_writer& w) { w.write_int(value); });
    byte_reader reader(bytes);
    EXPECT_EQ(*msgpack_read_int(reader), value);
    EXPECT_EQ(reader.position, bytes.size());
  }
  // For example, bits 200 is written as int8 -56; reading it as uint and keeping the low byte must
  // give 200 again.
  for (int bits = 0; bits < 256; ++bits) {  // every u8 field value narrows back to itself
    const byte_vector bytes = written([&](msgpack_writer& w) { w.write_i8(static_cast<std::int8_t>(bits)); });
    byte_reader reader(bytes);
    EXPECT_EQ(static_cast<std::uint8_t>(*msgpack_read_uint(reader)), bits);
  }

  // A quiet NaN carrying payload bits, which must survive the float32 form untouched.
  const float f32_nan = std::bit_cast<float>(std::uint32_t{0x7fc00123});
  expect_floats_read_back<float, std::uint32_t>(
      {0.0f, -0.0f, 1.0f, -1.0f, -31.0f, -32.0f, -33.0f, 65534.0f, 65535.0f, -32767.0f, -32768.0f, 0.5f,
       -0.5f, 1e30f, std::numeric_limits<float>::infinity(), -std::numeric_limits<float>::infinity(),
       std::numeric_limits<float>::denorm_min(), f32_nan},
      &msgpack_writer::write_f32, msgpack_read_f32);

  const double f64_nan = std::bit_cast<double>(std::uint64_t{0xfff0000000000001});  // signalling, negative
  expect_floats_read_back<double, std::uint64_t>(
      {0.0, -0.0, -32.0, -33.0, 65535.0, 4294967294.0, 4294967295.0, -2147483647.0, -2147483648.0, 0.1, 1e300,
       -std::numeric_limits<double>::infinity(), f64_nan},
      &msgpack_writer::write_f64, msgpack_read_f64);
}

// Headers are written without their elements; the reader takes each header on its own, so this
// checks that forms of different widths follow one another cleanly. 70000 needs the array32 form.
TEST(msgpack_writer, headers_and_strings_read_back) {
  msgpack_writer writer;
  writer.write_array_header(70000);
  writer.write_map_header(3);
  writer.write_bin_header(0);
  // The UTF-8 bytes of the string must pass through both ways unchanged.
  writer.write_str("h\xc3\xa9llo");
  writer.write_bool(true);
  const byte_vector bytes = *std::move(writer).finish();
  byte_reader reader(bytes);
  EXPECT_EQ(*msgpack_read_array_header(reader), 70000u);
  EXPECT_EQ(*msgpack_read_map_header(reader), 3u);
  EXPECT_EQ(*msgpack_read_bin_header(reader), 0u);
  EXPECT_EQ(*msgpack_read_str(reader), "h\xc3\xa9llo");
  EXPECT_TRUE(*msgpack_read_bool(reader));
  EXPECT_EQ(reader.position, bytes.size());
}

}  // namespace
}  // namespace kovel
