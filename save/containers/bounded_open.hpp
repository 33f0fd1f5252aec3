#pragma once

#include <string>

#include "save/containers/error.hpp"
#include "save/containers/load_bound.hpp"
#include "save/containers/virtual_fs.hpp"

namespace kovel {

// Opens the save at `path` inside `bound`, as the first step of its load: an archive when `prefab`, else a
// world database. A refusal of the bound's memory names "the tables of the save".
save_result<virtual_fs> open_save_in(load_bound& bound, const std::string& path, bool prefab);

}  // namespace kovel
