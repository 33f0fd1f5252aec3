#pragma once

#include <cstdint>
#include <filesystem>

#include "save/world/world.hpp"
#include "viewer/scene/scene.hpp"

namespace zinta {

// Loads the save (open_save; its load_error passes through) and builds its scene inside the bound of the
// load, which the scene carries on to its upload; the world is gone on return. A scene that would pass
// the bound is refused with a load_error.
scene build_scene(const std::filesystem::path& path);

// Whether scene building leaves out the bricks no view can see (interior_bricks.hpp) or, to compare the
// pictures, keeps them.
enum class interior_bricks : std::uint8_t { left_out, kept };

// Every visible brick of the main grid and of the grids carried by existing entities, and every entity
// that carries no grid, as instances in batches. Grids naming no entity are left out.
scene build_scene(const kovel::world& world, interior_bricks interior = interior_bricks::left_out);
// The same, letting go of each grid and entity chunk of the world as soon as it is made into instances.
scene build_scene(kovel::world&& world);

}  // namespace zinta
