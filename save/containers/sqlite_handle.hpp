#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

#include "save/containers/bytes.hpp"
#include "save/containers/error.hpp"

struct sqlite3;
struct sqlite3_stmt;

namespace kovel {

// Owns one open connection; closes it when destroyed. Move-only.
class sqlite_db {
 public:
  sqlite_db() = default;
  explicit sqlite_db(sqlite3* handle) : handle_(handle) {}
  sqlite_db(sqlite_db&& other) noexcept : handle_(std::exchange(other.handle_, nullptr)) {}
  sqlite_db& operator=(sqlite_db&& other) noexcept;
  ~sqlite_db();
  sqlite3* get() const { return handle_; }

 private:
  sqlite3* handle_ = nullptr;
};

// Owns one prepared statement; finalizes it when destroyed. Move-only.
class sqlite_stmt {
 public:
  sqlite_stmt() = default;
  explicit sqlite_stmt(sqlite3_stmt* handle) : handle_(handle) {}
  sqlite_stmt(sqlite_stmt&& other) noexcept : handle_(std::exchange(other.handle_, nullptr)) {}
  sqlite_stmt& operator=(sqlite_stmt&& other) noexcept;
  ~sqlite_stmt();
  sqlite3_stmt* get() const { return handle_; }

 private:
  sqlite3_stmt* handle_ = nullptr;
};

// Opens a database file. A relative path that begins with "file:" is opened as "./" + path, so that
// SQLite never reads a file name as a URI: the file named is the file opened. Errors name `path`.
save_result<sqlite_db> brdb_open(const std::string& path, int flags);
save_result<sqlite_stmt> brdb_prepare(const sqlite_db& db, std::string_view sql);
// True when a row is ready, false when the statement is done.
save_result<bool> brdb_step(const sqlite_stmt& stmt);
// Runs a script of one or more statements.
save_result<void> brdb_exec(const sqlite_db& db, const char* sql);

// Binding with every result checked: a value SQLite refuses (too long, bad index) fails with 700 instead
// of being stored as NULL. Parameters are numbered from 1.
save_result<void> brdb_bind_int64(const sqlite_stmt& stmt, int index, std::int64_t value);
save_result<void> brdb_bind_null(const sqlite_stmt& stmt, int index);
// An empty byte run is stored as NULL; an empty text as an empty text.
save_result<void> brdb_bind_blob(const sqlite_stmt& stmt, int index, byte_view bytes);
save_result<void> brdb_bind_text(const sqlite_stmt& stmt, int index, std::string_view text);
// Resets a statement for its next row and clears its bindings.
void brdb_rewind(const sqlite_stmt& stmt);

// Column readers; the byte length always comes from SQLite.
bool column_is_null(const sqlite_stmt& stmt, int column);
std::int64_t column_int64(const sqlite_stmt& stmt, int column);
std::string column_text(const sqlite_stmt& stmt, int column);  // NULL gives ""
byte_view column_blob(const sqlite_stmt& stmt, int column);     // NULL gives no bytes; valid until the next step

}  // namespace kovel
