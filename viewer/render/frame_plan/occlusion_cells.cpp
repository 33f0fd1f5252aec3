/*
 * Keeps a conservative depth picture of what occluders have drawn, so later items can be tested
 * against it. The picture is a grid of cells, each holding a square of float depth samples, a far
 * summary, a bitmask per sample row of samples still empty, and a few owner slots naming the boxes
 * that wrote it; cells group into blocks whose summaries are rebuilt after each write. write
 * rasterises one screen_outline, keeping the nearer depth at each sample, while hidden and
 * reaches_empty walk an item's spans by block, then cell, then sample row. Each write or test
 * bumps test_, which stamps the per-block and per-row caches so none outlives the call that filled
 * it.
 */
#include "viewer/render/frame_plan/occlusion_cells.hpp"

#include <algorithm>
#include <bit>
#include <cmath>
#include <limits>
#include <span>

namespace zinta {

namespace {

// +infinity marks a sample nothing wrote; its negation marks a sample past the picture's edge.
constexpr float empty = std::numeric_limits<float>::infinity();

// A depth as a float no nearer than it.
float rounded_farther(double depth) {
  const auto f = static_cast<float>(depth);
  // Rounding to float can land nearer than the true depth; stepping one float toward +infinity
  // keeps the stored depth no nearer, so no item in front of the real surface is judged behind it.
  return static_cast<double>(f) < depth ? std::nextafter(f, empty) : f;
}

// Whether a surface at `depth` lies at or behind the one a sample holds at `held`: within the rounding of
// the float the sample keeps, faces in one plane tie.
bool at_or_behind(double depth, float held) {
  // The slack is 2^-22 of the held depth's magnitude plus 1e-10. With held at -infinity the right
  // side is -infinity, so any non-NaN depth lies behind a sample past the edge; with held at
  // +infinity it is infinity minus infinity, NaN, so nothing lies behind an empty sample.
  return depth >= static_cast<double>(held) - (std::fabs(static_cast<double>(held)) * 0x1p-22 + 1e-10);
}

double deepest(const std::array<depth_plane, 3>& planes, std::uint8_t count, double x, double y,
               double floor) {
  // The surface at (x, y) is the farthest of the planes there, never nearer than floor.
  double depth = floor;
  for (std::uint8_t i = 0; i < count; ++i) depth = std::max(depth, planes[i].at(x, y));
  return depth;
}

// The nearest that the farthest of `planes` comes anywhere in `rect`, and no nearer than `floor`: each
// plane is least at one of the rectangle's corners, and the farthest of them is at least that plane.
double least_deepest(const std::array<depth_plane, 3>& planes, std::uint8_t count, const screen_rect& rect,
                     double floor) {
  double depth = floor;
  for (std::uint8_t i = 0; i < count; ++i) {
    const depth_plane& p = planes[i];
    // A plane c + a x + b y is least where each term is least: the smaller of a times either x end
    // plus the smaller of b times either y end. For example, a = -1 over x in [2, 6] gives -6, at
    // x = 6.
    depth = std::max(depth,
                     p.c + std::min(p.a * rect[0], p.a * rect[2]) + std::min(p.b * rect[1], p.b * rect[3]));
  }
  return depth;
}

}  // namespace

// Every cell starts with far = empty, no owners and not lost, every sample empty, and every block
// with far = empty, so no block summary hides anything until settle rewrites it.
occlusion_cells::occlusion_cells(const picture_cells& cells)
    : cells_(cells),
      grid_(cells.count(), cell{empty, {}, 0, false}),
      per_side_(cells.samples_per_side()),
      samples_(per_side_ * per_side_),
      depths_(static_cast<std::size_t>(cells.count()) * samples_, empty),
      blocks_(cells.block_columns() * cells.block_rows(), block{.far = empty}),
      row_extents_(static_cast<std::size_t>(cells.rows()) * per_side_),
      empty_rows_(static_cast<std::size_t>(cells.count()) * per_side_) {
  // Samples past the picture's edge are never drawn: nothing can show there.
  const double step = static_cast<double>(cells.side()) / per_side_;
  for (std::uint32_t row = 0; row < cells.rows(); ++row) {
    for (std::uint32_t column = 0; column < cells.columns(); ++column) {
      float* held = samples_of(column, row);
      std::uint16_t* empties = empties_of(column, row);
      for (std::uint32_t j = 0; j < per_side_; ++j) {
        for (std::uint32_t i = 0; i < per_side_; ++i) {
          const double x = column * static_cast<double>(cells.side()) + (i + 0.5) * step;
          const double y = row * static_cast<double>(cells.side()) + (j + 0.5) * step;
          // Sample centres sit at (i + 0.5) step within the cell; those at or past the picture's
          // width or height hold -infinity and keep their empties bit clear, while the rest get
          // theirs set.
          if (x >= cells.width() || y >= cells.height()) {
            held[j * per_side_ + i] = -empty;
          } else {
            empties[j] |= static_cast<std::uint16_t>(1u << i);
          }
        }
      }
    }
  }
  // slots_ is reserved to the most slot_for ever makes and touched_blocks_ to the block count.
  slots_.reserve(cells.count() * most_slots_per_cell);
  free_.reserve(cells.count() * most_slots_per_cell);
  touched_blocks_.reserve(blocks_.size());
}

std::uint64_t occlusion_cells::most_bytes() {
  // Each term mirrors a buffer the constructor sizes or reserves, taken at the largest grid
  // picture_cells allows: cells with their samples, occluder slots with free indices, blocks with
  // touched indices, row extents and empties masks.
  const std::uint64_t cells = std::uint64_t{picture_cells::most_columns} * picture_cells::most_rows;
  const std::uint64_t samples =
      std::uint64_t{picture_cells::most_samples_per_side} * picture_cells::most_samples_per_side;
  const std::uint64_t blocks = cells / (picture_cells::block_side * picture_cells::block_side) + 64;
  const std::uint64_t sample_rows =
      std::uint64_t{picture_cells::most_rows} * picture_cells::most_samples_per_side;
  return cells * (sizeof(cell) + samples * sizeof(float)) +
         cells * most_slots_per_cell * (sizeof(occluder) + sizeof(std::uint32_t)) +
         blocks * (sizeof(block) + sizeof(std::uint32_t)) + sample_rows * sizeof(row_extent) +
         cells * picture_cells::most_samples_per_side * sizeof(std::uint16_t);
}

const occlusion_cells::near_faces& occlusion_cells::faces_of(const item& thing) {
  // Worked out once per test on first need; hidden clears known so one item's faces never serve
  // the next. An outline carries its own planes, otherwise they come from the box.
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

bool occlusion_cells::behind_all(const std::array<depth_plane, 3>& planes, std::uint8_t count,
                                 std::span<const std::uint32_t> owners, const screen_rect& rect) const {
  for (const std::uint32_t owner : owners) {
    // Owner numbers are slot indices plus one, 0 meaning none.
    const occluder& front = slots_[owner - 1];
    if (!planes_behind(planes, count, front.planes, front.plane_count, rect)) return false;
  }
  return true;
}

bool occlusion_cells::behind_owners(const std::array<depth_plane, 3>& planes, std::uint8_t count,
                                    const cell& c, const screen_rect& rect) const {
  return c.owned() && behind_all(planes, count, std::span(c.owners.data(), c.owner_count), rect);
}

std::uint32_t occlusion_cells::block_hides(std::uint32_t index, std::uint32_t column, std::uint32_t row,
                                           std::uint32_t count, const item& thing) {
  block& b = blocks_[index];
  // A block is judged once per test however many span rows cross it; hides and behind_owners are
  // kept for the rest.
  if (b.seen != test_) {
    b.seen = test_;
    const screen_rect rect = cells_.block_rect(index);
    const near_faces& faces = faces_of(thing);
    // Hidden outright when the block's farthest sample is no farther than the item's nearest
    // point, or than the least its faces reach over the block's rectangle.
    b.hides =
        b.far <= thing.nearest || b.far <= least_deepest(faces.planes, faces.count, rect, thing.nearest);
    b.behind_owners = !b.hides && behind_owners(faces.planes, faces.count, index);
    // Every cell full and owned by boxes the item lies behind hides the whole block.
    b.hides = b.hides || (b.all_owned && b.behind_owners);
  }
  if (b.hides) return picture_cells::all_of(count);
  if (!b.behind_owners) return 0u;
  // owned has one bit per cell at row-in-block times block_side plus column-in-block, so shifting
  // to this cell and masking count bits yields the owned cells along this stretch of row, each
  // hidden since the item is behind their owners. For example, block_side 8, row 10, column 3
  // gives shift 2 * 8 + 3 = 19.
  const std::uint32_t shift =
      row % picture_cells::block_side * picture_cells::block_side + column % picture_cells::block_side;
  return static_cast<std::uint32_t>(b.owned >> shift) & picture_cells::all_of(count);
}

bool occlusion_cells::behind_owners(const std::array<depth_plane, 3>& planes, std::uint8_t count,
                                    std::uint32_t block_index) const {
  const block& b = blocks_[block_index];
  return b.owner_count > 0 &&
         behind_all(planes, count, std::span(b.owners.data(), b.owner_count), cells_.block_rect(block_index));
}

screen_outline::extent occlusion_cells::sample_row_extent(const screen_outline& outline,
                                                          std::uint32_t picture_row, double y, bool inset) {
  // An outline spans many cells along a row of samples: its extent there is worked out once.
  const std::uint64_t stamp = test_ << 1 | static_cast<std::uint64_t>(inset);
  row_extent& known = row_extents_[picture_row];
  if (known.stamp == stamp) return known.extent;
  // The band reaches edge_slack above and below the row; inset takes where the outline holds the
  // whole band, shrunk by edge_slack, otherwise where it reaches, grown by it, so writes touch
  // only surely covered samples and tests look at every sample possibly covered.
  const screen_outline::band_extents band = outline.band(y - edge_slack, y + edge_slack);
  const screen_outline::extent across =
      inset ? screen_outline::extent{band.held.from + edge_slack, band.held.to - edge_slack}
            : screen_outline::extent{band.reached.from - edge_slack, band.reached.to + edge_slack};
  known = {across, stamp};
  return across;
}

template <class VisitRow>
bool occlusion_cells::each_sample_row_in(std::uint32_t column, std::uint32_t row,
                                         const screen_outline* outline, const screen_rect& rect, bool inset,
                                         VisitRow&& visit_row) {
  const double side = cells_.side();
  const double step = side / per_side_;
  const double left = column * side + 0.5 * step;
  const double last_sample = per_side_ - 1.0;
  float* held = samples_of(column, row);
  for (std::uint32_t j = 0; j < per_side_; ++j) {
    const double y = row * side + (j + 0.5) * step;
    screen_outline::extent across{rect[0], rect[2]};
    // With an outline the extent comes from it per picture sample row; without one, rect bounds x
    // and rows outside its y span are skipped.
    if (outline) {
      across = sample_row_extent(*outline, row * per_side_ + j, y, inset);
    } else if (y < rect[1] || y > rect[3]) {
      continue;
    }
    // A NaN or reversed extent skips the row.
    if (!(across.from <= across.to)) continue;
    // Sample i sits at left + i step, so the extent maps to the first and last whole sample
    // inside, clamped to the cell. For example, side 8, per_side 4, column 1: left 9, step 2;
    // across [10, 14] gives first ceil(0.5) = 1 and last floor(2.5) = 2, the samples at 11 and 13.
    const double first = std::max(0.0, std::ceil((across.from - left) / step));
    const double last = std::min(last_sample, std::floor((across.to - left) / step));
    if (!(first <= last)) continue;
    const auto from = static_cast<std::uint32_t>(first);
    const auto count = static_cast<std::uint32_t>(last) + 1 - from;
    // A visit returning false stops the walk and makes it return false.
    if (!visit_row(
            sample_row{j, from, y, left + from * step, step, std::span(held + j * per_side_ + from, count)}))
      return false;
  }
  return true;
}

template <class Visit>
bool occlusion_cells::each_sample_in(std::uint32_t column, std::uint32_t row, const screen_outline* outline,
                                     const screen_rect& rect, bool inset, Visit&& visit) {
  return each_sample_row_in(column, row, outline, rect, inset, [&](const sample_row& samples) {
    for (std::uint32_t i = 0; i < samples.held.size(); ++i)
      if (!visit(samples.x + i * samples.step, samples.y, samples.held[i])) return false;
    return true;
  });
}

bool occlusion_cells::cell_hides(std::uint32_t column, std::uint32_t row, const item& thing) {
  const cell& c = grid_[row * cells_.columns() + column];
  // Every sample no farther than the item's nearest point hides it.
  if (c.far <= thing.nearest) return true;
  const screen_rect rect = cells_.cell_rect(column, row);
  const near_faces& faces = faces_of(thing);
  // Behind the farthest sample wherever it lies in the cell, it lies behind each.
  if (c.far <= least_deepest(faces.planes, faces.count, rect, thing.nearest)) return true;
  // Behind every box that wrote the cell, it could show only where nothing was written.
  const bool behind_writers = behind_owners(faces.planes, faces.count, c, rect);
  if (behind_writers && c.full()) return true;
  const std::uint16_t* empties = empties_of(column, row);
  return each_sample_row_in(column, row, thing.outline, thing.rect, false, [&](const sample_row& samples) {
    if (behind_writers) {
      const auto count = static_cast<std::uint32_t>(samples.held.size());
      // Behind every writer, a row hides only if none of its samples in range is still empty.
      return (empties[samples.index] >> samples.first & picture_cells::all_of(count)) == 0;
    }
    // Behind the farthest of the row's samples wherever it lies along the row, it lies behind each.
    float farthest = -empty;
    for (const float depth : samples.held) farthest = std::max(farthest, depth);
    const double last = samples.x + static_cast<double>(samples.held.size() - 1) * samples.step;
    if (at_or_behind(
            least_deepest(faces.planes, faces.count, {samples.x, samples.y, last, samples.y}, thing.nearest),
            farthest))
      return true;
    // Last, sample by sample: the item's depth at each must be at or behind what the sample holds.
    for (std::uint32_t i = 0; i < samples.held.size(); ++i)
      if (!at_or_behind(
              deepest(faces.planes, faces.count, samples.x + i * samples.step, samples.y, thing.nearest),
              samples.held[i]))
        return false;
    return true;
  });
}

bool occlusion_cells::hidden(const item& thing) {
  // A new test number leaves block and sample-row caches stamped with the old one stale.
  ++test_;
  faces_.known = false;
  // An item spanning no rows is reported not hidden.
  if (thing.spans->rows.empty()) return false;
  return cells_.walk(
      *thing.spans,
      [&](std::uint32_t index, std::uint32_t column, std::uint32_t row, std::uint32_t count) {
        return block_hides(index, column, row, count, thing);
      },
      [&](std::uint32_t column, std::uint32_t row, std::uint32_t) { return cell_hides(column, row, thing); });
}

bool occlusion_cells::reaches_empty(const item& thing) {
  ++test_;  // the extents of another outline's rows are not this one's
  // A block whose every sample was written holds none empty.
  return !cells_.walk(
      *thing.spans,
      [&](std::uint32_t index, std::uint32_t, std::uint32_t, std::uint32_t count) {
        // A block's far is finite only when none of its samples is empty, since empty is +infinity
        // and far is the greatest of its cells'; a block settle has never reached still reads
        // empty and is searched cell by cell.
        return blocks_[index].far != empty ? picture_cells::all_of(count) : 0u;
      },
      [&](std::uint32_t column, std::uint32_t row, std::uint32_t) {
        return grid_[row * cells_.columns() + column].far != empty ||
               each_sample_in(column, row, thing.outline, thing.rect, false,
                              [](double, double, float held) { return held != empty; });
      });
}

std::uint32_t occlusion_cells::slot_for(const screen_outline& box, std::uint32_t& owner) {
  // One slot serves the box for every cell it comes to own in this write; owner carries it from
  // cell to cell.
  if (owner != 0) return owner;
  if (free_.empty()) {
    // At the slot limit 0 is returned, and cells the box would own become lost instead.
    if (slots_.size() == grid_.size() * most_slots_per_cell) return 0;
    slots_.push_back({box.planes, box.plane_count, 0});
    owner = static_cast<std::uint32_t>(slots_.size());
  } else {
    owner = free_.back() + 1;
    free_.pop_back();
    // A reused slot starts again at zero cells.
    slots_[owner - 1] = {box.planes, box.plane_count, 0};
  }
  return owner;
}

void occlusion_cells::release_owners(cell& c) {
  for (std::uint8_t k = 0; k < c.owner_count; ++k)
    if (--slots_[c.owners[k] - 1].cells == 0) free_.push_back(c.owners[k] - 1);
  c.owner_count = 0;
}

void occlusion_cells::add_owner(cell& c, std::uint32_t owner) {
  // A lost cell gathers no owners until a box covering all its samples resets it in write_cell.
  if (c.lost) return;
  const auto end = c.owners.begin() + c.owner_count;
  if (std::find(c.owners.begin(), end, owner) != end) return;
  // One more than a cell remembers, or one with no slot, leaves it answering by its samples.
  if (owner == 0 || c.owner_count == most_cell_owners) {
    release_owners(c);
    c.lost = true;
    return;
  }
  c.owners[c.owner_count++] = owner;
  ++slots_[owner - 1].cells;
}

void occlusion_cells::write_cell(std::uint32_t column, std::uint32_t row, const screen_outline& box,
                                 std::uint32_t& owner) {
  cell& c = grid_[row * cells_.columns() + column];
  // Every sample already no farther than the box's nearest point leaves nothing to write.
  if (c.far <= box.nearest) return;
  // Behind every box that wrote the cell, it can only be written where nothing was.
  const bool behind_writers = behind_owners(box.planes, box.plane_count, c, cells_.cell_rect(column, row));
  if (behind_writers && c.full()) return;
  std::uint32_t taken = 0;
  std::uint32_t over = 0;
  float* held = samples_of(column, row);
  std::uint16_t* empties = empties_of(column, row);
  // Only a cell on the picture's right or bottom edge holds samples past it.
  const bool inside =
      (column + 1) * cells_.side() <= cells_.width() && (row + 1) * cells_.side() <= cells_.height();
  each_sample_row_in(column, row, &box, {}, true, [&](const sample_row& samples) {
    const auto count = static_cast<std::uint32_t>(samples.held.size());
    std::uint32_t open = picture_cells::all_of(count);
    // Behind every writer, only samples still empty stay open.
    if (behind_writers) open &= static_cast<std::uint32_t>(empties[samples.index] >> samples.first);
    if (inside) {
      // Inside the picture, every sample of the row counts toward over; at an edge only those not
      // past it, which are also dropped from open.
      over += count;
    } else {
      for (std::uint32_t i = 0; i < count; ++i) {
        if (samples.held[i] != -empty) {
          ++over;
        } else {
          open &= ~(1u << i);
        }
      }
    }
    // Visits each set bit of open, lowest first.
    for (; open != 0; open &= open - 1) {
      const auto i = static_cast<std::uint32_t>(std::countr_zero(open));
      float& depth = samples.held[i];
      const double own_depth =
          deepest(box.planes, box.plane_count, samples.x + i * samples.step, samples.y, box.nearest);
      // A face in the plane of the one written there ties with it and adds nothing.
      if (at_or_behind(own_depth, depth)) continue;
      // A first write clears the sample's empties bit, so later behind-writer checks see it taken.
      if (depth == empty) empties[samples.index] &= static_cast<std::uint16_t>(~(1u << (samples.first + i)));
      // Clamped to the box's farthest depth, then rounded farther.
      depth = rounded_farther(std::min(own_depth, box.farthest));
      ++taken;
    }
    return true;
  });
  if (taken > 0) {
    // far is recomputed over every sample; the -infinity ones past the edge never exceed a written
    // or empty one.
    float far = -empty;
    std::uint32_t in_picture = 0;
    for (std::uint32_t k = 0; k < samples_; ++k) {
      if (held[k] != -empty) ++in_picture;
      far = std::max(far, held[k]);
    }
    c.far = far;
    // Over all the samples, each now at or before its faces, it alone answers for the cell; over some,
    // it answers for those.
    if (slot_for(box, owner) != 0 && over == in_picture) {
      release_owners(c);
      c.lost = false;
    }
    // add_owner skips a duplicate and marks the cell lost when it already holds the most owners or
    // no slot was given.
    add_owner(c, owner);
  }
  // Only a cell that changed sends its block to settle; seen keeps each block once in
  // touched_blocks_.
  if (taken == 0) return;
  block& b = blocks_[cells_.block_of(column, row)];
  if (b.seen != test_) {
    b.seen = test_;
    touched_blocks_.push_back(cells_.block_of(column, row));
  }
}

void occlusion_cells::settle(std::uint32_t index) {
  block& b = blocks_[index];
  // Blocks are numbered row-major over block_columns; edge blocks stop at the grid's last column
  // or row.
  const std::uint32_t first_column = index % cells_.block_columns() * picture_cells::block_side;
  const std::uint32_t first_row = index / cells_.block_columns() * picture_cells::block_side;
  const std::uint32_t end_column = std::min(first_column + picture_cells::block_side, cells_.columns());
  const std::uint32_t end_row = std::min(first_row + picture_cells::block_side, cells_.rows());
  b.far = -empty;
  b.owner_count = 0;
  b.owned = 0;
  b.all_owned = true;
  bool few = true;
  for (std::uint32_t row = first_row; row < end_row; ++row) {
    for (std::uint32_t column = first_column; column < end_column; ++column) {
      const cell& c = grid_[row * cells_.columns() + column];
      b.far = std::max(b.far, c.far);
      // A cell not both owned and full breaks all_owned and adds no bit or owner.
      if (!c.owned() || !c.full()) {
        b.all_owned = false;
        continue;
      }
      b.owned |= std::uint64_t{1} << ((row - first_row) * picture_cells::block_side + column - first_column);
      for (std::uint8_t k = 0; few && k < c.owner_count; ++k) {
        const auto end = b.owners.begin() + b.owner_count;
        if (std::find(b.owners.begin(), end, c.owners[k]) != end) continue;
        // More distinct owners than a block keeps drops the summary whole, leaving only far.
        if (b.owner_count == most_block_owners) {
          few = false;
        } else {
          b.owners[b.owner_count++] = c.owners[k];
        }
      }
    }
  }
  if (!few) {
    b.owner_count = 0;
    b.owned = 0;
    b.all_owned = false;
  }
}

void occlusion_cells::write(const screen_outline& box) {
  // Fewer than three corners or no planes give nothing to draw.
  if (box.count < 3 || box.plane_count == 0) return;
  double top = std::numeric_limits<double>::infinity();
  double bottom = -top;
  for (std::uint8_t i = 0; i < box.count; ++i) {
    top = std::min(top, box.corners[i].y);
    bottom = std::max(bottom, box.corners[i].y);
  }
  // touched_blocks_ is per write; the new stamp makes seen mark exactly the blocks this write
  // touches.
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
      // Only blocks untouched by this write may be skipped by their summary, since a touched one
      // is not settled until the end; a skip jumps to the next block's first column. For example,
      // block_side 8 takes column 13 to 16.
      if (b.seen != test_ &&
          (b.far <= box.nearest || (b.all_owned && behind_owners(box.planes, box.plane_count, index)))) {
        column = (column / picture_cells::block_side + 1) * picture_cells::block_side;
        continue;
      }
      write_cell(column, row, box, owner);
      ++column;
    }
  }
  // Summaries are rebuilt once per touched block, after all its cells are written.
  for (const std::uint32_t index : touched_blocks_) settle(index);
  // A slot taken but left owning no cell, as when every cell it reached was lost, is freed.
  if (owner != 0 && slots_[owner - 1].cells == 0) free_.push_back(owner - 1);
}

}  // namespace zinta
