#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

namespace zinta {

// One solid rectangle of the menu overlay, in output-image pixels with y growing downwards. It is also the
// overlay pipeline's per-instance record: x, y, width, height as four signed 16-bit values, then the colour.
struct overlay_rect {
  std::int16_t x;
  std::int16_t y;
  std::int16_t width;    // at least 1
  std::int16_t height;   // at least 1
  std::uint32_t colour;  // 0xAABBGGRR: the bytes in memory are R, G, B, A

  bool operator==(const overlay_rect&) const = default;
};
static_assert(sizeof(overlay_rect) == 12);
static_assert(offsetof(overlay_rect, x) == 0 && offsetof(overlay_rect, y) == 2);
static_assert(offsetof(overlay_rect, width) == 4 && offsetof(overlay_rect, height) == 6);
static_assert(offsetof(overlay_rect, colour) == 8);

// For positions computed in 64 bits: the nearest 32-bit value, so that extremes clamp instead of wrapping.
std::int32_t clamp_to_i32(std::int64_t value);

// The rectangles of one overlay frame in drawing order: later ones cover earlier ones.
struct overlay_batch {
  std::vector<overlay_rect> rects;

  // Nothing for an empty rectangle or a fully transparent colour; x and y are clamped to the 16-bit range
  // and the extents to at most 32767.
  void add_rect(std::int32_t x, std::int32_t y, std::int32_t width, std::int32_t height,
                std::uint32_t colour);

  // The text in the bitmap font with its top-left corner at (x, y), each font cell scale x scale pixels:
  // one rectangle per run of set cells in a glyph row. Bytes without a glyph still advance the pen.
  void add_text(std::int32_t x, std::int32_t y, std::string_view text, std::int32_t scale,
                std::uint32_t colour);

  // The outline of a rectangle, lying inside it: top, bottom, left and right bars in that order. The side
  // bars vanish when the rectangle is no taller than the two horizontal bars.
  void add_frame(std::int32_t x, std::int32_t y, std::int32_t width, std::int32_t height,
                 std::int32_t thickness, std::uint32_t colour);
};

}  // namespace zinta
