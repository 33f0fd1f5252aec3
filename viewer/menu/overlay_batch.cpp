/*
 * Turns rectangles, text and outlines into fixed-size overlay_rect records appended to one vector.
 * Text and frames both end in add_rect, so its checks for empty size and zero alpha and its 16-bit
 * clamping apply to every record in the batch.
 */
#include "viewer/menu/overlay_batch.hpp"

#include <algorithm>
#include <limits>

#include "viewer/menu/bitmap_font.hpp"

namespace zinta {
namespace {

std::int16_t clamp_coordinate(std::int32_t value) {
  return static_cast<std::int16_t>(std::clamp<std::int32_t>(value, std::numeric_limits<std::int16_t>::min(),
                                                            std::numeric_limits<std::int16_t>::max()));
}

}  // namespace

std::int32_t clamp_to_i32(std::int64_t value) {
  return static_cast<std::int32_t>(std::clamp<std::int64_t>(value, std::numeric_limits<std::int32_t>::min(),
                                                            std::numeric_limits<std::int32_t>::max()));
}

void overlay_batch::add_rect(std::int32_t x, std::int32_t y, std::int32_t width, std::int32_t height,
                             std::uint32_t colour) {
  // The top byte is alpha. Sizes below 1 are dropped before clamping, so every stored width and
  // height stays between 1 and 32767.
  if (width < 1 || height < 1 || (colour >> 24) == 0) return;
  rects.push_back(
      {clamp_coordinate(x), clamp_coordinate(y), clamp_coordinate(width), clamp_coordinate(height), colour});
}

void overlay_batch::add_text(std::int32_t x, std::int32_t y, std::string_view text, std::int32_t scale,
                             std::uint32_t colour) {
  // A scale below 1 would give empty cells, so nothing is added.
  if (scale < 1) return;
  // The pen runs in 64 bits so long text at a large scale cannot overflow before being clamped.
  std::int64_t pen = x;
  for (const char byte : text) {
    if (const glyph* shape = find_glyph(byte)) {
      for (std::int32_t row = 0; row < glyph_height; ++row) {
        const std::string_view cells = shape->rows[static_cast<std::size_t>(row)];
        const std::int64_t top = std::int64_t{y} + std::int64_t{row} * scale;
        std::int32_t column = 0;
        // Each horizontal run of '#' becomes one rectangle: a row "#.###" gives two, one cell and
        // three cells wide.
        while (column < glyph_width) {
          if (cells[static_cast<std::size_t>(column)] != '#') {
            ++column;
            continue;
          }
          const std::int32_t first = column;
          while (column < glyph_width && cells[static_cast<std::size_t>(column)] == '#') ++column;
          add_rect(clamp_to_i32(pen + std::int64_t{first} * scale), clamp_to_i32(top),
                   clamp_to_i32(std::int64_t{column - first} * scale), scale, colour);
        }
      }
    }
    // The pen moves even for a byte without a glyph, leaving a gap.
    pen += std::int64_t{glyph_advance} * scale;
  }
}

void overlay_batch::add_frame(std::int32_t x, std::int32_t y, std::int32_t width, std::int32_t height,
                              std::int32_t thickness, std::uint32_t colour) {
  if (width < 1 || height < 1 || thickness < 1) return;
  const std::int64_t side_top = std::int64_t{y} + thickness;
  // Height 10 and thickness 3 give side bars 4 high starting 3 below the top; a height of 6 or
  // less gives 0 or negative, which add_rect drops.
  const std::int64_t side_height = std::int64_t{height} - 2 * std::int64_t{thickness};
  add_rect(x, y, width, thickness, colour);
  add_rect(x, clamp_to_i32(std::int64_t{y} + height - thickness), width, thickness, colour);
  add_rect(x, clamp_to_i32(side_top), thickness, clamp_to_i32(side_height), colour);
  add_rect(clamp_to_i32(std::int64_t{x} + width - thickness), clamp_to_i32(side_top), thickness,
           clamp_to_i32(side_height), colour);
}

}  // namespace zinta
