#pragma once

#include <array>
#include <cstdint>
#include <vector>

namespace zinta {

// A screen rectangle in whole pixels, clipped to the picture: x from, y from, x to, y to.
using pixel_rect = std::array<std::uint16_t, 4>;

// The picture cut into per_side x per_side regions, where a frame past its fill budget spends it part by
// part. An instance drawn is charged to every region its screen rectangle covers, in proportion to the
// part of the footprint there; each region keeps the rectangle holding what was charged to it. A region
// has room for an instance while what was charged, spread over that rectangle widened by the instance's
// part, lies fewer layers deep than the budget allows each pixel of the picture and holds fewer instances
// than the copy's room allows: a pile's edge across a region fills it as deep as its middle does, a
// marker beside a pile widens the rectangle and finds room, and a pile reaching a little further at each
// layer stops as deep as one that does not.
class fill_regions {
 public:
  static constexpr std::uint32_t per_side = 16;
  // Of each region, the rectangle holding the parts of all the instances to come that lie in it.
  using region_set = std::array<pixel_rect, per_side * per_side>;

  fill_regions(std::uint32_t width, std::uint32_t height, double budget, double capacity);

  // Grows the rectangles of `touched` by the parts of `rect` in each region.
  void mark(const pixel_rect& rect, region_set& touched) const;
  static void merge(const region_set& from, region_set& into);
  // Takes what `touched` says of the instances to come: a region is out of room once what was charged to it
  // covers all they cover of it, as deep as it may be.
  void only(const region_set& touched);

  // Whether any region `rect` covers has room for it; when `mostly`, whether those with room hold at
  // least half of it.
  bool room_in(const pixel_rect& rect, bool mostly) const;
  // Charges `fill` pixels and one instance to the regions `rect` covers.
  void charge(const pixel_rect& rect, double fill);
  // Whether every region is out of room for all the instances to come: nothing more is kept.
  bool all_full() const { return full_ == per_side * per_side; }

 private:
  struct region {
    double filled = 0.0;
    double counted = 0.0;
    pixel_rect charged{};  // holds what was charged; empty while nothing was
    pixel_rect reach{};    // holds all that may be
  };
  struct span {
    std::uint32_t first;
    std::uint32_t last;
  };
  span columns(const pixel_rect& rect) const {
    return {column_region_[rect[0]], column_region_[std::max(rect[0] + 1, int{rect[2]}) - 1]};
  }
  span rows(const pixel_rect& rect) const {
    return {row_region_[rect[1]], row_region_[std::max(rect[1] + 1, int{rect[3]}) - 1]};
  }
  pixel_rect bounds(std::uint32_t x, std::uint32_t y) const;
  // Whether what was charged to `r`, spread over `over`, lies as deep as the budget allows.
  bool deep(const region& r, const pixel_rect& over) const;

  std::uint32_t width_;
  std::uint32_t height_;
  double layers_;   // pixels the budget allows each pixel of the picture
  double density_;  // instances the copy's room allows each pixel
  std::vector<std::uint8_t> column_region_;  // the region column of each pixel column
  std::vector<std::uint8_t> row_region_;
  std::array<region, per_side * per_side> regions_{};
  std::uint32_t full_ = 0;  // regions charged all over as deep as they may be
};

}  // namespace zinta
