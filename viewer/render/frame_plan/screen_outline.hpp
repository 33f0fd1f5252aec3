#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "viewer/render/frame_plan/frame_fill.hpp"

namespace zinta {

struct screen_point {
  double x = 0.0;
  double y = 0.0;
};

// Depth over the picture of a plane seen in an orthographic view: a x + b y + c at pixel (x, y).
struct depth_plane {
  double a = 0.0;
  double b = 0.0;
  double c = 0.0;
  double at(double x, double y) const { return a * x + b * y + c; }
};

// The rasteriser places corners to a 256th of a pixel: a pixel centre nearer an outline's edge than that
// may be drawn by either side.
inline constexpr double edge_slack = 1.0 / 256;

// A pixel rectangle: x from, y from, x to, y to.
using screen_rect = std::array<double, 4>;

// What a box covers of the picture: the convex outline of its corners on the screen, counter-clockwise,
// and the planes of its faces toward the eye. A convex solid seen from outside is entered where the ray
// has crossed every face toward the eye, so at each pixel it covers its nearest point lies at the
// farthest of those planes; and each of them alone lies at or before it.
struct screen_outline {
  static constexpr std::size_t most_corners = 16;
  std::array<screen_point, most_corners> corners{};
  std::uint8_t count = 0;
  std::array<depth_plane, 3> planes{};
  std::uint8_t plane_count = 0;
  double nearest = 0.0;
  double farthest = 0.0;

  // Where the line at height `y` crosses the outline: from <= to when it does.
  struct extent {
    double from;
    double to;
  };
  extent across(double y) const;
  // Of the band of heights from `top` to `bottom`: what the outline reaches anywhere in it, and what it
  // holds all the way down it (a convex outline holds at both heights holds between).
  struct band_extents {
    extent reached;
    extent held;
  };
  band_extents band(double top, double bottom) const;
  // The farthest depth of the box's near surface over `rect`, which it must cover: its near surface is
  // convex, so that is reached at one of the rectangle's corners.
  double farthest_over(const screen_rect& rect) const;
};

// The outline of `box`.
screen_outline outline_of(const fill_view::screen_box& box);
// The outline of a shape drawn within `box`: the hull of its points, each as far from the box's centre
// as `points` says (at most most_corners of them), with the box's planes and depths, at or before the
// shape's own.
screen_outline outline_of(const fill_view::screen_box& box, std::span<const std::array<double, 3>> points);

// The planes of the faces of `box` toward the eye, into `planes`: how many. A face seen edge on has none:
// no ray through the outline passes it.
std::uint8_t near_planes(const fill_view::screen_box& box, std::array<depth_plane, 3>& planes);

// Whether a surface whose depth is at least the farthest of `behind` at each pixel lies at or behind the
// near surface `front` all over `rect`: each plane of `front` has one of `behind` that is not nearer than
// it anywhere in the rectangle (their difference is linear, so its corners settle it). Planes that tie
// within rounding count as behind.
bool planes_behind(const std::array<depth_plane, 3>& behind, std::uint8_t behind_count,
                   const std::array<depth_plane, 3>& front, std::uint8_t front_count,
                   const screen_rect& rect);

}  // namespace zinta
