#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace kovel {

// What SQLite reads of a world database and its write-ahead log, measured from their own headers: a reader
// never reads a log's frames past its last valid commit, nor a database's pages past the count its header,
// or the log's last commit, gives. Bytes past those (padding appended to the file) and the holes of a sparse
// file are no part of the save. Neither measure is ever more than the bytes the file has allocated on disk.

// A write-ahead log as SQLite recovers it: its page size (0 when SQLite passes it over: no log, or a header
// SQLite does not accept), its header and valid frames up to the last commit in bytes and in frames, and
// the database's page count that commit recorded (0: none).
struct sqlite_log_extent {
  std::uint64_t bytes = 0;
  std::uint32_t database_pages = 0;
  std::uint32_t page_size = 0;
  std::uint64_t committed_frames = 0;
};

// One valid frame of a write-ahead log: the page it holds and where in the log that page's bytes begin.
struct sqlite_log_frame {
  std::uint32_t page = 0;
  std::uint64_t offset = 0;
};

// Reads the log at `path` as SQLite recovers it: a header of SQLite's magic, version, page size and
// checksum, then frames while their salts are the header's and their checksums follow on. `on_frame` is
// called for every valid frame in log order, those past the last commit (which SQLite never reads)
// included. The bytes count as the log holds them, holes included.
sqlite_log_extent read_sqlite_log(const std::string& path,
                                  const std::function<void(const sqlite_log_frame&)>& on_frame);

// The log's extent, its bytes never more than the log has allocated on disk.
sqlite_log_extent measure_sqlite_log(const std::string& path);

// The database's pages SQLite may read: as many as the log's last commit records (`log_pages`, unless 0) or
// the header counts where that count is valid, never past the file's end. A file without a database header
// counts whole. 0 for a file that cannot be examined.
std::uint64_t measure_sqlite_database(const std::string& path, std::uint32_t log_pages);

// The bytes of the file at `path` up to `bytes`, never more than it has allocated on disk; 0 when it cannot
// be examined.
std::uint64_t allocated_part(const std::string& path, std::uint64_t bytes);

}  // namespace kovel
