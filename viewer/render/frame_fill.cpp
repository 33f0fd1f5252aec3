#include "viewer/render/frame_fill.hpp"

#include <algorithm>
#include <cmath>

#include "viewer/render/draw_culling.hpp"
#include "viewer/scene/orientation.hpp"

namespace zinta {
namespace {

vec3 cross(const vec3& a, const vec3& b) {
  return {a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]};
}

double dot(const std::array<float, 4>& row, const vec3& p) {
  return static_cast<double>(row[0]) * p[0] + static_cast<double>(row[1]) * p[1] +
         static_cast<double>(row[2]) * p[2] + row[3];
}

// Half of a box's extent along a row: the box's half sizes `half` along the axes the row is seen from.
double reach(const vec3& row, const vec3& half) {
  return std::fabs(row[0]) * half[0] + std::fabs(row[1]) * half[1] + std::fabs(row[2]) * half[2];
}

// The length of [centre - half, centre + half] inside [0, side].
double clipped(double centre, double half, double side) {
  return std::max(0.0, std::min(centre + half, side) - std::max(centre - half, 0.0));
}

struct point2 {
  double x = 0.0;
  double y = 0.0;
};

// A convex polygon of at most eight corners: a quadrilateral cut by the four edges of a rectangle, each cut
// adding at most one corner.
struct polygon {
  std::array<point2, 8> corners{};
  std::size_t count = 0;
};

// The part of `shape` where `side` (a linear function) is not negative.
template <class Side>
polygon cut(const polygon& shape, Side&& side) {
  polygon kept;
  for (std::size_t i = 0; i < shape.count; ++i) {
    const point2& a = shape.corners[i];
    const point2& b = shape.corners[(i + 1) % shape.count];
    const double at_a = side(a);
    const double at_b = side(b);
    if (at_a >= 0.0) kept.corners[kept.count++] = a;
    if ((at_a >= 0.0) != (at_b >= 0.0)) {
      const double t = at_a / (at_a - at_b);
      kept.corners[kept.count++] = {a.x + t * (b.x - a.x), a.y + t * (b.y - a.y)};
    }
  }
  return kept;
}

// The area of the parallelogram centre +- u +- v inside [0, width] x [0, height].
double parallelogram_inside(const point2& centre, const point2& u, const point2& v, double width,
                            double height) {
  polygon shape{{{{centre.x - u.x - v.x, centre.y - u.y - v.y},
                  {centre.x + u.x - v.x, centre.y + u.y - v.y},
                  {centre.x + u.x + v.x, centre.y + u.y + v.y},
                  {centre.x - u.x + v.x, centre.y - u.y + v.y}}},
                4};
  shape = cut(shape, [](const point2& p) { return p.x; });
  shape = cut(shape, [&](const point2& p) { return width - p.x; });
  shape = cut(shape, [](const point2& p) { return p.y; });
  shape = cut(shape, [&](const point2& p) { return height - p.y; });
  double twice = 0.0;
  for (std::size_t i = 0; i < shape.count; ++i) {
    const point2& a = shape.corners[i];
    const point2& b = shape.corners[(i + 1) % shape.count];
    twice += a.x * b.y - b.x * a.y;
  }
  return 0.5 * std::fabs(twice);
}

}  // namespace

fill_view::fill_view(const matrix4& view_projection, std::uint32_t width, std::uint32_t height)
    : row_x_(matrix_row(view_projection, 0)),
      row_y_(matrix_row(view_projection, 1)),
      row_z_(matrix_row(view_projection, 2)),
      area_(cross({row_x_[0], row_x_[1], row_x_[2]}, {row_y_[0], row_y_[1], row_y_[2]})),
      half_width_(0.5 * width),
      half_height_(0.5 * height),
      picture_(static_cast<double>(width) * height) {}

fill_view::turned_rows fill_view::turned_by(const quaternion& rotation) const {
  // Turning a shape by q and then taking a row is taking the row turned back by q: by the transpose of q's
  // matrix, made once for the four rows.
  const matrix3 m = quaternion_matrix(rotation);
  const auto back = [&](const vec3& v) {
    vec3 out{};
    for (std::size_t c = 0; c < 3; ++c) out[c] = m[0][c] * v[0] + m[1][c] * v[1] + m[2][c] * v[2];
    return out;
  };
  return {back({row_x_[0], row_x_[1], row_x_[2]}), back({row_y_[0], row_y_[1], row_y_[2]}),
          back({row_z_[0], row_z_[1], row_z_[2]}), back(area_)};
}

