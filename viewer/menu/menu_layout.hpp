#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "viewer/menu/menu_state.hpp"

namespace zinta {

// Shown under the list after a save chosen in the menu failed to load.
inline constexpr std::string_view load_failed_notice = "LOAD FAILED - SEE TERMINAL";

// Pixels per font cell for an output this many pixels high: 1 below 360, then one more every 240.
std::int64_t font_unit_scale(std::uint32_t height);

// At most n bytes of the text, keeping its end: "..." and the last n - 3 bytes, or n dots when n < 4.
std::string ellipsize_left(std::string_view text, std::size_t n);

// "SPEED 1.5X": the speed in the general float format.
std::string speed_label(float speed);

// The text an item shows: its label, but the live speed and display mode on the settings page.
std::string shown_label(const menu_item& item, float current_speed, bool fullscreen);

// Where the open menu's panel and rows go on an output of a given size. Lengths named in cells are font
// cells of `unit` pixels; the rest are pixels.
struct menu_layout {
  std::int64_t unit = 1;
  std::size_t max_chars = 1;  // the longest text shown, in characters
  std::size_t rows_that_fit = 1;
  std::size_t visible_rows = 0;
  std::size_t first_visible = 0;   // the list scrolls a whole screenful at a time
  std::int64_t content_cells = 0;  // the widest of the title, the notice and each row with its marker
  std::int64_t panel_x = 0;
  std::int64_t panel_y = 0;
  std::int64_t panel_width = 0;
  std::int64_t panel_height = 0;
  std::int64_t text_x = 0;
  std::int64_t text_y = 0;
  std::string title;                   // shortened to max_chars
  std::vector<std::string> row_texts;  // the visible rows' shown labels, shortened to max_chars
};

menu_layout layout_menu(const menu_state& menu, std::uint32_t width, std::uint32_t height,
                        float current_speed, bool fullscreen);

}  // namespace zinta
