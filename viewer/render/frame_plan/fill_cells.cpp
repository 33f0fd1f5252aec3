#include "viewer/render/frame_plan/fill_cells.hpp"

#include <algorithm>
#include <limits>

namespace zinta {

namespace {

constexpr double unlimited = std::numeric_limits<double>::infinity();

// The share of `total` each cell may take, given what each asked (`asked`) and its area: the level l per
// pixel at which the cells' min(asked, l x area) sum to four fifths of the total, and a fifth of the total
// spread evenly by area on top, so that a cell where more shows on the second pass than on the first still
// has some room. The shares sum to the total.
std::vector<double> shares(const std::vector<double>& asked, const std::vector<double>& area, double total) {
  double picture = 0.0;
  double most = 0.0;
  for (std::size_t c = 0; c < asked.size(); ++c) {
    picture += area[c];
    if (area[c] > 0.0) most = std::max(most, asked[c] / area[c]);
  }
  const double target = 0.8 * total;
  double low = 0.0;
  double high = most;
  for (int i = 0; i < 64; ++i) {
    const double level = 0.5 * (low + high);
    double sum = 0.0;
    for (std::size_t c = 0; c < asked.size(); ++c) sum += std::min(asked[c], level * area[c]);
    (sum > target ? high : low) = level;
  }
  std::vector<double> out(asked.size());
  for (std::size_t c = 0; c < asked.size(); ++c)
    out[c] = std::min(asked[c], low * area[c]) + 0.2 * total * area[c] / picture;
  return out;
}

}  // namespace

fill_cells::fill_cells(const picture_cells& cells)
    : cells_(cells),
      grid_(cells.count(), cell{0.0, 0.0, unlimited, unlimited, 0.0, 0.0, 0.0, 0.0}),
      area_(cells.count()),
      full_in_block_(cells.block_columns() * cells.block_rows()),
      block_cells_(full_in_block_.size()) {
  for (std::uint32_t row = 0; row < cells.rows(); ++row) {
    for (std::uint32_t column = 0; column < cells.columns(); ++column) {
      area_[row * cells.columns() + column] = cells.cell_area(column, row);
      ++block_cells_[cells.block_of(column, row)];
    }
  }
}

std::uint64_t fill_cells::most_bytes() {
  const std::uint64_t cells = std::uint64_t{picture_cells::most_columns} * picture_cells::most_rows;
  const std::uint64_t blocks = cells / (picture_cells::block_side * picture_cells::block_side) + 64;
  // Its cells and their areas, and while sharing what each asked and the two shares.
  return cells * (sizeof(cell) + 4 * sizeof(double)) + blocks * 2 * sizeof(std::uint32_t);
}

void fill_cells::share(double budget, double capacity) {
  std::vector<double> asked(grid_.size());
  for (std::size_t c = 0; c < grid_.size(); ++c) asked[c] = grid_[c].filled;
  const std::vector<double> fill_rooms = shares(asked, area_, budget);
  std::vector<double> count_rooms(grid_.size(), unlimited);
  if (capacity > 0.0) {
    for (std::size_t c = 0; c < grid_.size(); ++c) asked[c] = grid_[c].counted;
    count_rooms = shares(asked, area_, capacity);
  }
  for (std::size_t c = 0; c < grid_.size(); ++c) {
    grid_[c] = {0.0, 0.0, fill_rooms[c], count_rooms[c], grid_[c].filled, grid_[c].counted, 0.0, 0.0};
  }
  std::fill(full_in_block_.begin(), full_in_block_.end(), 0u);
}

template <class Visit>
void fill_cells::each_cell(const picture_cells::spans& spans, Visit&& visit) {
  cells_.walk(
      spans,
      [&](std::uint32_t block, std::uint32_t, std::uint32_t, std::uint32_t count) {
        // A full block has no room for anything: its cells count all at once.
        if (full_in_block_[block] != block_cells_[block]) return 0u;
        visit(nullptr, count, block);
        return picture_cells::all_of(count);
      },
      [&](std::uint32_t column, std::uint32_t row, std::uint32_t block) {
        visit(&grid_[row * cells_.columns() + column], 1u, block);
        return true;
      });
}

bool fill_cells::take(const picture_cells::spans& spans, double fill) {
  std::uint32_t touched = 0;
  for (std::uint32_t row = spans.rows.first; row < spans.rows.end; ++row)
    touched += spans.columns[row].size();
  std::uint32_t with_room = 0;
  each_cell(spans, [&](cell* c, std::uint32_t, std::uint32_t) {
    if (!c) return;
    c->seen += fill / touched;
    c->seen_count += 1.0 / touched;
    if (c->room()) ++with_room;
  });
  if (with_room == 0 || 2 * with_room < touched) return false;
  const double fill_share = fill / with_room;
  const double count_share = 1.0 / with_room;
  each_cell(spans, [&](cell* c, std::uint32_t, std::uint32_t block) {
    if (!c || !c->room()) return;
    c->filled += fill_share;
    c->counted += count_share;
    if (c->full()) ++full_in_block_[block];
  });
  return true;
}

}  // namespace zinta
