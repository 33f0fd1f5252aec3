/*
 * Computes where the menu's panel and texts go from the output size and the menu state, drawing
 * nothing itself. Sizes are worked out in font cells and multiplied by the pixel unit only for
 * positions; labels are shortened from the left so the end of a long path stays visible.
 */
#include "viewer/menu/menu_layout.hpp"

#include <algorithm>

#include <fmt/format.h>

#include "viewer/menu/bitmap_font.hpp"

namespace zinta {

std::int64_t font_unit_scale(std::uint32_t height) {
  // With height 1080: 1200 / 240 = 5 pixels per cell; anything under 360 pixels gives 1.
  const std::int64_t padded = std::int64_t{height} + 120;
  return padded >= 480 ? padded / 240 : 1;
}

std::string ellipsize_left(std::string_view text, std::size_t n) {
  if (n >= text.size()) return std::string(text);
  if (n < 4) return std::string(n, '.');
  std::string shortened = "...";
  shortened += text.substr(text.size() - (n - 3));
  return shortened;
}

std::string speed_label(float speed) { return fmt::format("SPEED {:g}X", speed); }

std::string shown_label(const menu_item& item, float current_speed, bool fullscreen) {
  switch (item.kind) {
    case menu_item_kind::open_speed_page: return speed_label(current_speed);
    case menu_item_kind::display_mode: return fullscreen ? "FULLSCREEN" : "WINDOWED";
    default: return item.label;
  }
}

menu_layout layout_menu(const menu_state& menu, std::uint32_t width, std::uint32_t height,
                        float current_speed, bool fullscreen) {
  menu_layout layout;
  const std::int64_t u = font_unit_scale(height);
  layout.unit = u;
  const std::int64_t extra = menu.load_failed ? 11 : 0;

  const std::int64_t cells_wide = std::int64_t{width} / u;
  // Each character takes 6 cells and 33 are kept for marker, margins and border; width 1920 at u =
  // 5 gives 384 cells and (384 - 33) / 6 = 58 characters.
  layout.max_chars = cells_wide > 44 ? static_cast<std::size_t>((cells_wide - 33) / 6) : 1;
  layout.title = ellipsize_left(menu.title(), layout.max_chars);

  // 40 cells go to title, separator and margins, each row takes 12, and fewer than 24 cells left
  // still show one row.
  const std::int64_t cells_for_rows = std::int64_t{height} / u - extra - 40;
  layout.rows_that_fit = cells_for_rows >= 24 ? static_cast<std::size_t>(cells_for_rows / 12) : 1;
  const std::size_t count = menu.items.size();
  layout.visible_rows = std::min(layout.rows_that_fit, count);
  // Scrolls by whole pages: 5 rows fitting and selection 7 give 7 - 2 = 5; the min keeps the last
  // page full, so with 12 items selection 11 starts at 7, not 10.
  if (layout.visible_rows > 0)
    layout.first_visible =
        std::min(count - layout.visible_rows, menu.selection - menu.selection % layout.visible_rows);

  std::int64_t content = text_width(layout.title);
  if (menu.load_failed) content = std::max<std::int64_t>(content, text_width(load_failed_notice));
  for (std::size_t k = 0; k < layout.visible_rows; ++k) {
    const menu_item& item = menu.items[layout.first_visible + k];
    layout.row_texts.push_back(
        ellipsize_left(shown_label(item, current_speed, fullscreen), layout.max_chars));
    // The 9 extra cells are the 5-cell marker and its 4-cell gap.
    content = std::max<std::int64_t>(content, text_width(layout.row_texts.back()) + 9);
  }
  layout.content_cells = content;

  // 6 cells of margin on each side, matching text_x.
  layout.panel_width = (content + 12) * u;
  // 28 cells: 6 above the title, 18 from title top to the first row, 4 below the rows and 6 of
  // bottom margin; the notice adds 11.
  layout.panel_height = (extra + 12 * static_cast<std::int64_t>(layout.visible_rows) + 28) * u;
  // Centred; when the panel is larger than the output these go negative and the drawing clamps
  // them.
  layout.panel_x = (std::int64_t{width} - layout.panel_width) / 2;
  layout.panel_y = (std::int64_t{height} - layout.panel_height) / 2;
  layout.text_x = layout.panel_x + 6 * u;
  layout.text_y = layout.panel_y + 6 * u;
  return layout;
}

}  // namespace zinta
