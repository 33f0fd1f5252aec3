#pragma once

#include <cstdint>
#include <string>

namespace kovel {

// The kind of a MessagePack marker byte, named after the format's own names. The numbering is fixed:
// from 0xc4 to 0xdf the kind is the marker byte minus 0xbd.
// clang-format off
enum class marker_kind : std::uint8_t {
  positive_fixint, fixmap, fixarray, fixstr, nil, reserved, boolean,
  bin8, bin16, bin32, ext8, ext16, ext32, float32, float64,
  uint8, uint16, uint32, uint64, int8, int16, int32, int64,
  fixext1, fixext2, fixext4, fixext8, fixext16,
  str8, str16, str32, array16, array32, map16, map32,
  negative_fixint,
};
// clang-format on

// A classified marker. `payload` is what the marker byte itself holds: a fixint's value, a fix container's
// count or length, 1 for true; 0 for every kind whose length or value follows the marker.
struct msgpack_marker {
  marker_kind kind = marker_kind::nil;
  std::int32_t payload = 0;

  friend constexpr bool operator==(const msgpack_marker&, const msgpack_marker&) = default;
};

// Pure function of one byte; inline because every value of every load goes through it.
constexpr msgpack_marker msgpack_classify(std::uint8_t byte) {
  if (byte < 0x80) return {marker_kind::positive_fixint, byte};
  if (byte >= 0xe0) return {marker_kind::negative_fixint, static_cast<std::int8_t>(byte)};
  if (byte < 0x90) return {marker_kind::fixmap, byte & 0x0f};
  if (byte < 0xa0) return {marker_kind::fixarray, byte & 0x0f};
  if (byte < 0xc0) return {marker_kind::fixstr, byte & 0x1f};
  switch (byte) {
    case 0xc0: return {marker_kind::nil, 0};
    case 0xc1: return {marker_kind::reserved, 0};
    case 0xc2: return {marker_kind::boolean, 0};
    case 0xc3: return {marker_kind::boolean, 1};
    default: return {static_cast<marker_kind>(byte - 0xbd), 0};
  }
}

// The marker's text in error details: "fixpos(5)", "fixneg(-1)", "true", "str8", "fixext4", ...
std::string describe_marker(msgpack_marker marker);

}  // namespace kovel
