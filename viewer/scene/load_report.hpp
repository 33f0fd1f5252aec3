#pragma once

#include <filesystem>
#include <string>

#include "viewer/scene/scene.hpp"

namespace zinta {

// The two report lines of a load, each ending in a newline: "NAME: B bricks and E standalone entities in
// S.Ss (H hidden)" and "bounds (X Y Z) .. (X Y Z)". NAME is the file's name with its control characters
// and bytes that are not UTF-8 escaped, as `kovel::printable_text` escapes them.
std::string load_report(const std::filesystem::path& path, const scene& loaded, double seconds);

// A save's scene and the report of its load, which is printed only once the scene is shown: a scene the
// renderer refuses was never shown, and a script reading standard output must not see its report.
struct reported_scene {
  scene loaded;
  std::string report;
};

// Builds the scene of the save and its report, timing the whole load (its upload to the GPU is no part of
// it). Prints nothing.
reported_scene load_with_report(const std::filesystem::path& path);

}  // namespace zinta
