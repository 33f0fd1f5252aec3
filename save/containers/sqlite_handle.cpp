#include "save/containers/sqlite_handle.hpp"

#include <fmt/format.h>
#include <sqlite3.h>
#include <sys/stat.h>

#include <cerrno>

#include "save/containers/load_limits.hpp"
#include "save/containers/save_path.hpp"
#include "save/containers/sqlite_long_paths.hpp"
#include "save/containers/sqlite_memory.hpp"
#include "save/containers/work_meter.hpp"

namespace kovel {

void sqlite_closer::operator()(sqlite3* db) const { sqlite3_close(db); }

void sqlite_finalizer::operator()(sqlite3_stmt* stmt) const { sqlite3_finalize(stmt); }

namespace {

// SQLITE_ERROR is the statement's own fault (a table or column that does not exist, a syntax error); any
// other code is about reaching the database (not a database, locked, damaged, unreadable).
bool failed_in_statement(int rc) { return (rc & 0xFF) == SQLITE_ERROR; }

// SQLite's message for the connection's last failure; one in reaching a file (it could not be opened or
// read) names the system's reason after it.
std::string failure_message(sqlite3* db) {
  std::string message = sqlite3_errmsg(db);
  const int primary = sqlite3_errcode(db) & 0xFF;
  const int error = sqlite3_system_errno(db);
  if ((primary == SQLITE_CANTOPEN || primary == SQLITE_IOERR) && error != 0)
    message += ": " + system_reason(error);
  return message;
}

save_error bind_failure(int rc) {
  return make_error(error_code::sqlite_error, fmt::format("bind: {}", sqlite3_errstr(rc)));
}

save_result<void> checked(int rc) {
  if (rc != SQLITE_OK) return std::unexpected(bind_failure(rc));
  return {};
}

// SQLite's own limit on one value's length (never above INT_MAX); longer values are refused up front.
save_result<int> checked_length(const sqlite_stmt& stmt, std::size_t length, std::string_view what) {
  const int limit = sqlite3_limit(sqlite3_db_handle(stmt.get()), SQLITE_LIMIT_LENGTH, -1);
  if (length > static_cast<std::size_t>(limit))
    return fail(error_code::sqlite_error,
                fmt::format("{} of {} bytes is longer than sqlite's limit of {} bytes", what, length, limit));
  return static_cast<int>(length);
}

// Charges the work meter of the thread running a statement, if any, for the steps SQLite's machine took; a
// refused charge interrupts the statement, and the load reports the meter's refusal in place of SQLite's.
int charge_sqlite_steps(void*) { return charge_work(sqlite_steps_per_charge * work_per_sqlite_step) ? 0 : 1; }

}  // namespace

std::string sqlite_file_name(const std::string& path) {
  // Names SQLite reads as something other than a file: a URI, or its in-memory database.
  const bool special = path.starts_with("file:") || path == ":memory:";
  return special ? "./" + path : path;
}

save_result<sqlite_db> sqlite_open(const std::string& path, int flags) {
  KOVEL_CHECK(check_save_path(path));
  // What a connection allocates is charged to the load of the thread it works for; a program that let
  // SQLite start before its memory could be counted opens nothing.
  if (!sqlite_memory_is_counted())
    return fail(error_code::sqlite_error, "sqlite started before its memory could be counted");
  sqlite3* handle = nullptr;
  const int rc = sqlite3_open_v2(sqlite_file_name(path).c_str(), &handle, flags, long_path_vfs_name());
  sqlite_db db(handle);
  if (rc == SQLITE_OK) {
    sqlite3_progress_handler(handle, static_cast<int>(sqlite_steps_per_charge), charge_sqlite_steps, nullptr);
    return db;
  }
  std::string message = handle ? failure_message(handle) : "cannot open";
  // SQLite follows links itself and gives up on a loop of them with no reason of the system's.
  struct stat status {};
  if (handle && (rc & 0xFF) == SQLITE_CANTOPEN && ::stat(path.c_str(), &status) != 0 && errno == ELOOP)
    message = fmt::format("{}: {}", sqlite3_errmsg(handle), system_reason(ELOOP));
  return fail(error_code::sqlite_error, fmt::format("{}: {}", path, message));
}

save_result<sqlite_stmt> sqlite_prepare(const sqlite_db& db, std::string_view sql) {
  sqlite3_stmt* handle = nullptr;
  const int rc = sqlite3_prepare_v2(db.get(), sql.data(), static_cast<int>(sql.size()), &handle, nullptr);
  sqlite_stmt stmt(handle);
  if (rc == SQLITE_OK) return stmt;
  if (!failed_in_statement(rc)) return fail(error_code::sqlite_error, failure_message(db.get()));
  return fail(error_code::sqlite_error, fmt::format("prepare: {}", sqlite3_errmsg(db.get())));
}

bool sqlite_failed_in_statement(const sqlite_db& db) {
  return failed_in_statement(sqlite3_errcode(db.get()));
}

save_result<bool> sqlite_step(const sqlite_stmt& stmt) {
  const int rc = sqlite3_step(stmt.get());
  if (rc == SQLITE_ROW) return true;
  if (rc == SQLITE_DONE) return false;
  return fail(error_code::sqlite_error, sqlite3_errstr(rc));
}

save_result<void> sqlite_exec(const sqlite_db& db, const char* sql) {
  char* message = nullptr;
  const int rc = sqlite3_exec(db.get(), sql, nullptr, nullptr, &message);
  if (rc == SQLITE_OK) return {};
  save_error error = make_error(error_code::sqlite_error, message ? message : "exec failed");
  sqlite3_free(message);
  return std::unexpected(std::move(error));
}

save_result<void> sqlite_bind_int64(const sqlite_stmt& stmt, int index, std::int64_t value) {
  return checked(sqlite3_bind_int64(stmt.get(), index, value));
}

save_result<void> sqlite_bind_null(const sqlite_stmt& stmt, int index) {
  return checked(sqlite3_bind_null(stmt.get(), index));
}

save_result<void> sqlite_bind_blob(const sqlite_stmt& stmt, int index, byte_view bytes) {
  auto length = checked_length(stmt, bytes.size(), "blob");
  if (!length) return std::unexpected(std::move(length.error()));
  const void* data = bytes.empty() ? nullptr : bytes.data();
  return checked(sqlite3_bind_blob(stmt.get(), index, data, *length, SQLITE_TRANSIENT));
}

save_result<void> sqlite_bind_text(const sqlite_stmt& stmt, int index, std::string_view text) {
  auto length = checked_length(stmt, text.size(), "text");
  if (!length) return std::unexpected(std::move(length.error()));
  // Never a null pointer: that would store NULL where an empty text belongs.
  const char* data = text.empty() ? "" : text.data();
  return checked(sqlite3_bind_text(stmt.get(), index, data, *length, SQLITE_TRANSIENT));
}

void sqlite_rewind(const sqlite_stmt& stmt) {
  sqlite3_reset(stmt.get());
  sqlite3_clear_bindings(stmt.get());
}

bool sqlite_column_is_null(const sqlite_stmt& stmt, int column) {
  return sqlite3_column_type(stmt.get(), column) == SQLITE_NULL;
}

std::int64_t sqlite_column_int64(const sqlite_stmt& stmt, int column) {
  return sqlite3_column_int64(stmt.get(), column);
}

std::size_t sqlite_column_length(const sqlite_stmt& stmt, int column) {
  return static_cast<std::size_t>(sqlite3_column_bytes(stmt.get(), column));
}

std::string sqlite_column_text(const sqlite_stmt& stmt, int column) {
  const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt.get(), column));
  const int length = sqlite3_column_bytes(stmt.get(), column);
  return text ? std::string(text, static_cast<std::size_t>(length)) : std::string();
}

byte_view sqlite_column_blob(const sqlite_stmt& stmt, int column) {
  const auto* data = static_cast<const std::uint8_t*>(sqlite3_column_blob(stmt.get(), column));
  const int length = sqlite3_column_bytes(stmt.get(), column);
  return data ? byte_view(data, static_cast<std::size_t>(length)) : byte_view();
}

}  // namespace kovel
