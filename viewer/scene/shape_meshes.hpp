#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "viewer/scene/shape_kind.hpp"
#include "viewer/scene/vector_math.hpp"

namespace zinta {

// A shape vertex: `corner` is scaled by the instance's half extents, then `offset` (world units) is added,
// so features placed by offsets keep their size whatever the brick's size. This is the scene pipeline's
// per-vertex format.
struct mesh_vertex {
  vec3 corner;
  vec3 offset;
};
static_assert(sizeof(mesh_vertex) == 24);

// How to draw one shape: first index, index count and base vertex of an indexed draw.
struct shape_range {
  std::uint32_t first_index = 0;
  std::uint32_t index_count = 0;
  std::uint32_t vertex_offset = 0;
};

// The 22 unit shapes in one vertex list and one index list, every triangle wound counter-clockwise seen
// from outside. Indices count from their shape's first vertex.
struct shape_catalogue {
  std::vector<mesh_vertex> vertices;
  std::vector<std::uint16_t> indices;
  std::array<shape_range, shape_kind_count> ranges{};

  // Shape-relative index of a vertex equal to v at or after `shape_first`, appending v when there is none.
  std::uint16_t add_vertex(const mesh_vertex& v, std::uint32_t shape_first);
  // Adds a, b and c to the current shape.
  void add_triangle(const mesh_vertex& a, const mesh_vertex& b, const mesh_vertex& c);
  void add_cube();

  // Brackets the triangles of one shape, recording its range.
  void begin_shape(shape_kind kind);
  void end_shape(shape_kind kind);

  const shape_range& range(shape_kind kind) const { return ranges[static_cast<std::uint8_t>(kind)]; }

 private:
  std::uint32_t shape_first_ = 0;  // first vertex of the shape being added
};

shape_catalogue build_shape_meshes();

// How far a shape's offsets take its points past the box of its half extents, along each shape axis: an
// offset toward the centre from a corner (a face's lip two units in) passes the far face of a brick
// thinner than twice it, and one away from the centre passes the near face by all of it.
struct shape_reach {
  vec3 inward{};
  vec3 outward{};
};

// The reach of each shape kind's points.
std::array<shape_reach, shape_kind_count> shape_reaches(const shape_catalogue& catalogue);

// The distinct points of each shape kind's mesh: what its outline on the screen is the hull of.
std::array<std::vector<mesh_vertex>, shape_kind_count> shape_points(const shape_catalogue& catalogue);

// The half size along each shape axis within which the shape's points lie, for half extents `half`.
vec3 drawn_half_extents(const shape_reach& reach, const std::array<std::uint16_t, 3>& half);

// How much further than the half extents the points reach along any direction, for every size.
float reach_beyond_box(const shape_reach& reach);

}  // namespace zinta
