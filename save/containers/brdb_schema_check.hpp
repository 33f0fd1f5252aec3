#pragma once

#include <string>

#include "save/containers/error.hpp"

namespace kovel {

// Reads the b-tree of SQLite's schema table straight from the pages SQLite's next read will see
// (sqlite_snapshot: the file, and the write-ahead log at `log_path` when SQLite takes it), before SQLite
// loads the schema, each page once in SQLite's order and charged to the load's work:
// - A damaged schema record can claim a payload of many megabytes, which SQLite takes memory for while it
//   loads the schema, before any limit of a connection applies and before it finds the damage. A record
//   claiming more bytes than the database's pages hold fails with sqlite_error, "database disk image is
//   malformed" around the claim; so do records claiming more in all than the file holds on disk (records
//   sharing one overflow chain, or a page that names itself as the next, would have SQLite read the file's
//   bytes once for each).
// - SQLite reads its tables of statistics (sqlite_stat1, sqlite_stat4) while it loads the schema, computing
//   for every row any expression their definition holds, in one step of its machine that nothing can stop.
//   A record that may define one otherwise than as SQLite does fails with sqlite_error, "sqlite_stat1 is not
//   the table of statistics SQLite makes".
// - Loading each record costs SQLite a look through the names it has loaded that share its name's hash, one
//   anyone can compute: a schema of more than max_schema_records records (load_limits.hpp) fails with
//   too_large_to_load.
// - A tree that reaches a page twice, or deeper than SQLite descends, fails with sqlite_error, "database disk
//   image is malformed" around the finding: SQLite would read such a page once for every path to it. The
//   b-trees of the tables of statistics SQLite defines are read too, after the schema's, since SQLite reads
//   their rows as it loads the schema; their rows' payloads count with the records'.
// Damage SQLite reports itself before it loads the schema (not an SQLite file, a page past the page count
// or the page of the bytes it locks, one that is no b-tree page) ends the walk there and is left to it.
save_result<void> check_schema_records(const std::string& path, const std::string& log_path);

}  // namespace kovel
