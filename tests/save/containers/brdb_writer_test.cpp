/*
 * Tests write_brdb, which turns a virtual_fs tree of folders, files and blobs into a SQLite world
 * file holding one revision. Results are checked by querying the written tables with query_rows
 * and by reading the file back through open_brdb. Each fixture test writes world.brdb into a fresh
 * scratch folder, and folder.entries() shows that a write, good or failed, leaves no other file
 * beside it. The last two tests cover the bind, step and exec helpers, whose errors carry SQLite's
 * own message text.
 */
#include "save/containers/brdb_writer.hpp"

#include <fmt/format.h>
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>
#include <random>

#include "save/containers/brdb_format.hpp"
#include "save/containers/brdb_reader.hpp"
#include "save/containers/sqlite_handle.hpp"
#include "tests/save/containers/brdb_fixture.hpp"
#include "tests/support/scratch_folder.hpp"

namespace kovel {
namespace {

using support::text_bytes;
using testing::query_rows;

using rows = std::vector<std::string>;

virtual_fs sample_tree() {
  virtual_fs fs;
  EXPECT_TRUE(fs.write_file("Meta/World.json", text_bytes("{\"name\": \"test\"}"), 0));
  EXPECT_TRUE(fs.write_file("World/0/Owners.mps", byte_vector(3000, 7), 3));
  EXPECT_TRUE(fs.write_file("World/0/Empty.mps", {}, 0));
  EXPECT_TRUE(fs.create_file("README"));
  EXPECT_TRUE(fs.write_file("World/0/Copy.mps", byte_vector(3000, 7), 0));
  return fs;
}

class brdb_writer : public ::testing::Test {
 protected:
  support::scratch_folder folder;
  std::string path = folder.file("world.brdb");
};

// Even an empty tree gets the full schema with its indexes and a revision with id 1; the empty
// description is stored as text, not NULL.
TEST_F(brdb_writer, empty_tree_gives_the_tables_and_one_revision) {
  ASSERT_TRUE(write_brdb(path, virtual_fs{}, {0, "", 1234}));
  EXPECT_EQ(
      query_rows(path, "SELECT revision_id, typeof(description), description, created_at FROM revisions"),
      rows{"1|text||1234"});
  EXPECT_EQ(query_rows(path, "SELECT name FROM sqlite_master ORDER BY name"),
            (rows{"blobs", "blobs_size_hash", "files", "files_parent_name_deleted", "folders",
                  "folders_parent_name_deleted", "revisions"}));
  EXPECT_EQ(query_rows(path,
                       "SELECT (SELECT COUNT(*) FROM blobs) + (SELECT COUNT(*) FROM folders) + "
                       "(SELECT COUNT(*) FROM files)"),
            rows{"0"});
  EXPECT_EQ(folder.entries(), rows{"world.brdb"});
}

TEST_F(brdb_writer, rows_carry_the_revision_and_the_method_used) {
  virtual_fs fs = sample_tree();
  // The seeded generator gives the same 100 bytes on every run; they do not shrink, so that blob
  // stays plain at level 3 as well.
  std::mt19937 rng(5);
  byte_vector noise(100);
  for (auto& b : noise) b = static_cast<std::uint8_t>(rng());
  ASSERT_TRUE(fs.write_file("noise", noise, 0));
  ASSERT_TRUE(write_brdb(path, fs, {3, "first save", 777}));

  // Blob 1 compresses; the others stay plain, the empty one with a NULL content.
  EXPECT_EQ(query_rows(path,
                       "SELECT blob_id, compression, size_uncompressed, size_compressed < size_uncompressed, "
                       "delta_base_id, length(hash), typeof(content) FROM blobs ORDER BY blob_id"),
            (rows{"1|0|16|0|NULL|32|blob", "2|1|3000|1|NULL|32|blob", "3|0|0|0|NULL|32|null",
                  "4|0|100|0|NULL|32|blob"}));
  EXPECT_EQ(query_rows(path, "SELECT hex(hash) FROM blobs WHERE blob_id = 3"),
            rows{"AF1349B9F5F9A1A6A0404DEA36DCC9499BCB25C9ADC112B7CC9A93CAE41F3262"});
  // Folder and file ids are one-based in table order; a parent of -1 becomes NULL, README's
  // missing blob becomes a NULL content_id, and Copy.mps points at the same content_id 2 as
  // Owners.mps.
  EXPECT_EQ(query_rows(path, "SELECT folder_id, parent_id, name, created_at, deleted_at FROM folders"),
            (rows{"1|NULL|Meta|777|NULL", "2|NULL|World|777|NULL", "3|2|0|777|NULL"}));
  EXPECT_EQ(query_rows(path, "SELECT parent_id, name, content_id, created_at, deleted_at FROM files"),
            (rows{"1|World.json|1|777|NULL", "3|Owners.mps|2|777|NULL", "3|Empty.mps|3|777|NULL",
                  "NULL|README|NULL|777|NULL", "3|Copy.mps|2|777|NULL", "NULL|noise|4|777|NULL"}));
  EXPECT_EQ(query_rows(path, "SELECT description FROM revisions"), rows{"first save"});

  // Writing the same tree again with level 0 replaces the file; all four blobs are then stored
  // plain, with stored size equal to size.
  ASSERT_TRUE(write_brdb(path, fs, {0, "plain", 777}));
  EXPECT_EQ(query_rows(path,
                       "SELECT COUNT(*) FROM blobs WHERE compression = 0 AND "
                       "size_compressed = size_uncompressed"),
            rows{"4"});
}

TEST_F(brdb_writer, round_trip_through_the_reader) {
  virtual_fs fs = sample_tree();
  const std::int64_t before = brdb_current_time();
  // A created_at of 0 takes the current time, which the test brackets between two readings of
  // brdb_current_time.
  ASSERT_TRUE(write_brdb(path, fs, {5, "", 0}));
  const std::int64_t after = brdb_current_time();
  const auto written_at = std::stoll(query_rows(path, "SELECT created_at FROM revisions")[0]);
  EXPECT_GE(written_at, before);
  EXPECT_LE(written_at, after);

  auto back = open_brdb(path);
  ASSERT_TRUE(back) << error_message(back.error());
  EXPECT_EQ(back->list_paths(), fs.list_paths());
  EXPECT_EQ(back->listing_text(), fs.listing_text());
  for (const std::string& file : fs.list_paths())
    EXPECT_EQ(*back->read_file(file), *fs.read_file(file)) << file;
  // Each file row carries the revision's time, not the file's own created_at.
  for (const vfs_file& file : back->files) EXPECT_EQ(file.created_at, written_at);
}

// Parents first: a folder listed before its parent waits for a later sweep.
TEST_F(brdb_writer, folders_are_inserted_parents_first) {
  virtual_fs fs;
  // Folders in table order are c (parent 2), a (root), b (parent 1) and d (parent 0). The first
  // sweep writes a, b and c as ids 1 to 3, and d becomes id 4 once its parent c has its id; file f
  // sits in d.
  fs.assign_tables({{2, "c"}, {-1, "a"}, {1, "b"}, {0, "d"}}, {{3, 0, "f", 0}, {0, -1, "g", 0}},
                   {vfs_blob{false, 1, blake3_digest(text_bytes("x")), text_bytes("x")}});
  ASSERT_TRUE(write_brdb(path, fs, {0, "", 5}));
  EXPECT_EQ(query_rows(path, "SELECT folder_id, parent_id, name FROM folders"),
            (rows{"1|NULL|a", "2|1|b", "3|2|c", "4|3|d"}));
  auto back = open_brdb(path);
  ASSERT_TRUE(back);
  // The reader sees the new order, so index 0 is now a, and f is found at a/b/c/d/f.
  EXPECT_EQ(back->folders[0].name, "a");
  EXPECT_EQ(back->files[0].name, "f");
  EXPECT_EQ(*back->read_file("a/b/c/d/f"), text_bytes("x"));
}

// The old world has two revisions and A.schema deleted at 200 then made again; the deleted row
// comes back in deleted_schema_files.
TEST_F(brdb_writer, history_comes_back_as_one_revision) {
  const std::string old_world = folder.file("old.brdb");
  testing::make_database(old_world, std::string(brdb_schema_sql) + R"sql(
INSERT INTO revisions VALUES (1, 'a', 100), (2, 'b', 200);
INSERT INTO blobs VALUES (1, 0, 3, 3, NULL, X'6437b3ac38465133ffb63b75273a8db548c558465d79db03fd359c6cd5bd9d85', X'616263');
INSERT INTO folders VALUES (1, NULL, 'World', 100, NULL);
INSERT INTO files VALUES (1, 1, 'A.schema', 1, 100, 200);
INSERT INTO files VALUES (2, 1, 'A.schema', 1, 200, NULL);
)sql");
  auto fs = open_brdb(old_world);
  ASSERT_TRUE(fs);
  ASSERT_EQ(fs->deleted_schema_files.size(), 1u);
  ASSERT_TRUE(write_brdb(path, *fs, {0, "copy", 300}));
  // Only the live file is written, stamped with the new revision's time 300, and the deleted row
  // is not carried over.
  EXPECT_EQ(query_rows(path, "SELECT name, created_at, deleted_at FROM files"), rows{"A.schema|300|NULL"});
  auto back = open_brdb(path);
  ASSERT_TRUE(back);
  EXPECT_TRUE(back->deleted_schema_files.empty());
}

// Whatever fails, an existing file stays byte for byte as it was, and nothing else is left in its folder.
TEST_F(brdb_writer, a_failed_write_leaves_the_old_file) {
  ASSERT_TRUE(write_brdb(path, sample_tree(), {0, "keep me", 1}));
  const byte_vector before = support::read_bytes(path);

  virtual_fs cycle = sample_tree();
  // World's parent becomes folder 0, whose parent is World, so neither reaches the root.
  cycle.folders[1].parent = 2;  // World <-> 0
  virtual_fs bad_blob = sample_tree();
  // Flipping the last byte of blob 0 makes its hash fail, so blobs are checked before anything is
  // written.
  bad_blob.blobs[0].data.back() ^= 1;
  virtual_fs bad_parent = sample_tree();
  // Folder index 3 is past the end of the three folders.
  bad_parent.folders[2].parent = 3;
  virtual_fs below_root = sample_tree();
  // Only -1 means the root; -2 is refused.
  below_root.folders[0].parent = -2;
  virtual_fs file_parent = sample_tree();
  file_parent.files[3].parent = 99;
  virtual_fs file_blob = sample_tree();
  // Blob 4 is outside the tree's blob table.
  file_blob.files[0].blob = 4;

  const struct {
    const char* what;
    const virtual_fs& fs;
    save_error error;
  } cases[] = {
      {"cycle", cycle, make_error(error_code::invalid_path, "folder parents form a cycle")},
      {"blob", bad_blob, make_error(error_code::hash_mismatch, "blob 0")},
      {"folder parent", bad_parent, make_error(error_code::invalid_path, "folder 2 has parent 3")},
      {"below root", below_root, make_error(error_code::invalid_path, "folder 0 has parent -2")},
      {"file parent", file_parent, make_error(error_code::invalid_path, "file 3 has parent 99")},
      {"file blob", file_blob, make_error(error_code::invalid_path, "file 0 has blob 4")},
  };
  for (const auto& c : cases) {
    auto result = write_brdb(path, c.fs, {3, "", 2});
    ASSERT_FALSE(result) << c.what;
    EXPECT_EQ(result.error(), c.error) << c.what;
    // A byte-for-byte match shows the old world was not opened for writing or touched by a partial
    // write.
    EXPECT_EQ(support::read_bytes(path), before) << c.what;
    EXPECT_EQ(folder.entries(), rows{"world.brdb"}) << c.what;
  }
  // A write that fails to a new path leaves nothing behind.
  EXPECT_FALSE(write_brdb(folder.file("new.brdb"), cycle, {0, "", 2}));
  EXPECT_EQ(folder.entries(), rows{"world.brdb"});
}

// An old world at the path is replaced, never merged into.
TEST_F(brdb_writer, replaces_an_existing_world_entirely) {
  ASSERT_TRUE(write_brdb(path, sample_tree(), {0, "old", 1}));
  virtual_fs other;
  ASSERT_TRUE(other.write_file("only.txt", text_bytes("new"), 0));
  ASSERT_TRUE(write_brdb(path, other, {0, "new", 2}));
  // Only revision 1 remains, so nothing of the old world's history is kept.
  EXPECT_EQ(*list_revisions(path), std::vector<std::int64_t>{1});
  EXPECT_EQ(open_brdb(path)->list_paths(), rows{"only.txt"});

  // A file that is not a database at all is replaced just the same.
  support::write_bytes(path, text_bytes("not a database at all"));
  ASSERT_TRUE(write_brdb(path, other, {0, "new", 2}));
  EXPECT_EQ(open_brdb(path)->list_paths(), rows{"only.txt"});
}

TEST_F(brdb_writer, a_missing_folder_is_reported_and_nothing_is_made) {
  const std::string missing = folder.file("nowhere/world.brdb");
  // The missing folder is not created; the error carries the system's reason text.
  EXPECT_EQ(write_brdb(missing, sample_tree(), {0, "", 1}).error(),
            make_error(error_code::io_failure, "cannot write " + missing + ": No such file or directory"));
  EXPECT_TRUE(folder.entries().empty());
}

// Binding never stores NULL in place of a value SQLite refuses.
TEST(brdb_bind, refusals_are_errors) {
  support::scratch_folder folder;
  auto db = sqlite_open(folder.file("t.db"), SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
  ASSERT_TRUE(db);
  auto stmt = sqlite_prepare(*db, "SELECT ?1");
  ASSERT_TRUE(stmt);
  // Lowering SQLite's length limit to 100 bytes lets the test meet the limit with small values:
  // 100 bytes bind, 101 are refused.
  sqlite3_limit(db->get(), SQLITE_LIMIT_LENGTH, 100);
  EXPECT_TRUE(sqlite_bind_blob(*stmt, 1, byte_vector(100, 1)));
  EXPECT_EQ(
      sqlite_bind_blob(*stmt, 1, byte_vector(101, 1)).error(),
      make_error(error_code::sqlite_error, "blob of 101 bytes is longer than sqlite's limit of 100 bytes"));
  EXPECT_EQ(
      sqlite_bind_text(*stmt, 1, std::string(101, 'a')).error(),
      make_error(error_code::sqlite_error, "text of 101 bytes is longer than sqlite's limit of 100 bytes"));
  // The statement has only ?1, so index 2 is out of range; index 0 is too, as SQLite counts
  // parameters from 1.
  EXPECT_EQ(sqlite_bind_int64(*stmt, 2, 5).error(),
            make_error(error_code::sqlite_error, "bind: column index out of range"));
  EXPECT_EQ(sqlite_bind_null(*stmt, 0).error(),
            make_error(error_code::sqlite_error, "bind: column index out of range"));

  // An empty text stays an empty text; empty bytes become NULL.
  ASSERT_TRUE(sqlite_bind_text(*stmt, 1, ""));
  ASSERT_TRUE(*sqlite_step(*stmt));
  EXPECT_FALSE(sqlite_column_is_null(*stmt, 0));
  // Rewinding lets the statement run again with the new binding.
  sqlite_rewind(*stmt);
  ASSERT_TRUE(sqlite_bind_blob(*stmt, 1, {}));
  ASSERT_TRUE(*sqlite_step(*stmt));
  EXPECT_TRUE(sqlite_column_is_null(*stmt, 0));
}

TEST(sqlite_exec, reports_sqlite_text) {
  support::scratch_folder folder;
  auto db = sqlite_open(folder.file("t.db"), SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
  ASSERT_TRUE(db);
  EXPECT_TRUE(sqlite_exec(*db, "CREATE TABLE t (x); INSERT INTO t VALUES (1);"));
  EXPECT_EQ(sqlite_exec(*db, "INSERT INTO missing VALUES (1)").error(),
            make_error(error_code::sqlite_error, "no such table: missing"));
  // Prepare errors are prefixed with "prepare: " before SQLite's text; exec errors are SQLite's
  // text alone.
  EXPECT_EQ(sqlite_prepare(*db, "SELEC 1").error(),
            make_error(error_code::sqlite_error, "prepare: near \"SELEC\": syntax error"));
}

}  // namespace
}  // namespace kovel
