#include "save/schema/msgpack_marker.hpp"

#include <array>
#include <string_view>

#include <fmt/format.h>

namespace kovel {

namespace {

// Texts of the kinds whose payload is not a number, indexed by kind.
constexpr std::array<std::string_view, 36> fixed_texts = {
    "",      "",      "",      "",        "nil",     "reserved", "",         "bin8",     "bin16",
    "bin32", "ext8",  "ext16", "ext32",   "f32",     "f64",      "u8",       "u16",      "u32",
    "u64",   "i8",    "i16",   "i32",     "i64",     "fixext1",  "fixext2",  "fixext4",  "fixext8",
    "fixext16", "str8", "str16", "str32", "array16", "array32",  "map16",    "map32",    "",
};

std::string with_payload(std::string_view prefix, std::int32_t payload) {
  return fmt::format("{}({})", prefix, payload);
}

}  // namespace

std::string describe_marker(msgpack_marker marker) {
  switch (marker.kind) {
    case marker_kind::positive_fixint: return with_payload("fixpos", marker.payload);
    case marker_kind::fixmap: return with_payload("fixmap", marker.payload);
    case marker_kind::fixarray: return with_payload("fixarray", marker.payload);
    case marker_kind::fixstr: return with_payload("fixstr", marker.payload);
    case marker_kind::negative_fixint: return with_payload("fixneg", marker.payload);
    case marker_kind::boolean: return marker.payload != 0 ? "true" : "false";
    default: {
      const auto index = static_cast<std::size_t>(marker.kind);
      return std::string(index < fixed_texts.size() ? fixed_texts[index] : std::string_view("unknown"));
    }
  }
}

}  // namespace kovel
