#pragma once

#include <string>

#include "save/containers/error.hpp"

namespace kovel {

// Reads the b-tree of SQLite's schema table straight from the file and from every frame of the write-ahead
// log at `log_path` (when there is one), before SQLite does:
// - A damaged schema record can claim a payload of many megabytes, which SQLite takes memory for while it
//   loads the schema, before any limit of a connection applies and before it finds the damage. A record
//   claiming more bytes than the file and log hold fails with sqlite_error, "database disk image is
//   malformed" around the claim.
// - SQLite reads its tables of statistics (sqlite_stat1, sqlite_stat4) while it loads the schema, computing
//   for every row any expression their definition holds, in one step of its machine that nothing can stop.
//   A record that may define one otherwise than as SQLite does fails with sqlite_error, "sqlite_stat1 is not
//   the table of statistics SQLite makes"; so does a log that SQLite would read differently.
// Anything else unexpected (not an SQLite file, pages out of reach) is left to SQLite to report.
save_result<void> check_schema_records(const std::string& path, const std::string& log_path);

}  // namespace kovel
