/*
 * Builds the save browser's folder paths from environment variables; an unset variable gives an
 * empty base, so the joined path stays relative.
 */
#include "viewer/menu/environment_folders.hpp"

#include <cstdlib>

namespace zinta {

std::filesystem::path env_path(const char* variable) {
  const char* value = std::getenv(variable);
  return value == nullptr ? std::filesystem::path() : std::filesystem::path(value);
}

std::filesystem::path downloads_folder() { return env_path("USERPROFILE") / "Downloads"; }

std::filesystem::path saved_folder() { return env_path("LOCALAPPDATA") / "Brickadia" / "Saved"; }

}  // namespace zinta
