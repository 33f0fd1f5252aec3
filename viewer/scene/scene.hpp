#pragma once

#include <cstdint>
#include <limits>
#include <memory>
#include <vector>

#include "viewer/scene/instance.hpp"
#include "viewer/scene/scene_budget.hpp"
#include "viewer/scene/shape_kind.hpp"
#include "viewer/scene/vector_math.hpp"

namespace zinta {

// The rotation of a batch whose instances each carry their own (scene::instance_rotations).
inline constexpr std::uint32_t rotation_per_instance = std::numeric_limits<std::uint32_t>::max();

// A run of instances of one shape kind in one 4096-unit cell and one placement group (the main grid, one
// unturned placed grid, or all turned grids and standalone entities): the box is tight for culling. An
// unturned grid's batches share the grid's rotation; the turned group's batches turn each instance by its
// own, so that many grids and entities turned each its own way still draw in few calls. A world may hold a
// batch for every brick, so the record stays small: the rotation is the group's entry in the scene's
// table, or rotation_per_instance.
struct batch {
  vec3 bounds_min{};
  vec3 bounds_max{};
  std::uint32_t first_instance = 0;
  std::uint32_t instance_count = 0;
  std::uint32_t rotation = 0;  // into scene::rotations, or rotation_per_instance
  zinta::shape_kind shape_kind = shape_kind::box;
};
static_assert(sizeof(batch) == 40);

// What the renderer draws: instances grouped batch by batch; the unturned grids' batches by kind, then
// group, then cell, then the turned group's batches by kind, then cell.
struct scene {
  std::vector<instance> instances;
  // The rotations of the last instances, one each: those of turned grids and the standalone entities,
  // whose batches turn each instance by its own. They begin at instances.size() - instance_rotations.size().
  std::vector<quaternion> instance_rotations;
  std::vector<batch> batches;
  std::vector<quaternion> rotations;  // of each group, by group number
  vec3 bounds_min{};                  // all instance boxes; zero when there is no instance
  vec3 bounds_max{};
  std::uint64_t hidden = 0;               // invisible bricks of drawn grids
  std::uint64_t standalone_entities = 0;  // entities drawn as instances of their own, repeats included
  std::uint64_t repeats = 0;              // instances left out as equal to one drawn before them
  std::uint64_t interior = 0;             // bricks left out as shut in by others (interior_bricks.hpp)
  // The bound of the load the scene was built in, which its upload to the GPU keeps to; none for a scene
  // made otherwise (tests, the empty scene).
  std::shared_ptr<scene_budget> budget;

  std::uint32_t first_turned() const {
    return static_cast<std::uint32_t>(instances.size() - instance_rotations.size());
  }
};

}  // namespace zinta
