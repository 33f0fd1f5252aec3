/*
 * Checks that overlay_batch turns rectangles, text and frames into overlay_rect entries: each add
 * call appends rectangles, dropping those with no area, no scale or a colour whose top byte is
 * zero, and clamping each coordinate and size to the 16-bit range. Text is drawn as one rectangle
 * per horizontal run of lit pixels in a 5-by-7 glyph, scaled, with characters six columns apart.
 * paint rasterises a batch into a character grid so letters can be compared as pictures.
 */
#include "viewer/menu/overlay_batch.hpp"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "tests/viewer/menu/overlay_rect_printer.hpp"

namespace zinta {
namespace {

// The top byte is nonzero, so add_rect keeps it.
constexpr std::uint32_t white = 0xFFFFFFFF;

// Paints the rectangles into a character grid, '#' where any rectangle covers a pixel.
std::vector<std::string> paint(const overlay_batch& batch, int width, int height) {
  // One string per row, each holding one '.' per column.
  std::vector<std::string> rows(static_cast<std::size_t>(height),
                                std::string(static_cast<std::size_t>(width), '.'));
  // Pixels outside the grid are skipped, so rectangles that run off an edge don't index out of
  // range.
  for (const overlay_rect& r : batch.rects)
    for (int y = r.y; y < r.y + r.height; ++y)
      for (int x = r.x; x < r.x + r.width; ++x)
        if (x >= 0 && y >= 0 && x < width && y < height)
          rows[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)] = '#';
  return rows;
}

// The colour follows four 16-bit fields at bytes 8 to 11, lowest byte first: 0x11 at byte 8 up to
// 0xAA at byte 11.
TEST(overlay_rect, colour_bytes_are_red_green_blue_alpha) {
  const overlay_rect rect{1, 2, 3, 4, 0xAABB5511u};
  unsigned char bytes[sizeof rect];
  std::memcpy(bytes, &rect, sizeof rect);
  EXPECT_EQ(bytes[8], 0x11);
  EXPECT_EQ(bytes[9], 0x55);
  EXPECT_EQ(bytes[10], 0xBB);
  EXPECT_EQ(bytes[11], 0xAA);
}

TEST(overlay_batch, add_rect_rejects_empty_or_transparent_and_clamps_the_rest) {
  overlay_batch batch;
  // Zero width, zero height, negative width, and a colour whose top byte is zero are each dropped.
  batch.add_rect(0, 0, 0, 5, white);
  batch.add_rect(0, 0, 5, 0, white);
  batch.add_rect(0, 0, -3, 5, white);
  batch.add_rect(0, 0, 5, 5, 0x00FFFFFF);
  EXPECT_TRUE(batch.rects.empty());

  // Any nonzero top byte is kept; x -40000 clamps to -32768, y 40000 to 32767 and width 70000 to
  // 32767.
  batch.add_rect(-40000, 40000, 70000, 1, 0x01000000);
  batch.add_rect(-5, 7, 2, 3, 0x80112233);
  const std::vector<overlay_rect> expected = {{-32768, 32767, 32767, 1, 0x01000000},
                                              {-5, 7, 2, 3, 0x80112233}};
  EXPECT_EQ(batch.rects, expected);
}

TEST(overlay_batch, add_text_draws_one_rectangle_per_run) {
  overlay_batch batch;
  // At scale 2 each glyph pixel becomes 2 by 2: the top run covers columns 1 to 3, so x is 10 +
  // 1*2 = 12 and width 3*2 = 6.
  batch.add_text(10, 20, "A", 2, white);
  // .###. / #...# / #...# / ##### / #...# x 3, top row first, runs left to right.
  std::vector<overlay_rect> expected = {{12, 20, 6, 2, white}, {10, 22, 2, 2, white}, {18, 22, 2, 2, white},
                                        {10, 24, 2, 2, white}, {18, 24, 2, 2, white}, {10, 26, 10, 2, white}};
  // The last three glyph rows sit at y = 20 + row*2 for rows 4 to 6.
  for (std::int16_t y = 28; y <= 32; y += 2) {
    expected.push_back({10, y, 2, 2, white});
    expected.push_back({18, y, 2, 2, white});
  }
  EXPECT_EQ(batch.rects, expected);
}

TEST(overlay_batch, add_text_matches_the_drawn_letters) {
  overlay_batch batch;
  // At scale 1 the five letters span 30 columns from x = 1, each 5 wide with one blank column
  // before the next.
  batch.add_text(1, 1, "ZINTA", 1, white);
  const std::vector<std::string> expected = {
      "................................", ".#####..###..#...#.#####..###...",
      ".....#...#...##..#...#...#...#..", "....#....#...#.#.#...#...#...#..",
      "...#.....#...#..##...#...#####..", "..#......#...#...#...#...#...#..",
      ".#.......#...#...#...#...#...#..", ".#####..###..#...#...#...#...#..",
      "................................",
  };
  EXPECT_EQ(paint(batch, 32, 9), expected);
}

TEST(overlay_batch, lower_case_and_unknown_bytes_keep_their_columns) {
  overlay_batch lower, upper;
  // Lower-case letters are drawn as their upper-case glyphs.
  lower.add_text(3, 4, "menu", 3, white);
  upper.add_text(3, 4, "MENU", 3, white);
  EXPECT_EQ(lower.rects, upper.rects);

  overlay_batch gaps, spaced;
  // The tab and the quote draw nothing but still take a character's place, like spaces.
  gaps.add_text(0, 0, "A\t\"B", 1, white);
  spaced.add_text(0, 0, "A  B", 1, white);
  EXPECT_EQ(gaps.rects, spaced.rects);
  // The fourth character starts at x = 3*6 = 18.
  EXPECT_EQ(gaps.rects.back().x, 18);  // B's bottom row, in the fourth character's column

  overlay_batch none;
  // A scale of 0 or less draws nothing.
  none.add_text(0, 0, "ABC", 0, white);
  none.add_text(0, 0, "ABC", -1, white);
  EXPECT_TRUE(none.rects.empty());
}

TEST(overlay_batch, add_text_clamps_at_the_image_edges) {
  overlay_batch batch;
  // The dash is one full-width run, 5*4 = 20 wide; the second starts at 32760 + 24, which clamps
  // to 32767, and y clamps to -32768, while widths stay unchanged.
  batch.add_text(32760, -40000, "--", 4, white);
  const std::vector<overlay_rect> expected = {{32760, -32768, 20, 4, white}, {32767, -32768, 20, 4, white}};
  EXPECT_EQ(batch.rects, expected);
}

TEST(overlay_batch, add_frame_lies_inside_its_rectangle) {
  overlay_batch batch;
  // Top and bottom bars span the full width, the bottom at 20 + 40 - 2 = 58; the sides fill the 40
  // - 2*2 = 36 rows between at x 10 and 10 + 30 - 2 = 38.
  batch.add_frame(10, 20, 30, 40, 2, white);
  const std::vector<overlay_rect> frame = {
      {10, 20, 30, 2, white}, {10, 58, 30, 2, white}, {10, 22, 2, 36, white}, {38, 22, 2, 36, white}};
  EXPECT_EQ(batch.rects, frame);

  overlay_batch flat;
  // With height 3 below twice the thickness, only the two bars are drawn, overlapping at row 1,
  // and no sides.
  flat.add_frame(0, 0, 8, 3, 2, white);
  const std::vector<overlay_rect> bars = {{0, 0, 8, 2, white}, {0, 1, 8, 2, white}};
  EXPECT_EQ(flat.rects, bars);

  overlay_batch nothing;
  // A zero thickness, width or height draws nothing.
  nothing.add_frame(0, 0, 8, 8, 0, white);
  nothing.add_frame(0, 0, 0, 8, 1, white);
  nothing.add_frame(0, 0, 8, 0, 1, white);
  EXPECT_TRUE(nothing.rects.empty());
}

}  // namespace
}  // namespace zinta
