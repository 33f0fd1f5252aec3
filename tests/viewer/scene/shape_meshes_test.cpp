#include "viewer/scene/shape_meshes.hpp"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <map>
#include <vector>

namespace zinta {
namespace {

// Corners of one shape's triangles in world units for the given half extents.
std::vector<std::array<vec3, 3>> shape_triangles(const shape_catalogue& catalogue, std::uint8_t kind,
                                                 const vec3& half_extents) {
  const shape_range& r = catalogue.ranges[kind];
  std::vector<std::array<vec3, 3>> triangles;
  for (std::uint32_t i = 0; i < r.index_count; i += 3) {
    std::array<vec3, 3> triangle{};
    for (std::size_t k = 0; k < 3; ++k) {
      const mesh_vertex& v =
          catalogue.vertices.at(r.vertex_offset + catalogue.indices.at(r.first_index + i + k));
      for (std::size_t a = 0; a < 3; ++a) triangle[k][a] = v.corner[a] * half_extents[a] + v.offset[a];
    }
    triangles.push_back(triangle);
  }
  return triangles;
}

vec3 operator-(const vec3& a, const vec3& b) { return {a[0] - b[0], a[1] - b[1], a[2] - b[2]}; }
vec3 cross(const vec3& a, const vec3& b) {
  return {a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]};
}
double dot(const vec3& a, const vec3& b) {
  return double(a[0]) * b[0] + double(a[1]) * b[1] + double(a[2]) * b[2];
}

TEST(build_shape_meshes, gives_the_fixed_ranges) {
  const shape_range expected[shape_kind_count] = {
      {0, 36, 0},     {36, 36, 8},    {72, 24, 16},    {96, 48, 22},   {144, 48, 32},  {192, 48, 42},
      {240, 42, 52},  {282, 54, 61},  {336, 54, 72},   {390, 54, 83},  {444, 54, 94},  {498, 54, 105},
      {552, 24, 116}, {576, 18, 122}, {594, 30, 127},  {624, 30, 134}, {654, 12, 141}, {666, 18, 145},
      {684, 12, 150}, {696, 12, 154}, {708, 192, 158}, {900, 60, 192},
  };
  const shape_catalogue catalogue = build_shape_meshes();
  for (std::uint8_t k = 0; k < shape_kind_count; ++k) {
    EXPECT_EQ(catalogue.ranges[k].first_index, expected[k].first_index) << int(k);
    EXPECT_EQ(catalogue.ranges[k].index_count, expected[k].index_count) << int(k);
    EXPECT_EQ(catalogue.ranges[k].vertex_offset, expected[k].vertex_offset) << int(k);
  }
  EXPECT_EQ(catalogue.indices.size(), 960u);
  EXPECT_EQ(catalogue.vertices.size(), 204u);
  EXPECT_EQ(catalogue.range(shape_kind::ball).vertex_offset, 192u);
}

TEST(build_shape_meshes, box_and_wedge_indices) {
  const shape_catalogue catalogue = build_shape_meshes();
  const std::vector<std::uint16_t> box = {0, 1, 2, 0, 2, 3, 4, 5, 6, 4, 6, 7, 1, 4, 7, 1, 7, 2,
                                          5, 0, 3, 5, 3, 6, 6, 3, 2, 6, 2, 7, 4, 1, 0, 4, 0, 5};
  const std::vector<std::uint16_t> wedge = {0, 1, 2, 0, 2, 3, 0, 3, 4, 0, 4, 5, 0, 5, 6, 0, 6, 1,
                                            1, 6, 7, 1, 7, 2, 3, 2, 7, 3, 7, 4, 5, 4, 7, 5, 7, 6};
  EXPECT_EQ(std::vector<std::uint16_t>(catalogue.indices.begin(), catalogue.indices.begin() + 36), box);
  EXPECT_EQ(std::vector<std::uint16_t>(catalogue.indices.begin() + 36, catalogue.indices.begin() + 72),
            wedge);
  // Shapes never share vertices: the wedge's first corner is stored again although the box has it.
  const mesh_vertex low_corner{{-1, -1, -1}, {0, 0, 0}};
  EXPECT_EQ(catalogue.vertices[5].corner, low_corner.corner);
  EXPECT_EQ(catalogue.vertices[8].corner, low_corner.corner);
  // The wedge's lip is offset two units up from the bottom and does not stretch.
  EXPECT_EQ(catalogue.vertices[8 + 6].corner, (vec3{1, -1, -1}));
  EXPECT_EQ(catalogue.vertices[8 + 6].offset, (vec3{0, 0, 2}));
}

// FNV-1a over every vertex's bits and every index: the whole catalogue pinned, so that any change of a
// corner, an offset or a triangle shows up here even where the finer tests above do not look.
std::uint64_t fingerprint(const shape_catalogue& catalogue) {
  std::uint64_t hash = 14695981039346656037ull;
  const auto mix = [&hash](std::uint32_t word) {
    for (int b = 0; b < 4; ++b) hash = (hash ^ ((word >> (8 * b)) & 0xff)) * 1099511628211ull;
  };
  for (const mesh_vertex& v : catalogue.vertices) {
    for (float f : v.corner) mix(std::bit_cast<std::uint32_t>(f));
    for (float f : v.offset) mix(std::bit_cast<std::uint32_t>(f));
  }
  for (std::uint16_t i : catalogue.indices) mix(i);
  return hash;
}

TEST(build_shape_meshes, gives_the_same_catalogue_on_every_build) {
  const shape_catalogue catalogue = build_shape_meshes();
  EXPECT_EQ(fingerprint(catalogue), 16336188190809088072ull);
  EXPECT_EQ(fingerprint(build_shape_meshes()), fingerprint(catalogue));
}

TEST(shape_catalogue, add_vertex_merges_equal_vertices_of_the_current_shape_only) {
  shape_catalogue catalogue;
  EXPECT_EQ(catalogue.add_vertex({{0.0f, 1, 1}, {}}, 0), 0);
  EXPECT_EQ(catalogue.add_vertex({{-0.0f, 1, 1}, {}}, 0), 0);  // -0 equals +0
  EXPECT_EQ(catalogue.add_vertex({{1, 1, 1}, {}}, 0), 1);
  EXPECT_EQ(catalogue.add_vertex({{1, 1, 1}, {0, 0, 2}}, 0), 2);
  EXPECT_EQ(catalogue.add_vertex({{0, 1, 1}, {}}, 2),
            1);  // a later shape starting at vertex 2 stores it again
  EXPECT_EQ(catalogue.vertices.size(), 4u);
  const float nan = std::nanf("");
  EXPECT_EQ(catalogue.add_vertex({{nan, 0, 0}, {}}, 0), 4);
  EXPECT_EQ(catalogue.add_vertex({{nan, 0, 0}, {}}, 0), 5);  // NaN never matches
}

// Every shape, stretched to half extents (20, 20, 12), is a closed surface wound outward: each edge is used
// by exactly two triangles in opposite directions, no triangle is degenerate, and the enclosed volume
// (the sum of signed tetrahedra from the origin) is positive.
TEST(build_shape_meshes, every_shape_is_closed_and_wound_outward) {
  const shape_catalogue catalogue = build_shape_meshes();
  const vec3 half_extents = {20, 20, 12};
  for (std::uint8_t kind = 0; kind < shape_kind_count; ++kind) {
    const auto triangles = shape_triangles(catalogue, kind, half_extents);
    std::map<vec3, int> point_ids;
    std::map<std::pair<int, int>, int> directed_edges;
    double volume = 0.0;
    for (const auto& t : triangles) {
      int ids[3];
      for (std::size_t k = 0; k < 3; ++k)
        ids[k] = point_ids.emplace(t[k], int(point_ids.size())).first->second;
      for (std::size_t k = 0; k < 3; ++k) ++directed_edges[{ids[k], ids[(k + 1) % 3]}];
      const vec3 normal = cross(t[1] - t[0], t[2] - t[0]);
      EXPECT_GT(dot(normal, normal), 1e-6) << "degenerate triangle in shape " << int(kind);
      volume += dot(t[0], cross(t[1], t[2])) / 6.0;
    }
    for (const auto& [edge, count] : directed_edges) {
      EXPECT_EQ(count, 1) << "shape " << int(kind) << " uses an edge twice in one direction";
      const auto reverse = directed_edges.find({edge.second, edge.first});
      EXPECT_TRUE(reverse != directed_edges.end() && reverse->second == 1)
          << "shape " << int(kind) << " has an open or inconsistently wound edge";
    }
    EXPECT_GT(volume, 0.0) << "shape " << int(kind) << " is wound inward";
    EXPECT_LE(volume, 8.0 * 20 * 20 * 12 + 1e-3) << "shape " << int(kind) << " leaves its box";
  }
}

TEST(build_shape_meshes, box_volumes_of_simple_shapes) {
  const shape_catalogue catalogue = build_shape_meshes();
  const auto volume = [&](shape_kind kind) {
    double sum = 0.0;
    for (const auto& t : shape_triangles(catalogue, static_cast<std::uint8_t>(kind), {20, 20, 12}))
      sum += dot(t[0], cross(t[1], t[2])) / 6.0;
    return sum;
  };
  const double box = 40.0 * 40 * 24;
  EXPECT_NEAR(volume(shape_kind::box), box, 1e-6);
  EXPECT_NEAR(volume(shape_kind::micro_wedge), box / 2, 1e-6);
  EXPECT_NEAR(volume(shape_kind::micro_ramp), box / 2, 1e-6);
  EXPECT_NEAR(volume(shape_kind::micro_wedge_corner), box / 3, 1e-6);
  EXPECT_NEAR(volume(shape_kind::micro_wedge_triangle_corner), box / 6, 1e-6);
  // The wedge keeps a 2-unit lip under its slope: a prism of base 40 x 24 + 40 x 2, halved, plus the lip.
  EXPECT_NEAR(volume(shape_kind::wedge), 40.0 * 40 * (24 + 2) / 2, 1e-3);
}

TEST(build_shape_meshes, wheel_and_ball_corners) {
  const shape_catalogue catalogue = build_shape_meshes();
  const shape_range& wheel = catalogue.range(shape_kind::wheel);
  // Ring corners first used in the order L(0), U(0), U(1), L(1), then the cap centres T and S.
  const auto& v = catalogue.vertices;
  EXPECT_EQ(v[wheel.vertex_offset + 0].corner, (vec3{1, -1, 0}));
  EXPECT_EQ(v[wheel.vertex_offset + 1].corner, (vec3{1, 1, 0}));
  EXPECT_EQ(v[wheel.vertex_offset + 4].corner, (vec3{0, 1, 0}));
  EXPECT_EQ(v[wheel.vertex_offset + 5].corner, (vec3{0, -1, 0}));
  EXPECT_EQ(v[wheel.vertex_offset + 2].corner[1], 1.0f);
  EXPECT_EQ(v[wheel.vertex_offset + 3].corner[1], -1.0f);
  EXPECT_EQ(v[wheel.vertex_offset + 2].corner[0], v[wheel.vertex_offset + 3].corner[0]);
  const shape_range& ball = catalogue.range(shape_kind::ball);
  for (std::uint32_t i = ball.vertex_offset; i < ball.vertex_offset + 12; ++i) {
    EXPECT_NEAR(dot(v[i].corner, v[i].corner), 1.0, 1e-6);
    EXPECT_EQ(v[i].offset, (vec3{0, 0, 0}));
  }
  // V0 (-1, phi, 0) comes first, V3 (1, -phi, 0) last.
  EXPECT_LT(v[ball.vertex_offset].corner[0], 0.0f);
  EXPECT_GT(v[ball.vertex_offset].corner[1], 0.0f);
  EXPECT_GT(v[ball.vertex_offset + 11].corner[0], 0.0f);
  EXPECT_LT(v[ball.vertex_offset + 11].corner[1], 0.0f);
}

// Every point of every shape lies within its drawn half extents, however thin the brick: a ramp's slope
// starts 10 units in from its low face, and reaches past the far one of a brick thinner than that.
TEST(shape_reaches, bound_every_point_of_every_shape_at_every_size) {
  const shape_catalogue catalogue = build_shape_meshes();
  const auto reaches = shape_reaches(catalogue);
  for (std::uint8_t kind = 0; kind < shape_kind_count; ++kind) {
    for (const std::uint16_t size : std::initializer_list<std::uint16_t>{0, 1, 2, 4, 5, 6, 12, 65535}) {
      const std::array<std::uint16_t, 3> half{size, static_cast<std::uint16_t>(65535 - size), 3};
      const vec3 drawn = drawn_half_extents(reaches[kind], half);
      const vec3 scale{float(half[0]), float(half[1]), float(half[2])};
      for (const auto& triangle : shape_triangles(catalogue, kind, scale))
        for (const vec3& corner : triangle)
          for (std::size_t a = 0; a < 3; ++a)
            EXPECT_LE(std::fabs(corner[a]), drawn[a]) << int(kind) << " " << size << " axis " << a;
    }
  }
  // A brick as thick as its features draws within its own box.
  const auto ramp = reaches[static_cast<std::uint8_t>(shape_kind::ramp)];
  EXPECT_EQ(drawn_half_extents(ramp, {5, 20, 1}), (vec3{5, 20, 1}));
  EXPECT_EQ(drawn_half_extents(ramp, {0, 20, 0}), (vec3{10, 20, 2}));
  EXPECT_EQ(reach_beyond_box(reaches[static_cast<std::uint8_t>(shape_kind::box)]), 0.0f);
  EXPECT_GE(reach_beyond_box(ramp), 10.0f);
}

}  // namespace
}  // namespace zinta
