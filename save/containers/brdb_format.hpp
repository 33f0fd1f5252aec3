#pragma once

#include <cstdint>
#include <string_view>

namespace kovel {

// The creation script of a .brdb world: tables blobs, revisions, folders and files and their indexes, every
// statement "IF NOT EXISTS". Zero-terminated, so it can be handed to sqlite_exec.
extern const std::string_view brdb_schema_sql;

// The first 16 bytes of every SQLite database file, its terminating zero included.
inline constexpr std::string_view sqlite_file_magic{"SQLite format 3", 16};

// The system clock in whole Unix seconds, the fraction cut off: the time a world is read or written as of
// when none is given.
std::int64_t brdb_current_time();

}  // namespace kovel
