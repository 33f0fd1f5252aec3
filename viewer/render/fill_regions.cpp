#include "viewer/render/fill_regions.hpp"

#include <algorithm>

namespace zinta {

namespace {

constexpr double regions = fill_regions::per_side * fill_regions::per_side;

// The region along one side that holds pixel `at` of a side of `side` pixels.
std::uint32_t region_of(std::uint32_t at, double side) {
  return std::min(fill_regions::per_side - 1,
                  static_cast<std::uint32_t>(static_cast<double>(at) * fill_regions::per_side / side));
}

// The part of [from, to) in region `r` along a side of `side` pixels, as a share of it.
double share_in(std::uint32_t r, double from, double to, double side) {
  if (!(to > from)) return 1.0;
  const double region_from = side * r / fill_regions::per_side;
  const double region_to = side * (r + 1) / fill_regions::per_side;
  return std::max(0.0, std::min(to, region_to) - std::max(from, region_from)) / (to - from);
}

}  // namespace

fill_regions::fill_regions(std::uint32_t width, std::uint32_t height, double budget, double capacity)
    : width_(std::max(width, 1u)),
      height_(std::max(height, 1u)),
      fill_room_(budget / regions),
      count_room_(capacity / regions) {}

// The regions along one side that [from, to) covers: the one holding `from` when it is empty.
fill_regions::span fill_regions::regions_along(std::uint32_t from, std::uint32_t to, double side) {
  return {region_of(from, side), region_of(std::max(from + 1, to) - 1, side)};
}

fill_regions::span fill_regions::columns(const pixel_rect& rect) const {
  return regions_along(rect[0], rect[2], width_);
}

fill_regions::span fill_regions::rows(const pixel_rect& rect) const {
  return regions_along(rect[1], rect[3], height_);
}

void fill_regions::mark(const pixel_rect& rect, region_set& touched) const {
  const span across = columns(rect);
  const span down = rows(rect);
  for (std::uint32_t y = down.first; y <= down.last; ++y)
    for (std::uint32_t x = across.first; x <= across.last; ++x) touched[y * per_side + x] = 1;
}

void fill_regions::only(const region_set& touched) {
  for (std::uint32_t r = 0; r < per_side * per_side; ++r) {
    if (touched[r]) continue;
    filled_[r] = fill_room_;
    ++full_;
  }
}

bool fill_regions::room_in(const pixel_rect& rect) const {
  const span across = columns(rect);
  const span down = rows(rect);
  for (std::uint32_t y = down.first; y <= down.last; ++y) {
    for (std::uint32_t x = across.first; x <= across.last; ++x) {
      const std::uint32_t r = y * per_side + x;
      if (filled_[r] < fill_room_ && counted_[r] < count_room_) return true;
    }
  }
  return false;
}

void fill_regions::charge(const pixel_rect& rect, double fill) {
  const span across = columns(rect);
  const span down = rows(rect);
  for (std::uint32_t y = down.first; y <= down.last; ++y) {
    const double row_share = share_in(y, rect[1], rect[3], height_);
    for (std::uint32_t x = across.first; x <= across.last; ++x) {
      const double share = row_share * share_in(x, rect[0], rect[2], width_);
      const std::uint32_t r = y * per_side + x;
      const bool had_room = filled_[r] < fill_room_ && counted_[r] < count_room_;
      filled_[r] += share * fill;
      counted_[r] += share;
      if (had_room && !(filled_[r] < fill_room_ && counted_[r] < count_room_)) ++full_;
    }
  }
}

}  // namespace zinta
