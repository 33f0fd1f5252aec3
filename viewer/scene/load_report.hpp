#pragma once

#include <filesystem>
#include <string>

#include "viewer/scene/scene.hpp"

namespace zinta {

// The two report lines of a load, each ending in a newline: "NAME: B bricks and E standalone entities in
// S.Ss (H hidden)" and "bounds (X Y Z) .. (X Y Z)". NAME is the file's name with its control characters
// and bytes that are not UTF-8 escaped, as `kovel::printable_text` escapes them.
std::string load_report(const std::filesystem::path& path, const scene& loaded, double seconds);

// Builds the scene of the save, timing the whole load, and prints its report on standard output. Nothing
// is printed when the load fails.
scene load_and_report(const std::filesystem::path& path);

}  // namespace zinta
