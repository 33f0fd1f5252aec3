#include "viewer/render/frame_plan/occlusion_cells.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

namespace zinta {

namespace {

constexpr float empty = std::numeric_limits<float>::infinity();
// A box is written only where a pixel centre lies edge_slack inside its outline, and something tested is
// taken to reach that far beyond its own (its rectangle, for one that has no outline, was grown so).

// A depth as a float no nearer than it.
float rounded_farther(double depth) {
  const auto f = static_cast<float>(depth);
  return static_cast<double>(f) < depth ? std::nextafter(f, empty) : f;
}

// Whether a surface at `depth` lies at or behind the one a sample holds at `held`: within the rounding of
// the float the sample keeps, faces in one plane tie.
bool at_or_behind(double depth, float held) {
  return depth >= static_cast<double>(held) - (std::fabs(static_cast<double>(held)) * 0x1p-22 + 1e-10);
}

double deepest(const std::array<depth_plane, 3>& planes, std::uint8_t count, double x, double y, double floor) {
  double depth = floor;
  for (std::uint8_t i = 0; i < count; ++i) depth = std::max(depth, planes[i].at(x, y));
  return depth;
}

}  // namespace

occlusion_cells::occlusion_cells(const picture_cells& cells)
    : cells_(cells),
      grid_(cells.count(), cell{empty, 0}),
      per_side_(cells.samples_per_side()),
      samples_(per_side_ * per_side_),
      depths_(static_cast<std::size_t>(cells.count()) * samples_, empty),
      blocks_(cells.block_columns() * cells.block_rows(), block{empty, 0, 0, false}) {
  // Samples past the picture's edge are never drawn: nothing can show there.
  const double step = static_cast<double>(cells.side()) / per_side_;
  for (std::uint32_t row = 0; row < cells.rows(); ++row) {
    for (std::uint32_t column = 0; column < cells.columns(); ++column) {
      float* held = &depths_[(static_cast<std::size_t>(row) * cells.columns() + column) * samples_];
      for (std::uint32_t j = 0; j < per_side_; ++j) {
        for (std::uint32_t i = 0; i < per_side_; ++i) {
          const double x = column * static_cast<double>(cells.side()) + (i + 0.5) * step;
          const double y = row * static_cast<double>(cells.side()) + (j + 0.5) * step;
          if (x >= cells.width() || y >= cells.height()) held[j * per_side_ + i] = -empty;
        }
      }
    }
  }
  // Every slot in use owns a cell, and one more is being written.
  slots_.reserve(cells.count() + 1);
  free_.reserve(cells.count() + 1);
  touched_blocks_.reserve(blocks_.size());
}

std::uint64_t occlusion_cells::most_bytes() {
  const std::uint64_t cells = std::uint64_t{picture_cells::most_columns} * picture_cells::most_rows;
  const std::uint64_t samples = std::uint64_t{picture_cells::most_samples_per_side} * picture_cells::most_samples_per_side;
  const std::uint64_t blocks = cells / (picture_cells::block_side * picture_cells::block_side) + 64;
  return cells * (sizeof(cell) + samples * sizeof(float)) + (cells + 1) * (sizeof(occluder) + sizeof(std::uint32_t)) +
         blocks * (sizeof(block) + sizeof(std::uint32_t));
}

const occlusion_cells::near_faces& occlusion_cells::faces_of(const item& thing) {
  if (!faces_.known) {
    if (thing.outline) {
      faces_.planes = thing.outline->planes;
      faces_.count = thing.outline->plane_count;
    } else {
      faces_.count = near_planes(*thing.box, faces_.planes);
    }
    faces_.known = true;
  }
  return faces_;
}

bool occlusion_cells::behind(const item& thing, std::uint32_t owner, const screen_rect& rect) {
  const near_faces& faces = faces_of(thing);
  const screen_outline& front = slots_[owner - 1].outline;
  return planes_behind(faces.planes, faces.count, front.planes, front.plane_count, rect);
}

bool occlusion_cells::block_hides(std::uint32_t index, const item& thing) {
  const block& b = blocks_[index];
  return b.far <= thing.nearest || (b.owner != 0 && behind(thing, b.owner, cells_.block_rect(index)));
}

template <class Visit>
bool occlusion_cells::each_sample_in(std::uint32_t column, std::uint32_t row, const screen_outline* outline,
                                     const screen_rect& rect, bool inset, Visit&& visit) {
  const double side = cells_.side();
  const double step = side / per_side_;
  const double left = column * side + 0.5 * step;
  const double last_sample = per_side_ - 1.0;
  float* held = &depths_[(static_cast<std::size_t>(row) * cells_.columns() + column) * samples_];
  for (std::uint32_t j = 0; j < per_side_; ++j) {
    const double y = row * side + (j + 0.5) * step;
    screen_outline::extent across{rect[0], rect[2]};
    if (outline) {
      across = outline->across(y);
      const screen_outline::extent above = outline->across(y - edge_slack), below = outline->across(y + edge_slack);
      if (inset) {
        if (!(above.from <= above.to && below.from <= below.to)) continue;
        across = {std::max({across.from, above.from, below.from}) + edge_slack,
                  std::min({across.to, above.to, below.to}) - edge_slack};
      } else {
        across = {std::min({across.from, above.from, below.from}) - edge_slack,
                  std::max({across.to, above.to, below.to}) + edge_slack};
      }
    } else if (y < rect[1] || y > rect[3]) {
      continue;
    }
    if (!(across.from <= across.to)) continue;
    const double first = std::max(0.0, std::ceil((across.from - left) / step));
    const double last = std::min(last_sample, std::floor((across.to - left) / step));
    for (auto i = static_cast<std::uint32_t>(first); i <= last; ++i) {
      if (!visit(left + i * step, y, held[j * per_side_ + i])) return false;
    }
  }
  return true;
}

bool occlusion_cells::cell_hides(std::uint32_t column, std::uint32_t row, const item& thing) {
  const cell& c = grid_[row * cells_.columns() + column];
  if (c.far <= thing.nearest) return true;
  if (c.owner != 0 && behind(thing, c.owner, cells_.cell_rect(column, row))) return true;
  const near_faces& faces = faces_of(thing);
  return each_sample_in(column, row, thing.outline, thing.rect, false, [&](double x, double y, float held) {
    return at_or_behind(deepest(faces.planes, faces.count, x, y, thing.nearest), held);
  });
}

bool occlusion_cells::hidden(const item& thing) {
  ++test_;
  faces_.known = false;
  if (thing.spans->rows.empty()) return false;
  return cells_.walk(
      *thing.spans,
      [&](std::uint32_t index, std::uint32_t) {
        block& b = blocks_[index];
        if (b.seen != test_) {
          b.seen = test_;
          b.hides = block_hides(index, thing);
        }
        return b.hides;
      },
      [&](std::uint32_t column, std::uint32_t row, std::uint32_t) { return cell_hides(column, row, thing); });
}

bool occlusion_cells::reaches_empty(const item& thing) {
  // A block whose every sample was written holds none empty.
  return !cells_.walk(
      *thing.spans, [&](std::uint32_t index, std::uint32_t) { return blocks_[index].far != empty; },
      [&](std::uint32_t column, std::uint32_t row, std::uint32_t) {
        return grid_[row * cells_.columns() + column].far != empty ||
               each_sample_in(column, row, thing.outline, thing.rect, false,
                              [](double, double, float held) { return held != empty; });
      });
}

void occlusion_cells::own(cell& c, std::uint32_t owner) {
  if (c.owner == owner) return;
  if (c.owner != 0 && --slots_[c.owner - 1].cells == 0) free_.push_back(c.owner - 1);
  if (owner != 0) ++slots_[owner - 1].cells;
  c.owner = owner;
}

void occlusion_cells::write_cell(std::uint32_t column, std::uint32_t row, const screen_outline& box,
                                 std::uint32_t& owner) {
  cell& c = grid_[row * cells_.columns() + column];
  if (c.far <= box.nearest) return;
  if (c.owner != 0) {
    const screen_outline& front = slots_[c.owner - 1].outline;
    if (planes_behind(box.planes, box.plane_count, front.planes, front.plane_count, cells_.cell_rect(column, row)))
      return;
  }
  std::uint32_t taken = 0;
  std::uint32_t over = 0;
  float* held = &depths_[(static_cast<std::size_t>(row) * cells_.columns() + column) * samples_];
  each_sample_in(column, row, &box, {}, true, [&](double x, double y, float& depth) {
    if (depth == -empty) return true;
    ++over;
    const double own_depth = deepest(box.planes, box.plane_count, x, y, box.nearest);
    if (own_depth < depth) {
      depth = rounded_farther(std::min(own_depth, box.farthest));
      ++taken;
    }
    return true;
  });
  if (taken > 0) {
    float far = -empty;
    std::uint32_t in_picture = 0;
    for (std::uint32_t k = 0; k < samples_; ++k) {
      if (held[k] != -empty) ++in_picture;
      far = std::max(far, held[k]);
    }
    c.far = far;
    // Over all the samples, each now at or before its faces: the cell keeps it unless it keeps one nearer.
    if (over == in_picture) {
      if (owner == 0) {
        if (free_.empty()) {
          slots_.push_back({box, 0});
          owner = static_cast<std::uint32_t>(slots_.size());
        } else {
          owner = free_.back() + 1;
          free_.pop_back();
          slots_[owner - 1] = {box, 0};
        }
      }
      own(c, owner);
    }
  }
  if (taken == 0) return;
  block& b = blocks_[cells_.block_of(column, row)];
  if (b.seen != test_) {
    b.seen = test_;
    touched_blocks_.push_back(cells_.block_of(column, row));
  }
}

void occlusion_cells::settle(std::uint32_t index) {
  block& b = blocks_[index];
  const std::uint32_t first_column = index % cells_.block_columns() * picture_cells::block_side;
  const std::uint32_t first_row = index / cells_.block_columns() * picture_cells::block_side;
  const std::uint32_t end_column = std::min(first_column + picture_cells::block_side, cells_.columns());
  const std::uint32_t end_row = std::min(first_row + picture_cells::block_side, cells_.rows());
  b.far = -empty;
  std::uint32_t owner = grid_[first_row * cells_.columns() + first_column].owner;
  for (std::uint32_t row = first_row; row < end_row; ++row) {
    for (std::uint32_t column = first_column; column < end_column; ++column) {
      const cell& c = grid_[row * cells_.columns() + column];
      b.far = std::max(b.far, c.far);
      if (c.owner != owner) owner = 0;
    }
  }
  b.owner = owner;
}

void occlusion_cells::write(const screen_outline& box) {
  if (box.count < 3 || box.plane_count == 0) return;
  double top = std::numeric_limits<double>::infinity();
  double bottom = -top;
  for (std::uint8_t i = 0; i < box.count; ++i) {
    top = std::min(top, box.corners[i].y);
    bottom = std::max(bottom, box.corners[i].y);
  }
  touched_blocks_.clear();
  ++test_;
  std::uint32_t owner = 0;  // its slot, taken once it owns a cell
  const picture_cells::range rows = cells_.rows_touched(top, bottom);
  for (std::uint32_t row = rows.first; row < rows.end; ++row) {
    const picture_cells::range columns = cells_.span(box, row).touched;
    for (std::uint32_t column = columns.first; column < columns.end;) {
      // A block held whole by a box the new one lies behind gains nothing from it.
      const std::uint32_t index = cells_.block_of(column, row);
      const block& b = blocks_[index];
      if (b.seen != test_ && (b.far <= box.nearest ||
                              (b.owner != 0 && planes_behind(box.planes, box.plane_count, slots_[b.owner - 1].outline.planes,
                                                             slots_[b.owner - 1].outline.plane_count,
                                                             cells_.block_rect(index))))) {
        column = (column / picture_cells::block_side + 1) * picture_cells::block_side;
        continue;
      }
      write_cell(column, row, box, owner);
      ++column;
    }
  }
  for (const std::uint32_t index : touched_blocks_) settle(index);
  if (owner != 0 && slots_[owner - 1].cells == 0) free_.push_back(owner - 1);
}

}  // namespace zinta
