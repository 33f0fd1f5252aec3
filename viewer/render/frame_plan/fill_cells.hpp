#pragma once

#include <cstdint>
#include <vector>

#include "viewer/render/frame_plan/picture_cells.hpp"

namespace zinta {

// Where a frame past its fill budget spends it. A first pass takes everything that still shows, each
// charged to the cells it touches, which tells what each cell asks for. `share` then gives each cell what
// it asked while that is no more than an even level, and the level to the rest, so that the cells sum to
// the budget (and, when the copy's room binds, to that room); each cell's share is given out in step with
// what asks for it, so that what it cannot afford is left out evenly along the ranking (a stack's every
// other sliver, the next one behind showing through) rather than all of its farthest part. Something is
// kept while the cells with room hold at least half of those it touches, and is charged to them alone: a
// pile showing a sliver of each of thousands of layers spends no more than its part, never what lies
// beside it, and the frame's total stays within the budget and two pictures.
class fill_cells {
 public:
  // Every cell with room for all it is asked.
  explicit fill_cells(const picture_cells& cells);
  // The most bytes it holds, sharing included, whatever the picture's size.
  static std::uint64_t most_bytes();

  // Charges `fill` pixels and one instance to the cells `spans` touches when it has room: whether it did.
  bool take(const picture_cells::spans& spans, double fill);
  // Shares `budget` pixels, and `capacity` instances unless 0, among the cells by what was taken, and
  // forgets what was.
  void share(double budget, double capacity);

 private:
  struct cell {
    double filled = 0.0;
    double counted = 0.0;
    double fill_room;
    double count_room;
    // What the first pass asked of it, and what has asked so far on this one: its room is given out as
    // the asking comes, so that what it cannot afford is left out evenly, not all at the far end.
    double asked = 0.0;
    double asked_count = 0.0;
    double seen = 0.0;
    double seen_count = 0.0;
    bool full() const { return filled >= fill_room || counted >= count_room; }
    bool room() const {
      return filled < fill_room * (asked > seen ? seen / asked : 1.0) &&
             counted < count_room * (asked_count > seen_count ? seen_count / asked_count : 1.0);
    }
  };

  template <class Visit>
  void each_cell(const picture_cells::spans& spans, Visit&& visit);

  const picture_cells& cells_;
  std::vector<cell> grid_;
  std::vector<double> area_;
  std::vector<std::uint32_t> full_in_block_;  // how many of each block's cells are full
  std::vector<std::uint32_t> block_cells_;
};

}  // namespace zinta
