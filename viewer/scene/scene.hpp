#pragma once

#include <cstdint>
#include <vector>

#include "viewer/scene/instance.hpp"
#include "viewer/scene/shape_kind.hpp"
#include "viewer/scene/vector_math.hpp"

namespace zinta {

// A run of instances of one shape kind in one 4096-unit cell and one placement group (the main grid, one
// placed grid or one standalone entity): all share the group's rotation, and the box is tight for culling.
// A world may hold a batch for every brick, so the record stays small: the rotation is the group's entry
// in the scene's table.
struct batch {
  vec3 bounds_min{};
  vec3 bounds_max{};
  std::uint32_t first_instance = 0;
  std::uint32_t instance_count = 0;
  std::uint32_t rotation = 0;  // into scene::rotations
  zinta::shape_kind shape_kind = shape_kind::box;
};
static_assert(sizeof(batch) == 40);

// What the renderer draws: instances grouped batch by batch, batches by kind, then group, then cell.
struct scene {
  std::vector<instance> instances;
  std::vector<batch> batches;
  std::vector<quaternion> rotations;  // of each group, by group number
  vec3 bounds_min{};                  // all instance boxes; zero when there is no instance
  vec3 bounds_max{};
  std::uint64_t hidden = 0;               // invisible bricks of drawn grids
  std::uint64_t standalone_entities = 0;  // entities drawn as instances of their own
};

}  // namespace zinta
