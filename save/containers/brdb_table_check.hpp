#pragma once

#include <span>
#include <string_view>

#include "save/containers/error.hpp"
#include "save/containers/sqlite_handle.hpp"

namespace kovel {

// One of the four tables a world reader queries, with the columns it reads.
struct brdb_table {
  std::string_view name;
  std::span<const std::string_view> columns;
};

extern const brdb_table brdb_blobs_table;
extern const brdb_table brdb_revisions_table;
extern const brdb_table brdb_folders_table;
extern const brdb_table brdb_files_table;

// Makes sure that querying `table` reads stored rows and that checking it computes nothing: a view (which
// may recurse forever or make up rows without end), a virtual table, a generated column among those read or
// a VIRTUAL one anywhere in the table fails with sqlite_error under the context "missing <name> table", the
// detail saying which; a column read whose default is longer than max_default_length fails with sqlite_error
// "column <column> of <name> has a default of <length> bytes", as the table is there. A table or column that
// does not exist is left to the query itself, which names it as SQLite does; a database that cannot be read
// (locked, damaged) fails with SQLite's own message.
save_result<void> check_brdb_table(const sqlite_db& db, const brdb_table& table);

// Prepares a query of `table`, then checks the table. A query that cannot be prepared fails first, with
// SQLite's own message, under the context "missing <name> table" only when the fault is in the query (a
// table or column that does not exist), not in reading the database.
save_result<sqlite_stmt> prepare_table_query(const sqlite_db& db, const brdb_table& table,
                                             std::string_view sql);

// SQLite's quick_check of each of the four tables there is, and of its indexes, once check_brdb_table has
// passed it: damage that a query would pass over silently (a broken index page hiding rows) fails with
// sqlite_error, "database disk image is malformed" around SQLite's first finding. Other tables are not
// checked: the reader never reads them, and checking one would compute what its schema says (a generated
// column, a CHECK constraint) for every row. The four tables' own CHECK constraints are computed unless the
// connection is read-only or ignores them (`PRAGMA ignore_check_constraints`).
save_result<void> check_brdb_integrity(const sqlite_db& db);

}  // namespace kovel
