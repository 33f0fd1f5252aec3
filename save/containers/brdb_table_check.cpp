#include "save/containers/brdb_table_check.hpp"

#include <fmt/format.h>
#include <sqlite3.h>

#include <array>
#include <string>

#include "save/containers/load_limits.hpp"

namespace kovel {

namespace {

constexpr std::array<std::string_view, 5> blob_columns = {"blob_id", "compression", "size_uncompressed",
                                                          "hash", "content"};
constexpr std::array<std::string_view, 2> revision_columns = {"revision_id", "created_at"};
constexpr std::array<std::string_view, 5> folder_columns = {"folder_id", "parent_id", "name", "created_at",
                                                            "deleted_at"};
constexpr std::array<std::string_view, 6> file_columns = {"file_id", "parent_id",  "content_id",
                                                          "name",    "created_at", "deleted_at"};

std::string missing_table_context(const brdb_table& table) {
  return fmt::format("missing {} table", table.name);
}

template <typename T>
save_result<T> in_context(save_result<T> result, const brdb_table& table) {
  if (!result) return std::unexpected(error_with_context(result.error(), missing_table_context(table)));
  return result;
}

// A finding that the table cannot be read as stored rows. A failure to read the database itself (locked,
// damaged, unreadable) keeps SQLite's own message: no table is missing from a world that is busy.
std::unexpected<save_error> unusable_table(const brdb_table& table, std::string finding) {
  return std::unexpected(
      error_with_context(make_error(error_code::sqlite_error, std::move(finding)), missing_table_context(table)));
}

bool starts_with_nocase(std::string_view text, std::string_view prefix) {
  if (text.size() < prefix.size()) return false;
  for (std::size_t i = 0; i < prefix.size(); ++i) {
    const char c = text[i];
    const char lower = c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
    if (lower != prefix[i]) return false;
  }
  return true;
}

// The schema object named like the table (names match as SQLite matches them, ASCII case ignored) must be
// an ordinary table, when there is one. Gives whether there is.
save_result<bool> check_object_kind(const sqlite_db& db, const brdb_table& table) {
  KOVEL_TRY(stmt, sqlite_prepare(db,
                                 "SELECT type, sql FROM sqlite_master WHERE name = ?1 COLLATE NOCASE AND "
                                 "type IN ('table', 'view')"));
  KOVEL_CHECK(sqlite_bind_text(*stmt, 1, table.name));
  KOVEL_TRY(row, sqlite_step(*stmt));
  if (!*row) return false;
  if (sqlite_column_text(*stmt, 0) == "view")
    return unusable_table(table, fmt::format("{} is a view, not a table", table.name));
  if (starts_with_nocase(sqlite_column_text(*stmt, 1), "create virtual"))
    return unusable_table(table, fmt::format("{} is a virtual table", table.name));
  return true;
}

// A generated column computes its value on every read (zeroblob(900000000) in each row, say), and a
// VIRTUAL one also whenever SQLite checks the table, read or not: none is computed. A column's default
// value is stored once and read for every row written before the column was added, so a long one stands
// for its length times the rows (load_limits.hpp). The pragma's own form, since a table-valued
// pragma_table_xinfo is looked up among the file's own tables first.
save_result<void> check_columns_stored(const sqlite_db& db, const brdb_table& table) {
  constexpr int name = 1, default_value = 4, hidden = 6;
  constexpr std::int64_t virtual_column = 2;
  KOVEL_TRY(stmt, sqlite_prepare(db, fmt::format("PRAGMA main.table_xinfo(\"{}\")", table.name)));
  return sqlite_for_each_row(*stmt, [&]() -> save_result<void> {
    const std::string column = sqlite_column_text(*stmt, name);
    const std::int64_t kind = sqlite_column_int64(*stmt, hidden);
    const std::size_t default_length = sqlite_column_length(*stmt, default_value);
    if (kind == virtual_column)
      return unusable_table(table, fmt::format("column {} of {} is not stored", column, table.name));
    if (kind == 0 && default_length <= max_default_length) return {};
    for (std::string_view read : table.columns) {
      if (sqlite3_stricmp(column.c_str(), std::string(read).c_str()) != 0) continue;
      if (kind != 0) return unusable_table(table, fmt::format("column {} of {} is not stored", read, table.name));
      // The table is there: the finding is the whole message.
      return fail(error_code::sqlite_error,
                  fmt::format("column {} of {} has a default of {} bytes", read, table.name, default_length));
    }
    return {};
  });
}

// SQLite's quick_check of one table and its indexes, the first finding of damage failing with sqlite_error,
// "database disk image is malformed" around it.
save_result<void> check_table_pages(const sqlite_db& db, const brdb_table& table) {
  KOVEL_TRY(stmt, sqlite_prepare(db, fmt::format("PRAGMA main.quick_check(\"{}\")", table.name)));
  KOVEL_TRY(row, sqlite_step(*stmt));
  if (!*row) return {};
  const std::string finding = sqlite_column_text(*stmt, 0);
  if (finding == "ok") return {};
  return std::unexpected(
      error_with_context(make_error(error_code::sqlite_error, finding), sqlite3_errstr(SQLITE_CORRUPT)));
}

}  // namespace

const brdb_table brdb_blobs_table{"blobs", blob_columns};
const brdb_table brdb_revisions_table{"revisions", revision_columns};
const brdb_table brdb_folders_table{"folders", folder_columns};
const brdb_table brdb_files_table{"files", file_columns};

save_result<void> check_brdb_table(const sqlite_db& db, const brdb_table& table) {
  KOVEL_TRY(exists, check_object_kind(db, table));
  if (!*exists) return {};
  return check_columns_stored(db, table);
}

save_result<sqlite_stmt> prepare_table_query(const sqlite_db& db, const brdb_table& table,
                                             std::string_view sql) {
  save_result<sqlite_stmt> stmt = sqlite_prepare(db, sql);
  // Only a query SQLite cannot make of the file's tables says the table is missing; a file that is not a
  // database, or is locked, fails with SQLite's own message.
  if (!stmt && sqlite_failed_in_statement(db)) return in_context(std::move(stmt), table);
  if (!stmt) return stmt;
  KOVEL_CHECK(check_brdb_table(db, table));
  return stmt;
}

save_result<void> check_brdb_integrity(const sqlite_db& db) {
  for (const brdb_table* table :
       {&brdb_blobs_table, &brdb_revisions_table, &brdb_folders_table, &brdb_files_table}) {
    KOVEL_TRY(exists, check_object_kind(db, *table));
    if (!*exists) continue;
    KOVEL_CHECK(check_columns_stored(db, *table));
    KOVEL_CHECK(check_table_pages(db, *table));
  }
  return {};
}

}  // namespace kovel
