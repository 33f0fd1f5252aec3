#pragma once

#include <array>
#include <cstdint>
#include <limits>
#include <vector>

#include "viewer/scene/scene.hpp"
#include "viewer/scene/shape_meshes.hpp"

namespace zinta {

// What the renderer draws of a scene: its batches and group rotations, taken over from the scene rather
// than copied (a world may hold a batch for every brick), the index range of each shape kind's mesh, and
// the most draws one frame may record.
struct draw_list {
  std::vector<batch> batches;
  std::vector<quaternion> rotations;  // batch::rotation indexes them, unless rotation_per_instance
  std::array<shape_range, shape_kind_count> shapes{};
  // How far each shape kind's points reach past its instances' boxes: what measuring their fill needs.
  std::array<shape_reach, shape_kind_count> reaches{};
  // The distinct points of each shape kind: what an instance's outline on the screen spans.
  std::array<std::vector<mesh_vertex>, shape_kind_count> points{};
  // The instances as uploaded, and the rotations of the turned ones: what each frame measures of them.
  std::vector<instance> instances{};
  std::vector<quaternion> instance_rotations{};
  // The first instance that carries its own rotation: the turned batches draw from it on, each instance
  // with the rotation buffer's entry of its own, which starts there.
  std::uint32_t first_turned = 0;
  // A frame whose culled draws would be more joins runs across the culled batches between them (what it
  // draws is the same), which gives at most as many draws as the whole list joined.
  std::uint32_t draw_cap = std::numeric_limits<std::uint32_t>::max();

  const shape_range& shape(const batch& b) const { return shapes[static_cast<std::uint8_t>(b.shape_kind)]; }
  const shape_reach& reach(const batch& b) const { return reaches[static_cast<std::uint8_t>(b.shape_kind)]; }
  // How far a batch's points may lie outside its box.
  float beyond(const batch& b) const { return reach_beyond_box(reach(b)); }
  static bool turned(const batch& b) { return b.rotation == rotation_per_instance; }
  // The batch's rotation; the identity for a turned batch, whose instances turn each by its own.
  quaternion rotation(const batch& b) const { return turned(b) ? quaternion{} : rotations[b.rotation]; }
  // Whether a draw of `a` may take in `b` after it: the same mesh, and the same rotation or both turned.
  bool alike(const batch& a, const batch& b) const {
    return shape(a).first_index == shape(b).first_index && turned(a) == turned(b) &&
           (turned(a) || rotations[a.rotation] == rotations[b.rotation]);
  }
};

}  // namespace zinta
