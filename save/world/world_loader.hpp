#pragma once

#include <string_view>

#include "save/containers/error.hpp"
#include "save/containers/virtual_fs.hpp"
#include "save/world/world.hpp"

namespace kovel {

// Loads a whole save: every file read and verified, then the global tables, owners, entities and grids.
// All or nothing: a complete world, or the first error met.
save_result<world> load_world(const virtual_fs& fs);

// True for the paths whose contents one of the world readers interprets itself.
bool is_world_file(std::string_view path);

}  // namespace kovel
