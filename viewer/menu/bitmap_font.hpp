#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

namespace zinta {

// One character of the menu font: 5 cells wide and 7 high, rows top first, '#' marking a set cell.
struct glyph {
  char character;
  std::array<std::string_view, 7> rows;
};

inline constexpr std::int32_t glyph_width = 5;
inline constexpr std::int32_t glyph_height = 7;
// A glyph and one clear column.
inline constexpr std::int32_t glyph_advance = 6;

// Space, A to Z, 0 to 9, then . , - _ : > < / ! ? ( ) * + =
std::span<const glyph> glyph_table();

// The glyph of a byte, lower-case letters drawing as capitals; nullptr for a byte the font lacks.
const glyph* find_glyph(char byte);

// Width in font cells at scale 1, without the clear column after the last character; 0 when empty.
std::int32_t text_width(std::string_view text);

}  // namespace zinta
