#include "viewer/render/frame_plan/screen_outline.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

namespace zinta {

namespace {

// Depths that differ by less than this tie: the rounding of planes worked out from different corners of
// faces that lie in one plane, far below a world unit's depth at any eye distance the camera takes.
constexpr double depth_tie = 1e-10;

double turn(const screen_point& o, const screen_point& a, const screen_point& b) {
  return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
}

constexpr double none = std::numeric_limits<double>::infinity();

void take(screen_outline::extent& e, double x) {
  e.from = std::min(e.from, x);
  e.to = std::max(e.to, x);
}

// Widens `e` by where the edge from `p` to `q` crosses the line at height `y`, if it does (all of it when
// it lies along the line).
void take_crossing(const screen_point& p, const screen_point& q, double y, screen_outline::extent& e) {
  if ((p.y < y && q.y < y) || (p.y > y && q.y > y)) return;
  if (p.y == q.y) {
    take(e, p.x);
    take(e, q.x);
  } else {
    take(e, p.x + (y - p.y) * (q.x - p.x) / (q.y - p.y));
  }
}

}  // namespace

screen_outline::extent screen_outline::across(double y) const {
  extent out{none, -none};
  for (std::uint8_t i = 0; i < count; ++i)
    take_crossing(corners[i], corners[i + 1 == count ? 0 : i + 1], y, out);
  return out;
}

screen_outline::band_extents screen_outline::band(double top, double bottom) const {
  extent high{none, -none};
  extent low{none, -none};
  extent reached{none, -none};
  for (std::uint8_t i = 0; i < count; ++i) {
    const screen_point& p = corners[i];
    const screen_point& q = corners[i + 1 == count ? 0 : i + 1];
    // Most edges of an outline pass wholly above or below a thin band.
    if ((p.y < top && q.y < top) || (p.y > bottom && q.y > bottom)) continue;
    if (p.y > top && p.y < bottom) take(reached, p.x);
    take_crossing(p, q, top, high);
    take_crossing(p, q, bottom, low);
  }
  reached = {std::min({reached.from, high.from, low.from}), std::max({reached.to, high.to, low.to})};
  return {reached, {std::max(high.from, low.from), std::min(high.to, low.to)}};
}

double screen_outline::farthest_over(const screen_rect& rect) const {
  double most = -std::numeric_limits<double>::infinity();
  for (std::uint8_t i = 0; i < plane_count; ++i) {
    const depth_plane& p = planes[i];
    most = std::max({most, p.at(rect[0], rect[1]), p.at(rect[2], rect[1]), p.at(rect[0], rect[3]),
                     p.at(rect[2], rect[3])});
  }
  return std::min(most, farthest);
}

std::uint8_t near_planes(const fill_view::screen_box& box, std::array<depth_plane, 3>& planes) {
  std::uint8_t count = 0;
  for (std::size_t a = 0; a < 3; ++a) {
    const auto& u = box.edges[(a + 1) % 3];
    const auto& v = box.edges[(a + 2) % 3];
    // The face across axis a toward the eye: the one of smaller depth.
    const double side = box.edges[a][2] > 0.0 ? -1.0 : 1.0;
    const double det = u[0] * v[1] - u[1] * v[0];
    if (!(std::fabs(det) > 1e-12 * (std::fabs(u[0] * v[1]) + std::fabs(u[1] * v[0])))) continue;
    // A pixel's place on the face, in multiples of u and v from the face's centre, gives its depth.
    const double cx = box.centre[0] + side * box.edges[a][0];
    const double cy = box.centre[1] + side * box.edges[a][1];
    const double cz = box.centre[2] + side * box.edges[a][2];
    const double a_x = (v[1] * u[2] - u[1] * v[2]) / det;
    const double a_y = (u[0] * v[2] - v[0] * u[2]) / det;
    planes[count++] = {a_x, a_y, cz - a_x * cx - a_y * cy};
  }
  return count;
}

namespace {

// Sets `out`'s corners to the convex hull of `points` by the monotone chain, counter-clockwise (y down
// makes it clockwise on the screen). `points` is reordered.
void hull_into(std::span<screen_point> points, screen_outline& out) {
  out.count = 0;
  if (points.empty()) return;
  std::sort(points.begin(), points.end(), [](const screen_point& p, const screen_point& q) {
    return p.x < q.x || (p.x == q.x && p.y < q.y);
  });
  std::array<screen_point, 2 * screen_outline::most_corners> hull{};
  std::size_t k = 0;
  for (std::size_t i = 0; i < points.size(); ++i) {
    while (k >= 2 && turn(hull[k - 2], hull[k - 1], points[i]) <= 0.0) --k;
    hull[k++] = points[i];
  }
  for (std::size_t i = points.size() - 1, lower = k + 1; i-- > 0;) {
    while (k >= lower && turn(hull[k - 2], hull[k - 1], points[i]) <= 0.0) --k;
    hull[k++] = points[i];
  }
  out.count = static_cast<std::uint8_t>(std::min(k > 0 ? k - 1 : 0, screen_outline::most_corners));
  std::copy_n(hull.begin(), out.count, out.corners.begin());
}

void depths_into(const fill_view::screen_box& box, screen_outline& out) {
  double reach = 0.0;
  for (std::size_t a = 0; a < 3; ++a) reach += std::fabs(box.edges[a][2]);
  out.nearest = box.centre[2] - reach;
  out.farthest = box.centre[2] + reach;
  out.plane_count = near_planes(box, out.planes);
}

}  // namespace

screen_outline outline_of(const fill_view::screen_box& box) {
  screen_outline out;
  std::array<screen_point, 8> points{};
  for (std::size_t k = 0; k < 8; ++k) {
    double x = box.centre[0];
    double y = box.centre[1];
    for (std::size_t a = 0; a < 3; ++a) {
      const double sign = (k >> a) & 1u ? 1.0 : -1.0;
      x += sign * box.edges[a][0];
      y += sign * box.edges[a][1];
    }
    points[k] = {x, y};
  }
  hull_into(points, out);
  depths_into(box, out);
  return out;
}

screen_outline outline_of(const fill_view::screen_box& box, std::span<const std::array<double, 3>> points) {
  screen_outline out;
  std::array<screen_point, screen_outline::most_corners> placed{};
  const std::size_t count = std::min(points.size(), placed.size());
  for (std::size_t k = 0; k < count; ++k)
    placed[k] = {box.centre[0] + points[k][0], box.centre[1] + points[k][1]};
  hull_into(std::span(placed.data(), count), out);
  depths_into(box, out);
  return out;
}

bool planes_behind(const std::array<depth_plane, 3>& behind, std::uint8_t behind_count,
                   const std::array<depth_plane, 3>& front, std::uint8_t front_count,
                   const screen_rect& rect) {
  if (front_count == 0) return false;
  for (std::uint8_t i = 0; i < front_count; ++i) {
    const depth_plane& f = front[i];
    bool found = false;
    for (std::uint8_t j = 0; j < behind_count && !found; ++j) {
      const double da = behind[j].a - f.a;
      const double db = behind[j].b - f.b;
      const double least =
          behind[j].c - f.c + std::min(da * rect[0], da * rect[2]) + std::min(db * rect[1], db * rect[3]);
      found = least >= -depth_tie;
    }
    if (!found) return false;
  }
  return true;
}

}  // namespace zinta
