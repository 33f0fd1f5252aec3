#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>

#include "save/containers/bytes.hpp"
#include "save/containers/error.hpp"

struct sqlite3;
struct sqlite3_stmt;

namespace kovel {

struct sqlite_closer {
  void operator()(sqlite3* db) const;
};
struct sqlite_finalizer {
  void operator()(sqlite3_stmt* stmt) const;
};

// One open connection, closed when its owner goes; one prepared statement, finalized likewise. Move-only.
using sqlite_db = std::unique_ptr<sqlite3, sqlite_closer>;
using sqlite_stmt = std::unique_ptr<sqlite3_stmt, sqlite_finalizer>;

// The name SQLite is given for `path`: a relative path that begins with "file:", or is ":memory:", is "./" +
// path, so that SQLite never reads a file name as a URI or as its in-memory database.
std::string sqlite_file_name(const std::string& path);

// Opens a database file by its sqlite_file_name: the file named is the file opened, also when its full path
// is longer than SQLite's own limit (sqlite_long_paths.hpp). A path check_save_path refuses is refused before
// SQLite sees it. Errors name `path`, and a file that cannot be opened the system's reason too: "<path>:
// unable to open database file: Permission denied". The connection's statements charge the work meter of
// the thread that runs them (work_meter.hpp) and stop, interrupted, once it refuses.
save_result<sqlite_db> sqlite_open(const std::string& path, int flags);
// A statement that cannot be prepared fails with "prepare: " and SQLite's message when the fault is in the
// statement (sqlite_failed_in_statement), with SQLite's message alone when the database cannot be read
// (not a database, locked, damaged), followed by the system's reason when a file could not be opened or read.
save_result<sqlite_stmt> sqlite_prepare(const sqlite_db& db, std::string_view sql);
// Whether the connection's last failed call failed in its statement (SQLITE_ERROR: a table or column that
// does not exist, a syntax error) rather than in reaching the database.
bool sqlite_failed_in_statement(const sqlite_db& db);
// True when a row is ready, false when the statement is done.
save_result<bool> sqlite_step(const sqlite_stmt& stmt);
// Runs a script of one or more statements.
save_result<void> sqlite_exec(const sqlite_db& db, const char* sql);

// Binding with every result checked: a value SQLite refuses (too long, bad index) fails with sqlite_error
// instead of being stored as NULL. Parameters are numbered from 1.
save_result<void> sqlite_bind_int64(const sqlite_stmt& stmt, int index, std::int64_t value);
save_result<void> sqlite_bind_null(const sqlite_stmt& stmt, int index);
// An empty byte run is stored as NULL; an empty text as an empty text.
save_result<void> sqlite_bind_blob(const sqlite_stmt& stmt, int index, byte_view bytes);
save_result<void> sqlite_bind_text(const sqlite_stmt& stmt, int index, std::string_view text);
// Steps a statement to its end, calling on_row for each row; on_row may return a save_result<void> to stop
// with an error.
template <typename OnRow>
save_result<void> sqlite_for_each_row(const sqlite_stmt& stmt, OnRow&& on_row) {
  while (true) {
    KOVEL_TRY(row, sqlite_step(stmt));
    if (!*row) return {};
    if constexpr (std::is_void_v<std::invoke_result_t<OnRow&>>) {
      on_row();
    } else {
      KOVEL_CHECK(on_row());
    }
  }
}

// Resets a statement for its next row and clears its bindings.
void sqlite_rewind(const sqlite_stmt& stmt);

// Column readers; the byte length always comes from SQLite.
bool sqlite_column_is_null(const sqlite_stmt& stmt, int column);
std::int64_t sqlite_column_int64(const sqlite_stmt& stmt, int column);
// The length in bytes of a column's value as text or bytes, known before either is copied out.
std::size_t sqlite_column_length(const sqlite_stmt& stmt, int column);
std::string sqlite_column_text(const sqlite_stmt& stmt, int column);  // NULL gives ""
byte_view sqlite_column_blob(const sqlite_stmt& stmt,
                             int column);  // NULL gives no bytes; valid until the next step

}  // namespace kovel
