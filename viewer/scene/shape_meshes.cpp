/*
 * Builds one shared vertex and index list holding the 22 unit shapes, then derives size bounds
 * from it. The box comes from a cube, kinds 1 to 19 from outlines of labelled points and letter
 * triples, the wheel from a 16-sided cylinder and the ball from an icosahedron. Each shape's
 * triangles must sit between begin_shape and end_shape for its kind. begin_shape sets the vertex
 * that merging and the relative indices start from, and end_shape records the index count.
 * shape_reaches, shape_points, drawn_half_extents and reach_beyond_box then read how far the
 * offsets carry the points past a brick's half extents.
 */
#include "viewer/scene/shape_meshes.hpp"

#include <algorithm>
#include <cmath>
#include <span>
#include <string_view>

namespace zinta {
namespace {

// One coordinate of a shape point: the weight of the instance's half extent plus an offset in world units.
// `h` is the half extent itself, so `-h + 2` is two units in from the low face.
struct coordinate {
  // The weight on the half extent: -1 and 1 give the low and high faces, 0 the centre.
  float corner;
  // World units added after scaling, so this part does not grow with the brick.
  float offset;
};

// The high face with no offset, and below it the centre. Arithmetic on these builds every outline
// point.
constexpr coordinate h{1.0f, 0.0f};
constexpr coordinate zero{0.0f, 0.0f};

// 0 - offset keeps offsets at +0, never -0.
constexpr coordinate operator-(coordinate c) { return {-c.corner, 0.0f - c.offset}; }
// These change only the offset, so `-h + 2` is {-1, 2}: the low face moved two units inward.
constexpr coordinate operator+(coordinate c, float units) { return {c.corner, c.offset + units}; }
constexpr coordinate operator-(coordinate c, float units) { return {c.corner, c.offset - units}; }

struct point {
  coordinate x, y, z;
};

// Splits a point's three coordinates into one vector of weights and one vector of offsets.
mesh_vertex to_vertex(const point& p) {
  return {{p.x.corner, p.y.corner, p.z.corner}, {p.x.offset, p.y.offset, p.z.offset}};
}

// A shape as labelled points (A, B, C, ... in the order the triangles first use them) and its triangles as
// triples of labels, each wound counter-clockwise seen from outside.
struct outline {
  shape_kind kind;
  std::vector<point> points;
  // Labels in groups of three; spaces are skipped and only separate the triples for reading.
  std::string_view triangles;
};

// Each label picks points[label - 'A'], and every third label completes a triangle. For example,
// "ABC ACD" adds (A,B,C) and then (A,C,D). Labels left over after the last full triple add
// nothing.
void add_outline(shape_catalogue& catalogue, std::span<const point> points, std::string_view triangles) {
  mesh_vertex corners[3];
  int filled = 0;
  for (char label : triangles) {
    if (label == ' ') continue;
    corners[filled++] = to_vertex(points[static_cast<std::size_t>(label - 'A')]);
    if (filled == 3) {
      catalogue.add_triangle(corners[0], corners[1], corners[2]);
      filled = 0;
    }
  }
}

// Kinds 1 to 19: boxes with sloped, cut or lipped faces.
const std::vector<outline>& special_outlines() {
  // clang-format off
  static const std::vector<outline> outlines = {
      {shape_kind::wedge,
       {{-h, -h, -h}, {-h, -h, h}, {-h, h, h}, {-h, h, -h}, {h, h, -h}, {h, -h, -h}, {h, -h, -h + 2},
        {h, h, -h + 2}},
       "ABC ACD ADE AEF AFG AGB BGH BHC DCH DHE FEH FHG"},
      {shape_kind::micro_wedge,
       {{-h, -h, -h}, {-h, -h, h}, {-h, h, h}, {-h, h, -h}, {h, -h, -h}, {h, -h, h}},
       "ABC ACD ADE AEF AFB BFC DCF DFE"},
      {shape_kind::ramp,
       {{-h, -h, -h}, {-h, -h, h}, {-h, h, h}, {-h, h, -h}, {h, h, -h}, {h, -h, -h}, {h, -h, -h + 2},
        {-h + 10, -h, h}, {-h + 10, h, h}, {h, h, -h + 2}},
       "ABC ACD ADE AEF AFG AGH AHB BHI BIC DCI DIJ DJE HGJ HJI FEJ FJG"},
      {shape_kind::ramp_inverted,
       {{-h, -h, -h}, {-h, -h, h}, {-h, h, h}, {-h, h, -h}, {-h + 10, h, -h}, {-h + 10, -h, -h},
        {h, -h, h - 2}, {h, -h, h}, {h, h, h}, {h, h, h - 2}},
       "ABC ACD ADE AEF AFG AGH AHB BHI BIC DCI DIJ DJE FEJ FJG GJI GIH"},
      {shape_kind::ramp_crest,
       {{-h, -h, -h}, {-h, -h, -h + 2}, {-h, h, -h + 2}, {-h, h, -h}, {h, h, -h}, {h, -h, -h},
        {h, -h, -h + 2}, {zero, -h, h}, {zero, h, h}, {h, h, -h + 2}},
       "ABC ACD ADE AEF AFG AGH AHB BHI BIC DCI DIJ DJE HGJ HJI FEJ FJG"},
      {shape_kind::ramp_crest_end,
       {{-h, -h, -h}, {-h, -h, -h + 2}, {-h, h, -h + 2}, {-h, h, -h}, {h, h, -h}, {h, -h, -h},
        {h, -h, -h + 2}, {zero, h, h}, {h, h, -h + 2}},
       "ABC ACD ADE AEF AFG AGB BHC BGH DCH DHI DIE HGI FEI FIG"},
      {shape_kind::ramp_crest_corner,
       {{-h, -h, -h}, {-h, -h, -h + 2}, {-h, h, -h + 2}, {-h, h, -h}, {h, h, -h}, {h, -h, -h},
        {h, -h, -h + 2}, {zero, -h, h}, {zero, zero, h}, {h, h, -h + 2}, {h, zero, h}},
       "ABC ACD ADE AEF AFG AGH AHB BHI BIC DCJ DJE CIK CKJ HGI IGK FEJ FJK FKG"},
      {shape_kind::ramp_corner,
       {{-h, -h, -h}, {-h, -h, h}, {-h, -h + 10, h}, {-h, h, -h + 2}, {-h, h, -h}, {h, h, -h}, {h, -h, -h},
        {h, -h, -h + 2}, {zero, -h, h}, {zero, -h + 10, h}, {h, h, -h + 2}},
       "ABC ACD ADE AEF AFG AGH AHI AIB BIJ BJC CJK CKD EDK EKF IHK IKJ GFK GKH"},
      {shape_kind::ramp_corner_inverted,
       {{-h, -h, -h}, {-h, -h, h}, {-h, h, h}, {-h, h, h - 2}, {-h, -h + 10, -h}, {zero, -h + 10, -h},
        {zero, -h, -h}, {h, -h, h - 2}, {h, -h, h}, {h, h, h}, {h, h, h - 2}},
       "ABC ACD ADE AEF AFG AGH AHI AIB BIJ BJC EDK EKF DCJ DJK GFK GKH HKJ HJI"},
      {shape_kind::ramp_inner_corner,
       {{-h, -h, -h}, {-h, -h, h}, {-h, h, h}, {-h, h, -h}, {h, h, -h}, {h, -h, -h}, {h, -h, h},
        {h, -h + 10, h}, {zero, -h + 10, h}, {zero, h, h}, {h, h, -h + 2}},
       "ABC ACD ADE AEF AFG AGB BGH BHI BIJ BJC DCJ DJK DKE IHK IKJ FEK FKH FHG"},
      {shape_kind::ramp_inner_corner_inverted,
       {{-h, -h, -h}, {-h, -h, h}, {-h, h, h}, {-h, h, -h}, {-h + 10, h, -h}, {-h + 10, zero, -h},
        {h, zero, -h}, {h, -h, -h}, {h, -h, h}, {h, h, h}, {h, h, h - 2}},
       "ABC ACD ADE AEF AFG AGH AHI AIB BIJ BJC DCJ DJK DKE FEK FKG HGK HKJ HJI"},
      {shape_kind::micro_ramp,
       {{-h, -h, -h}, {-h, -h, h}, {-h, h, h}, {-h, h, -h}, {h, h, -h}, {h, -h, -h}},
       "ABC ACD ADE AEF AFB BFE BEC DCE"},
      {shape_kind::micro_wedge_corner,
       {{-h, -h, -h}, {-h, -h, h}, {-h, h, -h}, {h, h, -h}, {h, -h, -h}},
       "ABC ACD ADE AEB BED BDC"},
      {shape_kind::micro_wedge_outer_corner,
       {{-h, -h, -h}, {-h, -h, h}, {-h, h, h}, {-h, h, -h}, {h, h, -h}, {h, -h, -h}, {h, -h, h}},
       "ABC ACD ADE AEF AFG AGB BGC DCE CGE FEG"},
      {shape_kind::micro_wedge_inner_corner,
       {{-h, -h, -h}, {-h, -h, h}, {-h, h, h}, {-h, h, -h}, {h, h, -h}, {h, -h, -h}, {h, -h, h}},
       "ABC ACD ADE AEF AFG AGB BGE BEC DCE FEG"},
      {shape_kind::micro_wedge_triangle_corner,
       {{-h, -h, -h}, {-h, -h, h}, {-h, h, -h}, {h, -h, -h}},
       "ABC ACD ADB BDC"},
      {shape_kind::micro_wedge_half_outer_corner,
       {{-h, -h, -h}, {-h, h, -h}, {h, -h, -h}, {-h, h, h}, {h, -h, h}},
       "ABC ADB ACE AED BDE BEC"},
      {shape_kind::micro_wedge_half_inner_corner,
       {{-h, -h, -h}, {-h, h, -h}, {h, -h, -h}, {-h, h, h}},
       "ABC ADB ACD BDC"},
      {shape_kind::micro_wedge_half_inner_corner_inverted,
       {{-h, -h, -h}, {-h, h, -h}, {h, -h, -h}, {h, -h, h}},
       "ABC ACD ADB BDC"},
  };
  // clang-format on
  return outlines;
}

// A closed 16-segment cylinder about the y axis with radius 1 and caps at y = -1 and +1. Each angle is
// computed the same way every time, so the shared ring corners come out bit-identical and merge.
void add_wheel(shape_catalogue& catalogue) {
  // There are no offsets, so the cylinder scales purely with the instance's half extents: x and z
  // give the radius, y the half height.
  constexpr int segments = 16;
  const auto ring = [](int j, float y) {
    // The angle is j · 2π · 1/16. For example, j = 4 gives π/2, the ring point (≈0, y, 1).
    const float t = static_cast<float>(j) * 6.2831855f * 0.0625f;
    return mesh_vertex{{std::cos(t), y, std::sin(t)}, {}};
  };
  const mesh_vertex top{{0.0f, 1.0f, 0.0f}, {}};
  const mesh_vertex bottom{{0.0f, -1.0f, 0.0f}, {}};
  for (int j = 0; j < segments; ++j) {
    // Wraps from 15 back to 0, so the last side closes the ring.
    const int n = (j + 1) % segments;
    catalogue.add_triangle(ring(j, -1.0f), ring(j, 1.0f), ring(n, 1.0f));
    catalogue.add_triangle(ring(j, -1.0f), ring(n, 1.0f), ring(n, -1.0f));
    // The caps list their ring corners in opposite orders, so that each is wound counter-clockwise
    // seen from its own outside.
    catalogue.add_triangle(top, ring(n, 1.0f), ring(j, 1.0f));
    catalogue.add_triangle(bottom, ring(j, -1.0f), ring(n, -1.0f));
  }
}

// The regular icosahedron with its corners on the unit sphere.
void add_ball(shape_catalogue& catalogue) {
  // The golden ratio, which puts the 12 corners (±1, ±φ, 0) and their cyclic turns on a regular
  // icosahedron.
  constexpr float phi = 1.618034f;
  const vec3 corners[12] = {
      {-1, phi, 0},  {1, phi, 0},  {-1, -phi, 0}, {1, -phi, 0}, {0, -1, phi},  {0, 1, phi},
      {0, -1, -phi}, {0, 1, -phi}, {phi, 0, -1},  {phi, 0, 1},  {-phi, 0, -1}, {-phi, 0, 1},
  };
  constexpr std::uint8_t faces[20][3] = {
      {0, 11, 5},  {0, 5, 1},  {0, 1, 7},  {0, 7, 10}, {0, 10, 11}, {1, 5, 9}, {5, 11, 4},
      {11, 10, 2}, {10, 7, 6}, {7, 1, 8},  {3, 9, 4},  {3, 4, 2},   {3, 2, 6}, {3, 6, 8},
      {3, 8, 9},   {4, 9, 5},  {2, 4, 11}, {6, 2, 10}, {8, 6, 7},   {9, 8, 1},
  };
  const auto unit = [&](std::uint8_t i) {
    const vec3& v = corners[i];
    // Every corner has length √(1+φ²) ≈ 1.902, so the scale is about 0.526. Each corner goes to
    // the same unit point every time it is used, so the corners merge.
    const float scale = 1.0f / std::sqrt(v[0] * v[0] + v[1] * v[1] + v[2] * v[2]);
    return mesh_vertex{{v[0] * scale, v[1] * scale, v[2] * scale}, {}};
  };
  // 20 faces give 60 indices over 12 merged vertices.
  for (const auto& face : faces) catalogue.add_triangle(unit(face[0]), unit(face[1]), unit(face[2]));
}

}  // namespace

// A linear search with exact float equality, only among the current shape's vertices, so shapes
// never share vertices. The returned index is relative to shape_first, and the draw adds
// vertex_offset back as its base vertex.
std::uint16_t shape_catalogue::add_vertex(const mesh_vertex& v, std::uint32_t shape_first) {
  for (std::size_t i = shape_first; i < vertices.size(); ++i) {
    const mesh_vertex& w = vertices[i];
    if (w.corner == v.corner && w.offset == v.offset) return static_cast<std::uint16_t>(i - shape_first);
  }
  vertices.push_back(v);
  return static_cast<std::uint16_t>(vertices.size() - 1 - shape_first);
}

void shape_catalogue::add_triangle(const mesh_vertex& a, const mesh_vertex& b, const mesh_vertex& c) {
  // Relies on begin_shape having set shape_first_ for the shape being added.
  for (const mesh_vertex* v : {&a, &b, &c}) indices.push_back(add_vertex(*v, shape_first_));
}

// Eight ±1 corners with no offsets, 12 triangles: a box exactly the size of its half extents.
void shape_catalogue::add_cube() {
  const point box[] = {{h, -h, -h}, {h, h, -h},   {h, h, h},   {h, -h, h},
                       {-h, h, -h}, {-h, -h, -h}, {-h, -h, h}, {-h, h, h}};
  add_outline(*this, box, "ABC ACD EFG EGH BEH BHC FAD FDG GDC GCH EBA EAF");
}

// Must come before the shape's triangles. The index and vertex counts at this point become the
// shape's first index and base vertex.
void shape_catalogue::begin_shape(shape_kind kind) {
  shape_range& r = ranges[static_cast<std::uint8_t>(kind)];
  r.first_index = static_cast<std::uint32_t>(indices.size());
  r.vertex_offset = static_cast<std::uint32_t>(vertices.size());
  shape_first_ = r.vertex_offset;
}

// Counts the indices added since begin_shape for the same kind.
void shape_catalogue::end_shape(shape_kind kind) {
  shape_range& r = ranges[static_cast<std::uint8_t>(kind)];
  r.index_count = static_cast<std::uint32_t>(indices.size()) - r.first_index;
}

// Adds the box, then the 19 outlines in their listed order, then the wheel and the ball. Each of
// the 22 kinds gets its range set once.
shape_catalogue build_shape_meshes() {
  shape_catalogue catalogue;
  catalogue.begin_shape(shape_kind::box);
  catalogue.add_cube();
  catalogue.end_shape(shape_kind::box);
  for (const outline& shape : special_outlines()) {
    catalogue.begin_shape(shape.kind);
    add_outline(catalogue, shape.points, shape.triangles);
    catalogue.end_shape(shape.kind);
  }
  catalogue.begin_shape(shape_kind::wheel);
  add_wheel(catalogue);
  catalogue.end_shape(shape_kind::wheel);
  catalogue.begin_shape(shape_kind::ball);
  add_ball(catalogue);
  catalogue.end_shape(shape_kind::ball);
  return catalogue;
}

// For each axis of each used vertex, the largest |offset| is kept either as inward or as outward.
// For example, the wedge point {h, -h, -h + 2} has weight -1 and offset +2 on z, so the wedge's
// inward z becomes 2. The box, wheel and ball have no offsets, so their reaches stay zero.
std::array<shape_reach, shape_kind_count> shape_reaches(const shape_catalogue& catalogue) {
  std::array<shape_reach, shape_kind_count> reaches{};
  for (std::uint8_t kind = 0; kind < shape_kind_count; ++kind) {
    const shape_range& range = catalogue.ranges[kind];
    shape_reach& reach = reaches[kind];
    for (std::uint32_t i = range.first_index; i < range.first_index + range.index_count; ++i) {
      const mesh_vertex& v = catalogue.vertices[range.vertex_offset + catalogue.indices[i]];
      for (std::size_t a = 0; a < 3; ++a) {
        const float offset = std::fabs(v.offset[a]);
        // At a corner (weight -1 or 1) an offset toward the centre leaves the point |h - offset| out, at most
        // offset - h past the far face; any other offset is counted as adding to the half extent.
        const bool toward_centre = std::fabs(v.corner[a]) == 1.0f && v.corner[a] * v.offset[a] < 0.0f;
        // An offset at a weight of 0, such as the crests' centre, is counted as outward.
        float& bound = toward_centre ? reach.inward[a] : reach.outward[a];
        bound = std::max(bound, offset);
      }
    }
  }
  return reaches;
}

std::array<std::vector<mesh_vertex>, shape_kind_count> shape_points(const shape_catalogue& catalogue) {
  std::array<std::vector<mesh_vertex>, shape_kind_count> points{};
  for (std::uint8_t kind = 0; kind < shape_kind_count; ++kind) {
    const shape_range& range = catalogue.ranges[kind];
    std::uint32_t most = 0;
    // add_vertex appends only new points, so a shape's vertices run contiguously from
    // vertex_offset up to its largest relative index plus one.
    for (std::uint32_t i = range.first_index; i < range.first_index + range.index_count; ++i)
      most = std::max<std::uint32_t>(most, catalogue.indices[i] + 1u);
    // Equal points were merged as the shape was built: its vertices are its distinct points.
    points[kind].assign(catalogue.vertices.begin() + range.vertex_offset,
                        catalogue.vertices.begin() + range.vertex_offset + most);
  }
  return points;
}

// Per axis, the larger of the half extent pushed out by the outward reach and the inward reach
// less the half extent. For example, a ramp 2 half-units wide on x, with inward 10, gives max(2 +
// 0, 10 − 2) = 8: its points at -h + 10 sit at +8.
vec3 drawn_half_extents(const shape_reach& reach, const std::array<std::uint16_t, 3>& half) {
  vec3 drawn{};
  for (std::size_t a = 0; a < 3; ++a) {
    const auto h = static_cast<float>(half[a]);
    drawn[a] = std::max(h + reach.outward[a], reach.inward[a] - h);
  }
  return drawn;
}

// For example, the ramp's reaches of 10 on x and 2 on z give √(100 + 4) ≈ 10.2.
float reach_beyond_box(const shape_reach& reach) {
  // Along each shape axis a point is at most max(inward, outward) past the half extent; turned any way,
  // those three reach the length of their vector.
  float square = 0.0f;
  for (std::size_t a = 0; a < 3; ++a) {
    const float beyond = std::max(reach.inward[a], reach.outward[a]);
    square += beyond * beyond;
  }
  return std::sqrt(square);
}

}  // namespace zinta
