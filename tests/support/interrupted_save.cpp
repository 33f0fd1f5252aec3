/*
 * Leaves SQLite databases as a crashed writer would. Each script runs in a child process that ends
 * with its connection still open. interrupt_a_save leaves an uncommitted transaction with its
 * rollback journal in place, while write_world_into_log leaves a committed copy only in the
 * write-ahead log.
 */
#include "tests/support/interrupted_save.hpp"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>

#include "save/containers/brdb_format.hpp"
#include "save/containers/sqlite_handle.hpp"
#include "tests/support/child_process.hpp"

namespace kovel::support {

namespace {

// Runs the script on the database at `path` in a child process that ends without closing it.
void run_and_vanish(const std::string& path, const std::string& script) {
  const int status = in_child([&] {
    auto db = sqlite_open(path, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
    if (!db || !sqlite_exec(*db, script.c_str())) return 1;
    static_cast<void>(db->release());  // never closed: the child ends with its connection open
    return 0;
  });
  // Open or script failure fails the calling test here.
  ASSERT_EQ(status, 0) << path;
}

}  // namespace

void interrupt_a_save(const std::string& path) {
  // An 8-page cache makes the 400 inserts spill into the database file before the transaction
  // ends.
  run_and_vanish(path, R"sql(
PRAGMA journal_mode = DELETE;
PRAGMA cache_size = 8;
BEGIN;
DELETE FROM files;
WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 400)
INSERT INTO blobs (compression, size_uncompressed, content) SELECT 0, 4000, randomblob(4000) FROM n;
)sql");
}

void write_world_into_log(const std::string& source, const std::string& path) {
  // wal_autocheckpoint = 0 keeps every committed page in the log.
  std::string script = "PRAGMA journal_mode = WAL; PRAGMA wal_autocheckpoint = 0; ATTACH '" + source +
                       "' AS source; BEGIN;" + std::string(brdb_schema_sql);
  for (const char* table : {"blobs", "revisions", "folders", "files"})
    script += std::string("INSERT INTO main.") + table + " SELECT * FROM source." + table + ";";
  script += "COMMIT;";
  run_and_vanish(path, script);
  // Removing the shared-memory file leaves only the log for the next connection to recover.
  std::filesystem::remove(path + "-shm");
}

}  // namespace kovel::support
