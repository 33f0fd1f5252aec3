#pragma once

#include <optional>
#include <string>

namespace kovel {

// SQLite's own file layer takes full paths of at most 512 bytes, so a world deep in folders cannot be opened
// through it. This layer is the same one with room for any path the system takes. Journal and write-ahead log
// files are still opened by the system's layer, which copies their names into buffers of its own limit: one
// whose name is longer is refused ("unable to open database file") and never reaches it. Registered with
// SQLite on first use; never the default.
const char* long_path_vfs_name();

// The full path SQLite opens for `file_name` through that layer: absolute, every link followed. Nothing when
// it cannot be made.
std::optional<std::string> sqlite_full_path(const std::string& file_name);

}  // namespace kovel
