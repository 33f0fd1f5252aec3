#include "viewer/render/fill_regions.hpp"

#include <algorithm>

namespace zinta {

namespace {

// The first pixel of region `r` along a side of `side` pixels.
std::uint32_t region_start(std::uint32_t r, std::uint32_t side) {
  return static_cast<std::uint32_t>(std::uint64_t{r} * side / fill_regions::per_side);
}

// The region along a side of `side` pixels that holds pixel `at`.
std::uint32_t region_of(std::uint32_t at, std::uint32_t side) {
  std::uint32_t r = static_cast<std::uint32_t>(std::uint64_t{at} * fill_regions::per_side / side);
  r = std::min(r, fill_regions::per_side - 1);
  while (r + 1 < fill_regions::per_side && region_start(r + 1, side) <= at) ++r;
  while (r > 0 && region_start(r, side) > at) --r;
  return r;
}

double area(const pixel_rect& rect) {
  return static_cast<double>(rect[2] - rect[0]) * static_cast<double>(rect[3] - rect[1]);
}

pixel_rect meet(const pixel_rect& a, const pixel_rect& b) {
  pixel_rect out{std::max(a[0], b[0]), std::max(a[1], b[1]), std::min(a[2], b[2]), std::min(a[3], b[3])};
  out[2] = std::max(out[2], out[0]);
  out[3] = std::max(out[3], out[1]);
  return out;
}

bool holds(const pixel_rect& outer, const pixel_rect& inner) {
  return inner[0] >= outer[0] && inner[1] >= outer[1] && inner[2] <= outer[2] && inner[3] <= outer[3];
}

}  // namespace

fill_regions::fill_regions(std::uint32_t width, std::uint32_t height, double budget, double capacity)
    : width_(std::max(width, 1u)),
      height_(std::max(height, 1u)),
      layers_(budget / (static_cast<double>(width_) * height_)),
      density_(capacity / (static_cast<double>(width_) * height_)) {}

fill_regions::span fill_regions::regions_along(std::uint32_t from, std::uint32_t to, std::uint32_t side) {
  return {region_of(from, side), region_of(std::max(from + 1, to) - 1, side)};
}

pixel_rect fill_regions::bounds(std::uint32_t x, std::uint32_t y) const {
  return {static_cast<std::uint16_t>(region_start(x, width_)), static_cast<std::uint16_t>(region_start(y, height_)),
          static_cast<std::uint16_t>(region_start(x + 1, width_)),
          static_cast<std::uint16_t>(region_start(y + 1, height_))};
}

bool fill_regions::deep(const region& r) const {
  const double covered = std::max(area(r.charged), 1.0);
  return r.filled >= layers_ * covered || r.counted >= density_ * covered;
}

void fill_regions::mark(const pixel_rect& rect, region_set& touched) const {
  const span across = regions_along(rect[0], rect[2], width_);
  const span down = regions_along(rect[1], rect[3], height_);
  for (std::uint32_t y = down.first; y <= down.last; ++y)
    for (std::uint32_t x = across.first; x <= across.last; ++x) touched[y * per_side + x] = 1;
}

void fill_regions::only(const region_set& touched) {
  for (std::uint32_t r = 0; r < per_side * per_side; ++r) {
    if (touched[r]) continue;
    regions_[r].charged = bounds(r % per_side, r / per_side);
    regions_[r].filled = layers_ * std::max(area(regions_[r].charged), 1.0);
    ++full_;
  }
}

bool fill_regions::room_in(const pixel_rect& rect) const {
  const span across = regions_along(rect[0], rect[2], width_);
  const span down = regions_along(rect[1], rect[3], height_);
  for (std::uint32_t y = down.first; y <= down.last; ++y) {
    for (std::uint32_t x = across.first; x <= across.last; ++x) {
      const region& r = regions_[y * per_side + x];
      if (!holds(r.charged, meet(rect, bounds(x, y))) || !deep(r)) return true;
    }
  }
  return false;
}

void fill_regions::charge(const pixel_rect& rect, double fill) {
  const span across = regions_along(rect[0], rect[2], width_);
  const span down = regions_along(rect[1], rect[3], height_);
  const double whole = std::max(area(rect), 1.0);
  for (std::uint32_t y = down.first; y <= down.last; ++y) {
    for (std::uint32_t x = across.first; x <= across.last; ++x) {
      region& r = regions_[y * per_side + x];
      const pixel_rect inside = bounds(x, y);
      const pixel_rect part = meet(rect, inside);
      const bool was_full = r.charged == inside && deep(r);
      const double share = area(part) / whole;
      r.filled += share * fill;
      r.counted += share;
      r.charged = area(r.charged) == 0.0 ? part
                                          : pixel_rect{std::min(r.charged[0], part[0]), std::min(r.charged[1], part[1]),
                                                       std::max(r.charged[2], part[2]), std::max(r.charged[3], part[3])};
      if (!was_full && r.charged == inside && deep(r)) ++full_;
    }
  }
}

}  // namespace zinta
