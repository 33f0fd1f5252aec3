/*
 * Checks the menu's layout arithmetic and drawing: ellipsize_left and font_unit_scale on their
 * own, then the sizes and positions layout_menu derives from a window, a speed and a display mode,
 * and at last the rectangles menu_state::draw emits into an overlay batch. The draw tests match
 * exact rectangles, so any change to spacing or colours shows up here.
 */
#include "viewer/menu/menu_layout.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "tests/viewer/menu/overlay_rect_printer.hpp"

namespace zinta {
namespace {

menu_state open_menu() {
  menu_state menu;
  menu.open();
  return menu;
}

// Replaces the opened page's items with count info rows named ROW 0, ROW 1 and so on, for the
// scrolling tests that need more rows than fit.
menu_state page_of_info_lines(std::size_t count, std::size_t selection) {
  menu_state menu = open_menu();
  menu.items.clear();
  for (std::size_t i = 0; i < count; ++i)
    menu.items.push_back(make_menu_item("ROW " + std::to_string(i), menu_item_kind::info_line));
  menu.selection = selection;
  return menu;
}

TEST(ellipsize_left, keeps_the_end_of_the_text) {
  struct example {
    std::string_view text;
    std::size_t n;
    std::string_view shortened;
  };
  // Text that fits is kept. Otherwise "..." takes three characters and the last n - 3 characters
  // of the text follow it, and with n under 4 only n dots remain.
  for (const example& e :
       {example{"WORLDS", 6, "WORLDS"}, example{"WORLDS", 9, "WORLDS"}, example{"WORLDS", 5, "...DS"},
        example{"WORLDS", 4, "...S"}, example{"WORLDS", 3, "..."}, example{"WORLDS", 1, "."},
        example{"WORLDS", 0, ""}, example{"", 0, ""}})
    EXPECT_EQ(ellipsize_left(e.text, e.n), e.shortened) << e.text << " " << e.n;
}

TEST(font_unit_scale, grows_one_step_every_240_rows) {
  // The steps fall at 360, 600, 840, 1080 and so on, that is one plus (height - 120) / 240 and
  // never below 1. The last pair shows the unit is worked out without overflow at the largest
  // height.
  const std::pair<std::uint32_t, std::int64_t> steps[] = {{0, 1},
                                                          {359, 1},
                                                          {360, 2},
                                                          {599, 2},
                                                          {600, 3},
                                                          {720, 3},
                                                          {839, 3},
                                                          {1079, 4},
                                                          {1080, 5},
                                                          {1319, 5},
                                                          {4294967295u, 17895697}};
  for (const auto& [height, unit] : steps) EXPECT_EQ(font_unit_scale(height), unit) << height;
}

TEST(layout_menu, main_page_at_1280_by_720) {
  // The unit is 3 for 720 rows. The panel is 113 content cells plus 12 of padding, 375 pixels,
  // centred at (1280 - 375) / 2 rounded down to 452, and the text starts 6 units, 18 pixels,
  // inside its corner.
  const menu_layout layout = layout_menu(open_menu(), 1280, 720, 1.0f, false);
  EXPECT_EQ(layout.unit, 3);
  EXPECT_EQ(layout.max_chars, 65u);
  EXPECT_EQ(layout.rows_that_fit, 16u);
  EXPECT_EQ(layout.visible_rows, 4u);
  EXPECT_EQ(layout.content_cells, 113);
  EXPECT_EQ(layout.panel_width, 375);
  EXPECT_EQ(layout.panel_height, 228);
  EXPECT_EQ(layout.panel_x, 452);
  EXPECT_EQ(layout.panel_y, 246);
  EXPECT_EQ(layout.text_x, 470);
  EXPECT_EQ(layout.text_y, 264);
}

TEST(layout_menu, a_narrow_window_shortens_every_text_to_one_character) {
  menu_state menu = open_menu();
  // At 44 pixels wide only one character fits, so ellipsize_left turns each longer text into a
  // single dot; one pixel more allows two.
  const menu_layout narrow = layout_menu(menu, 44, 200, 1.0f, false);
  EXPECT_EQ(narrow.max_chars, 1u);
  EXPECT_EQ(narrow.title, ".");
  EXPECT_EQ(narrow.row_texts, (std::vector<std::string>{".", ".", ".", "."}));
  EXPECT_EQ(narrow.content_cells, 14);  // a one-character row and its marker
  EXPECT_EQ(layout_menu(menu, 45, 200, 1.0f, false).max_chars, 2u);
  EXPECT_EQ(layout_menu(menu, 140, 200, 1.0f, false).title, "... (by Burlwood)");
}

TEST(layout_menu, scrolls_a_whole_screenful_at_a_time) {
  struct example {
    std::size_t selection, first;
  };
  // With 16 rows on screen the view stays at the top until the selection leaves it, then jumps
  // straight to the last screenful: 30 rows less 16 gives first row 14, for selection 16 as for
  // 29.
  for (const example e :
       {example{0, 0}, example{5, 0}, example{15, 0}, example{16, 14}, example{20, 14}, example{29, 14}}) {
    const menu_layout layout = layout_menu(page_of_info_lines(30, e.selection), 1280, 720, 1.0f, false);
    EXPECT_EQ(layout.visible_rows, 16u);
    EXPECT_EQ(layout.first_visible, e.first) << e.selection;
    EXPECT_EQ(layout.row_texts.front(), "ROW " + std::to_string(e.first));
  }
  // A screen too low for two rows still shows one.
  const menu_layout low = layout_menu(page_of_info_lines(30, 7), 400, 50, 1.0f, false);
  EXPECT_EQ(low.rows_that_fit, 1u);
  EXPECT_EQ(low.first_visible, 7u);
}

TEST(layout_menu, settings_rows_show_the_live_speed_and_display_mode) {
  menu_state menu = open_menu();
  menu.page = menu_page::settings_page;
  menu.build_page();
  // The row texts come from the speed and fullscreen flag handed to layout_menu, not from the
  // menu's own state.
  EXPECT_EQ(layout_menu(menu, 1280, 720, 3.0f, false).row_texts,
            (std::vector<std::string>{"SPEED 3X", "WINDOWED", "BACK"}));
  EXPECT_EQ(layout_menu(menu, 1280, 720, 0.25f, true).row_texts,
            (std::vector<std::string>{"SPEED 0.25X", "FULLSCREEN", "BACK"}));
}

TEST(layout_menu, the_load_failed_notice_makes_room_under_the_rows) {
  menu_state menu = open_menu();
  menu.mark_load_failed();
  const menu_layout layout = layout_menu(menu, 1280, 720, 1.0f, false);
  // The notice adds 11 units, 33 pixels, to the height, and its width of 155 cells, the text_width
  // of the notice text, now sets the content width.
  EXPECT_EQ(layout.panel_height, 228 + 33);
  EXPECT_EQ(layout.content_cells, 155);
}

// Draws with fullscreen off and returns just the rectangles, in the order draw emitted them.
std::vector<overlay_rect> drawn(const menu_state& menu, std::uint32_t width, std::uint32_t height,
                                shading_mode mode = shading_mode::basic, float speed = 1.0f) {
  overlay_batch batch;
  menu.draw(batch, width, height, mode, speed, false);
  return batch.rects;
}

bool has_rect(const std::vector<overlay_rect>& rects, overlay_rect wanted) {
  return std::ranges::find(rects, wanted) != rects.end();
}

TEST(menu_draw, main_page_at_1280_by_720) {
  const std::vector<overlay_rect> rects = drawn(open_menu(), 1280, 720);
  ASSERT_GT(rects.size(), 6u);
  // The first seven come in a fixed order: the backdrop over the whole window, the panel, its four
  // frame edges one unit thick, then the title's first stroke. The side edges run between the top
  // and bottom ones, 228 - 2 * 3 = 222 tall.
  const std::vector<overlay_rect> backdrop_panel_frame = {
      {0, 0, 1280, 720, 0x78000000},  {452, 246, 375, 228, 0xEB100A08}, {452, 246, 375, 3, 0xFF665248},
      {452, 471, 375, 3, 0xFF665248}, {452, 249, 3, 222, 0xFF665248},   {824, 249, 3, 222, 0xFF665248},
      {470, 264, 15, 3, 0xFFB29884},  // the top bar of the title's Z
  };
  EXPECT_EQ(std::vector<overlay_rect>(rects.begin(), rects.begin() + 7), backdrop_panel_frame);
  // "(by Burlwood)" dimmed, its "(" one space after "Zinta".
  EXPECT_TRUE(has_rect(rects, {587, 264, 3, 3, 0xFF746660}));
  EXPECT_TRUE(has_rect(rects, {470, 297, 339, 3, 0xFF483830}));   // separator
  // Rows are 12 units, 36 pixels, apart, and the ">" marker sits in the last content cell at
  // text_x + (113 - 5) * 3 = 794.
  EXPECT_TRUE(has_rect(rects, {458, 312, 363, 36, 0xFF764426}));  // selection bar round the first row
  EXPECT_TRUE(has_rect(rects, {473, 318, 12, 3, 0xFFFFFFFF}));    // the selected S of SHADER
  EXPECT_TRUE(has_rect(rects, {794, 321, 3, 3, 0xFFFFFFFF}));     // its ">" marker
  EXPECT_TRUE(has_rect(rects, {473, 354, 12, 3, 0xFFEEE4DE}));    // the S of SETTINGS, unselected
  EXPECT_TRUE(has_rect(rects, {794, 357, 3, 3, 0xFFEEE4DE}));
}

TEST(menu_draw, marks_the_current_choice_with_a_star) {
  menu_state menu = open_menu();
  menu.page = menu_page::shader_page;
  menu.build_page();
  // Row k's "*" middle bar lies at y = TY + 18u + 12u k + 3u, x = TX + (c - 5) u.
  const menu_layout layout = layout_menu(menu, 1280, 720, 1.0f, false);
  const std::int64_t u = layout.unit;
  const auto star_bar = [&](std::int64_t row) {
    return overlay_rect{static_cast<std::int16_t>(layout.text_x + (layout.content_cells - 5) * u),
                        static_cast<std::int16_t>(layout.text_y + 18 * u + 12 * u * row + 3 * u),
                        static_cast<std::int16_t>(5 * u), static_cast<std::int16_t>(u), 0xFF4ABEF8};
  };
  // Drawn in toon mode, only row 3 gets the star.
  const std::vector<overlay_rect> rects = drawn(menu, 1280, 720, shading_mode::toon);
  EXPECT_TRUE(has_rect(rects, star_bar(3)));
  EXPECT_FALSE(has_rect(rects, star_bar(0)));
  EXPECT_EQ(std::ranges::count_if(rects, [](const overlay_rect& r) { return r.colour == 0xFF4ABEF8; }),
            9);  // one star
}

TEST(menu_draw, nothing_while_closed_and_the_notice_when_a_load_failed) {
  menu_state menu;
  EXPECT_TRUE(drawn(menu, 1280, 720).empty());

  menu.open();
  menu.mark_load_failed();
  const menu_layout layout = layout_menu(menu, 1280, 720, 1.0f, false);
  // The notice's "L" stands at (TX, TY + 20u + 12u V).
  const overlay_rect notice_l{static_cast<std::int16_t>(layout.text_x),
                              static_cast<std::int16_t>(layout.text_y + 60 + 36 * 4), 3, 3, 0xFF746660};
  EXPECT_TRUE(has_rect(drawn(menu, 1280, 720), notice_l));
  menu.handle_key(keys::down, shading_mode::basic, 1.0f, false);
  // Moving down clears the failed mark, so the next draw no longer shows the notice.
  EXPECT_FALSE(has_rect(drawn(menu, 1280, 720), notice_l));
}

TEST(menu_draw, a_tiny_or_huge_output_stays_within_the_rectangle_range) {
  menu_state menu = open_menu();
  // Even a 1 by 1 output draws something. At the largest size each rectangle must still keep a
  // positive width and height once held in its 16-bit fields.
  EXPECT_FALSE(drawn(menu, 1, 1).empty());
  for (const overlay_rect& r : drawn(menu, 4294967295u, 4294967295u)) {
    EXPECT_GE(r.width, 1);
    EXPECT_GE(r.height, 1);
  }
}

}  // namespace
}  // namespace zinta
