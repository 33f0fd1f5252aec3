#pragma once

#include <string_view>

namespace kovel {

// A file name's extension (dot included) names a prefab archive: ".brz" in any letter case (ASCII letters
// only, whatever the locale), as a download or another system may spell it.
bool is_brz_extension(std::string_view extension);

// The same for a world database: ".brdb" in any letter case.
bool is_brdb_extension(std::string_view extension);

}  // namespace kovel
