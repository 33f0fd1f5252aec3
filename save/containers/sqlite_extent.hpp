#pragma once

#include <cstdint>
#include <string>

namespace kovel {

// What SQLite reads of a world database and its write-ahead log, measured from their own headers: a reader
// never reads a log's frames past its last valid commit, nor a database's pages past the count its header,
// or the log's last commit, gives. Bytes past those (padding appended to the file) and the holes of a sparse
// file are no part of the save. Neither measure is ever more than the bytes the file has allocated on disk.

// A write-ahead log's header and its valid frames up to the last commit, and the database's page count that
// commit recorded (0: none). A file that is no log, or whose header SQLite would not accept, holds nothing.
struct sqlite_log_extent {
  std::uint64_t bytes = 0;
  std::uint32_t database_pages = 0;
};
sqlite_log_extent measure_sqlite_log(const std::string& path);

// The database's pages SQLite may read: as many as the log's last commit records (`log_pages`, unless 0) or
// the header counts where that count is valid, never past the file's end. A file without a database header
// counts whole. 0 for a file that cannot be examined.
std::uint64_t measure_sqlite_database(const std::string& path, std::uint32_t log_pages);

// The bytes of the file at `path` up to `bytes`, never more than it has allocated on disk; 0 when it cannot
// be examined.
std::uint64_t allocated_part(const std::string& path, std::uint64_t bytes);

}  // namespace kovel
