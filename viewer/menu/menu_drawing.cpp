/*
 * Turns an open menu_state into overlay rectangles: layout_menu fixes every position and shortened
 * text, then draw adds the backdrop, panel, outline, title, separator, the visible rows with their
 * selection bar and markers, and the load-failure notice, in that order so that later rectangles
 * cover earlier ones. A small painter carries the batch and the pixels-per-cell unit and clamps
 * each 64-bit position to 32 bits on the way in.
 */
#include <string_view>

#include "viewer/menu/bitmap_font.hpp"
#include "viewer/menu/menu_layout.hpp"
#include "viewer/menu/menu_state.hpp"

namespace zinta {
namespace {

// 0xAABBGGRR, red in the low byte.
constexpr std::uint32_t backdrop_colour = 0x78000000;
constexpr std::uint32_t panel_colour = 0xEB100A08;
constexpr std::uint32_t outline_colour = 0xFF665248;
constexpr std::uint32_t title_colour = 0xFFB29884;
constexpr std::uint32_t dim_colour = 0xFF746660;
constexpr std::uint32_t separator_colour = 0xFF483830;
constexpr std::uint32_t selection_colour = 0xFF764426;
constexpr std::uint32_t item_colour = 0xFFEEE4DE;
constexpr std::uint32_t selected_colour = 0xFFFFFFFF;
constexpr std::uint32_t current_choice_colour = 0xFF4ABEF8;

constexpr std::size_t main_title_lead = 5;  // "Zinta" in the title colour, the rest dimmed

// Compares on the enum's underlying order, so any kind placed before folder in menu_item_kind
// would also get the ">" marker.
bool leads_elsewhere(menu_item_kind kind) { return kind <= menu_item_kind::folder; }

// Exact float equality: it holds for the current speed because build_speed_page puts that very
// value into the list when it is not a standard choice.
bool is_current_choice(const menu_item& item, shading_mode current_mode, float current_speed) {
  return (item.kind == menu_item_kind::shading_mode_choice &&
          item.int_value == static_cast<std::int32_t>(current_mode)) ||
         (item.kind == menu_item_kind::speed_choice && item.float_value == current_speed);
}

// Positions and sizes in 64 bits, clamped on the way into the batch.
struct painter {
  // Borrowed for one draw call only.
  overlay_batch& batch;
  // Pixels per font cell, handed to add_text as its scale.
  std::int64_t unit;

  void rect(std::int64_t x, std::int64_t y, std::int64_t width, std::int64_t height, std::uint32_t colour) {
    batch.add_rect(clamp_to_i32(x), clamp_to_i32(y), clamp_to_i32(width), clamp_to_i32(height), colour);
  }
  void text(std::int64_t x, std::int64_t y, std::string_view text, std::uint32_t colour) {
    batch.add_text(clamp_to_i32(x), clamp_to_i32(y), text, clamp_to_i32(unit), colour);
  }
};

}  // namespace

void menu_state::draw(overlay_batch& batch, std::uint32_t width, std::uint32_t height,
                      shading_mode current_mode, float current_speed, bool fullscreen) const {
  // A closed menu adds no rectangles to the batch.
  if (!is_open) return;
  const menu_layout layout = layout_menu(*this, width, height, current_speed, fullscreen);
  const std::int64_t u = layout.unit;
  const std::int64_t tx = layout.text_x;
  const std::int64_t ty = layout.text_y;
  painter draw{batch, u};

  // The backdrop covers the whole output and goes first so the panel lies over it.
  draw.rect(0, 0, width, height, backdrop_colour);
  draw.rect(layout.panel_x, layout.panel_y, layout.panel_width, layout.panel_height, panel_colour);
  // The outline is one cell thick and lies inside the panel, over its edge.
  batch.add_frame(clamp_to_i32(layout.panel_x), clamp_to_i32(layout.panel_y),
                  clamp_to_i32(layout.panel_width), clamp_to_i32(layout.panel_height), clamp_to_i32(u),
                  outline_colour);

  // Split colours only when the layout kept the title whole; a shortened title begins with dots,
  // so it is drawn in one colour.
  if (page == menu_page::main_page && layout.title == main_menu_title) {
    // Each character takes glyph_advance cells, so the dim part starts 5 × 6 = 30 cells, 30·u
    // pixels, right of the text start.
    const std::int64_t lead_cells = glyph_advance * static_cast<std::int64_t>(main_title_lead);
    draw.text(tx, ty, main_menu_title.substr(0, main_title_lead), title_colour);
    draw.text(tx + lead_cells * u, ty, main_menu_title.substr(main_title_lead), dim_colour);
  } else {
    draw.text(tx, ty, layout.title, title_colour);
  }
  // One cell thick, 11 cells below the text top: the 7-cell title and a 4-cell gap; as wide as
  // content_cells.
  draw.rect(tx, ty + 11 * u, layout.content_cells * u, u, separator_colour);

  for (std::size_t k = 0; k < layout.visible_rows; ++k) {
    const std::size_t index = layout.first_visible + k;
    const menu_item& item = items[index];
    const bool selected = index == selection;
    // Rows start 18 cells below the title top and step 12 cells; with u = 2 the row at k = 2 sits
    // at ty + 36 + 48 = ty + 84.
    const std::int64_t y = ty + 18 * u + 12 * u * static_cast<std::int64_t>(k);
    // The bar reaches 4 cells past the text on each side and starts 2 cells above the row, so the
    // 7-cell glyphs sit inside its 12 cells.
    if (selected) draw.rect(tx - 4 * u, y - 2 * u, (layout.content_cells + 8) * u, 12 * u, selection_colour);
    const std::uint32_t text_colour = selected ? selected_colour : item_colour;
    // Info lines stay dim even when selected.
    draw.text(tx, y, layout.row_texts[k], item.kind == menu_item_kind::info_line ? dim_colour : text_colour);
    // The last 5 cells of content_cells: layout_menu adds 9 cells to each row's width, so the
    // marker keeps 4 clear cells after the text.
    const std::int64_t marker_x = tx + (layout.content_cells - 5) * u;
    if (leads_elsewhere(item.kind))
      draw.text(marker_x, y, ">", text_colour);
    else if (is_current_choice(item, current_mode, current_speed))
      draw.text(marker_x, y, "*", current_choice_colour);
  }

  // Two cells below where the next row would start; layout_menu adds 11 cells to the panel height
  // while load_failed is set, so the notice fits inside.
  if (load_failed)
    draw.text(tx, ty + 20 * u + 12 * u * static_cast<std::int64_t>(layout.visible_rows), load_failed_notice,
              dim_colour);
}

}  // namespace zinta
