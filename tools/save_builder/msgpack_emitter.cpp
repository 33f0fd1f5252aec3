/*
 * Writes MessagePack values into one byte buffer; each public method appends one value or header
 * and returns the emitter for chaining. Integers pass through put_int once a form is chosen,
 * either the shortest for the value or one forced by the caller. Str, bin, array and map headers
 * share put_header, which picks the fix, 8-, 16- or 32-bit length form from a marker table per
 * family. Payload widths are written big-endian, as MessagePack requires; append_little_endian
 * serves packed arrays outside the emitter.
 */
#include "tools/save_builder/msgpack_emitter.hpp"

#include <bit>
#include <stdexcept>
#include <string>

namespace kovel::support {
namespace {

// Markers of the sized header forms (8-, 16- and 32-bit lengths); 0 where a family has no such form.
constexpr std::uint8_t str_markers[3] = {0xd9, 0xda, 0xdb};
// bin has no fix form; array and map have no 8-bit form, and a 0 entry marks that gap.
constexpr std::uint8_t bin_markers[3] = {0xc4, 0xc5, 0xc6};
constexpr std::uint8_t array_markers[3] = {0, 0xdc, 0xdd};
constexpr std::uint8_t map_markers[3] = {0, 0xde, 0xdf};

// 200 takes the u8 form and is written 0xcc 0xc8.
int_form shortest_unsigned(std::uint64_t value) {
  if (value <= 0x7f) return int_form::fixint;
  if (value <= 0xff) return int_form::u8;
  if (value <= 0xffff) return int_form::u16;
  if (value <= 0xffffffff) return int_form::u32;
  return int_form::u64;
}

// Non-negative values reuse the unsigned forms; -32 is a fixint (0xe0) and -33 needs i8.
int_form shortest_signed(std::int64_t value) {
  if (value >= 0) return shortest_unsigned(static_cast<std::uint64_t>(value));
  if (value >= -32) return int_form::fixint;
  if (value >= -128) return int_form::i8;
  if (value >= -32768) return int_form::i16;
  if (value >= -2147483648LL) return int_form::i32;
  return int_form::i64;
}

}  // namespace

void append_little_endian(byte_vector& out, std::uint64_t bits, int width) {
  // Low byte first: 0x0102 at width 2 gives 02 01.
  for (int i = 0; i < width; ++i) out.push_back(static_cast<std::uint8_t>(bits >> (8 * i)));
}

void msgpack_emitter::put_big_endian(std::uint64_t value, int width) {
  // Only the low `width` bytes are written, most significant first; any higher bytes are dropped.
  for (int i = width - 1; i >= 0; --i) put(static_cast<std::uint8_t>(value >> (8 * i)));
}

void msgpack_emitter::put_int(std::uint64_t bits, int_form form) {
  const auto as_signed = static_cast<std::int64_t>(bits);
  switch (form) {
    case int_form::shortest: throw std::logic_error("put_int needs a resolved form");
    case int_form::fixint:
      // The range is checked on the signed reading, so negative fixints pass and go out as their
      // low byte, with -1 written as 0xff.
      if (as_signed < -32 || as_signed > 127)
        throw std::logic_error(std::to_string(as_signed) + " is no fixint");
      put(static_cast<std::uint8_t>(bits));
      return;
    case int_form::u8:
      put(0xcc);
      // A forced form cuts the value to its width: u8 with 300 (0x12c) writes 0xcc 0x2c.
      put_big_endian(bits, 1);
      return;
    case int_form::u16:
      put(0xcd);
      put_big_endian(bits, 2);
      return;
    case int_form::u32:
      put(0xce);
      put_big_endian(bits, 4);
      return;
    case int_form::u64:
      put(0xcf);
      put_big_endian(bits, 8);
      return;
    case int_form::i8:
      put(0xd0);
      put_big_endian(bits, 1);
      return;
    case int_form::i16:
      put(0xd1);
      put_big_endian(bits, 2);
      return;
    case int_form::i32:
      put(0xd2);
      put_big_endian(bits, 4);
      return;
    case int_form::i64:
      put(0xd3);
      put_big_endian(bits, 8);
      return;
  }
}

void msgpack_emitter::put_header(std::uint32_t length, length_form form, int fix_base, int fix_limit,
                                 const std::uint8_t* markers) {
  if (form == length_form::shortest) {
    // Fix form is chosen if the family has one and the length fits; otherwise 8-bit if the family
    // has it and the length is at most 255, then 16-bit, then 32-bit. An array of 20 has no 8-bit
    // form and is written 0xdc 00 14.
    if (fix_base >= 0 && length <= static_cast<std::uint32_t>(fix_limit))
      form = length_form::fix;
    else if (markers[0] != 0 && length <= 0xff)
      form = length_form::len8;
    else if (length <= 0xffff)
      form = length_form::len16;
    else
      form = length_form::len32;
  }
  // Relies on the enum order: len8, len16 and len32 map to indexes 0 to 2 and to widths of 1, 2
  // and 4 bytes through 1 << index.
  const int width_index = static_cast<int>(form) - static_cast<int>(length_form::len8);
  if (form == length_form::fix) {
    // A forced fix form throws when the family has none or the length is past its limit.
    if (fix_base < 0 || length > static_cast<std::uint32_t>(fix_limit)) throw std::logic_error("no fix form");
    put(static_cast<std::uint8_t>(fix_base + static_cast<int>(length)));
    return;
  }
  // A forced len8 on an array or map header ends here and throws.
  if (markers[width_index] == 0) throw std::logic_error("header form not in this family");
  put(markers[width_index]);
  put_big_endian(length, 1 << width_index);
}

msgpack_emitter& msgpack_emitter::nil() {
  put(0xc0);
  return *this;
}

msgpack_emitter& msgpack_emitter::boolean(bool value) {
  put(value ? 0xc3 : 0xc2);
  return *this;
}

msgpack_emitter& msgpack_emitter::uint(std::uint64_t value, int_form form) {
  put_int(value, form == int_form::shortest ? shortest_unsigned(value) : form);
  return *this;
}

msgpack_emitter& msgpack_emitter::sint(std::int64_t value, int_form form) {
  put_int(static_cast<std::uint64_t>(value), form == int_form::shortest ? shortest_signed(value) : form);
  return *this;
}

msgpack_emitter& msgpack_emitter::f32(float value) {
  put(0xca);
  put_big_endian(std::bit_cast<std::uint32_t>(value), 4);
  return *this;
}

msgpack_emitter& msgpack_emitter::f64(double value) {
  put(0xcb);
  put_big_endian(std::bit_cast<std::uint64_t>(value), 8);
  return *this;
}

msgpack_emitter& msgpack_emitter::str(std::string_view text, length_form form) {
  // Str has a fix form from 0xa0 for lengths up to 31, so "" is the single byte 0xa0.
  put_header(static_cast<std::uint32_t>(text.size()), form, 0xa0, 31, str_markers);
  bytes_.insert(bytes_.end(), text.begin(), text.end());
  return *this;
}

msgpack_emitter& msgpack_emitter::bin(byte_view payload, length_form form) {
  // A fix base of -1 tells put_header that bin has no fix form.
  put_header(static_cast<std::uint32_t>(payload.size()), form, -1, 0, bin_markers);
  return raw(payload);
}

msgpack_emitter& msgpack_emitter::array_header(std::uint32_t count, length_form form) {
  put_header(count, form, 0x90, 15, array_markers);
  return *this;
}

msgpack_emitter& msgpack_emitter::map_header(std::uint32_t count, length_form form) {
  put_header(count, form, 0x80, 15, map_markers);
  return *this;
}

msgpack_emitter& msgpack_emitter::raw(byte_view bytes) {
  bytes_.insert(bytes_.end(), bytes.begin(), bytes.end());
  return *this;
}

}  // namespace kovel::support
