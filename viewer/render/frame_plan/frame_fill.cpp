#include "viewer/render/frame_plan/frame_fill.hpp"

#include <algorithm>
#include <cmath>

#include "viewer/render/frame_plan/draw_culling.hpp"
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

// A convex polygon of at most ten corners: a quadrilateral cut by six lines, each cut adding at most one
// corner.
struct polygon {
  std::array<point2, 10> corners{};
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

double area_of(const polygon& shape) {
  double twice = 0.0;
  for (std::size_t i = 0; i < shape.count; ++i) {
    const point2& a = shape.corners[i];
    const point2& b = shape.corners[(i + 1) % shape.count];
    twice += a.x * b.y - b.x * a.y;
  }
  return 0.5 * std::fabs(twice);
}

// A face of a box: centre + u U + v V for u, v in [-1, 1], on the screen (pixels) and in depth.
struct face {
  point2 centre;
  point2 u;
  point2 v;
  double depth = 0.0;
  double depth_u = 0.0;
  double depth_v = 0.0;
};

// What of `f` lies inside [0, width] x [0, height] and between the near and the far plane: its pixels,
// added to `out.fill`, the nearest depth and the rectangle holding them, merged into `out`'s.
void add_face(const face& f, double width, double height, fill_view::cover& out) {
  const auto x = [&](const point2& p) { return f.centre.x + p.x * f.u.x + p.y * f.v.x; };
  const auto y = [&](const point2& p) { return f.centre.y + p.x * f.u.y + p.y * f.v.y; };
  const auto z = [&](const point2& p) { return f.depth + p.x * f.depth_u + p.y * f.depth_v; };
  polygon shape{{{{-1, -1}, {1, -1}, {1, 1}, {-1, 1}}}, 4};
  shape = cut(shape, [&](const point2& p) { return x(p); });
  shape = cut(shape, [&](const point2& p) { return width - x(p); });
  shape = cut(shape, [&](const point2& p) { return y(p); });
  shape = cut(shape, [&](const point2& p) { return height - y(p); });
  shape = cut(shape, [&](const point2& p) { return z(p); });
  shape = cut(shape, [&](const point2& p) { return 1.0 - z(p); });
  const double pixels = area_of(shape) * std::fabs(f.u.x * f.v.y - f.u.y * f.v.x);
  if (!(pixels > 0.0)) return;
  if (!(out.fill > 0.0)) out.rect = {static_cast<float>(width), static_cast<float>(height), 0.0f, 0.0f};
  out.fill += pixels;
  for (std::size_t i = 0; i < shape.count; ++i) {
    const point2& p = shape.corners[i];
    out.nearest = std::min(out.nearest, static_cast<float>(std::max(z(p), 0.0)));
    out.rect[0] = std::min(out.rect[0], static_cast<float>(x(p)));
    out.rect[1] = std::min(out.rect[1], static_cast<float>(y(p)));
    out.rect[2] = std::max(out.rect[2], static_cast<float>(x(p)));
    out.rect[3] = std::max(out.rect[3], static_cast<float>(y(p)));
  }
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

double fill_view::silhouette(const vec3& half, const turned_rows& rows) const {
  // Faces across axis a have area 4 half[b] half[c]; each shows by how much it faces the camera.
  return 4.0 * half_width_ * half_height_ *
         (static_cast<double>(half[1]) * half[2] * std::fabs(rows.area[0]) +
          static_cast<double>(half[0]) * half[2] * std::fabs(rows.area[1]) +
          static_cast<double>(half[0]) * half[1] * std::fabs(rows.area[2]));
}

double fill_view::fill_bound(const vec3& half, const turned_rows& rows) const {
  const double bound = silhouette(half, rows);
  return std::isfinite(bound) ? std::min(bound, picture_) : picture_;
}

namespace {

// The half sizes along the world axes of the box an instance's shape points reach: drawn_half_extents
// turned by the orientation, which only names the shape axis each world axis takes.
vec3 reached_half(const instance& item, const shape_reach& points) {
  const unsigned code =
      orientation_axes[item.orientation < orientation_count ? item.orientation
                                                            : item.orientation % orientation_count];
  vec3 half{};
  for (unsigned axis = 0; axis < 3; ++axis) {
    const unsigned from = (code >> (3 * axis)) & 3u;
    const auto h = static_cast<float>(item.half_extents[from]);
    half[axis] = std::max(h + points.outward[from], points.inward[from] - h);
  }
  return half;
}

vec3 centre_of(const instance& item) {
  return {static_cast<float>(item.position[0]), static_cast<float>(item.position[1]),
          static_cast<float>(item.position[2])};
}

}  // namespace

fill_view::screen_box fill_view::box_on_screen(const instance& item, const turned_rows& rows,
                                               const shape_reach& points) const {
  const vec3 half = reached_half(item, points);
  const vec3 centre = centre_of(item);
  screen_box box{{half_width_ * (dot(row_x_, centre) + 1.0), half_height_ * (dot(row_y_, centre) + 1.0),
                  dot(row_z_, centre)}};
  for (std::size_t a = 0; a < 3; ++a) {
    box.edges[a] = {half_width_ * rows.x[a] * half[a], half_height_ * rows.y[a] * half[a],
                    static_cast<double>(rows.z[a]) * half[a]};
  }
  return box;
}

std::array<double, 3> fill_view::shape_point(const instance& item, const turned_rows& rows,
                                             const mesh_vertex& point) const {
  vec3 own{};
  for (std::size_t a = 0; a < 3; ++a)
    own[a] = point.corner[a] * static_cast<float>(item.half_extents[a]) + point.offset[a];
  const vec3 p = apply_orientation(item.orientation, own);
  const auto along = [&](const vec3& row) {
    return static_cast<double>(row[0]) * p[0] + static_cast<double>(row[1]) * p[1] +
           static_cast<double>(row[2]) * p[2];
  };
  return {half_width_ * along(rows.x), half_height_ * along(rows.y), along(rows.z)};
}

fill_view::shape_extent fill_view::extent_of(const instance& item, const turned_rows& rows,
                                             const shape_reach& points) const {
  const vec3 half = reached_half(item, points);
  return {half, half_width_ * reach(rows.x, half), half_height_ * reach(rows.y, half), reach(rows.z, half),
          std::min(silhouette(half, rows), picture_)};
}

fill_view::cover fill_view::instance_cover(const instance& item, const turned_rows& rows,
                                           const shape_reach& points) const {
  return instance_cover(item, rows, extent_of(item, rows, points));
}

fill_view::cover fill_view::instance_cover(const instance& item, const turned_rows& rows,
                                           const shape_extent& extent) const {
  const vec3& half = extent.half;
  const vec3 centre = centre_of(item);
  const double depth = dot(row_z_, centre);
  const double depth_reach = extent.depth_reach;
  if (!(depth + depth_reach >= 0.0 && depth - depth_reach <= 1.0)) return {};  // NaN draws nothing too
  const double x = half_width_ * (dot(row_x_, centre) + 1.0);
  const double y = half_height_ * (dot(row_y_, centre) + 1.0);
  const double x_reach = extent.x_reach;
  const double y_reach = extent.y_reach;
  const double width = 2.0 * half_width_;
  const double height = 2.0 * half_height_;
  if (!(clipped(x, x_reach, width) * clipped(y, y_reach, height) > 0.0)) return {};
  if (x - x_reach >= 0.0 && x + x_reach <= width && y - y_reach >= 0.0 && y + y_reach <= height &&
      depth - depth_reach >= 0.0 && depth + depth_reach <= 1.0) {
    return {extent.silhouette,
            static_cast<float>(depth - depth_reach),
            {static_cast<float>(x - x_reach), static_cast<float>(y - y_reach),
             static_cast<float>(x + x_reach), static_cast<float>(y + y_reach)},
            true};
  }
  // Cut by the picture's edges or by the near or the far plane, the silhouette is no share of its screen
  // rectangle (a long bar across the picture's diagonal fills a band of it, a box around the eye only the
  // rim where its faces pass the near plane): each of the three faces toward the eye is cut.
  const auto on_screen = [&](std::size_t axis, double length) {
    return point2{half_width_ * rows.x[axis] * length, half_height_ * rows.y[axis] * length};
  };
  cover out;
  for (std::size_t a = 0; a < 3; ++a) {
    const std::size_t b = (a + 1) % 3;
    const std::size_t c = (a + 2) % 3;
    const double toward_eye = rows.z[a] > 0.0f ? -1.0 : 1.0;
    const point2 across = on_screen(a, toward_eye * half[a]);
    add_face({{x + across.x, y + across.y},
              on_screen(b, half[b]),
              on_screen(c, half[c]),
              depth + toward_eye * half[a] * rows.z[a],
              static_cast<double>(half[b]) * rows.z[b],
              static_cast<double>(half[c]) * rows.z[c]},
             width, height, out);
  }
  out.fill = std::min(out.fill, picture_);
  return out;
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
