#pragma once

#include <filesystem>

#include "save/world/world.hpp"
#include "viewer/scene/scene.hpp"

namespace zinta {

// Loads the save (open_save; its load_error passes through) and builds its scene; the world is gone on
// return.
scene build_scene(const std::filesystem::path& path);

// Every visible brick of the main grid and of the grids carried by existing entities, and every entity
// that carries no grid, as instances in batches. Grids naming no entity are left out.
scene build_scene(const kovel::world& world);

}  // namespace zinta
