/*
 * Turns a save_files into a container on disk. place_save builds a virtual_fs with folders, every
 * save file written at the given level and the deleted schema versions as plain blobs, and the
 * .brz writer stores that directly. For .brdb, write_brdb fills a replacement file. history_editor
 * then opens that SQLite database in one transaction to set each file's created_at and insert the
 * deleted schema versions, and only after COMMIT does the replacement take the target's place.
 * check turns a failed save_result into std::runtime_error.
 */
#include "tools/save_builder/save_placement.hpp"

#include <sqlite3.h>

#include <algorithm>
#include <stdexcept>

#include "save/containers/brdb_writer.hpp"
#include "save/containers/brz_writer.hpp"
#include "save/containers/replacement_file.hpp"

namespace kovel::support {

namespace {

// Throws the error of a failed result, after `what` when given.
template <typename T>
void check(const save_result<T>& result, std::string_view what = {}) {
  if (result) return;
  throw std::runtime_error(what.empty() ? error_message(result.error())
                                        : std::string(what) + ": " + error_message(result.error()));
}

std::pair<std::string_view, std::string_view> split_parent(std::string_view path) {
  const std::size_t slash = path.rfind('/');
  // A path without '/' lies in the root, with an empty parent; "a/b/c" splits into "a/b" and "c".
  if (slash == std::string_view::npos) return {{}, path};
  return {path.substr(0, slash), path.substr(slash + 1)};
}

std::int32_t add_plain_blob(virtual_fs& fs, const byte_vector& bytes) {
  // The blob keeps the bytes as given, with their size and blake3_digest. Its position in fs.blobs
  // is returned as its id.
  fs.blobs.push_back(vfs_blob{false, bytes.size(), blake3_digest(bytes), bytes});
  return static_cast<std::int32_t>(fs.blobs.size() - 1);
}

// A connection to a database written by the library, for the history its writer does not keep.
class history_editor {
 public:
  explicit history_editor(const std::string& path) {
    // Opens read-write without creating, so the file must already exist. A transaction starts at
    // once; if an exception leaves before COMMIT, closing the connection rolls the changes back.
    if (sqlite3_open_v2(path.c_str(), &db_, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) fail("open");
    exec("BEGIN");
  }
  ~history_editor() { sqlite3_close(db_); }
  history_editor(const history_editor&) = delete;
  history_editor& operator=(const history_editor&) = delete;

  void exec(const char* sql) {
    if (sqlite3_exec(db_, sql, nullptr, nullptr, nullptr) != SQLITE_OK) fail(sql);
  }

  // Runs one statement with integer, text and blob parameters bound in order.
  template <typename... Args>
  void run(const char* sql, const Args&... args) {
    sqlite3_stmt* stmt = nullptr;
    if (sqlite3_prepare_v2(db_, sql, -1, &stmt, nullptr) != SQLITE_OK) fail(sql);
    int column = 0;
    (bind(stmt, ++column, args), ...);
    const int status = sqlite3_step(stmt);
    // The statement is finalised before the status check, so it is released on failure too. Any
    // status but SQLITE_DONE, a returned row included, throws.
    sqlite3_finalize(stmt);
    if (status != SQLITE_DONE) fail(sql);
  }

  // The row id of the live folder at a path ("" is the root, which has none).
  std::optional<std::int64_t> folder_row(std::string_view path) {
    std::optional<std::int64_t> row;
    // Walks the path one name at a time, looking each up under the row found before; "a/b" looks
    // up a under NULL, then b under a's row. IS is used because = never matches the root's NULL
    // parent.
    for (std::size_t start = 0; start < path.size();) {
      const std::size_t end = std::min(path.find('/', start), path.size());
      const std::string name(path.substr(start, end - start));
      sqlite3_stmt* stmt = nullptr;
      sqlite3_prepare_v2(db_, "SELECT folder_id FROM folders WHERE parent_id IS ?1 AND name = ?2", -1, &stmt,
                         nullptr);
      if (row)
        sqlite3_bind_int64(stmt, 1, *row);
      else
        sqlite3_bind_null(stmt, 1);
      sqlite3_bind_text(stmt, 2, name.c_str(), -1, SQLITE_TRANSIENT);
      if (sqlite3_step(stmt) != SQLITE_ROW) {
        sqlite3_finalize(stmt);
        throw std::runtime_error("no folder " + std::string(path));
      }
      row = sqlite3_column_int64(stmt, 0);
      sqlite3_finalize(stmt);
      // At the last name end equals path.size(), so start moves past the end and the loop stops.
      start = end + 1;
    }
    // An empty path returns an empty optional, which binds as NULL for files in the root.
    return row;
  }

  std::int64_t last_row() const { return sqlite3_last_insert_rowid(db_); }

 private:
  [[noreturn]] void fail(std::string_view what) {
    throw std::runtime_error(std::string(what) + ": " + sqlite3_errmsg(db_));
  }
  static void bind(sqlite3_stmt* stmt, int column, std::int64_t value) {
    sqlite3_bind_int64(stmt, column, value);
  }
  static void bind(sqlite3_stmt* stmt, int column, const std::optional<std::int64_t>& value) {
    if (value)
      sqlite3_bind_int64(stmt, column, *value);
    else
      sqlite3_bind_null(stmt, column);
  }
  static void bind(sqlite3_stmt* stmt, int column, const std::string& text) {
    sqlite3_bind_text(stmt, column, text.c_str(), -1, SQLITE_TRANSIENT);
  }
  static void bind(sqlite3_stmt* stmt, int column, const byte_vector& bytes) {
    // SQLITE_TRANSIENT makes SQLite copy the bytes before the call returns.
    sqlite3_bind_blob(stmt, column, bytes.data(), static_cast<int>(bytes.size()), SQLITE_TRANSIENT);
  }

  sqlite3* db_ = nullptr;
};

std::int64_t latest_time(const save_files& save) {
  // Starts at 1, so a save whose times are all 0 still gets 1.
  std::int64_t t = 1;
  for (const save_file& file : save.files) t = std::max(t, file.created_at);
  for (const deleted_schema_version& old : save.deleted_schemas)
    t = std::max({t, old.created_at, old.deleted_at});
  return t;
}

}  // namespace

virtual_fs place_save(const save_files& save, std::int32_t level) {
  virtual_fs fs;
  for (const save_file& file : save.files) {
    // Parent folders are made first. A failed write throws with the file's path.
    fs.make_folders(split_parent(file.path).first);
    check(fs.write_file(file.path, file.bytes, level), file.path);
    // The file just written is the last entry of fs.files, which receives its time.
    fs.files.back().created_at = file.created_at;
  }
  std::vector<deleted_schema_file> deleted;
  for (const deleted_schema_version& old : save.deleted_schemas) {
    const auto [folder, name] = split_parent(old.path);
    // Each deleted version records its folder, its name and a new plain blob, then all are handed
    // over at once.
    deleted.push_back(deleted_schema_file{fs.make_folders(folder), std::string(name),
                                          add_plain_blob(fs, old.bytes), old.created_at, old.deleted_at});
  }
  fs.set_deleted_schema_files(std::move(deleted));
  return fs;
}

void write_save_brdb(const save_files& save, const std::string& path, std::int32_t level) {
  // The history is added before the world takes the target's place, so the target is written once,
  // complete: a reader that opens it at once neither sees a half-edited world nor locks out the editor.
  auto replacement = replacement_file::create(path);
  check(replacement);
  // Closed so that write_brdb can write to the file at building by its path.
  replacement->close();
  const std::string& building = replacement->path();
  // The database is stamped with the latest time found in the save.
  check(write_brdb(building, place_save(save, level),
                   {.level = level, .description = "test save", .created_at = latest_time(save)}));
  {
    history_editor db(building);
    for (const save_file& file : save.files) {
      const auto [folder, name] = split_parent(file.path);
      // Each file's row, found by parent folder and name, gets the save's own time.
      db.run("UPDATE files SET created_at = ?1 WHERE parent_id IS ?2 AND name = ?3", file.created_at,
             db.folder_row(folder), std::string(name));
    }
    for (const deleted_schema_version& old : save.deleted_schemas) {
      const auto [folder, name] = split_parent(old.path);
      const digest hash = blake3_digest(old.bytes);
      // Deleted schema blobs are stored with compression 0, both sizes equal to the byte count and
      // the plain bytes as content. The digest goes in as a byte blob.
      db.run(
          "INSERT INTO blobs (compression, size_uncompressed, size_compressed, hash, content) "
          "VALUES (0, ?1, ?1, ?2, ?3)",
          static_cast<std::int64_t>(old.bytes.size()), byte_vector(hash.begin(), hash.end()), old.bytes);
      // content_id takes the blob row just inserted. folder_row only runs SELECTs, which leave
      // sqlite3_last_insert_rowid unchanged, so the order in which these arguments are evaluated
      // does not matter.
      db.run(
          "INSERT INTO files (parent_id, name, content_id, created_at, deleted_at) VALUES (?1, ?2, ?3, ?4, "
          "?5)",
          db.folder_row(folder), std::string(name), db.last_row(), old.created_at, old.deleted_at);
    }
    // Committed inside the block, so the connection is closed before the commit below swaps the
    // file in.
    db.exec("COMMIT");
  }
  // Only now does the finished database take the place of path.
  check(replacement->commit());
}

void write_save_brz(const save_files& save, const std::string& path, std::int32_t level) {
  // Blobs and index are both compressed at `level`.
  check(write_brz(path, place_save(save, level), {.blob_level = level, .index_level = level}));
}

}  // namespace kovel::support
