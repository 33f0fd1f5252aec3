#pragma once

#include <string_view>

#include "save/containers/error.hpp"
#include "save/containers/virtual_fs.hpp"
#include "save/schema/schema_registry.hpp"

namespace kovel {

// Parses the save's current `.schema` file at `path`. A failed read carries the path as context; a parse
// error comes back unchanged.
save_result<schema_registry> load_schema_file(const virtual_fs& fs, std::string_view path);

}  // namespace kovel
