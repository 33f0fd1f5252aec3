/*
 * Cuts the picture into square cells and lays outlines and rectangles over them. The constructor
 * picks the smallest side that keeps the columns and rows within their caps. `span` gives, for one
 * row of cells, the columns an outline touches (widened for the rasteriser's rounding) and those
 * it covers whole. `spans_of` fills those column ranges row by row, and the rectangle methods give
 * cells and blocks clipped to the picture.
 */
#include "viewer/render/frame_plan/picture_cells.hpp"

#include <cmath>
#include <limits>

namespace zinta {

// At 2560 x 1440 the side is max(1, ceil(2560/192) = 14, ceil(1440/108) = 14) = 14, giving 183
// columns and 103 rows. A zero size counts as 1, so there is always at least one cell.
picture_cells::picture_cells(std::uint32_t width, std::uint32_t height)
    : width_(std::max(width, 1u)),
      height_(std::max(height, 1u)),
      side_(
          std::max({1u, (width_ + most_columns - 1) / most_columns, (height_ + most_rows - 1) / most_rows})),
      columns_((width_ + side_ - 1) / side_),
      rows_((height_ + side_ - 1) / side_) {}

picture_cells::row_span picture_cells::span(const screen_outline& outline, std::uint32_t row) const {
  const double top = static_cast<double>(row) * side_;
  const double bottom = std::min(top + side_, static_cast<double>(height_));
  // What it touches, as the rasteriser may round its edges: the band widened by that much each way.
  const screen_outline::extent reach = outline.band(top - edge_slack, bottom + edge_slack).reached;
  row_span out;
  // An outline that reaches nothing in the band leaves from above to, so both ranges stay empty.
  if (!(reach.from <= reach.to)) return out;
  out.touched = columns_touched(reach.from - edge_slack, reach.to + edge_slack);
  // A convex outline's left edge bulges out between two heights and its right edge too: what it covers
  // at both covers the band between.
  const screen_outline::extent held = outline.band(top, bottom).held;
  const double from = held.from;
  const double to = held.to;
  if (from <= to) {
    // Only whole cells count as covered. With side 14 and held from 10 to 50, first = 1 and end =
    // 3, so columns 1 and 2 are covered.
    const double first = std::ceil(std::max(from, 0.0) / side_);
    const double end = to >= width_ ? columns_ : std::floor(to / side_);
    if (first < end) out.covered = {static_cast<std::uint32_t>(first), static_cast<std::uint32_t>(end)};
  }
  return out;
}

void picture_cells::spans_of(const screen_outline* outline, range rows, range columns, spans& out) const {
  out.rows = rows;
  // Without an outline, every row gets the rectangle's columns.
  for (std::uint32_t row = rows.first; row < rows.end; ++row)
    out.columns[row] = outline ? span(*outline, row).touched : columns;
}

screen_rect picture_cells::cell_rect(std::uint32_t column, std::uint32_t row) const {
  const double x = static_cast<double>(column) * side_;
  const double y = static_cast<double>(row) * side_;
  return {x, y, std::min(x + side_, static_cast<double>(width_)),
          std::min(y + side_, static_cast<double>(height_))};
}

double picture_cells::cell_area(std::uint32_t column, std::uint32_t row) const {
  const screen_rect r = cell_rect(column, row);
  return (r[2] - r[0]) * (r[3] - r[1]);
}

screen_rect picture_cells::block_rect(std::uint32_t block) const {
  const std::uint32_t column = block % block_columns() * block_side;
  const std::uint32_t row = block / block_columns() * block_side;
  const screen_rect first = cell_rect(column, row);
  // The min keeps blocks on the right or bottom edge ending at the last real cell.
  const screen_rect last =
      cell_rect(std::min(column + block_side, columns_) - 1, std::min(row + block_side, rows_) - 1);
  return {first[0], first[1], last[2], last[3]};
}

}  // namespace zinta
