/*
 * Checks msgpack_emitter byte for byte: each case drives a fresh emitter through calls and
 * compares bytes() with the expected encoding. Integers, strings, binaries, arrays and maps are
 * tried on both sides of every header size, and with a forced form. Forced forms a family lacks
 * must throw logic_error and write nothing. append_little_endian is checked on its own.
 */
#include "tools/save_builder/msgpack_emitter.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>

namespace kovel::support {
namespace {

// One use of the emitter and the exact bytes it must leave.
struct golden_case {
  std::string name;
  std::function<void(msgpack_emitter&)> write;
  byte_vector expected;
};

// The first bytes of an emitted value, for values whose payload is long.
byte_vector head(const byte_vector& bytes, std::size_t n) {
  // n must not exceed the size of bytes.
  return {bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(n)};
}

// A non-negative sint uses the unsigned forms, so 200 gives 0xcc 0xc8. Negatives down to -32 take
// one byte, such as -1 as 0xff; below that the signed forms widen, and -33 gives 0xd0 then the
// byte of -33, 0xdf. A forced smaller form keeps only the low bytes: 300 as u8 is 300 - 256 = 44,
// 0x2c.
TEST(msgpack_emitter, writes_every_form_with_its_boundary_values) {
  // After the type byte, numbers and lengths are big-endian. Unsigned values up to 127 are one
  // byte; 128 needs 0xcc plus a byte, and each form serves up to its size's maximum before the
  // next takes over, as 255 against 256 and 65535 against 65536 show. Arrays and maps have a
  // one-byte form up to 15. f32 -0 keeps its sign bit.
  const std::vector<golden_case> cases = {
      {"nil", [](auto& e) { e.nil(); }, {0xc0}},
      {"false", [](auto& e) { e.boolean(false); }, {0xc2}},
      {"true", [](auto& e) { e.boolean(true); }, {0xc3}},
      {"uint 0", [](auto& e) { e.uint(0); }, {0x00}},
      {"uint 127", [](auto& e) { e.uint(127); }, {0x7f}},
      {"uint 128", [](auto& e) { e.uint(128); }, {0xcc, 0x80}},
      {"uint 255", [](auto& e) { e.uint(255); }, {0xcc, 0xff}},
      {"uint 256", [](auto& e) { e.uint(256); }, {0xcd, 0x01, 0x00}},
      {"uint 65535", [](auto& e) { e.uint(65535); }, {0xcd, 0xff, 0xff}},
      {"uint 65536", [](auto& e) { e.uint(65536); }, {0xce, 0x00, 0x01, 0x00, 0x00}},
      {"uint 2^32-1", [](auto& e) { e.uint(0xffffffffu); }, {0xce, 0xff, 0xff, 0xff, 0xff}},
      {"uint 2^32", [](auto& e) { e.uint(0x100000000ULL); }, {0xcf, 0, 0, 0, 1, 0, 0, 0, 0}},
      {"uint max", [](auto& e) { e.uint(~0ULL); }, {0xcf, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff}},
      {"sint 5", [](auto& e) { e.sint(5); }, {0x05}},
      {"sint 200", [](auto& e) { e.sint(200); }, {0xcc, 0xc8}},
      {"sint -1", [](auto& e) { e.sint(-1); }, {0xff}},
      {"sint -32", [](auto& e) { e.sint(-32); }, {0xe0}},
      {"sint -33", [](auto& e) { e.sint(-33); }, {0xd0, 0xdf}},
      {"sint -128", [](auto& e) { e.sint(-128); }, {0xd0, 0x80}},
      {"sint -129", [](auto& e) { e.sint(-129); }, {0xd1, 0xff, 0x7f}},
      {"sint -32768", [](auto& e) { e.sint(-32768); }, {0xd1, 0x80, 0x00}},
      {"sint -32769", [](auto& e) { e.sint(-32769); }, {0xd2, 0xff, 0xff, 0x7f, 0xff}},
      {"sint -2^31", [](auto& e) { e.sint(-2147483648LL); }, {0xd2, 0x80, 0x00, 0x00, 0x00}},
      {"sint -2^31-1",
       [](auto& e) { e.sint(-2147483649LL); },
       {0xd3, 0xff, 0xff, 0xff, 0xff, 0x7f, 0xff, 0xff, 0xff}},
      {"sint min",
       [](auto& e) { e.sint(std::numeric_limits<std::int64_t>::min()); },
       {0xd3, 0x80, 0, 0, 0, 0, 0, 0, 0}},
      {"uint as u8", [](auto& e) { e.uint(5, int_form::u8); }, {0xcc, 0x05}},
      {"uint as u16", [](auto& e) { e.uint(5, int_form::u16); }, {0xcd, 0x00, 0x05}},
      {"uint as u32", [](auto& e) { e.uint(5, int_form::u32); }, {0xce, 0, 0, 0, 5}},
      {"uint as u64", [](auto& e) { e.uint(5, int_form::u64); }, {0xcf, 0, 0, 0, 0, 0, 0, 0, 5}},
      {"sint as i8", [](auto& e) { e.sint(-1, int_form::i8); }, {0xd0, 0xff}},
      {"sint as i16", [](auto& e) { e.sint(-2, int_form::i16); }, {0xd1, 0xff, 0xfe}},
      {"sint as i32", [](auto& e) { e.sint(7, int_form::i32); }, {0xd2, 0, 0, 0, 7}},
      {"sint as i64",
       [](auto& e) { e.sint(-1, int_form::i64); },
       {0xd3, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff}},
      {"uint 300 cut to u8", [](auto& e) { e.uint(300, int_form::u8); }, {0xcc, 0x2c}},
      {"fixint -5", [](auto& e) { e.sint(-5, int_form::fixint); }, {0xfb}},
      {"f32 1.5", [](auto& e) { e.f32(1.5f); }, {0xca, 0x3f, 0xc0, 0x00, 0x00}},
      {"f32 integral", [](auto& e) { e.f32(1.0f); }, {0xca, 0x3f, 0x80, 0x00, 0x00}},
      {"f32 -0", [](auto& e) { e.f32(-0.0f); }, {0xca, 0x80, 0x00, 0x00, 0x00}},
      {"f64 0.5", [](auto& e) { e.f64(0.5); }, {0xcb, 0x3f, 0xe0, 0, 0, 0, 0, 0, 0}},
      {"f64 -2", [](auto& e) { e.f64(-2.0); }, {0xcb, 0xc0, 0x00, 0, 0, 0, 0, 0, 0}},
      {"str empty", [](auto& e) { e.str(""); }, {0xa0}},
      {"str abc", [](auto& e) { e.str("abc"); }, {0xa3, 'a', 'b', 'c'}},
      {"str abc as str8", [](auto& e) { e.str("abc", length_form::len8); }, {0xd9, 0x03, 'a', 'b', 'c'}},
      {"str abc as str16",
       [](auto& e) { e.str("abc", length_form::len16); },
       {0xda, 0x00, 0x03, 'a', 'b', 'c'}},
      {"str abc as str32",
       [](auto& e) { e.str("abc", length_form::len32); },
       {0xdb, 0, 0, 0, 3, 'a', 'b', 'c'}},
      {"bin empty", [](auto& e) { e.bin({}); }, {0xc4, 0x00}},
      {"bin 2",
       [](auto& e) {
         // Bin has no one-byte form, so even an empty binary gets 0xc4 and a length byte.
         e.bin(byte_vector{1, 2});
       },
       {0xc4, 0x02, 0x01, 0x02}},
      {"bin as bin16", [](auto& e) { e.bin(byte_vector{9}, length_form::len16); }, {0xc5, 0x00, 0x01, 0x09}},
      {"bin as bin32", [](auto& e) { e.bin(byte_vector{9}, length_form::len32); }, {0xc6, 0, 0, 0, 1, 0x09}},
      {"array 0", [](auto& e) { e.array_header(0); }, {0x90}},
      {"array 15", [](auto& e) { e.array_header(15); }, {0x9f}},
      {"array 16", [](auto& e) { e.array_header(16); }, {0xdc, 0x00, 0x10}},
      {"array 65535", [](auto& e) { e.array_header(65535); }, {0xdc, 0xff, 0xff}},
      {"array 65536", [](auto& e) { e.array_header(65536); }, {0xdd, 0x00, 0x01, 0x00, 0x00}},
      {"array 2 as array32", [](auto& e) { e.array_header(2, length_form::len32); }, {0xdd, 0, 0, 0, 2}},
      {"map 0", [](auto& e) { e.map_header(0); }, {0x80}},
      {"map 15", [](auto& e) { e.map_header(15); }, {0x8f}},
      {"map 16", [](auto& e) { e.map_header(16); }, {0xde, 0x00, 0x10}},
      {"map 65536", [](auto& e) { e.map_header(65536); }, {0xdf, 0x00, 0x01, 0x00, 0x00}},
      {"map 1 as map16", [](auto& e) { e.map_header(1, length_form::len16); }, {0xde, 0x00, 0x01}},
      {"raw",
       [](auto& e) {
         // raw copies the bytes as given, whether or not they start a valid value.
         e.raw(byte_vector{0xc1, 0xd4});
       },
       {0xc1, 0xd4}},
  };
  // Each case gets its own emitter, so no bytes from an earlier case remain.
  for (const golden_case& c : cases) {
    msgpack_emitter e;
    c.write(e);
    EXPECT_EQ(e.bytes(), c.expected) << c.name;
  }
}

// Strings take a one-byte header up to 31 bytes, str8 from 32 to 255, str16 up to 65535 and str32
// beyond. Bin has no one-byte form, so a 31-byte binary still gets 0xc4 0x1f.
TEST(msgpack_emitter, chooses_string_and_bin_headers_at_their_length_boundaries) {
  const struct {
    std::size_t length;
    byte_vector str_head;
    byte_vector bin_head;
  } cases[] = {
      {31, {0xbf}, {0xc4, 0x1f}},
      {32, {0xd9, 0x20}, {0xc4, 0x20}},
      {255, {0xd9, 0xff}, {0xc4, 0xff}},
      {256, {0xda, 0x01, 0x00}, {0xc5, 0x01, 0x00}},
      {65535, {0xda, 0xff, 0xff}, {0xc5, 0xff, 0xff}},
      {65536, {0xdb, 0x00, 0x01, 0x00, 0x00}, {0xc6, 0x00, 0x01, 0x00, 0x00}},
  };
  for (const auto& c : cases) {
    const std::string text(c.length, 'x');
    msgpack_emitter s;
    s.str(text);
    // The size is header plus payload, so no byte is added or lost.
    EXPECT_EQ(s.bytes().size(), c.str_head.size() + c.length);
    EXPECT_EQ(head(s.bytes(), c.str_head.size()), c.str_head) << c.length;
    // The last byte is payload, so the text was copied in full.
    EXPECT_EQ(s.bytes().back(), 'x');

    msgpack_emitter b;
    b.bin(byte_vector(c.length, 7));
    EXPECT_EQ(b.bytes().size(), c.bin_head.size() + c.length);
    EXPECT_EQ(head(b.bytes(), c.bin_head.size()), c.bin_head) << c.length;
  }
}

// Arrays and maps have no 8-bit length form, bin has no one-byte form, a fixstr holds at most 31
// bytes, and a fixint cannot hold 128.
TEST(msgpack_emitter, refuses_forms_a_family_does_not_have) {
  msgpack_emitter e;
  EXPECT_THROW(e.array_header(1, length_form::len8), std::logic_error);
  EXPECT_THROW(e.map_header(1, length_form::len8), std::logic_error);
  EXPECT_THROW(e.bin({}, length_form::fix), std::logic_error);
  EXPECT_THROW(e.str(std::string(32, 'x'), length_form::fix), std::logic_error);
  EXPECT_THROW(e.uint(128, int_form::fixint), std::logic_error);
  // Each refusal throws before writing, so no partial header is left.
  EXPECT_TRUE(e.bytes().empty());
}

TEST(append_little_endian, writes_the_low_bytes_first) {
  byte_vector out;
  // All eight bytes, the lowest first.
  append_little_endian(out, 0x0102030405060708ULL, 8);
  // A width of 2 keeps the low two bytes, 0xfe then 0xff.
  append_little_endian(out, 0xfffe, 2);
  EXPECT_EQ(out, (byte_vector{8, 7, 6, 5, 4, 3, 2, 1, 0xfe, 0xff}));
}

}  // namespace
}  // namespace kovel::support
