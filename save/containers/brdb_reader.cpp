#include "save/containers/brdb_reader.hpp"

#include <fmt/format.h>
#include <sqlite3.h>

#include <algorithm>
#include <limits>
#include <memory>

#include "save/containers/brdb_blob_source.hpp"
#include "save/containers/brdb_format.hpp"
#include "save/containers/brdb_recovery.hpp"
#include "save/containers/brdb_schema_check.hpp"
#include "save/containers/brdb_table_check.hpp"
#include "save/containers/load_limits.hpp"
#include "save/containers/lock_wait.hpp"
#include "save/containers/regular_file.hpp"
#include "save/containers/save_size.hpp"
#include "save/containers/sqlite_handle.hpp"
#include "save/containers/sqlite_long_paths.hpp"
#include "save/containers/tree_check.hpp"
#include "save/containers/work_meter.hpp"

namespace kovel {

namespace {

// Row ids to table positions: the id of each position, which the tables hold in ascending order of id, so
// that an id is found by halving whatever the ids are. Of equal ids the first position is found.
struct id_positions {
  std::vector<std::int64_t> ids;

  // -1 for an id no row has.
  std::int32_t find(std::int64_t id) const {
    const auto at = std::ranges::lower_bound(ids, id);
    return at == ids.end() || *at != id ? -1 : static_cast<std::int32_t>(at - ids.begin());
  }
};

// A reference column: NULL, or an id no live row has, is -1.
std::int32_t position_of(const sqlite_stmt& stmt, int column, const id_positions& positions) {
  if (sqlite_column_is_null(stmt, column)) return -1;
  return positions.find(sqlite_column_int64(stmt, column));
}

// Rows read in the table's own order, then put in ascending order of `id` with equal ids in table order:
// a query asking SQLite for that order would sort every row, long values included, before any is seen.
template <typename Row>
void sort_by_id(std::vector<Row>& rows) {
  const auto by_id = [](const Row& a, const Row& b) { return a.id < b.id; };
  if (!std::ranges::is_sorted(rows, by_id)) std::ranges::stable_sort(rows, by_id);
}

// A name column, refused before it is copied out when it is longer than any save's (load_limits.hpp); NULL
// gives an empty name.
save_result<std::string> name_column(const sqlite_stmt& stmt, int column, std::string_view table,
                                     std::int64_t id) {
  if (sqlite_column_length(stmt, column) > max_name_length)
    return fail(error_code::invalid_path,
                fmt::format("{} {}: name longer than {} bytes", table, id, max_name_length));
  return sqlite_column_text(stmt, column);
}

// Whether a name ends in ".schema", ASCII letters in any case, as SQLite's LIKE '%.schema' matches it.
bool names_schema(std::string_view name) {
  constexpr std::string_view suffix = ".schema";
  if (name.size() < suffix.size()) return false;
  const std::string_view end = name.substr(name.size() - suffix.size());
  return std::ranges::equal(end, suffix, [](char a, char b) {
    return (a >= 'A' && a <= 'Z' ? static_cast<char>(a - 'A' + 'a') : a) == b;
  });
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
// and values may be no longer than the pages and log frames the database holds, since every byte of a
// stored value is in them. The pragma is best effort: a file it cannot run on fails at the first query with
// SQLite's own message. `file` is the file the connection reads, `log` the write-ahead log SQLite reads beside it.
save_result<sqlite_db> hardened(sqlite_db db, const std::string& file, const std::string& log) {
  // The game locks a world while it saves it: a lock is waited for up to 5 seconds before the read fails
  // with "database is locked".
  sqlite3_busy_timeout(db.get(), static_cast<int>(held_lock_wait.count()));
  KOVEL_CHECK(check_schema_records(file, log));
  (void)sqlite_exec(db, "PRAGMA cell_size_check = ON");
  // What SQLite would otherwise keep in temporary files is held in memory, charged to the load like the rest.
  (void)sqlite_exec(db, "PRAGMA temp_store = MEMORY");
  // A file's CHECK constraints are expressions of its writer's choosing, which quick_check would compute for
  // every row. SQLite keeps none of a database it opens read-only; the pragma holds for any other.
  KOVEL_CHECK(sqlite_exec(db, "PRAGMA ignore_check_constraints = ON"));
  const std::uint64_t held = save_held_bytes(file, true);
  const std::uint64_t limit = std::clamp<std::uint64_t>(held, 1 << 16, std::numeric_limits<int>::max());
  sqlite3_limit(db.get(), SQLITE_LIMIT_LENGTH, static_cast<int>(limit));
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
  if (in_place.refusal == in_place_refusal::none) return hardened(std::move(*db), path, *opened + "-wal");
  KOVEL_TRY(copy, recover_private_copy(*opened, path, in_place));
  KOVEL_TRY(copy_db, sqlite_open(copy->path, flags));
  return hardened(std::move(*copy_db), copy->path, copy->path + "-wal");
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
                                      "hash, length(content) FROM blobs NOT INDEXED"));
  // Damage is looked for once the schema has been read (a file that is no database has failed by now, with
  // SQLite's message under a table's context) and before any table is stepped: a damaged record can make
  // SQLite take memory for the size it claims before it reports the damage.
  KOVEL_CHECK(check_brdb_integrity(db));
  struct blob_with_id {
    std::int64_t id;
    vfs_blob blob;
    brdb_blob_row row;
  };
  std::vector<blob_with_id> read;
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
    const std::int64_t id = sqlite_column_int64(*stmt, 0);
    read.push_back({id, std::move(blob), {id, static_cast<std::uint64_t>(sqlite_column_int64(*stmt, 4))}});
    return {};
  }));
  sort_by_id(read);
  std::vector<vfs_blob> blobs;
  blobs.reserve(read.size());
  rows.reserve(read.size());
  positions.ids.reserve(read.size());
  for (blob_with_id& b : read) {
    positions.ids.push_back(b.id);
    blobs.push_back(std::move(b.blob));
    rows.push_back(b.row);
  }
  return blobs;
}

