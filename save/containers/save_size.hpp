#pragma once

#include <cstdint>
#include <string>

namespace kovel {

// The bytes the save at `path` holds, from which a load of it is bounded (load_limits.hpp): for a world
// database (`with_log`) the pages SQLite reads of it and the frames of its write-ahead log
// (sqlite_extent.hpp), for an archive its bytes. Never a hole of a sparse file, more than a file has
// allocated on disk, or bytes past a database's page count, which SQLite never reads; an archive's reader
// lowers the bound to what its index and blobs occupy once it has read its index (narrow_current_load).
// Never what the save's rows claim, which one stored default value can repeat for every row. A file that
// cannot be measured counts 0; opening it then fails with its reason.
std::uint64_t save_held_bytes(const std::string& path, bool with_log);

}  // namespace kovel
