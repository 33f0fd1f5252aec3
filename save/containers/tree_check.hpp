#pragma once

#include <cstdint>
#include <vector>

#include "save/containers/error.hpp"
#include "save/containers/virtual_fs.hpp"

namespace kovel {

// Every parent is -1 or a folder position and every file's blob is -1 or a blob position; otherwise
// invalid_path with a detail naming the record. Writers check this before they touch a file.
save_result<void> check_tree_references(const virtual_fs& fs);

// The longest folder path (as virtual_fs::folder_path gives it) that a save may hold. The game's deepest
// folder, World/0/Bricks/Grids/<grid>/Components, takes about 45 bytes; every file path repeats its
// folder's path, so a deep or long folder chain shared by many files would otherwise multiply the memory
// and time of listing and reading them.
inline constexpr std::uint64_t max_folder_path_length = 512;

// invalid_path "folder <i>: path longer than 512 bytes" for the first folder whose path is longer, in time
// linear in the number of folders. The container readers refuse such a tree when they open it.
save_result<void> check_folder_paths(const std::vector<vfs_folder>& folders);

}  // namespace kovel
