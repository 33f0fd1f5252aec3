#pragma once

#include <array>
#include <cstdint>
#include <limits>
#include <span>
#include <vector>

#include "viewer/render/frame_plan/picture_cells.hpp"
#include "viewer/render/frame_plan/screen_outline.hpp"

namespace zinta {

// What the boxes a frame keeps hide: a conservative occlusion test in an orthographic view, exact at the
// sample points of each cell of the picture (the centres of its pixels, where the depth test is made).
// Each sample holds the depth of the nearest box written over it. Something lies hidden when, at every
// sample its outline holds, the farthest plane of the faces it turns toward the eye (which lies at or
// before what it draws) lies at or behind that depth. Faces that lie in one plane tie, as the depth test
// has them hide each other, and a box nearer by any amount shows.
// Each cell keeps the few boxes that wrote it since one was written over all its samples, and each block
// of 8 x 8 cells those of its cells: the planes of their faces answer for the whole cell or block at once.
class occlusion_cells {
 public:
  explicit occlusion_cells(const picture_cells& cells);
  // The most bytes it holds, whatever the picture's size.
  static std::uint64_t most_bytes();

  // What is tested: the cells it touches, the nearest depth of what it draws, its box, and its outline when
  // it has one (else its rectangle stands for it).
  struct item {
    const picture_cells::spans* spans = nullptr;
    double nearest = 0.0;
    const fill_view::screen_box* box = nullptr;
    const screen_outline* outline = nullptr;
    screen_rect rect{};
  };
  // Whether everything `thing` draws lies behind what was written where it lies.
  bool hidden(const item& thing);
  // Whether `thing` reaches a sample nothing was written at: left out, it would leave the background
  // showing there.
  bool reaches_empty(const item& thing);
  // Writes a box a frame keeps, whose faces lie between the near and the far plane.
  void write(const screen_outline& box);

 private:
  // A cell whose every sample was written past the last box written over all of them is answered for by
  // the boxes that wrote it since, when they are so few.
  static constexpr std::size_t most_cell_owners = 16;
  struct cell {
    float far = 0.0f;  // the farthest depth of its samples
    // 1 + the slot of each box written over its samples since one was written over all of them: each
    // sample written holds a depth at or before the near surface of one of them, so what lies behind all
    // of them lies behind every sample but those still empty. None once more wrote there (`lost`), until
    // one is written over all.
    std::array<std::uint32_t, most_cell_owners> owners{};
    std::uint8_t owner_count = 0;
    bool lost = false;
    bool owned() const { return owner_count > 0 && !lost; }
    // Whether every sample of it was written.
    bool full() const { return far != std::numeric_limits<float>::infinity(); }
  };
  // The cells of a block that have owners, among at most this many boxes, are answered for by them.
  static constexpr std::size_t most_block_owners = 32;
  struct block {
    float far = 0.0f;
    std::array<std::uint32_t, most_block_owners> owners{};  // of its owned cells, if so few (else none)
    std::uint8_t owner_count = 0;
    std::uint64_t owned = 0;  // a bit for each full cell with owners, row by row
    bool all_owned = false;   // every cell of it is full and has owners
    std::uint64_t seen = 0;   // the test that last looked at it, and what it found
    bool hides = false;
    bool behind_owners = false;
  };
  // Boxes that own cells, a few a cell on the whole: when all are taken, a cell written by one more is
  // answered by its samples alone until a box is written over all of them.
  static constexpr std::size_t most_slots_per_cell = 2;
  // A box that owns cells: the planes of its faces toward the eye.
  struct occluder {
    std::array<depth_plane, 3> planes{};
    std::uint8_t plane_count = 0;
    std::uint32_t cells = 0;  // how many cells it owns; its slot is free at 0
  };
  // The planes of the near faces of the item tested, worked out when first needed.
  struct near_faces {
    std::array<depth_plane, 3> planes{};
    std::uint8_t count = 0;
    bool known = false;
  };

