#include "save/schema/msgpack_reader.hpp"

#include <bit>

#include <fmt/format.h>

namespace kovel {

namespace {

constexpr auto big = byte_order::big;

[[gnu::cold, gnu::noinline]] std::unexpected<save_error> refuse(std::string_view expected, msgpack_marker marker) {
  return fail(error_code::unexpected_msgpack_marker,
              fmt::format("{} expected, got {}", expected, describe_marker(marker)));
}

// A successful payload read converted to the reader's result type; errors pass unchanged.
template <typename To, typename From>
save_result<To> widen(save_result<From> read) {
  if (!read) return std::unexpected(std::move(read.error()));
  return static_cast<To>(*read);
}

// float64 and int64 payloads: 8 big-endian bytes taken as the given type.
template <typename To, typename As>
save_result<To> read_eight_as(byte_reader& reader) {
  auto bits = reader.read_u64(big);
  if (!bits) return std::unexpected(std::move(bits.error()));
  return static_cast<To>(std::bit_cast<As>(*bits));
}

constexpr msgpack_header_forms bin_forms{std::nullopt, marker_kind::bin8, marker_kind::bin16, marker_kind::bin32};
constexpr msgpack_header_forms map_forms{marker_kind::fixmap, std::nullopt, marker_kind::map16, marker_kind::map32};
constexpr msgpack_header_forms str_forms{marker_kind::fixstr, marker_kind::str8, marker_kind::str16,
                                         marker_kind::str32};
constexpr msgpack_header_forms array_forms{marker_kind::fixarray, std::nullopt, marker_kind::array16,
                                           marker_kind::array32};

}  // namespace

save_result<msgpack_marker> msgpack_read_marker(byte_reader& reader) {
  auto byte = reader.read_u8();
  if (!byte) return std::unexpected(std::move(byte.error()));
  return msgpack_classify(*byte);
}

save_result<std::uint32_t> msgpack_read_header(byte_reader& reader, const msgpack_header_forms& forms,
                                               std::string_view family) {
  auto marker = msgpack_read_marker(reader);
  if (!marker) return std::unexpected(std::move(marker.error()));
  const marker_kind kind = marker->kind;
  if (forms.fix_form == kind) return static_cast<std::uint32_t>(marker->payload);
  if (forms.len8_form == kind) return widen<std::uint32_t>(reader.read_u8());
  if (forms.len16_form == kind) return widen<std::uint32_t>(reader.read_u16(big));
  if (forms.len32_form == kind) return reader.read_u32(big);
  return refuse(family, *marker);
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
  auto marker = msgpack_read_marker(reader);
  if (!marker) return std::unexpected(std::move(marker.error()));
  switch (marker->kind) {
    case marker_kind::positive_fixint: return static_cast<std::uint64_t>(marker->payload);
    case marker_kind::negative_fixint: return static_cast<std::uint64_t>(marker->payload + 256);  // the byte
    case marker_kind::uint8: return widen<std::uint64_t>(reader.read_u8());
    case marker_kind::uint16: return widen<std::uint64_t>(reader.read_u16(big));
    case marker_kind::uint32: return widen<std::uint64_t>(reader.read_u32(big));
    case marker_kind::uint64: return reader.read_u64(big);
    case marker_kind::int8: return widen<std::uint64_t>(widen<std::int64_t>(reader.read_i8()));
    default: return refuse("uint", *marker);
  }
}

save_result<std::int64_t> msgpack_read_int(byte_reader& reader) {
  auto marker = msgpack_read_marker(reader);
  if (!marker) return std::unexpected(std::move(marker.error()));
  switch (marker->kind) {
    case marker_kind::positive_fixint:
    case marker_kind::negative_fixint: return marker->payload;
    case marker_kind::uint8: return widen<std::int64_t>(reader.read_u8());
    case marker_kind::uint16: return widen<std::int64_t>(reader.read_u16(big));
    case marker_kind::uint32: return widen<std::int64_t>(reader.read_u32(big));
    case marker_kind::uint64: return widen<std::int64_t>(reader.read_u64(big));
    case marker_kind::int8: return widen<std::int64_t>(reader.read_i8());
    case marker_kind::int16: return widen<std::int64_t>(reader.read_i16(big));
    case marker_kind::int32: return widen<std::int64_t>(reader.read_i32(big));
    case marker_kind::int64: return read_eight_as<std::int64_t, std::int64_t>(reader);
    default: return refuse("integer", *marker);
  }
}

save_result<float> msgpack_read_f32(byte_reader& reader) {
  auto marker = msgpack_read_marker(reader);
  if (!marker) return std::unexpected(std::move(marker.error()));
  switch (marker->kind) {
    case marker_kind::positive_fixint:
    case marker_kind::negative_fixint: return static_cast<float>(marker->payload);
    case marker_kind::float32: return reader.read_f32(big);
    case marker_kind::uint8: return widen<float>(reader.read_u8());
    case marker_kind::uint16: return widen<float>(reader.read_u16(big));
    case marker_kind::int8: return widen<float>(reader.read_i8());
    case marker_kind::int16: return widen<float>(reader.read_i16(big));
    default: return refuse("f32", *marker);
  }
}

save_result<double> msgpack_read_f64(byte_reader& reader) {
  auto marker = msgpack_read_marker(reader);
  if (!marker) return std::unexpected(std::move(marker.error()));
  switch (marker->kind) {
    case marker_kind::positive_fixint:
    case marker_kind::negative_fixint: return static_cast<double>(marker->payload);
    case marker_kind::float32: return widen<double>(reader.read_f32(big));
    case marker_kind::float64: return read_eight_as<double, double>(reader);
    case marker_kind::uint8: return widen<double>(reader.read_u8());
    case marker_kind::uint16: return widen<double>(reader.read_u16(big));
    case marker_kind::uint32: return widen<double>(reader.read_u32(big));
    case marker_kind::int8: return widen<double>(reader.read_i8());
    case marker_kind::int16: return widen<double>(reader.read_i16(big));
    case marker_kind::int32: return widen<double>(reader.read_i32(big));
    default: return refuse("f64", *marker);
  }
}

save_result<bool> msgpack_read_bool(byte_reader& reader) {
  auto marker = msgpack_read_marker(reader);
  if (!marker) return std::unexpected(std::move(marker.error()));
  if (marker->kind != marker_kind::boolean) return refuse("bool", *marker);
  return marker->payload != 0;
}

save_result<std::string> msgpack_read_str(byte_reader& reader) {
  auto length = msgpack_read_str_header(reader);
  if (!length) return std::unexpected(std::move(length.error()));
  return reader.read_string(*length);
}

save_result<void> check_entry_count(const byte_reader& reader, std::uint64_t count, std::string_view label) {
  const std::uint64_t left = reader.size - reader.position;
  if (count <= left) return {};
  return fail(error_code::invalid_msgpack_length,
              fmt::format("{} declares {} entries with only {} bytes left", label, count, left));
}

}  // namespace kovel
