#pragma once

#include <array>
#include <cstdint>

namespace zinta {

// A screen rectangle in whole pixels, clipped to the picture: x from, y from, x to, y to.
using pixel_rect = std::array<std::uint16_t, 4>;

// The picture cut into regions_per_side x regions_per_side regions, each with its share, by area, of what a
// frame may fill and of the instances it may copy. An instance drawn is charged to every region its screen
// rectangle covers, in proportion to the part of the rectangle there, so that a pile filling one part of the
// picture spends that part's share and leaves the others theirs.
class fill_regions {
 public:
  static constexpr std::uint32_t per_side = 16;

  using region_set = std::array<std::uint8_t, per_side * per_side>;

  fill_regions(std::uint32_t width, std::uint32_t height, double budget, double capacity);

  // Marks the regions `rect` covers in `touched`.
  void mark(const pixel_rect& rect, region_set& touched) const;
  // Takes the regions not in `touched` as out of room: no instance to come covers them.
  void only(const region_set& touched);

  // Whether any region `rect` covers has room for more pixels and instances.
  bool room_in(const pixel_rect& rect) const;
  // Charges `fill` pixels and one instance to the regions `rect` covers.
  void charge(const pixel_rect& rect, double fill);
  // Whether every region is out of room: nothing more is kept.
  bool all_full() const { return full_ == per_side * per_side; }

 private:
  struct span {
    std::uint32_t first;
    std::uint32_t last;
  };
  static span regions_along(std::uint32_t from, std::uint32_t to, double side);
  span columns(const pixel_rect& rect) const;
  span rows(const pixel_rect& rect) const;

  double width_;
  double height_;
  double fill_room_;   // a region's share of the budget: the same for all, as they are of one size
  double count_room_;  // and of the instances copied
  std::array<double, per_side * per_side> filled_{};
  std::array<double, per_side * per_side> counted_{};
  std::uint32_t full_ = 0;  // regions out of room
};

}  // namespace zinta
