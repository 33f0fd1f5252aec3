#include "save/containers/brdb_blob_source.hpp"

#include <fmt/format.h>
#include <sqlite3.h>

namespace kovel {

namespace {

// Holds a serialized connection's own (recursive) mutex for a scope.
class connection_lock {
 public:
  explicit connection_lock(const sqlite_db& db) : mutex_(sqlite3_db_mutex(db.get())) {
    sqlite3_mutex_enter(mutex_);
  }
  ~connection_lock() { sqlite3_mutex_leave(mutex_); }
  connection_lock(const connection_lock&) = delete;
  connection_lock& operator=(const connection_lock&) = delete;

 private:
  sqlite3_mutex* mutex_;
};

// A failure gives the connection's own message, which names what failed ("no such table: blobs" where the
// step's code only says "SQL logic error"), the same whether the statement failed to prepare or to step;
// it is this read's, since the connection is locked.
std::unexpected<save_error> connection_failure(const sqlite_db& db) {
  return std::unexpected(make_error(error_code::sqlite_error, sqlite3_errmsg(db.get())));
}

save_result<void> read_content(const sqlite_db& db, const sqlite_stmt& stmt, std::int64_t id,
                               byte_vector& out) {
  sqlite_rewind(stmt);
  KOVEL_CHECK(sqlite_bind_int64(stmt, 1, id));
  const auto found = sqlite_step(stmt);
  if (!found) return connection_failure(db);
  if (!*found) return fail(error_code::sqlite_error, "no longer in the database");
  const byte_view content = sqlite_column_blob(stmt, 0);
  out.assign(content.begin(), content.end());
  sqlite_rewind(stmt);  // lets go of SQLite's copy of the content
  return {};
}

}  // namespace

save_result<void> brdb_blob_source::read(std::int32_t blob, byte_vector& out) const {
  const std::int64_t id = rows_[static_cast<std::size_t>(blob)].id;
  auto outcome = [&]() -> save_result<void> {
    const connection_lock lock(db_);
    if (!statement_) {
      // By blob_id, as files name blobs: the table's own row ids may be none (WITHOUT ROWID) or a column's.
      auto prepared = sqlite_prepare(db_, "SELECT content FROM blobs WHERE blob_id = ?1");
      if (!prepared) return connection_failure(db_);
      statement_ = std::move(*prepared);
    }
    return read_content(db_, statement_, id, out);
  }();
  if (!outcome) return std::unexpected(error_with_context(outcome.error(), fmt::format("blob {}", blob)));
  return {};
}

}  // namespace kovel
