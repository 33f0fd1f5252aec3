/*
 * Helpers for tests that build and inspect save databases directly through SQLite.
 * write_small_world writes a real two-file save with write_brdb. world_with copies such a save and
 * edits it with SQL, and also rewrites the stored schema text. make_database runs any SQL script
 * against a file, creating the file when it is absent. query_rows renders query results as text
 * for comparison, and change_in_log applies edits so that they stay in the write-ahead log instead
 * of the main file.
 */
#include "tests/save/containers/brdb_fixture.hpp"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>

#include "save/containers/brdb_writer.hpp"
#include "save/containers/virtual_fs.hpp"

namespace kovel::testing {

void make_database(const std::string& path, std::string_view sql) {
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr),
            SQLITE_OK);
  char* message = nullptr;
  const std::string script(sql);
  // sqlite3_exec runs the statements in order and stops at the first one that fails; message is
  // allocated by SQLite and freed below.
  const int rc = sqlite3_exec(db, script.c_str(), nullptr, nullptr, &message);
  EXPECT_EQ(rc, SQLITE_OK) << (message ? message : "");
  sqlite3_free(message);
  sqlite3_close(db);
}

}  // namespace kovel::testing

namespace kovel::testing {

std::vector<std::string> query_rows(const std::string& path, std::string_view sql) {
  std::vector<std::string> rows;
  sqlite3* db = nullptr;
  EXPECT_EQ(sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
  sqlite3_stmt* stmt = nullptr;
  EXPECT_EQ(sqlite3_prepare_v2(db, sql.data(), static_cast<int>(sql.size()), &stmt, nullptr), SQLITE_OK)
      << sqlite3_errmsg(db);
  // If prepare failed, stmt is null, so the loop is skipped and no rows are returned.
  while (stmt && sqlite3_step(stmt) == SQLITE_ROW) {
    std::string row;
    for (int i = 0; i < sqlite3_column_count(stmt); ++i) {
      if (i > 0) row += '|';
      // NULL columns yield a null pointer, shown as "NULL"; the row (1, NULL, 'a') becomes
      // "1|NULL|a".
      const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, i));
      row += text ? text : "NULL";
    }
    rows.push_back(std::move(row));
  }
  sqlite3_finalize(stmt);
  sqlite3_close(db);
  return rows;
}

}  // namespace kovel::testing

namespace kovel::testing {

std::string write_small_world(const support::scratch_folder& folder) {
  const std::string path = folder.file("written.brdb");
  virtual_fs fs;
  EXPECT_TRUE(fs.write_file("World/0/Bricks.mps", support::text_bytes("bricks"), 0));
  EXPECT_TRUE(fs.write_file("Meta/Name.txt", support::text_bytes("name"), 0));
  EXPECT_TRUE(write_brdb(path, fs, {3, "first", 1}));
  return path;
}

std::string world_with(const support::scratch_folder& folder, const std::string& written,
                       std::string_view sql) {
  const std::string path = folder.file("w.brdb");
  // Overwriting lets repeated calls in one folder replace the same w.brdb.
  std::filesystem::copy_file(written, path, std::filesystem::copy_options::overwrite_existing);
  // The caller's SQL runs first. Then the stored schema text has each "(1 + 1)" replaced by abs of
  // the smallest 64-bit integer, an expression for which SQLite raises an integer overflow error.
  make_database(path, std::string(sql) +
                          "PRAGMA writable_schema = ON;"
                          "UPDATE sqlite_master SET sql = replace(sql, '(1 + 1)', "
                          "'(abs(-9223372036854775808))');");
  return path;
}

void change_in_log(const std::string& path, const std::string& sql) {
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
  // With no checkpoint on close, and with autocheckpoint set to 0 below, the changes stay in the
  // WAL file instead of being copied into the main database.
  sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
  const std::string script = "PRAGMA journal_mode = WAL; PRAGMA wal_autocheckpoint = 0;" + sql;
  EXPECT_EQ(sqlite3_exec(db, script.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
  sqlite3_close(db);
}

}  // namespace kovel::testing
