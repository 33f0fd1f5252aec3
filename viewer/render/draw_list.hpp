#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "viewer/scene/scene.hpp"
#include "viewer/scene/shape_meshes.hpp"

namespace zinta {

// What the renderer draws of a scene: its batches and group rotations, taken over from the scene rather
// than copied (a world may hold a batch for every brick), and the index range of each shape kind's mesh.
struct draw_list {
  std::vector<batch> batches;
  std::vector<quaternion> rotations;  // batch::rotation indexes them
  std::array<shape_range, shape_kind_count> shapes{};

  const shape_range& shape(const batch& b) const { return shapes[static_cast<std::uint8_t>(b.shape_kind)]; }
  const quaternion& rotation(const batch& b) const { return rotations[b.rotation]; }
};

}  // namespace zinta
