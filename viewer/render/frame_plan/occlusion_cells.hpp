#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "viewer/render/frame_plan/picture_cells.hpp"
#include "viewer/render/frame_plan/screen_outline.hpp"

namespace zinta {

// What the boxes a frame keeps hide: a conservative occlusion test in an orthographic view, exact at the
// sample points of each cell of the picture (the centres of its pixels, where the depth test is made). Each sample holds the depth of the nearest box written over
// it. Something lies hidden when, at every sample its outline holds, the farthest plane of the faces it
// turns toward the eye (which lies at or before what it draws) lies at or behind that depth. Faces that lie
// in one plane tie, as the depth test has them hide each other, and a box nearer by any amount shows.
// Where one box was written over all of a cell's samples the cell keeps it (the nearest such), and the
// planes of its faces answer for the whole cell at once; where one box is kept by all of a block of 8 x 8
// cells, for the block.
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
  struct cell {
    float far = 0.0f;          // the farthest depth of its samples
    // 1 + the slot of a box written over all its samples, none of which holds anything behind it (else 0):
    // what lies behind that box's faces lies behind every sample.
    std::uint32_t owner = 0;
  };
  struct block {
    float far = 0.0f;
    std::uint32_t owner = 0;   // the owner of all its cells, if one box is
    std::uint64_t seen = 0;    // the test that last looked at it, and what it found
    bool hides = false;
  };
  struct occluder {
    screen_outline outline;
    std::uint32_t cells = 0;   // how many cells it owns; its slot is free at 0
  };
  // The planes of the near faces of the item tested, worked out when first needed.
  struct near_faces {
    std::array<depth_plane, 3> planes{};
    std::uint8_t count = 0;
    bool known = false;
  };

  const near_faces& faces_of(const item& thing);
  bool behind(const item& thing, std::uint32_t owner, const screen_rect& rect);
  bool block_hides(std::uint32_t index, const item& thing);
  bool cell_hides(std::uint32_t column, std::uint32_t row, const item& thing);
  // Calls `visit(x, y, depth)` for each sample of the cell whose point `outline` (or `rect`) holds, until it
  // returns false: whether none did. With `inset`, only points a little inside the outline are held (what
  // is written); without, points a little beyond it too (what is tested).
  template <class Visit>
  bool each_sample_in(std::uint32_t column, std::uint32_t row, const screen_outline* outline,
                      const screen_rect& rect, bool inset, Visit&& visit);
  void write_cell(std::uint32_t column, std::uint32_t row, const screen_outline& box, std::uint32_t& owner);
  void own(cell& c, std::uint32_t owner);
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
  std::uint64_t test_ = 0;
  near_faces faces_;
};

}  // namespace zinta
