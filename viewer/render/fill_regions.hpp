#pragma once

#include <array>
#include <cstdint>

namespace zinta {

// A screen rectangle in whole pixels, clipped to the picture: x from, y from, x to, y to.
using pixel_rect = std::array<std::uint16_t, 4>;

// The picture cut into per_side x per_side regions, where a frame past its fill budget spends it part by
// part. An instance drawn is charged to every region its screen rectangle covers, in proportion to the
// part of the rectangle there; each region keeps the rectangle holding what was charged to it. A region
// has room for an instance that reaches past that rectangle (a marker beside a pile), or while what was
// charged, spread over that rectangle, lies fewer layers deep than the budget allows each pixel of the
// picture and holds fewer instances than the copy's room allows: a pile's edge across a region fills it
// as deep as its middle does, and what lies beside it keeps its room.
class fill_regions {
 public:
  static constexpr std::uint32_t per_side = 16;
  using region_set = std::array<std::uint8_t, per_side * per_side>;

  fill_regions(std::uint32_t width, std::uint32_t height, double budget, double capacity);

  // Marks the regions `rect` covers in `touched`.
  void mark(const pixel_rect& rect, region_set& touched) const;
  // Takes the regions not in `touched` as out of room: no instance to come covers them.
  void only(const region_set& touched);

  // Whether any region `rect` covers has room for it.
  bool room_in(const pixel_rect& rect) const;
  // Charges `fill` pixels and one instance to the regions `rect` covers.
  void charge(const pixel_rect& rect, double fill);
  // Whether every region is charged all over as deep as it may be: nothing more is kept.
  bool all_full() const { return full_ == per_side * per_side; }

 private:
  struct region {
    double filled = 0.0;
    double counted = 0.0;
    pixel_rect charged{};  // holds what was charged; empty while nothing was
  };
  struct span {
    std::uint32_t first;
    std::uint32_t last;
  };
  static span regions_along(std::uint32_t from, std::uint32_t to, std::uint32_t side);
  pixel_rect bounds(std::uint32_t x, std::uint32_t y) const;
  bool deep(const region& r) const;

  std::uint32_t width_;
  std::uint32_t height_;
  double layers_;   // pixels the budget allows each pixel of the picture
  double density_;  // instances the copy's room allows each pixel
  std::array<region, per_side * per_side> regions_{};
  std::uint32_t full_ = 0;  // regions charged all over as deep as they may be
};

}  // namespace zinta
