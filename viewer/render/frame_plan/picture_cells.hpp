#pragma once

#include <algorithm>
#include <array>
#include <cstdint>

#include "viewer/render/frame_plan/screen_outline.hpp"

namespace zinta {

// The picture cut into square cells, at most 192 x 108 of them whatever its size (4 pixels at 640 x 360,
// 14 at 2560 x 1440), in blocks of 8 x 8 cells, each cell with a square of sample points at the centres
// of its pixels (at most 16 x 16 of them, spread evenly over cells wider than that): where a frame past
// its fill budget keeps what hides what lies behind it and what it has spent.
class picture_cells {
 public:
  static constexpr std::uint32_t most_columns = 192;
  static constexpr std::uint32_t most_rows = 108;
  static constexpr std::uint32_t most_samples_per_side = 16;
  static constexpr std::uint32_t block_side = 8;

  picture_cells(std::uint32_t width, std::uint32_t height);

  struct range {
    std::uint32_t first = 0;
    std::uint32_t end = 0;
    bool empty() const { return first >= end; }
    std::uint32_t size() const { return empty() ? 0 : end - first; }
  };
  // Of a convex outline, in cell row `row`: the columns holding any of it, and those it covers whole.
  struct row_span {
    range touched;
    range covered;
  };
  row_span span(const screen_outline& outline, std::uint32_t row) const;
  // The columns something touches in each row it reaches: by its outline when it has one, else by its
  // rectangle.
  struct spans {
    range rows;
    std::array<range, most_rows> columns{};
  };
  void spans_of(const screen_outline* outline, const screen_rect& rect, spans& out) const {
    spans_of(outline, rows_touched(rect[1], rect[3]), columns_touched(rect[0], rect[2]), out);
  }
  // The same, given the rows and columns its rectangle touches.
  void spans_of(const screen_outline* outline, range rows, range columns, spans& out) const;
  // Walks the cells `touched` holds row by row. Where a row enters a block, `block(index, column, row,
  // count)` may answer for some of the `count` cells of the row that lie in it from `column` on: it returns a
  // bit for each it answers (the lowest for `column`), and those are passed over; each other cell goes to
  // `cell(column, row, index)`, until that returns false: whether none did.
  template <class Block, class Cell>
  bool walk(const spans& touched, Block&& block, Cell&& cell) const {
    for (std::uint32_t row = touched.rows.first; row < touched.rows.end; ++row) {
      const range& columns = touched.columns[row];
      for (std::uint32_t column = columns.first; column < columns.end;) {
        const std::uint32_t index = block_of(column, row);
        const std::uint32_t block_end = std::min((column / block_side + 1) * block_side, columns.end);
        const std::uint32_t answered = block(index, column, row, block_end - column);
        for (std::uint32_t k = 0; column < block_end; ++column, ++k)
          if (!(answered >> k & 1u) && !cell(column, row, index)) return false;
      }
    }
    return true;
  }
  // All the cells of a row's part of a block, as `block` answers for them.
  static constexpr std::uint32_t all_of(std::uint32_t count) { return (1u << count) - 1; }
  // The columns and rows a rectangle touches.
  range columns_touched(double from, double to) const { return touched(from, to, width_, columns_); }
  range rows_touched(double from, double to) const { return touched(from, to, height_, rows_); }

  std::uint32_t side() const { return side_; }
  std::uint32_t samples_per_side() const { return std::min(side_, most_samples_per_side); }
  std::uint32_t width() const { return width_; }
  std::uint32_t height() const { return height_; }
  std::uint32_t columns() const { return columns_; }
  std::uint32_t rows() const { return rows_; }
  std::uint32_t count() const { return columns_ * rows_; }
  std::uint32_t block_columns() const { return (columns_ + block_side - 1) / block_side; }
  std::uint32_t block_rows() const { return (rows_ + block_side - 1) / block_side; }
  std::uint32_t block_of(std::uint32_t column, std::uint32_t row) const {
    return row / block_side * block_columns() + column / block_side;
  }
  // A cell's pixels, clipped to the picture, and how many.
  screen_rect cell_rect(std::uint32_t column, std::uint32_t row) const;
  double cell_area(std::uint32_t column, std::uint32_t row) const;
  // A block's pixels, clipped to the picture.
  screen_rect block_rect(std::uint32_t block) const;

 private:
  range touched(double from, double to, std::uint32_t size, std::uint32_t cells) const {
    if (!(to >= 0.0 && from <= size && from <= to)) return {};
    const auto first = static_cast<std::uint32_t>(std::max(from, 0.0) / side_);
    const auto last = static_cast<std::uint32_t>(std::min(to, static_cast<double>(size)) / side_);
    return {first, std::min(last + 1, cells)};
  }

  std::uint32_t width_;
  std::uint32_t height_;
  std::uint32_t side_;
  std::uint32_t columns_;
  std::uint32_t rows_;
};

}  // namespace zinta
