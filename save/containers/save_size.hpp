#pragma once

#include <cstdint>
#include <string>

namespace kovel {

// The bytes the save at `path` occupies on disk, from which a load of it is bounded (load_limits.hpp): the
// file, and for a world database (`with_log`) its write-ahead log, whose pages SQLite reads in place of the
// file's. Never what the save's rows claim, which one stored default value can repeat for every row. A file
// that cannot be measured counts 0; opening it then fails with its reason.
std::uint64_t save_size_on_disk(const std::string& path, bool with_log);

}  // namespace kovel
