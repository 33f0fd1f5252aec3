/*
 * Tests the msgpack marker classifier and the typed readers built on it. Every byte 0x00 to 0xff
 * is checked for its kind, payload and printed text. Every reader is run against every marker kind
 * to fix which markers it accepts and what it returns. On refusal a reader consumes only the
 * marker byte and reports it in an unexpected_msgpack_marker error. Further tests cover float bit
 * preservation, strings with their UTF-8 check, truncated payloads, msgpack_read_marker and
 * check_entry_count's bound on declared entries.
 */
#include "save/schema/msgpack_reader.hpp"

#include <functional>
#include <string>

#include <fmt/format.h>
#include <gtest/gtest.h>

namespace kovel {
namespace {

// Being a static_assert, this also shows msgpack_classify can run at compile time.
static_assert(msgpack_classify(0xcc) == msgpack_marker{marker_kind::uint8, 0});

// Every marker byte: its kind (with the kind's fixed number), payload and text. The fix forms count their
// payload up from the range's first byte and print it in their text.
TEST(msgpack_classify, every_marker_byte) {
  // A range of marker bytes sharing a kind; single-byte markers have first equal to last.
  struct row {
    int first;
    int last;
    marker_kind kind;
    int number;
    std::string_view text;  // for a range: the prefix before "(payload)"
    int first_payload;
  };
  using enum marker_kind;
  const row rows[] = {
      {0x00, 0x7f, positive_fixint, 0, "fixpos", 0},
      {0x80, 0x8f, fixmap, 1, "fixmap", 0},
      {0x90, 0x9f, fixarray, 2, "fixarray", 0},
      {0xa0, 0xbf, fixstr, 3, "fixstr", 0},
      {0xc0, 0xc0, nil, 4, "nil", 0},
      {0xc1, 0xc1, reserved, 5, "reserved", 0},
      {0xc2, 0xc2, boolean, 6, "false", 0},
      {0xc3, 0xc3, boolean, 6, "true", 1},
      {0xc4, 0xc4, bin8, 7, "bin8", 0},
      {0xc5, 0xc5, bin16, 8, "bin16", 0},
      {0xc6, 0xc6, bin32, 9, "bin32", 0},
      {0xc7, 0xc7, ext8, 10, "ext8", 0},
      {0xc8, 0xc8, ext16, 11, "ext16", 0},
      {0xc9, 0xc9, ext32, 12, "ext32", 0},
      {0xca, 0xca, float32, 13, "f32", 0},
      {0xcb, 0xcb, float64, 14, "f64", 0},
      {0xcc, 0xcc, uint8, 15, "u8", 0},
      {0xcd, 0xcd, uint16, 16, "u16", 0},
      {0xce, 0xce, uint32, 17, "u32", 0},
      {0xcf, 0xcf, uint64, 18, "u64", 0},
      {0xd0, 0xd0, int8, 19, "i8", 0},
      {0xd1, 0xd1, int16, 20, "i16", 0},
      {0xd2, 0xd2, int32, 21, "i32", 0},
      {0xd3, 0xd3, int64, 22, "i64", 0},
      {0xd4, 0xd4, fixext1, 23, "fixext1", 0},
      {0xd5, 0xd5, fixext2, 24, "fixext2", 0},
      {0xd6, 0xd6, fixext4, 25, "fixext4", 0},
      {0xd7, 0xd7, fixext8, 26, "fixext8", 0},
      {0xd8, 0xd8, fixext16, 27, "fixext16", 0},
      {0xd9, 0xd9, str8, 28, "str8", 0},
      {0xda, 0xda, str16, 29, "str16", 0},
      {0xdb, 0xdb, str32, 30, "str32", 0},
      {0xdc, 0xdc, array16, 31, "array16", 0},
      {0xdd, 0xdd, array32, 32, "array32", 0},
      {0xde, 0xde, map16, 33, "map16", 0},
      {0xdf, 0xdf, map32, 34, "map32", 0},
      {0xe0, 0xff, negative_fixint, 35, "fixneg", -32},
  };
  // next tracks coverage: each row must start where the last ended, and the loop must end at
  // 0x100, so all 256 bytes are covered exactly once.
  int next = 0;
  for (const row& r : rows) {
    ASSERT_EQ(r.first, next) << "rows must cover every byte once, in order";
    // Pins each enumerator's numeric value, so reordering marker_kind fails here.
    ASSERT_EQ(static_cast<int>(r.kind), r.number);
    for (int byte = r.first; byte <= r.last; ++byte) {
      SCOPED_TRACE(fmt::format("byte {:#04x}", byte));
      // The payload counts up from the row's first value: 0x85 gives fixmap 5, 0xe0 gives -32,
      // 0xff gives -1, and 0xc3 gives 1 for true.
      const int payload = r.first_payload + byte - r.first;
      const msgpack_marker marker = msgpack_classify(static_cast<std::uint8_t>(byte));
      EXPECT_EQ(marker.kind, r.kind);
      EXPECT_EQ(marker.payload, payload);
      // Only ranges print their payload in parentheses; single bytes print the bare text.
      const bool counted = r.last > r.first;
      EXPECT_EQ(describe_marker(marker),
                counted ? fmt::format("{}({})", r.text, payload) : std::string(r.text));
    }
    next = r.last + 1;
  }
  EXPECT_EQ(next, 0x100);
}

// What one reader makes of some bytes: the value as text, or "-" for a 300 refusal whose detail is checked
// here against the reader's label and the marker's text. A success must consume every byte given.
struct reader_column {
  std::string_view label;
  // Reads one value and returns it as text, or the reader's error.
  std::function<save_result<std::string>(byte_reader&)> read;
};

template <typename T>
std::function<save_result<std::string>(byte_reader&)> as_text(save_result<T> (*read)(byte_reader&)) {
  return [read](byte_reader& reader) -> save_result<std::string> {
    auto value = read(reader);
    if (!value) return std::unexpected(value.error());
    return fmt::format("{}", *value);
  };
}

TEST(msgpack_readers, accept_and_refuse_every_marker_kind) {
  // Each label also appears in the expected refusal text, "<label> expected, got <marker>".
  const reader_column columns[] = {
      {"uint", as_text(msgpack_read_uint)},
      {"integer", as_text(msgpack_read_int)},
      {"f32", as_text(msgpack_read_f32)},
      {"f64", as_text(msgpack_read_f64)},
      {"bool", as_text(msgpack_read_bool)},
      {"bin", as_text(msgpack_read_bin_header)},
      {"map", as_text(msgpack_read_map_header)},
      {"str", as_text(msgpack_read_str_header)},
      {"array", as_text(msgpack_read_array_header)},
  };
  struct row {
    byte_vector bytes;
    std::string_view marker_text;
    std::array<std::string_view, 9> results;  // in the order of the columns
  };
  // Notable cells: f32 refuses u32, i32 and 64-bit markers, and f64 refuses 64-bit integers. uint
  // accepts i8 and fixneg by sign-extended wrapping but refuses i16 and wider signed markers.
  // integer reads a u64 of all ones as -1. Nil, reserved and every ext form are refused by all
  // nine readers. Multi-byte lengths are big-endian, so 0x01 0x00 gives 256.
  const row rows[] = {
      // bytes, marker text, then uint int f32 f64 bool bin map str array
      {{0x05}, "fixpos(5)", {"5", "5", "5", "5", "-", "-", "-", "-", "-"}},
      {{0x82}, "fixmap(2)", {"-", "-", "-", "-", "-", "-", "2", "-", "-"}},
      {{0x92}, "fixarray(2)", {"-", "-", "-", "-", "-", "-", "-", "-", "2"}},
      {{0xa3}, "fixstr(3)", {"-", "-", "-", "-", "-", "-", "-", "3", "-"}},
      {{0xc0}, "nil", {"-", "-", "-", "-", "-", "-", "-", "-", "-"}},
      {{0xc1}, "reserved", {"-", "-", "-", "-", "-", "-", "-", "-", "-"}},
      {{0xc2}, "false", {"-", "-", "-", "-", "false", "-", "-", "-", "-"}},
      {{0xc3}, "true", {"-", "-", "-", "-", "true", "-", "-", "-", "-"}},
      {{0xc4, 0x03}, "bin8", {"-", "-", "-", "-", "-", "3", "-", "-", "-"}},
      {{0xc5, 0x01, 0x00}, "bin16", {"-", "-", "-", "-", "-", "256", "-", "-", "-"}},
      {{0xc6, 0x00, 0x01, 0x00, 0x00}, "bin32", {"-", "-", "-", "-", "-", "65536", "-", "-", "-"}},
      {{0xc7, 0x01, 0x05, 0x00}, "ext8", {"-", "-", "-", "-", "-", "-", "-", "-", "-"}},
      {{0xc8, 0x00, 0x01, 0x05, 0x00}, "ext16", {"-", "-", "-", "-", "-", "-", "-", "-", "-"}},
      {{0xc9, 0x00, 0x00, 0x00, 0x01, 0x05, 0x00}, "ext32", {"-", "-", "-", "-", "-", "-", "-", "-", "-"}},
      {{0xca, 0x3f, 0xc0, 0x00, 0x00}, "f32", {"-", "-", "1.5", "1.5", "-", "-", "-", "-", "-"}},
      {{0xcb, 0x3f, 0xf8, 0, 0, 0, 0, 0, 0}, "f64", {"-", "-", "-", "1.5", "-", "-", "-", "-", "-"}},
      {{0xcc, 0xff}, "u8", {"255", "255", "255", "255", "-", "-", "-", "-", "-"}},
      {{0xcd, 0xff, 0xff}, "u16", {"65535", "65535", "65535", "65535", "-", "-", "-", "-", "-"}},
      {{0xce, 0xff, 0xff, 0xff, 0xff},
       "u32",
       {"4294967295", "4294967295", "-", "4294967295", "-", "-", "-", "-", "-"}},
      {{0xcf, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff},
       "u64",
       {"18446744073709551615", "-1", "-", "-", "-", "-", "-", "-", "-"}},
      {{0xd0, 0x80}, "i8", {"18446744073709551488", "-128", "-128", "-128", "-", "-", "-", "-", "-"}},
      {{0xd0, 0xff}, "i8", {"18446744073709551615", "-1", "-1", "-1", "-", "-", "-", "-", "-"}},
      {{0xd1, 0x80, 0x00}, "i16", {"-", "-32768", "-32768", "-32768", "-", "-", "-", "-", "-"}},
      {{0xd2, 0x80, 0x00, 0x00, 0x00},
       "i32",
       {"-", "-2147483648", "-", "-2147483648", "-", "-", "-", "-", "-"}},
      {{0xd3, 0x80, 0, 0, 0, 0, 0, 0, 0},
       "i64",
       {"-", "-9223372036854775808", "-", "-", "-", "-", "-", "-", "-"}},
      {{0xd3, 0, 0, 0, 0, 0, 0, 0x01, 0x02}, "i64", {"-", "258", "-", "-", "-", "-", "-", "-", "-"}},
      {{0xd4, 0x01, 0x00}, "fixext1", {"-", "-", "-", "-", "-", "-", "-", "-", "-"}},
      {{0xd5, 0x01, 0x00, 0x00}, "fixext2", {"-", "-", "-", "-", "-", "-", "-", "-", "-"}},
      {{0xd6, 0x01, 0, 0, 0, 0}, "fixext4", {"-", "-", "-", "-", "-", "-", "-", "-", "-"}},
      {{0xd7, 0x01, 0, 0, 0, 0, 0, 0, 0, 0}, "fixext8", {"-", "-", "-", "-", "-", "-", "-", "-", "-"}},
      {{0xd8, 0x01}, "fixext16", {"-", "-", "-", "-", "-", "-", "-", "-", "-"}},
      {{0xd9, 0x03}, "str8", {"-", "-", "-", "-", "-", "-", "-", "3", "-"}},
      {{0xda, 0x01, 0x00}, "str16", {"-", "-", "-", "-", "-", "-", "-", "256", "-"}},
      {{0xdb, 0x00, 0x01, 0x00, 0x00}, "str32", {"-", "-", "-", "-", "-", "-", "-", "65536", "-"}},
      {{0xdc, 0x01, 0x00}, "array16", {"-", "-", "-", "-", "-", "-", "-", "-", "256"}},
      {{0xdd, 0x00, 0x01, 0x00, 0x00}, "array32", {"-", "-", "-", "-", "-", "-", "-", "-", "65536"}},
      {{0xde, 0x00, 0x05}, "map16", {"-", "-", "-", "-", "-", "-", "5", "-", "-"}},
      {{0xdf, 0x00, 0x01, 0x00, 0x00}, "map32", {"-", "-", "-", "-", "-", "-", "65536", "-", "-"}},
      {{0xe0}, "fixneg(-32)", {"224", "-32", "-32", "-32", "-", "-", "-", "-", "-"}},
      {{0xff}, "fixneg(-1)", {"255", "-1", "-1", "-1", "-", "-", "-", "-", "-"}},
  };
  for (const row& r : rows) {
    for (std::size_t c = 0; c < std::size(columns); ++c) {
      SCOPED_TRACE(fmt::format("{} read as {}", r.marker_text, columns[c].label));
      byte_reader reader(r.bytes);
      auto result = columns[c].read(reader);
      if (r.results[c] == "-") {
        ASSERT_FALSE(result);
        EXPECT_EQ(result.error(),
                  make_error(error_code::unexpected_msgpack_marker,
                             fmt::format("{} expected, got {}", columns[c].label, r.marker_text)));
        // A refusal consumes the marker byte and nothing more.
        EXPECT_EQ(reader.position, 1u);
      } else {
        ASSERT_TRUE(result) << result.error().detail;
        EXPECT_EQ(*result, r.results[c]);
        // A header reader consumes only the header, so bin8 declaring 3 bytes succeeds without any
        // payload bytes present.
        EXPECT_EQ(reader.position, r.bytes.size());
      }
    }
  }
}

TEST(msgpack_readers, float_payloads_keep_their_bits) {
  const byte_vector f64_nan{0xcb, 0x7f, 0xf8, 0x00, 0x00, 0x00, 0x00, 0x00, 0x01};
  byte_reader reader(f64_nan);
  // The quiet NaN's low payload bit survives, so the bits are copied and not canonicalised.
  EXPECT_EQ(std::bit_cast<std::uint64_t>(*msgpack_read_f64(reader)), 0x7ff8000000000001u);

  const byte_vector f32_nan{0xca, 0x7f, 0xc0, 0x00, 0x01};
  reader = byte_reader(f32_nan);
  EXPECT_EQ(std::bit_cast<std::uint32_t>(*msgpack_read_f32(reader)), 0x7fc00001u);
  reader = byte_reader(f32_nan);
  // An f32 marker read by the f64 reader is widened, and a NaN stays NaN.
  EXPECT_TRUE(std::isnan(*msgpack_read_f64(reader)));  // widened
}

TEST(msgpack_read_str, reads_each_header_form_and_checks_utf8) {
  const byte_vector str8{0xd9, 0x03, 'a', 'b', 'c', 0x00};
  byte_reader reader(str8);
  EXPECT_EQ(*msgpack_read_str(reader), "abc");
  // Position 5 shows the reader stops after the declared 3 bytes and leaves the trailing byte.
  EXPECT_EQ(reader.position, 5u);

  const byte_vector empty{0xa0};
  reader = byte_reader(empty);
  EXPECT_EQ(*msgpack_read_str(reader), "");

  const byte_vector str16{0xda, 0x00, 0x02, 0xc3, 0xa9};  // "é"
  reader = byte_reader(str16);
  EXPECT_EQ(*msgpack_read_str(reader), "\xc3\xa9");

  // 0xc0 0x80 is an overlong two-byte form, so the UTF-8 check refuses it.
  const byte_vector overlong{0xa2, 0xc0, 0x80};
  reader = byte_reader(overlong);
  EXPECT_EQ(msgpack_read_str(reader).error(),
            make_error(error_code::invalid_utf8, "string field is not valid utf-8"));

  const byte_vector bin{0xc4, 0x00};
  reader = byte_reader(bin);
  EXPECT_EQ(msgpack_read_str(reader).error().detail, "str expected, got bin8");

  const byte_vector cut{0xa5, 'a', 'b'};
  reader = byte_reader(cut);
  // The fixstr header declares 5 bytes but only 2 follow.
  EXPECT_EQ(msgpack_read_str(reader).error(),
            make_error(error_code::unexpected_end_of_input, "wanted 5 bytes, 2 remain"));
}

TEST(msgpack_readers, short_input_fails_with_end_of_input_and_keeps_the_marker_consumed) {
  const byte_vector nothing;
  const std::function<bool(byte_reader&)> readers[] = {
      [](byte_reader& r) { return msgpack_read_marker(r).has_value(); },
      [](byte_reader& r) { return msgpack_read_uint(r).has_value(); },
      [](byte_reader& r) { return msgpack_read_int(r).has_value(); },
      [](byte_reader& r) { return msgpack_read_f32(r).has_value(); },
      [](byte_reader& r) { return msgpack_read_f64(r).has_value(); },
      [](byte_reader& r) { return msgpack_read_bool(r).has_value(); },
      [](byte_reader& r) { return msgpack_read_str(r).has_value(); },
      [](byte_reader& r) { return msgpack_read_array_header(r).has_value(); },
  };
  // With no bytes at all, every reader fails before it can see a marker.
  for (const auto& read : readers) {
    byte_reader reader(nothing);
    EXPECT_FALSE(read(reader));
  }
  byte_reader reader(nothing);
  EXPECT_EQ(msgpack_read_uint(reader).error(),
            make_error(error_code::unexpected_end_of_input, "wanted 1 bytes, 0 remain"));

  const std::pair<byte_vector, std::string_view> cut_payloads[] = {
      {{0xcd, 0x01}, "wanted 2 bytes, 1 remain"},
      {{0xcf, 0x00, 0x00, 0x00}, "wanted 8 bytes, 3 remain"},
      {{0xd3}, "wanted 8 bytes, 0 remain"},
      {{0xcb, 0x3f}, "wanted 8 bytes, 1 remain"},
  };
  for (const auto& [bytes, detail] : cut_payloads) {
    byte_reader cut(bytes);
    // Bytes starting with 0xcb go to the f64 reader; the others go to the integer reader.
    const save_error error = bytes[0] == 0xcb ? msgpack_read_f64(cut).error() : msgpack_read_int(cut).error();
    EXPECT_EQ(error, make_error(error_code::unexpected_end_of_input, std::string(detail)));
    // A truncated payload fails with the marker already consumed and nothing of the payload.
    EXPECT_EQ(cut.position, 1u);
  }
}

TEST(msgpack_read_marker, consumes_exactly_one_byte) {
  const byte_vector bytes{0xcd, 0x01, 0x02};
  byte_reader reader(bytes);
  EXPECT_EQ(*msgpack_read_marker(reader), (msgpack_marker{marker_kind::uint16, 0}));
  EXPECT_EQ(reader.position, 1u);
}

TEST(check_entry_count, counts_every_byte_left_in_the_reader) {
  const byte_vector bytes{0x91, 1, 2, 3, 4, 5};
  byte_reader reader(bytes);
  ASSERT_TRUE(reader.take(1));
  // Each entry is allowed at least one byte, so after take(1) five bytes allow at most five
  // entries.
  EXPECT_TRUE(check_entry_count(reader, 5, "array"));
  EXPECT_EQ(
      check_entry_count(reader, 6, "array").error(),
      make_error(error_code::invalid_msgpack_length, "array declares 6 entries with only 5 bytes left"));
  EXPECT_EQ(check_entry_count(reader, ~std::uint64_t{0}, "map").error().detail,
            "map declares 18446744073709551615 entries with only 5 bytes left");
  // Checking never moves the reader, whether it passes or fails.
  EXPECT_EQ(reader.position, 1u);

  ASSERT_TRUE(reader.take(5));
  // With no bytes left, only a count of 0 passes.
  EXPECT_TRUE(check_entry_count(reader, 0, "array"));
  EXPECT_FALSE(check_entry_count(reader, 1, "array"));
}

}  // namespace
}  // namespace kovel
