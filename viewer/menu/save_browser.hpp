#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "viewer/menu/menu_item.hpp"

namespace zinta {

// The save browser's sources: 0 the game's prefabs, 1 its worlds, 2 the Downloads folder.
inline constexpr std::uint8_t save_source_count = 3;

// "PREFAB", "WORLD", "DOWNLOADS" on the load page; empty for another value.
std::string_view save_source_label(std::uint8_t source);

// The source's top folder under saved_folder or downloads_folder; nullopt for another value.
std::optional<std::filesystem::path> save_source_root(std::uint8_t source);

// Whether a file name with this extension (dot included, any ASCII case) is a save of the source: .brz
// for prefabs, .brdb for worlds, either for downloads.
bool save_source_accepts(std::uint8_t source, std::string_view extension);

// "ZINTA > LOAD > WORLD", followed by " > " and the listed folder's path below the top folder, with "/"
// separators, when it lies below it.
std::string browser_title(std::uint8_t source, const std::filesystem::path& root,
                          const std::filesystem::path& current);

// Folders before files, then labels compared byte by byte with ASCII letters lowered.
bool browser_order(const menu_item& a, const menu_item& b);

// The extension of a file name as the standard path type defines it, without building a path: from the
// last dot, empty when the only dot leads the name or for "." and "..".
std::string_view file_name_extension(std::string_view file_name);

}  // namespace zinta
