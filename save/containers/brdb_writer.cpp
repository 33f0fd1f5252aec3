/*
 * Writes a virtual_fs tree into a new SQLite world database holding one revision. write_brdb
 * checks the tree's references, makes a replacement file and has write_database fill it,
 * committing the replacement only when that succeeds. write_database creates the schema, then,
 * inside one transaction, inserts the revision, the blobs, the folders and last the files, since
 * files and folders refer to rows made earlier. Row ids come back as vectors indexed by table
 * position, and bind_reference turns a tree position into the referenced row id.
 */
#include "save/containers/brdb_writer.hpp"

#include <sqlite3.h>

#include "save/containers/brdb_format.hpp"
#include "save/containers/replacement_file.hpp"
#include "save/containers/sqlite_handle.hpp"
#include "save/containers/tree_check.hpp"

namespace kovel {

namespace {

// Binds a parent or content reference: NULL for -1, else the row id the referenced record was given.
save_result<void> bind_reference(const sqlite_stmt& stmt, int index, std::int32_t position,
                                 const std::vector<std::int64_t>& row_ids) {
  if (position == -1) return sqlite_bind_null(stmt, index);
  // A position other than -1 indexes row_ids with no bound check: write_brdb runs
  // check_tree_references before anything is inserted.
  return sqlite_bind_int64(stmt, index, row_ids[static_cast<std::size_t>(position)]);
}

save_result<void> insert_revision(const sqlite_db& db, const brdb_write_options& options, std::int64_t t) {
  KOVEL_TRY(stmt, sqlite_prepare(db, "INSERT INTO revisions (description, created_at) VALUES (?1, ?2)"));
  KOVEL_CHECK(sqlite_bind_text(*stmt, 1, options.description));
  KOVEL_CHECK(sqlite_bind_int64(*stmt, 2, t));
  KOVEL_CHECK(sqlite_step(*stmt));
  return {};
}

// Every blob re-read (decompressed and verified) and encoded at the writer's level, one at a time.
save_result<std::vector<std::int64_t>> insert_blobs(const sqlite_db& db, const virtual_fs& fs,
                                                    std::int32_t level) {
  KOVEL_TRY(stmt, sqlite_prepare(db,
                                 "INSERT INTO blobs (compression, size_uncompressed, size_compressed, "
                                 "delta_base_id, hash, content) VALUES (?1, ?2, ?3, NULL, ?4, ?5)"));
  std::vector<std::int64_t> row_ids;
  row_ids.reserve(fs.blobs.size());
  for (std::size_t i = 0; i < fs.blobs.size(); ++i) {
    KOVEL_TRY(plain, fs.read_blob(static_cast<std::int32_t>(i)));
    encoded_blob stored;
    // With a level of 0 or less the plain bytes are stored, compression is bound as 0, and
    // size_compressed is then the plain length.
    if (level > 0) {
      KOVEL_TRY(encoded, compress_blob(*plain, level));
      stored = std::move(*encoded);
    } else {
      stored.bytes = std::move(*plain);
    }
    const std::uint64_t plain_size = fs.blobs[i].size;  // read_blob has verified the plain length
    const digest hash = fs.blobs[i].hash;               // and the hash, so both are the plain bytes' own
    // The one prepared statement is reused for every blob and reset before its values are bound
    // again.
    sqlite_rewind(*stmt);
    KOVEL_CHECK(sqlite_bind_int64(*stmt, 1, stored.compressed ? 1 : 0));
    KOVEL_CHECK(sqlite_bind_int64(*stmt, 2, static_cast<std::int64_t>(plain_size)));
    KOVEL_CHECK(sqlite_bind_int64(*stmt, 3, static_cast<std::int64_t>(stored.bytes.size())));
    KOVEL_CHECK(sqlite_bind_blob(*stmt, 4, hash));
    KOVEL_CHECK(sqlite_bind_blob(*stmt, 5, stored.bytes));
    KOVEL_CHECK(sqlite_step(*stmt));
    // row_ids[i] is blob i's row id, which files' content references are later bound to.
    row_ids.push_back(sqlite3_last_insert_rowid(db.get()));
  }
  return row_ids;
}

// Parents go in before their children: sweeps over the table insert each folder once its parent is in.
save_result<std::vector<std::int64_t>> insert_folders(const sqlite_db& db, const virtual_fs& fs,
                                                      std::int64_t t) {
  KOVEL_TRY(stmt, sqlite_prepare(db,
                                 "INSERT INTO folders (parent_id, name, created_at, deleted_at) "
                                 "VALUES (?1, ?2, ?3, NULL)"));
  const std::size_t count = fs.folders.size();
  // Indexed by table position, not by insertion order, so a child finds its parent's id whichever
  // sweep inserted the parent.
  std::vector<std::int64_t> row_ids(count, 0);
  std::vector<bool> inserted(count, false);
  std::size_t remaining = count;
  while (remaining > 0) {
    std::size_t inserted_this_sweep = 0;
    for (std::size_t i = 0; i < count; ++i) {
      const vfs_folder& folder = fs.folders[i];
      // With folders [a: parent 1, b: parent -1], the first sweep skips a and inserts b, and the
      // second inserts a. A parent placed earlier in the table than its child is inserted in the
      // same sweep as the child.
      if (inserted[i] || (folder.parent != -1 && !inserted[static_cast<std::size_t>(folder.parent)]))
        continue;
      sqlite_rewind(*stmt);
      KOVEL_CHECK(bind_reference(*stmt, 1, folder.parent, row_ids));
      KOVEL_CHECK(sqlite_bind_text(*stmt, 2, folder.name));
      KOVEL_CHECK(sqlite_bind_int64(*stmt, 3, t));
      KOVEL_CHECK(sqlite_step(*stmt));
      row_ids[i] = sqlite3_last_insert_rowid(db.get());
      inserted[i] = true;
      ++inserted_this_sweep;
    }
    // A sweep that inserts nothing while folders remain means every remaining folder waits on a
    // parent that is never inserted, as with two folders naming each other. The write then fails
    // before COMMIT.
    if (inserted_this_sweep == 0) return fail(error_code::invalid_path, "folder parents form a cycle");
    remaining -= inserted_this_sweep;
  }
  return row_ids;
}

save_result<void> insert_files(const sqlite_db& db, const virtual_fs& fs, std::int64_t t,
                               const std::vector<std::int64_t>& folder_rows,
                               const std::vector<std::int64_t>& blob_rows) {
  KOVEL_TRY(stmt, sqlite_prepare(db,
                                 "INSERT INTO files (parent_id, name, content_id, created_at, deleted_at) "
                                 "VALUES (?1, ?2, ?3, ?4, NULL)"));
  for (const vfs_file& file : fs.files) {
    sqlite_rewind(*stmt);
    KOVEL_CHECK(bind_reference(*stmt, 1, file.parent, folder_rows));
    KOVEL_CHECK(sqlite_bind_text(*stmt, 2, file.name));
    KOVEL_CHECK(bind_reference(*stmt, 3, file.blob, blob_rows));
    KOVEL_CHECK(sqlite_bind_int64(*stmt, 4, t));
    KOVEL_CHECK(sqlite_step(*stmt));
  }
  return {};
}

save_result<void> write_database(const std::string& file_name, const virtual_fs& fs,
                                 const brdb_write_options& options) {
  KOVEL_TRY(db, sqlite_open(file_name, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE));
  KOVEL_CHECK(sqlite_exec(*db, brdb_schema_sql.data()));
  // Every insert runs in this one transaction, and an early return leaves it uncommitted when the
  // connection closes.
  KOVEL_CHECK(sqlite_exec(*db, "BEGIN"));
  // One time stamp, either given or taken now, goes on the revision and on every folder and file.
  const std::int64_t t = options.created_at != 0 ? options.created_at : brdb_current_time();
  KOVEL_CHECK(insert_revision(*db, options, t));
  KOVEL_TRY(blob_rows, insert_blobs(*db, fs, options.level));
  KOVEL_TRY(folder_rows, insert_folders(*db, fs, t));
  KOVEL_CHECK(insert_files(*db, fs, t, *folder_rows, *blob_rows));
  // Every statement is finalized by now, so COMMIT can run; the connection closes on return.
  return sqlite_exec(*db, "COMMIT");
}

}  // namespace

save_result<void> write_brdb(const std::string& path, const virtual_fs& fs,
                             const brdb_write_options& options) {
  // The tree is checked before the replacement file is made, so a bad tree creates no file.
  KOVEL_CHECK(check_tree_references(fs));
  KOVEL_TRY(replacement, replacement_file::create(path));
  // SQLite opens the replacement by its path, so the replacement's own handle is closed first.
  replacement->close();
  KOVEL_CHECK(write_database(replacement->path(), fs, options));
  // Reached only when write_database returned success, so the target is replaced only by a fully
  // committed database.
  return replacement->commit();
}

}  // namespace kovel