fill_view::cover fill_view::instance_cover(const instance& item, const turned_rows& rows,
                                           const shape_reach& points) const {
  const vec3 oriented = apply_orientation(item.orientation, drawn_half_extents(points, item.half_extents));
  const vec3 half{std::fabs(oriented[0]), std::fabs(oriented[1]), std::fabs(oriented[2])};
  const vec3 centre{static_cast<float>(item.position[0]), static_cast<float>(item.position[1]),
                    static_cast<float>(item.position[2])};
  const double depth = dot(row_z_, centre);
  const double depth_reach = reach(rows.z, half);
  const auto nearest = static_cast<float>(std::max(depth - depth_reach, 0.0));
  if (!(depth + depth_reach >= 0.0 && depth - depth_reach <= 1.0))
    return {0.0, 1.0f};  // NaN draws nothing too
  const double x = half_width_ * (dot(row_x_, centre) + 1.0);
  const double y = half_height_ * (dot(row_y_, centre) + 1.0);
  const double x_reach = half_width_ * reach(rows.x, half);
  const double y_reach = half_height_ * reach(rows.y, half);
  const double width = 2.0 * half_width_;
  const double height = 2.0 * half_height_;
  const double shown = clipped(x, x_reach, width) * clipped(y, y_reach, height);
  if (!(shown > 0.0)) return {0.0, nearest};
  if (x - x_reach >= 0.0 && x + x_reach <= width && y - y_reach >= 0.0 && y + y_reach <= height) {
    // Faces across axis a have area 4 half[b] half[c]; each shows by how much it faces the camera.
    const double silhouette = 4.0 * half_width_ * half_height_ *
                              (static_cast<double>(half[1]) * half[2] * std::fabs(rows.area[0]) +
                               static_cast<double>(half[0]) * half[2] * std::fabs(rows.area[1]) +
                               static_cast<double>(half[0]) * half[1] * std::fabs(rows.area[2]));
    return {std::min(silhouette, picture_), nearest};
  }
  // Cut by the picture's edges, the silhouette is no share of its screen rectangle (a long bar across the
  // picture's diagonal fills a band of it): each of the three faces toward the eye is cut to the picture.
  const auto on_screen = [&](std::size_t axis, double length) {
    return point2{half_width_ * rows.x[axis] * length, half_height_ * rows.y[axis] * length};
  };
  double inside = 0.0;
  for (std::size_t a = 0; a < 3; ++a) {
    const double toward_eye = rows.z[a] > 0.0f ? -1.0 : 1.0;
    const point2 face = on_screen(a, toward_eye * half[a]);
    inside += parallelogram_inside({x + face.x, y + face.y}, on_screen((a + 1) % 3, half[(a + 1) % 3]),
                                   on_screen((a + 2) % 3, half[(a + 2) % 3]), width, height);
  }
  return {std::min(inside, picture_), nearest};
}

fill_view::box_extent fill_view::box(const batch& record, const shape_reach& points) const {
  const float beyond = reach_beyond_box(points);
  vec3 centre{};
  vec3 half{};
  for (std::size_t a = 0; a < 3; ++a) {
    centre[a] = 0.5f * (record.bounds_min[a] + record.bounds_max[a]);
    half[a] = 0.5f * (record.bounds_max[a] - record.bounds_min[a]) + beyond;
  }
  const auto xyz = [](const std::array<float, 4>& row) { return vec3{row[0], row[1], row[2]}; };
  const double x = half_width_ * (dot(row_x_, centre) + 1.0);
  const double y = half_height_ * (dot(row_y_, centre) + 1.0);
  const double shown = clipped(x, half_width_ * reach(xyz(row_x_), half), 2.0 * half_width_) *
                       clipped(y, half_height_ * reach(xyz(row_y_), half), 2.0 * half_height_);
  const double nearest = dot(row_z_, centre) - reach(xyz(row_z_), half);
  return {std::isfinite(shown) ? shown : picture_, static_cast<float>(std::max(nearest, 0.0))};
}

}  // namespace zinta
