/*
 * Turns a classified MessagePack marker into the short text used in error details, printing the
 * payload only for the kinds whose marker byte itself carries a value or a count.
 */
#include "save/schema/msgpack_marker.hpp"

#include <fmt/format.h>

namespace kovel {

std::string describe_marker(msgpack_marker marker) {
  using enum marker_kind;
  // The payload keeps its sign, so a negative fixint from byte 0xff prints as fixneg(-1), and a
  // fixstr from 0xa5 prints as fixstr(5).
  const std::int32_t n = marker.payload;
  switch (marker.kind) {
    case positive_fixint: return fmt::format("fixpos({})", n);
    case fixmap: return fmt::format("fixmap({})", n);
    case fixarray: return fmt::format("fixarray({})", n);
    case fixstr: return fmt::format("fixstr({})", n);
    case negative_fixint: return fmt::format("fixneg({})", n);
    // msgpack_classify gives payload 1 for 0xc3 and 0 for 0xc2, so the payload alone picks the
    // text.
    case boolean: return n != 0 ? "true" : "false";
    case nil: return "nil";
    case reserved: return "reserved";
    case bin8: return "bin8";
    case bin16: return "bin16";
    case bin32: return "bin32";
    case ext8: return "ext8";
    case ext16: return "ext16";
    case ext32: return "ext32";
    case float32: return "f32";
    case float64: return "f64";
    case uint8: return "u8";
    case uint16: return "u16";
    case uint32: return "u32";
    case uint64: return "u64";
    case int8: return "i8";
    case int16: return "i16";
    case int32: return "i32";
    case int64: return "i64";
    case fixext1: return "fixext1";
    case fixext2: return "fixext2";
    case fixext4: return "fixext4";
    case fixext8: return "fixext8";
    case fixext16: return "fixext16";
    case str8: return "str8";
    case str16: return "str16";
    case str32: return "str32";
    case array16: return "array16";
    case array32: return "array32";
    case map16: return "map16";
    case map32: return "map32";
  }
  return "unknown";  // not a kind that classification produces
}

}  // namespace kovel
