#pragma once

#include <filesystem>

namespace zinta {

// The variable's value as a path, or an empty path when it is unset.
std::filesystem::path env_path(const char* variable);

// USERPROFILE/Downloads: holds the default save and is one of the save browser's sources. With the
// variable unset these are relative paths under the working directory.
std::filesystem::path downloads_folder();

// LOCALAPPDATA/Brickadia/Saved: the game's own save folder, holding "Worlds" and "Prefabs".
std::filesystem::path saved_folder();

}  // namespace zinta
