/*
 * Checks the built-in bitmap font: the glyph table's order and cell format, the lookup of a
 * character with find_glyph, and how text_width measures a string in cells.
 */
#include "viewer/menu/bitmap_font.hpp"

#include <gtest/gtest.h>

#include <string>

namespace zinta {
namespace {

TEST(glyph_table, holds_the_font_in_its_order) {
  const std::string_view order = " ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789.,-_:></!?()*+=";
  ASSERT_EQ(glyph_table().size(), order.size());
  for (std::size_t i = 0; i < order.size(); ++i) {
    const glyph& entry = glyph_table()[i];
    EXPECT_EQ(entry.character, order[i]);
    bool any_set = false;
    // Each row is five cells, '#' lit and '.' dark, and only the space has no lit cell.
    for (std::string_view row : entry.rows) {
      ASSERT_EQ(row.size(), 5u) << entry.character;
      EXPECT_EQ(row.find_first_not_of(".#"), std::string_view::npos) << entry.character;
      any_set = any_set || row.find('#') != std::string_view::npos;
    }
    EXPECT_EQ(any_set, entry.character != ' ') << entry.character;
  }
}

TEST(find_glyph, maps_lower_case_to_capitals_and_knows_nothing_else) {
  EXPECT_EQ(find_glyph('a'), find_glyph('A'));
  EXPECT_EQ(find_glyph('z'), find_glyph('Z'));
  ASSERT_NE(find_glyph('q'), nullptr);
  EXPECT_EQ(find_glyph('q')->character, 'Q');
  EXPECT_EQ(find_glyph('=')->character, '=');
  EXPECT_EQ(find_glyph(' ')->character, ' ');
  // Anything outside the table finds nothing, including the bytes of multi-byte UTF-8 and the '#'
  // that draws the glyphs.
  for (const char byte : {'\t', '"', '[', ']', '\'', '#', '\0', '\xC3', '\xA9', '\x7F'})
    EXPECT_EQ(find_glyph(byte), nullptr) << int(byte);
}

TEST(text_width, counts_cells_without_the_last_gap) {
  EXPECT_EQ(text_width(""), 0);
  EXPECT_EQ(text_width("A"), 5);
  // A character without a glyph still takes a full cell. Cells are 5 wide with a 1-wide gap after
  // all but the last, so the 26-character notice measures 26 * 6 - 1 = 155.
  EXPECT_EQ(text_width("\t"), 5);
  EXPECT_EQ(text_width("LOAD FAILED - SEE TERMINAL"), 155);
}

}  // namespace
}  // namespace zinta
