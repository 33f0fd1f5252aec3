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

}  // namespace zinta
