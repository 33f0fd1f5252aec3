#include "save/containers/brdb_reader.hpp"

#include <fmt/format.h>
#include <sqlite3.h>

#include <algorithm>
#include <filesystem>
#include <limits>
#include <memory>
#include <unordered_map>

#include "save/containers/brdb_blob_source.hpp"
#include "save/containers/brdb_format.hpp"
#include "save/containers/brdb_recovery.hpp"
#include "save/containers/brdb_schema_check.hpp"
#include "save/containers/brdb_table_check.hpp"
#include "save/containers/regular_file.hpp"
#include "save/containers/sqlite_handle.hpp"
#include "save/containers/sqlite_long_paths.hpp"
#include "save/containers/tree_check.hpp"

namespace kovel {

namespace {

// Row ids to table positions; the first position recorded for an id stays.
using id_positions = std::unordered_map<std::int64_t, std::int32_t>;

// A reference column: NULL, or an id no live row has, is -1.
std::int32_t position_of(const sqlite_stmt& stmt, int column, const id_positions& positions) {
  if (sqlite_column_is_null(stmt, column)) return -1;
  const auto found = positions.find(sqlite_column_int64(stmt, column));
  return found == positions.end() ? -1 : found->second;
}

// SQLite would wait on a named pipe for a writer, so only a regular file is handed to it: the world, and each
// file SQLite may open beside it. Those are beside the path it opens, links followed (a link's journal is
// the journal of the world it leads to); the path as given is checked first, for its own words. Gives the
// full path SQLite opens.
save_result<std::string> check_files_beside(const std::string& path) {
  constexpr const char* suffixes[] = {"-journal", "-wal", "-shm"};
  for (const char* suffix : suffixes) KOVEL_CHECK(check_regular_file(path + suffix));
  const std::string opened = sqlite_full_path(sqlite_file_name(path)).value_or(path);
  if (opened != path)
    for (const char* suffix : suffixes) KOVEL_CHECK(check_regular_file(opened + suffix));
  return opened;
}

// A read-only connection hardened against damaged files: the schema's records claim no more than the
// file holds (checked before SQLite loads them), SQLite checks every b-tree cell's size as it
// reads a page (a damaged cell can otherwise make it take tens of megabytes before it reports the damage),
// and values may be no longer than the file, since every byte of a stored value is in it. The pragma is
// best effort: a file it cannot run on fails at the first query with SQLite's own message. `file` is the
// file the connection reads.
save_result<sqlite_db> hardened(sqlite_db db, const std::string& file) {
  // The game locks a world while it saves it: a lock is waited for up to 5 seconds before the read fails
  // with "database is locked".
  sqlite3_busy_timeout(db.get(), static_cast<int>(world_lock_wait.count()));
  KOVEL_CHECK(check_schema_records(file));
  (void)sqlite_exec(db, "PRAGMA cell_size_check = ON");
  std::error_code failed;
  const std::uintmax_t size = std::filesystem::file_size(file, failed);
  if (!failed) {
    const std::uintmax_t limit = std::clamp<std::uintmax_t>(size, 1 << 16, std::numeric_limits<int>::max());
    sqlite3_limit(db.get(), SQLITE_LIMIT_LENGTH, static_cast<int>(limit));
  }
  return db;
}

// The connection is serialized, since the world's blobs are read through it later from several threads. A
// world SQLite cannot read in place without writing (a save that did not finish, a log in a read-only
// folder) is read from a private copy that SQLite may mend; the copy's folder is gone on return, the
// connection reading the copy through its open file.
save_result<sqlite_db> open_for_reading(const std::string& path) {
  constexpr int flags = SQLITE_OPEN_READONLY | SQLITE_OPEN_FULLMUTEX;
  KOVEL_CHECK(check_regular_file(path));
  KOVEL_TRY(opened, check_files_beside(path));
  KOVEL_TRY(db, sqlite_open(path, flags));
  const in_place_check in_place = check_in_place(*db);
  if (in_place.refusal == in_place_refusal::none) return hardened(std::move(*db), path);
  KOVEL_TRY(copy, recover_private_copy(*opened, path, in_place));
  KOVEL_TRY(copy_db, sqlite_open(copy->path, flags));
  return hardened(std::move(*copy_db), copy->path);
}

save_result<std::int64_t> newest_revision_time(const sqlite_db& db) {
  KOVEL_TRY(stmt, prepare_table_query(db, brdb_revisions_table, "SELECT MAX(created_at) FROM revisions"));
  KOVEL_TRY(row, sqlite_step(*stmt));
  if (*row && !sqlite_column_is_null(*stmt, 0)) return sqlite_column_int64(*stmt, 0);
  return brdb_current_time();
}

// Every blob's description and the row that holds its stored bytes, which stay in the file until the blob is
// read; length() of a stored blob reads none of its bytes.
save_result<std::vector<vfs_blob>> read_blobs(const sqlite_db& db, id_positions& positions,
                                              std::vector<brdb_blob_row>& rows) {
  KOVEL_TRY(stmt, prepare_table_query(db, brdb_blobs_table,
                                      "SELECT blob_id, compression, size_uncompressed, "
                                      "hash, rowid, length(content) FROM blobs ORDER BY blob_id"));
  // Damage is looked for once the schema has been read (a file that is no database has failed by now, with
  // SQLite's message under a table's context) and before any table is stepped: a damaged record can make
  // SQLite take memory for the size it claims before it reports the damage.
  KOVEL_CHECK(check_brdb_integrity(db));
  std::vector<vfs_blob> blobs;
  KOVEL_CHECK(sqlite_for_each_row(*stmt, [&]() -> save_result<void> {
    vfs_blob blob;
    KOVEL_TRY(compressed, parse_compression(static_cast<std::uint8_t>(sqlite_column_int64(*stmt, 1))));
    blob.compressed = *compressed;
    blob.size = static_cast<std::uint64_t>(sqlite_column_int64(*stmt, 2));
    const byte_view hash = sqlite_column_blob(*stmt, 3);
    if (hash.size() != blob.hash.size())
      return fail(error_code::sqlite_error,
                  fmt::format("blob {} has a {}-byte hash", sqlite_column_int64(*stmt, 0), hash.size()));
    std::copy(hash.begin(), hash.end(), blob.hash.begin());
    rows.push_back(
        {sqlite_column_int64(*stmt, 4), static_cast<std::uint64_t>(sqlite_column_int64(*stmt, 5))});
    positions.try_emplace(sqlite_column_int64(*stmt, 0), static_cast<std::int32_t>(blobs.size()));
    blobs.push_back(std::move(blob));
    return {};
  }));
  return blobs;
}

save_result<std::vector<vfs_folder>> read_folders(const sqlite_db& db, std::int64_t t,
                                                  id_positions& positions) {
  KOVEL_TRY(stmt, prepare_table_query(db, brdb_folders_table,
                                      "SELECT folder_id, parent_id FROM folders WHERE created_at <= ?1 AND "
                                      "(deleted_at IS NULL OR deleted_at > ?1) ORDER BY folder_id"));
  KOVEL_CHECK(sqlite_bind_int64(*stmt, 1, t));
  KOVEL_TRY(name_stmt, sqlite_prepare(db, "SELECT name FROM folders WHERE folder_id = ?1"));

  std::vector<vfs_folder> folders;
  std::vector<std::int64_t> parent_ids;  // -1: none
  KOVEL_CHECK(sqlite_for_each_row(*stmt, [&]() -> save_result<void> {
    const std::int64_t id = sqlite_column_int64(*stmt, 0);
    sqlite_rewind(*name_stmt);
    KOVEL_CHECK(sqlite_bind_int64(*name_stmt, 1, id));
    KOVEL_TRY(name_row, sqlite_step(*name_stmt));
    std::string name = *name_row ? sqlite_column_text(*name_stmt, 0) : std::string();
    positions.try_emplace(id, static_cast<std::int32_t>(folders.size()));
    parent_ids.push_back(sqlite_column_is_null(*stmt, 1) ? -1 : sqlite_column_int64(*stmt, 1));
    folders.push_back(vfs_folder{-1, std::move(name)});
    return {};
  }));
  // Parents resolve only once every live folder is known: a parent may have a larger id than its child.
  for (std::size_t i = 0; i < folders.size(); ++i) {
    if (parent_ids[i] < 0) continue;
    const auto found = positions.find(parent_ids[i]);
    if (found != positions.end()) folders[i].parent = found->second;
  }
  return folders;
}

struct references {
  const id_positions& folders;
  const id_positions& blobs;
};

save_result<std::vector<vfs_file>> read_files(const sqlite_db& db, std::int64_t t, references refs) {
  KOVEL_TRY(stmt, prepare_table_query(
                      db, brdb_files_table,
                      "SELECT parent_id, content_id, name, created_at FROM files WHERE "
                      "created_at <= ?1 AND (deleted_at IS NULL OR deleted_at > ?1) ORDER BY file_id"));
  KOVEL_CHECK(sqlite_bind_int64(*stmt, 1, t));
  std::vector<vfs_file> files;
  KOVEL_CHECK(sqlite_for_each_row(*stmt, [&] {
    files.push_back(vfs_file{position_of(*stmt, 0, refs.folders), position_of(*stmt, 1, refs.blobs),
                             sqlite_column_text(*stmt, 2), sqlite_column_int64(*stmt, 3)});
  }));
  return files;
}

// Versions of .schema files deleted by time t. Equal creation times keep row order, so a lookup that takes
// the first of equals gives the same answer every time.
save_result<std::vector<deleted_schema_file>> read_deleted_schemas(const sqlite_db& db, std::int64_t t,
                                                                   references refs) {
  KOVEL_TRY(stmt,
            sqlite_prepare(db,
                           "SELECT parent_id, content_id, name, created_at, deleted_at FROM files WHERE name "
                           "LIKE '%.schema' AND deleted_at IS NOT NULL AND deleted_at <= ?1 "
                           "ORDER BY created_at, file_id"));
  KOVEL_CHECK(sqlite_bind_int64(*stmt, 1, t));
  std::vector<deleted_schema_file> list;
  KOVEL_CHECK(sqlite_for_each_row(*stmt, [&] {
    list.push_back(deleted_schema_file{position_of(*stmt, 0, refs.folders), sqlite_column_text(*stmt, 2),
                                       position_of(*stmt, 1, refs.blobs), sqlite_column_int64(*stmt, 3),
                                       sqlite_column_int64(*stmt, 4)});
  }));
  return list;
}

}  // namespace

save_result<virtual_fs> read_brdb_at(const std::string& path, std::int64_t t) {
  KOVEL_TRY(db, open_for_reading(path));
  // One read transaction for as long as the save is open: the blobs read later come from the state of the
  // file the tables were read from, and a read costs no taking and checking of the file's lock.
  KOVEL_CHECK(sqlite_exec(*db, "BEGIN"));
  if (t == 0) {
    KOVEL_TRY(newest, newest_revision_time(*db));
    t = *newest;
  }
  id_positions blob_positions, folder_positions;
  std::vector<brdb_blob_row> blob_rows;
  KOVEL_TRY(blobs, read_blobs(*db, blob_positions, blob_rows));
  KOVEL_TRY(folders, read_folders(*db, t, folder_positions));
  KOVEL_CHECK(check_folder_paths(*folders));
  const references refs{folder_positions, blob_positions};
  KOVEL_TRY(files, read_files(*db, t, refs));
  KOVEL_TRY(deleted, read_deleted_schemas(*db, t, refs));

  virtual_fs fs;
  fs.assign_tables(std::move(*folders), std::move(*files), std::move(*blobs));
  fs.set_deleted_schema_files(std::move(*deleted));
  // From now on each blob is read once: a small page cache is enough for finding the rows.
  (void)sqlite_exec(*db, "PRAGMA cache_size = -256");
  fs.database = std::make_shared<const brdb_blob_source>(std::move(*db), std::move(blob_rows));
  return fs;
}

save_result<virtual_fs> open_brdb(const std::string& path) { return read_brdb_at(path, 0); }

save_result<virtual_fs> open_brdb_revision(const std::string& path, std::int64_t revision_id) {
  KOVEL_TRY(db, open_for_reading(path));
  KOVEL_TRY(stmt, sqlite_prepare(*db, "SELECT created_at FROM revisions WHERE revision_id = ?1"));
  KOVEL_CHECK(check_brdb_table(*db, brdb_revisions_table));
  KOVEL_CHECK(sqlite_bind_int64(*stmt, 1, revision_id));
  KOVEL_TRY(row, sqlite_step(*stmt));
  if (!*row) return fail(error_code::no_revision, fmt::format("{}", revision_id));
  return read_brdb_at(path, sqlite_column_int64(*stmt, 0));
}

bool has_sqlite_header(const std::string& path) { return file_begins_with(path, sqlite_file_magic); }

save_result<std::vector<std::int64_t>> list_revisions(const std::string& path) {
  KOVEL_TRY(db, open_for_reading(path));
  KOVEL_TRY(stmt, prepare_table_query(*db, brdb_revisions_table,
                                      "SELECT revision_id FROM revisions ORDER BY revision_id"));
  std::vector<std::int64_t> ids;
  KOVEL_CHECK(sqlite_for_each_row(*stmt, [&] { ids.push_back(sqlite_column_int64(*stmt, 0)); }));
  return ids;
}

}  // namespace kovel
