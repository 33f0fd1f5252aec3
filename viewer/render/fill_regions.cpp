/*
 * Cuts the picture into a 16 x 16 grid of regions, with each pixel column and row mapped to its
 * region once at construction. mark and merge gather, for each region, the rectangle that all
 * coming instances reach, and only stores that as the region's reach. room_in asks whether a
 * rectangle still meets regions below the depth and count limits. charge spreads an instance's
 * fill and count over regions by area share and counts each region that becomes full, which
 * all_full reads.
 */
#include "viewer/render/fill_regions.hpp"

#include <algorithm>

namespace zinta {

namespace {

// The first pixel of region `r` along a side of `side` pixels.
std::uint32_t region_start(std::uint32_t r, std::uint32_t side) {
  // Widened to 64 bits so r times any 32-bit side cannot overflow; e.g. r = 3 of a 1000-pixel side
  // starts at 3000 / 16 = 187.
  return static_cast<std::uint32_t>(std::uint64_t{r} * side / fill_regions::per_side);
}

double area(const pixel_rect& rect) {
  return static_cast<double>(rect[2] - rect[0]) * static_cast<double>(rect[3] - rect[1]);
}

pixel_rect meet(const pixel_rect& a, const pixel_rect& b) {
  pixel_rect out{std::max(a[0], b[0]), std::max(a[1], b[1]), std::min(a[2], b[2]), std::min(a[3], b[3])};
  // Where the rectangles do not overlap, the far edges are raised to the near ones, so the result
  // has zero area rather than a negative one.
  out[2] = std::max(out[2], out[0]);
  out[3] = std::max(out[3], out[1]);
  return out;
}

// The rectangle holding both; an empty one holds nothing.
pixel_rect join(const pixel_rect& a, const pixel_rect& b) {
  // Judging by area rather than corners also drops degenerate rectangles, such as a zero-width
  // part.
  if (area(a) == 0.0) return b;
  if (area(b) == 0.0) return a;
  return {std::min(a[0], b[0]), std::min(a[1], b[1]), std::max(a[2], b[2]), std::max(a[3], b[3])};
}

bool holds(const pixel_rect& outer, const pixel_rect& inner) {
  return inner[0] >= outer[0] && inner[1] >= outer[1] && inner[2] <= outer[2] && inner[3] <= outer[3];
}

}  // namespace

// Sides of zero are taken as one, so the per-pixel allowances never divide by zero.
fill_regions::fill_regions(std::uint32_t width, std::uint32_t height, double budget, double capacity)
    : width_(std::max(width, 1u)),
      height_(std::max(height, 1u)),
      layers_(budget / (static_cast<double>(width_) * height_)),
      density_(capacity / (static_cast<double>(width_) * height_)),
      column_region_(width_),
      row_region_(height_) {
  // region_start(per_side) is the side itself, so every pixel column and row gets a region; with
  // fewer than 16 pixels some regions get none.
  for (std::uint32_t r = 0; r < per_side; ++r) {
    for (std::uint32_t x = region_start(r, width_); x < region_start(r + 1, width_); ++x)
      column_region_[x] = static_cast<std::uint8_t>(r);
    for (std::uint32_t y = region_start(r, height_); y < region_start(r + 1, height_); ++y)
      row_region_[y] = static_cast<std::uint8_t>(r);
  }
}

pixel_rect fill_regions::bounds(std::uint32_t x, std::uint32_t y) const {
  return {static_cast<std::uint16_t>(region_start(x, width_)), static_cast<std::uint16_t>(region_start(y, height_)),
          static_cast<std::uint16_t>(region_start(x + 1, width_)),
          static_cast<std::uint16_t>(region_start(y + 1, height_))};
}

bool fill_regions::deep(const region& r, const pixel_rect& over) const {
  // At least one pixel, so a zero-area rectangle is still allowed one pixel's share; e.g. with
  // layers_ of 2, a 10 x 10 rectangle is deep once 200 pixels are charged.
  const double covered = std::max(area(over), 1.0);
  return r.filled >= layers_ * covered || r.counted >= density_ * covered;
}

void fill_regions::mark(const pixel_rect& rect, region_set& touched) const {
  const span across = columns(rect);
  const span down = rows(rect);
  for (std::uint32_t y = down.first; y <= down.last; ++y)
    for (std::uint32_t x = across.first; x <= across.last; ++x) {
      pixel_rect& reach = touched[y * per_side + x];
      reach = join(reach, meet(rect, bounds(x, y)));
    }
}

void fill_regions::merge(const region_set& from, region_set& into) {
  for (std::size_t r = 0; r < from.size(); ++r) into[r] = join(into[r], from[r]);
}

void fill_regions::only(const region_set& touched) {
  for (std::uint32_t r = 0; r < per_side * per_side; ++r) {
    regions_[r].reach = touched[r];
    // No coming instance reaches this region, so it counts as full at once.
    if (area(touched[r]) == 0.0) ++full_;
  }
}

bool fill_regions::room_in(const pixel_rect& rect, bool mostly) const {
  const span across = columns(rect);
  const span down = rows(rect);
  double roomy = 0.0;  // of the rectangle, what lies in regions with room
  for (std::uint32_t y = down.first; y <= down.last; ++y) {
    for (std::uint32_t x = across.first; x <= across.last; ++x) {
      // What reaches past the charged rectangle widens it.
      const region& r = regions_[y * per_side + x];
      const pixel_rect part = meet(rect, bounds(x, y));
      // Each part counts as at least one pixel, so a rectangle that touches a roomy region only
      // along an edge still finds room.
      if (!deep(r, join(r.charged, part))) roomy += std::max(area(part), 1.0);
    }
  }
  // With mostly, e.g. 60 of 100 pixels in roomy regions passes, since 120 >= 100.
  return roomy > 0.0 && (!mostly || 2.0 * roomy >= area(rect));
}

void fill_regions::charge(const pixel_rect& rect, double fill) {
  const span across = columns(rect);
  const span down = rows(rect);
  const double whole = std::max(area(rect), 1.0);
  for (std::uint32_t y = down.first; y <= down.last; ++y) {
    for (std::uint32_t x = across.first; x <= across.last; ++x) {
      region& r = regions_[y * per_side + x];
      const pixel_rect part = meet(rect, bounds(x, y));
      // Taken before charging, so each region adds to full_ only on the charge that makes it full.
      const bool was_full = area(r.reach) > 0.0 && holds(r.charged, r.reach) && deep(r, r.charged);
      // For a rectangle with area, the shares sum to one; a zero-area rectangle charges nothing.
      const double share = area(part) / whole;
      r.filled += share * fill;
      r.counted += share;
      r.charged = join(r.charged, part);
      if (!was_full && area(r.reach) > 0.0 && holds(r.charged, r.reach) && deep(r, r.charged)) ++full_;
    }
  }
}

}  // namespace zinta