// The live folders, each with its own name, in one pass over the table.
save_result<std::vector<vfs_folder>> read_folders(const sqlite_db& db, std::int64_t t,
                                                  id_positions& positions) {
  KOVEL_TRY(stmt, prepare_table_query(db, brdb_folders_table,
                                      "SELECT folder_id, parent_id, name FROM folders NOT INDEXED WHERE "
                                      "created_at <= ?1 AND (deleted_at IS NULL OR deleted_at > ?1)"));
  KOVEL_CHECK(sqlite_bind_int64(*stmt, 1, t));
  struct folder_with_id {
    std::int64_t id;
    std::int64_t parent_id;  // -1: none
    std::string name;
  };
  std::vector<folder_with_id> read;
  KOVEL_CHECK(sqlite_for_each_row(*stmt, [&]() -> save_result<void> {
    KOVEL_CHECK(charge_load_work(work_per_tree_record));
    const std::int64_t id = sqlite_column_int64(*stmt, 0);
    KOVEL_TRY(name, name_column(*stmt, 2, "folder", id));
    read.push_back(
        {id, sqlite_column_is_null(*stmt, 1) ? -1 : sqlite_column_int64(*stmt, 1), std::move(*name)});
    return {};
  }));
  sort_by_id(read);
  std::vector<vfs_folder> folders;
  folders.reserve(read.size());
  positions.ids.reserve(read.size());
  for (folder_with_id& f : read) {
    positions.ids.push_back(f.id);
    folders.push_back(vfs_folder{-1, std::move(f.name)});
  }
  // Parents resolve only once every live folder is known: a parent may have a larger id than its child.
  for (std::size_t i = 0; i < folders.size(); ++i) {
    if (read[i].parent_id >= 0) folders[i].parent = positions.find(read[i].parent_id);
  }
  return folders;
}

struct references {
  const id_positions& folders;
  const id_positions& blobs;
};

struct file_with_id {
  std::int64_t id;
  vfs_file file;
};

save_result<std::vector<vfs_file>> read_files(const sqlite_db& db, std::int64_t t, references refs) {
  KOVEL_TRY(stmt, prepare_table_query(
                      db, brdb_files_table,
                      "SELECT file_id, parent_id, content_id, name, created_at FROM files NOT "
                      "INDEXED WHERE created_at <= ?1 AND (deleted_at IS NULL OR deleted_at > ?1)"));
  KOVEL_CHECK(sqlite_bind_int64(*stmt, 1, t));
  std::vector<file_with_id> read;
  KOVEL_CHECK(sqlite_for_each_row(*stmt, [&]() -> save_result<void> {
    KOVEL_CHECK(charge_load_work(work_per_tree_record));
    const std::int64_t id = sqlite_column_int64(*stmt, 0);
    KOVEL_TRY(name, name_column(*stmt, 3, "file", id));
    read.push_back({id, vfs_file{position_of(*stmt, 1, refs.folders), position_of(*stmt, 2, refs.blobs),
                                 std::move(*name), sqlite_column_int64(*stmt, 4)}});
    return {};
  }));
  sort_by_id(read);
  std::vector<vfs_file> files;
  files.reserve(read.size());
  for (file_with_id& f : read) files.push_back(std::move(f.file));
  return files;
}

// Versions of .schema files deleted by time t, in ascending creation time; equal times keep file_id order,
// so a lookup that takes the first of equals gives the same answer every time. Every deleted row is looked
// at once and its name tested in time of the suffix alone: a pattern that SQLite matches at every position
// of a long name costs a multiple of it.
save_result<std::vector<deleted_schema_file>> read_deleted_schemas(const sqlite_db& db, std::int64_t t,
                                                                   references refs) {
  KOVEL_TRY(stmt,
            sqlite_prepare(db,
                           "SELECT file_id, parent_id, content_id, name, created_at, deleted_at FROM files "
                           "NOT INDEXED WHERE deleted_at IS NOT NULL AND deleted_at <= ?1"));
  KOVEL_CHECK(sqlite_bind_int64(*stmt, 1, t));
  struct deleted_with_id {
    std::int64_t id;
    deleted_schema_file file;
  };
  std::vector<deleted_with_id> read;
  KOVEL_CHECK(sqlite_for_each_row(*stmt, [&]() -> save_result<void> {
    if (sqlite_column_is_null(*stmt, 3)) return {};
    KOVEL_CHECK(charge_load_work(work_per_tree_record));
    const std::int64_t id = sqlite_column_int64(*stmt, 0);
    KOVEL_TRY(name, name_column(*stmt, 3, "file", id));
    if (!names_schema(*name)) return {};
    read.push_back({id, deleted_schema_file{position_of(*stmt, 1, refs.folders), std::move(*name),
                                            position_of(*stmt, 2, refs.blobs), sqlite_column_int64(*stmt, 4),
                                            sqlite_column_int64(*stmt, 5)}});
    return {};
  }));
  sort_by_id(read);
  std::ranges::stable_sort(read, {}, [](const deleted_with_id& d) { return d.file.created_at; });
  std::vector<deleted_schema_file> list;
  list.reserve(read.size());
  for (deleted_with_id& d : read) list.push_back(std::move(d.file));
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
