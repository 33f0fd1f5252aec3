/*
 * Reads typed MessagePack values from a byte_reader: one marker byte, then any big-endian payload,
 * advancing the reader past what it consumes. Each read classifies the marker with
 * msgpack_classify and matches its kind against the forms accepted for the requested type. It then
 * either decodes the following bytes or fails through one of two cold helpers: an
 * unexpected-marker error naming what was wanted, or the reader's own end-of-input error. The
 * length-header reads share one routine, driven by a per-family table of fix, 8-, 16- and 32-bit
 * forms. A refused marker stays consumed.
 */
#include "save/schema/msgpack_reader.hpp"

#include <bit>
#include <cstring>

#include <fmt/format.h>

namespace kovel {

namespace {

// The hot paths below read straight from the reader's bytes and keep every error in a cold function, so
// that a successful read is a bounds test, a load and a switch.

[[gnu::cold, gnu::noinline]] std::unexpected<save_error> refuse(std::string_view expected,
                                                                msgpack_marker marker) {
  // The detail reads like "bin expected, got fixpos(5)", with `expected` being the family or type
  // name the caller passes in.
  return fail(error_code::unexpected_msgpack_marker,
              fmt::format("{} expected, got {}", expected, describe_marker(marker)));
}

// Fewer than n bytes are left: the byte reader's own end-of-input error, nothing consumed.
[[gnu::cold, gnu::noinline]] std::unexpected<save_error> cut_short(byte_reader& reader, std::uint64_t n) {
  // Callers reach this only after finding fewer than n bytes left, so take fails here and its
  // error is returned as this read's error.
  return std::unexpected(reader.take(n).error());
}

// Gives false at the end of input and leaves `marker` untouched; otherwise consumes exactly one
// byte.
inline bool next_marker(byte_reader& reader, msgpack_marker& marker) {
  if (reader.position == reader.size) return false;
  marker = msgpack_classify(reader.data[reader.position++]);
  return true;
}

// A big-endian payload of type From, converted to the reader's result type To.
template <typename From, typename To>
inline save_result<To> payload(byte_reader& reader) {
  using bits_t = std::conditional_t<
      sizeof(From) == 1, std::uint8_t,
      std::conditional_t<sizeof(From) == 2, std::uint16_t,
                         std::conditional_t<sizeof(From) == 4, std::uint32_t, std::uint64_t>>>;
  // Compares against the bytes left before loading anything; a short payload leaves the marker
  // consumed but no payload byte.
  if (reader.size - reader.position < sizeof(From)) return cut_short(reader, sizeof(From));
  bits_t bits;
  // The memcpy into an unsigned integer of the same width loads the bytes without an unaligned or
  // type-punned access.
  std::memcpy(&bits, reader.data + reader.position, sizeof(From));
  reader.position += sizeof(From);
  // MessagePack payloads are big-endian, so a little-endian host reverses them: bytes 01 02 load
  // as 0x0201 and become 0x0102 = 258 after the swap. A single byte needs no swap.
  if constexpr (sizeof(From) > 1 && std::endian::native == std::endian::little) bits = std::byteswap(bits);
  // bit_cast reinterprets the bits as From, signed or float, before the conversion to To. So an
  // int8 byte 0xff becomes -1, and a float32 keeps its value when widened to double.
  return static_cast<To>(std::bit_cast<From>(bits));
}

// For each family, the marker kinds that carry a fix count, an 8-, 16- or 32-bit length. nullopt
// marks a form the family lacks: bin has no fix form, and map and array have no 8-bit one.
constexpr msgpack_header_forms bin_forms{std::nullopt, marker_kind::bin8, marker_kind::bin16,
                                         marker_kind::bin32};
constexpr msgpack_header_forms map_forms{marker_kind::fixmap, std::nullopt, marker_kind::map16,
                                         marker_kind::map32};
constexpr msgpack_header_forms str_forms{marker_kind::fixstr, marker_kind::str8, marker_kind::str16,
                                         marker_kind::str32};
constexpr msgpack_header_forms array_forms{marker_kind::fixarray, std::nullopt, marker_kind::array16,
                                           marker_kind::array32};

}  // namespace

// Consumes and classifies one marker without reading any payload that follows it.
save_result<msgpack_marker> msgpack_read_marker(byte_reader& reader) {
  msgpack_marker marker;
  if (!next_marker(reader, marker)) return cut_short(reader, 1);
  return marker;
}

save_result<std::uint32_t> msgpack_read_header(byte_reader& reader, const msgpack_header_forms& forms,
                                               std::string_view family) {
  msgpack_marker marker;
  if (!next_marker(reader, marker)) return cut_short(reader, 1);
  const marker_kind kind = marker.kind;
  // A nullopt form never equals a kind, so a missing form cannot match. A fix form's count comes
  // from the marker byte itself; 0x93 gives fixarray with payload 3.
  if (forms.fix_form == kind) return static_cast<std::uint32_t>(marker.payload);
  if (forms.len8_form == kind) return payload<std::uint8_t, std::uint32_t>(reader);
  if (forms.len16_form == kind) return payload<std::uint16_t, std::uint32_t>(reader);
  if (forms.len32_form == kind) return payload<std::uint32_t, std::uint32_t>(reader);
  return refuse(family, marker);
}

save_result<std::uint32_t> msgpack_read_bin_header(byte_reader& reader) {
  return msgpack_read_header(reader, bin_forms, "bin");
}

save_result<std::uint32_t> msgpack_read_map_header(byte_reader& reader) {
  return msgpack_read_header(reader, map_forms, "map");
}

save_result<std::uint32_t> msgpack_read_str_header(byte_reader& reader) {
  return msgpack_read_header(reader, str_forms, "str");
}

save_result<std::uint32_t> msgpack_read_array_header(byte_reader& reader) {
  return msgpack_read_header(reader, array_forms, "array");
}

save_result<std::uint64_t> msgpack_read_uint(byte_reader& reader) {
  msgpack_marker marker;
  if (!next_marker(reader, marker)) return cut_short(reader, 1);
  switch (marker.kind) {
    case marker_kind::positive_fixint: return static_cast<std::uint64_t>(marker.payload);
    // A negative fixint is accepted and read as its raw byte: 0xff has payload -1, plus 256 gives
    // 255.
    case marker_kind::negative_fixint: return static_cast<std::uint64_t>(marker.payload + 256);  // the byte
    case marker_kind::uint8: return payload<std::uint8_t, std::uint64_t>(reader);
    case marker_kind::uint16: return payload<std::uint16_t, std::uint64_t>(reader);
    case marker_kind::uint32: return payload<std::uint32_t, std::uint64_t>(reader);
    case marker_kind::uint64: return payload<std::uint64_t, std::uint64_t>(reader);
    // An int8 payload is sign-extended before the conversion, so 0xff reads as 2^64 - 1, unlike
    // the negative fixint above.
    case marker_kind::int8: return payload<std::int8_t, std::uint64_t>(reader);
    default: return refuse("uint", marker);
  }
}

save_result<std::int64_t> msgpack_read_int(byte_reader& reader) {
  msgpack_marker marker;
  if (!next_marker(reader, marker)) return cut_short(reader, 1);
  switch (marker.kind) {
    case marker_kind::positive_fixint:
    case marker_kind::negative_fixint: return marker.payload;
    case marker_kind::uint8: return payload<std::uint8_t, std::int64_t>(reader);
    case marker_kind::uint16: return payload<std::uint16_t, std::int64_t>(reader);
    case marker_kind::uint32: return payload<std::uint32_t, std::int64_t>(reader);
    // A uint64 above the int64 range converts modulo 2^64, so 2^63 reads as -2^63.
    case marker_kind::uint64: return payload<std::uint64_t, std::int64_t>(reader);
    case marker_kind::int8: return payload<std::int8_t, std::int64_t>(reader);
    case marker_kind::int16: return payload<std::int16_t, std::int64_t>(reader);
    case marker_kind::int32: return payload<std::int32_t, std::int64_t>(reader);
    case marker_kind::int64: return payload<std::int64_t, std::int64_t>(reader);
    default: return refuse("integer", marker);
  }
}

// Accepts float32, and integers of at most 16 bits, all of which a float holds exactly; it refuses
// wider integers and float64.
save_result<float> msgpack_read_f32(byte_reader& reader) {
  msgpack_marker marker;
  if (!next_marker(reader, marker)) return cut_short(reader, 1);
  switch (marker.kind) {
    case marker_kind::positive_fixint:
    case marker_kind::negative_fixint: return static_cast<float>(marker.payload);
    case marker_kind::float32: return payload<float, float>(reader);
    case marker_kind::uint8: return payload<std::uint8_t, float>(reader);
    case marker_kind::uint16: return payload<std::uint16_t, float>(reader);
    case marker_kind::int8: return payload<std::int8_t, float>(reader);
    case marker_kind::int16: return payload<std::int16_t, float>(reader);
    default: return refuse("f32", marker);
  }
}

// Accepts both float widths and integers of up to 32 bits, each exact in a double; it refuses
// 64-bit integers.
save_result<double> msgpack_read_f64(byte_reader& reader) {
  msgpack_marker marker;
  if (!next_marker(reader, marker)) return cut_short(reader, 1);
  switch (marker.kind) {
    case marker_kind::positive_fixint:
    case marker_kind::negative_fixint: return static_cast<double>(marker.payload);
    case marker_kind::float32: return payload<float, double>(reader);
    case marker_kind::float64: return payload<double, double>(reader);
    case marker_kind::uint8: return payload<std::uint8_t, double>(reader);
    case marker_kind::uint16: return payload<std::uint16_t, double>(reader);
    case marker_kind::uint32: return payload<std::uint32_t, double>(reader);
    case marker_kind::int8: return payload<std::int8_t, double>(reader);
    case marker_kind::int16: return payload<std::int16_t, double>(reader);
    case marker_kind::int32: return payload<std::int32_t, double>(reader);
    default: return refuse("f64", marker);
  }
}

// Only 0xc2 and 0xc3 classify as boolean, and their payload tells which.
save_result<bool> msgpack_read_bool(byte_reader& reader) {
  msgpack_marker marker;
  if (!next_marker(reader, marker)) return cut_short(reader, 1);
  if (marker.kind != marker_kind::boolean) return refuse("bool", marker);
  return marker.payload != 0;
}

// If the header read fails, its error returns before any string byte is read; otherwise exactly
// `length` bytes follow through read_string.
save_result<std::string> msgpack_read_str(byte_reader& reader) {
  auto length = msgpack_read_str_header(reader);
  if (!length) return std::unexpected(std::move(length.error()));
  return reader.read_string(*length);
}

// Refuses a count above the bytes left, because every MessagePack value needs at least its marker
// byte. A map declaring 1000 entries with 10 bytes left fails here. Reads nothing and leaves the
// reader's position unchanged.
save_result<void> check_entry_count(const byte_reader& reader, std::uint64_t count, std::string_view label) {
  const std::uint64_t left = reader.size - reader.position;
  if (count <= left) return {};
  return fail(error_code::invalid_msgpack_length,
              fmt::format("{} declares {} entries with only {} bytes left", label, count, left));
}

}  // namespace kovel