  const near_faces& faces_of(const item& thing);
  // Whether what lies behind the planes of `planes` lies behind every box of `owners`, all over `rect`.
  bool behind_all(const std::array<depth_plane, 3>& planes, std::uint8_t count,
                  std::span<const std::uint32_t> owners, const screen_rect& rect) const;
  // The same of every owner of the block, all over it.
  bool behind_owners(const std::array<depth_plane, 3>& planes, std::uint8_t count,
                     std::uint32_t block_index) const;
  // The same of every owner of the cell (none when it has none), all over it.
  bool behind_owners(const std::array<depth_plane, 3>& planes, std::uint8_t count, const cell& c,
                     const screen_rect& rect) const;
  // Of the `count` cells of the block `index` from `column` on in `row`, those where `thing` lies hidden,
  // a bit each (as picture_cells::walk takes them): all, or those whose owners answer for them.
  std::uint32_t block_hides(std::uint32_t index, std::uint32_t column, std::uint32_t row, std::uint32_t count,
                            const item& thing);
  bool cell_hides(std::uint32_t column, std::uint32_t row, const item& thing);
  // A cell's sample depths, row by row, and of each of its rows of samples a bit for each still empty.
  float* samples_of(std::uint32_t column, std::uint32_t row) {
    return &depths_[(static_cast<std::size_t>(row) * cells_.columns() + column) * samples_];
  }
  std::uint16_t* empties_of(std::uint32_t column, std::uint32_t row) {
    return &empty_rows_[(static_cast<std::size_t>(row) * cells_.columns() + column) * per_side_];
  }
  // Where `outline` crosses the row of samples `picture_row` down the picture (at height `y`), narrowed by
  // the rasteriser's rounding when `inset`, widened by it when not.
  screen_outline::extent sample_row_extent(const screen_outline& outline, std::uint32_t picture_row, double y,
                                           bool inset);
  // The samples of one row of a cell that an outline holds: the row's index in the cell, the first sample's
  // index along it and place, the step to each next one, and their depths.
  struct sample_row {
    std::uint32_t index;
    std::uint32_t first;
    double y;
    double x;
    double step;
    std::span<float> held;
  };
  // Calls `visit_row(samples)` for each row of the cell's samples whose points `outline` (or `rect`) holds,
  // until it returns false: whether none did. With `inset`, only points a little inside the outline are
  // held (what is written); without, points a little beyond it too (what is tested).
  template <class VisitRow>
  bool each_sample_row_in(std::uint32_t column, std::uint32_t row, const screen_outline* outline,
                          const screen_rect& rect, bool inset, VisitRow&& visit_row);
  // The same a sample at a time: `visit(x, y, depth)`.
  template <class Visit>
  bool each_sample_in(std::uint32_t column, std::uint32_t row, const screen_outline* outline,
                      const screen_rect& rect, bool inset, Visit&& visit);
  void write_cell(std::uint32_t column, std::uint32_t row, const screen_outline& box, std::uint32_t& owner);
  // Takes a slot for the box being written, once it first writes a cell: 0 when none is free.
  std::uint32_t slot_for(const screen_outline& box, std::uint32_t& owner);
  // Makes `owner` (0: a box that got no slot) one of the boxes that answer for `c`.
  void add_owner(cell& c, std::uint32_t owner);
  void release_owners(cell& c);
  void settle(std::uint32_t index);

  const picture_cells& cells_;
  std::vector<cell> grid_;
  std::uint32_t per_side_;     // samples along a cell's side
  std::uint32_t samples_;      // samples in a cell
  std::vector<float> depths_;  // samples, cell by cell, each row by row
  std::vector<block> blocks_;
  std::vector<occluder> slots_;
  std::vector<std::uint32_t> free_;
  std::vector<std::uint32_t> touched_blocks_;
  struct row_extent {
    screen_outline::extent extent{};
    std::uint64_t stamp = 0;  // the test (twice, and one more when inset) it was worked out for
  };
  std::vector<row_extent> row_extents_;    // of each row of samples down the picture
  std::vector<std::uint16_t> empty_rows_;  // of each row of each cell's samples, a bit for each still empty
  std::uint64_t test_ = 0;
  near_faces faces_;
};

}  // namespace zinta
