/*
 * Tests the brdb reader by building SQLite worlds directly from `brdb_schema_sql` plus
 * hand-written rows, opening them with `open_brdb`, `open_brdb_revision` or `read_brdb_at`, and
 * comparing the resulting `virtual_fs` with expected strings. The `brdb_history` fixture builds
 * one three-revision world per test, and `folder_names` and `deleted_names` flatten its folders
 * and schema history into short strings that can be compared whole. The other tests build broken,
 * large, reshaped or oddly named databases and check four things: exact error codes and details,
 * that blob bytes stay in the file until read, how reads behave after the file changes, and how
 * paths reach SQLite.
 */
#include "save/containers/brdb_reader.hpp"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <optional>

#include "save/containers/brdb_format.hpp"
#include "save/containers/brdb_writer.hpp"
#include "tests/save/containers/brdb_fixture.hpp"
#include "tests/support/scratch_folder.hpp"
#include "tools/allocation_probe/allocation_probe.hpp"
#include "tools/save_builder/sample_world.hpp"
#include "tools/save_builder/save_placement.hpp"

namespace kovel {
namespace {

using support::random_bytes;
using support::text_bytes;
using testing::make_database;

// SQL blob literals that `history_sql` inserts by fmt position ({0} to {3}). Each holds 64 hex
// digits, which is 32 bytes, the hash length the reader accepts; the short-hash case below is
// rejected at 31 bytes.
constexpr std::string_view hash_abc = "X'6437b3ac38465133ffb63b75273a8db548c558465d79db03fd359c6cd5bd9d85'";
constexpr std::string_view hash_hello = "X'ea8f163db38682925e4491c5e58d4bb3506ef8c14eb78a86e908c5624a67200f'";
constexpr std::string_view hash_empty = "X'af1349b9f5f9a1a6a0404dea36dcc9499bcb25c9adc112b7cc9a93cae41f3262'";
// Used as the stored content of blobs 2 and 5, both marked compressed with an uncompressed size of
// 5.
constexpr std::string_view zstd_hello = "X'28b52ffd200529000068656c6c6f'";  // one raw block

// Three revisions of a small world with everything a reader must take in its stride. Rows are inserted
// out of id order on purpose.
std::string history_sql() {
  // Argument order fixes the placeholders: {0} hash_abc, {1} hash_hello, {2} zstd_hello, {3}
  // hash_empty. The blob values follow the column order blob_id, compression, size_uncompressed,
  // size_compressed, delta_base_id, hash, content. Folder rows give id, parent, name, created and
  // deleted times. A file row names its folder, name, blob id and times. A thing created at t is
  // live at t; one deleted at t is gone at t.
  return std::string(brdb_schema_sql) + fmt::format(R"sql(
INSERT INTO revisions VALUES (3, 'third', 300), (1, 'first', 100), (2, NULL, 200);

INSERT INTO blobs VALUES (5, 257, 5, 14, 99, {1}, {2});   -- 257: zstd in its low 8 bits; delta ignored
INSERT INTO blobs VALUES (1, 0, 3, 3, NULL, {0}, X'616263');
INSERT INTO blobs VALUES (2, 1, 5, 14, NULL, {1}, {2});
INSERT INTO blobs VALUES (4, 0, 0, 0, NULL, {3}, NULL);    -- empty, content NULL

INSERT INTO folders VALUES (9, NULL, 'Parent', 100, NULL);
INSERT INTO folders VALUES (1, NULL, 'World', 100, NULL);
INSERT INTO folders VALUES (2, 1, '0', 100, NULL);
INSERT INTO folders VALUES (3, 2, 'Old', 100, 200);
INSERT INTO folders VALUES (4, 3, 'Orphan', 100, NULL);   -- its parent goes at 200
INSERT INTO folders VALUES (5, 99, 'Dangling', 100, NULL);
INSERT INTO folders VALUES (6, NULL, NULL, 100, NULL);
INSERT INTO folders VALUES (7, 2, 'Late', 300, NULL);
INSERT INTO folders VALUES (8, 9, 'Child', 100, NULL);    -- parent with a larger id
INSERT INTO folders VALUES (10, -4, 'Negative', 100, NULL);

INSERT INTO files VALUES (1, 2, 'Owners.mps', 1, 100, NULL);
INSERT INTO files VALUES (2, 2, 'Owners.schema', 1, 100, 200);
INSERT INTO files VALUES (3, 2, 'Owners.schema', 2, 200, NULL);
INSERT INTO files VALUES (4, 2, 'Gone.mps', 1, 100, 300);
INSERT INTO files VALUES (5, NULL, 'Root.txt', NULL, 100, NULL);
INSERT INTO files VALUES (6, 2, 'Dangling.mps', 42, 100, NULL);
INSERT INTO files VALUES (7, 4, 'InOrphan', 5, 100, NULL);
INSERT INTO files VALUES (8, 2, NULL, 4, 100, NULL);
INSERT INTO files VALUES (9, 2, 'Case.SCHEMA', 2, 150, 250);
INSERT INTO files VALUES (11, 2, 'Tie.schema', 2, 120, 190);
INSERT INTO files VALUES (10, 2, 'Tie.schema', 1, 120, 180);
INSERT INTO files VALUES (12, 7, 'Late.mps', 2, 300, NULL);
INSERT INTO files VALUES (13, 2, 'Exact.schema', 1, 100, 300);
INSERT INTO files VALUES (14, 3, 'InOld.mps', 1, 100, NULL);
)sql",
                                                    hash_abc, hash_hello, zstd_hello, hash_empty);
}

// Each folder as "name<parent", where parent is an index into `fs.folders` and -1 means top level.
// A NULL name prints as empty, so folder 6 shows as "<-1".
std::vector<std::string> folder_names(const virtual_fs& fs) {
  std::vector<std::string> names;
  for (const vfs_folder& f : fs.folders) names.push_back(fmt::format("{}<{}", f.name, f.parent));
  return names;
}

// Each deleted schema file as "name@created-deleted:blob", where blob is an index into `fs.blobs`,
// not a blob_id.
std::vector<std::string> deleted_names(const virtual_fs& fs) {
  std::vector<std::string> names;
  for (const deleted_schema_file& d : fs.deleted_schema_files)
    names.push_back(fmt::format("{}@{}-{}:{}", d.name, d.created_at, d.deleted_at, d.blob));
  return names;
}

// Each test gets a fresh scratch folder and a freshly built history database.
class brdb_history : public ::testing::Test {
 protected:
  void SetUp() override { make_database(path, history_sql()); }
  support::scratch_folder folder;
  // Initialized after `folder` because members are built in declaration order, and the path needs
  // the folder to exist.
  std::string path = folder.file("world.brdb");
};

TEST_F(brdb_history, newest_revision) {
  // Compares the file's bytes before and after opening, and checks that no journal or log appears
  // beside it, to show the open writes nothing.
  const byte_vector before = support::read_bytes(path);
  auto fs = open_brdb(path);
  ASSERT_TRUE(fs) << error_message(fs.error());
  EXPECT_EQ(support::read_bytes(path), before);  // read-only
  EXPECT_EQ(folder.entries(), std::vector<std::string>{"world.brdb"});

  // Blobs sit in blob_id order whatever the insertion order: index 0 is id 1, 1 is id 2, 2 is id
  // 4, 3 is id 5.
  ASSERT_EQ(fs->blobs.size(), 4u);  // ids 1, 2, 4, 5
  byte_vector scratch;
  // Stored bytes are fetched from the database on demand; `stored_bytes` can fill `scratch` and
  // return a view of it.
  EXPECT_TRUE(fs->blobs[0].data.empty());  // left in the file until the blob is read
  const byte_view stored = *fs->stored_bytes(0, scratch);
  EXPECT_EQ(byte_vector(stored.begin(), stored.end()), text_bytes("abc"));
  EXPECT_TRUE(fs->blobs[1].compressed);
  EXPECT_TRUE(fs->blobs[2].data.empty());
  EXPECT_EQ(fs->blobs[2].size, 0u);
  // Blob 5 has compression 257; its low 8 bits are 1, the same method as blob 2, and the delta
  // base 99 has no effect.
  EXPECT_TRUE(fs->blobs[3].compressed);
  EXPECT_EQ(fs->blobs[3].size, 5u);

  // Folder 3 (Old) is deleted at 200, so it is absent and the index shifts. Orphan loses its
  // parent, and Dangling's parent 99 never existed; both get -1. Late's parent is index 1 (folder
  // "0"). Child points forward to Parent at index 7.
  EXPECT_EQ(folder_names(*fs), (std::vector<std::string>{"World<-1", "0<0", "Orphan<-1", "Dangling<-1", "<-1",
                                                         "Late<1", "Child<7", "Parent<-1", "Negative<-1"}));
  // InOld.mps and Orphan lost their folder at 200 and now sit at the top level.
  EXPECT_EQ(fs->list_paths(),
            (std::vector<std::string>{"InOld.mps", "Orphan/InOrphan", "Root.txt", "World/0/",
                                      "World/0/Dangling.mps", "World/0/Late/Late.mps", "World/0/Owners.mps",
                                      "World/0/Owners.schema"}));
  // `files` holds only live files in id order. Index 1 is file 3, the Owners.schema that replaced
  // file 2 at 200.
  EXPECT_EQ(fs->files[0].created_at, 100);
  EXPECT_EQ(fs->files[1].created_at, 200);
  EXPECT_EQ(*fs->read_file("World/0/Owners.mps"), text_bytes("abc"));
  EXPECT_EQ(*fs->read_file("World/0/Owners.schema"), text_bytes("hello"));
  EXPECT_EQ(*fs->read_file("Orphan/InOrphan"), text_bytes("hello"));
  EXPECT_TRUE(fs->read_file("Root.txt")->empty());
  EXPECT_TRUE(fs->read_file("World/0/Dangling.mps")->empty());
  // A file whose blob id (42) names no row reads as empty with blob index -1, rather than failing.
  EXPECT_EQ(fs->files[*fs->resolve_file("World/0/Dangling.mps")].blob, -1);

  // Schema history: deleted by 300 (Exact.schema at exactly 300), matched without regard to case,
  // equal creation times in row order.
  EXPECT_EQ(deleted_names(*fs), (std::vector<std::string>{"Owners.schema@100-200:0", "Exact.schema@100-300:0",
                                                          "Tie.schema@120-180:0", "Tie.schema@120-190:1",
                                                          "Case.SCHEMA@150-250:1"}));
  // At 150, file 2 (blob id 1, index 0) is the live Owners.schema. At 250 it is file 3 (blob id 2,
  // index 1). Gone.mps, though deleted by 300, is not listed because only .schema names count.
  const auto old_schema = fs->blob_as_of("World/0/Owners.schema", 150);
  EXPECT_EQ(*fs->read_blob(*old_schema), text_bytes("abc"));
  EXPECT_EQ(fs->blob_as_of("World/0/Owners.schema", 250), 1);
}

TEST_F(brdb_history, earlier_times_and_revisions) {
  // Revision 2 has time 200. Case.SCHEMA (150 to 250), Exact.schema and Gone.mps are still live.
  // File 2 is already gone and file 3 is live. Folder Old is gone, so InOld.mps is at the top.
  auto at_200 = open_brdb_revision(path, 2);
  ASSERT_TRUE(at_200) << error_message(at_200.error());
  EXPECT_EQ(at_200->list_paths(),
            (std::vector<std::string>{"InOld.mps", "Orphan/InOrphan", "Root.txt", "World/0/",
                                      "World/0/Case.SCHEMA", "World/0/Dangling.mps", "World/0/Exact.schema",
                                      "World/0/Gone.mps", "World/0/Owners.mps", "World/0/Owners.schema"}));
  // Only schema files deleted at or before 200 appear; Case.SCHEMA (250) and Exact.schema (300)
  // are still live here.
  EXPECT_EQ(
      deleted_names(*at_200),
      (std::vector<std::string>{"Owners.schema@100-200:0", "Tie.schema@120-180:0", "Tie.schema@120-190:1"}));

  // At time 100 folder Old still exists, so its files keep their full paths. Late, created at 300,
  // is absent.
  auto at_100 = open_brdb_revision(path, 1);
  ASSERT_TRUE(at_100);
  EXPECT_EQ(
      at_100->list_paths(),
      (std::vector<std::string>{"Root.txt", "World/0/", "World/0/Dangling.mps", "World/0/Exact.schema",
                                "World/0/Gone.mps", "World/0/Old/InOld.mps", "World/0/Old/Orphan/InOrphan",
                                "World/0/Owners.mps", "World/0/Owners.schema"}));
  EXPECT_EQ(*at_100->read_file("World/0/Owners.schema"), text_bytes("abc"));
  EXPECT_TRUE(at_100->deleted_schema_files.empty());

  // At 150, 12 files are live, counting files 9, 10 and 11. The two Tie.schema versions are
  // separate entries with the same path.
  auto at_150 = read_brdb_at(path, 150);
  ASSERT_TRUE(at_150);
  EXPECT_EQ(at_150->list_paths().size(), 12u);  // Case.SCHEMA and both Tie.schema versions are live
  EXPECT_EQ(at_150->blobs.size(), 4u);

  // Time filtering applies to files and folders only; all four blobs still load.
  auto before_all = read_brdb_at(path, 50);  // nothing live, every blob loaded
  ASSERT_TRUE(before_all);
  EXPECT_TRUE(before_all->files.empty());
  EXPECT_TRUE(before_all->folders.empty());
  EXPECT_EQ(before_all->blobs.size(), 4u);

  // Revision ids come back sorted even though the rows were inserted as 3, 1, 2.
  EXPECT_EQ(*list_revisions(path), (std::vector<std::int64_t>{1, 2, 3}));
  EXPECT_EQ(open_brdb_revision(path, 9).error(), make_error(error_code::no_revision, "9"));
  // A negative id is reported like any absent one, with the id as the detail.
  EXPECT_EQ(open_brdb_revision(path, -1).error(), make_error(error_code::no_revision, "-1"));
}

TEST(brdb_reader, revision_times_of_zero_or_null_and_an_empty_revisions_table) {
  support::scratch_folder folder;
  const std::string path = folder.file("w.brdb");
  // Revision 3's time 5000 already excludes "removed" (deleted at 2000) and "future" (created at
  // 9e18). The loop shows that revisions 1 and 2 read the same.
  make_database(path, std::string(brdb_schema_sql) + R"sql(
INSERT INTO revisions VALUES (1, 'zero', 0), (2, 'null', NULL), (3, 'newest', 5000);
INSERT INTO files VALUES (1, NULL, 'old', NULL, 1000, NULL);
INSERT INTO files VALUES (2, NULL, 'future', NULL, 9000000000000000000, NULL);
INSERT INTO files VALUES (3, NULL, 'removed', NULL, 1000, 2000);
)sql");
  // A revision of time 0 or NULL reads as "newest", which a time of 0 means.
  for (std::int64_t id : {1, 2, 3}) {
    auto fs = open_brdb_revision(path, id);
    ASSERT_TRUE(fs);
    EXPECT_EQ(fs->list_paths(), std::vector<std::string>{"old"}) << id;
  }
  // `make_database` on an existing file runs the statements on it, which here empties the
  // revisions table but keeps everything else.
  make_database(path, "DELETE FROM revisions;");
  auto now = open_brdb(path);
  ASSERT_TRUE(now);
  // With no revisions at all, `open_brdb` still reads, and "future" is left out here too.
  EXPECT_EQ(now->list_paths(), std::vector<std::string>{"old"});
  EXPECT_TRUE(list_revisions(path)->empty());
}

// One malformed database: a label for failure messages, the SQL that builds it, and the exact
// error the reader must return.
struct broken_database {
  const char* what;
  std::string sql;
  save_error error;
};

TEST(brdb_reader, every_error_with_its_code_and_detail) {
  const std::string schema(brdb_schema_sql);
  // In the "no folder names" case the files table does not exist either, yet the error names the
  // folders table. A text value 'abc' counts as a 3-byte hash. Compression 258 has low 8 bits 2,
  // which is reported even though that row's hash is NULL.
  const broken_database cases[] = {
      {"no revisions", schema + "DROP TABLE revisions;",
       make_error(error_code::sqlite_error, "missing revisions table (prepare: no such table: revisions)")},
      {"no blobs", schema + "DROP TABLE blobs;",
       make_error(error_code::sqlite_error, "missing blobs table (prepare: no such table: blobs)")},
      {"no folders", schema + "DROP TABLE folders;",
       make_error(error_code::sqlite_error, "missing folders table (prepare: no such table: folders)")},
      {"no files", schema + "DROP TABLE files;",
       make_error(error_code::sqlite_error, "missing files table (prepare: no such table: files)")},
      {"no folder names",
       "CREATE TABLE revisions (revision_id, created_at); CREATE TABLE blobs (blob_id, "
       "compression, size_uncompressed, hash, content); CREATE TABLE folders (folder_id, "
       "parent_id, created_at, deleted_at);",
       make_error(error_code::sqlite_error, "missing folders table (prepare: no such column: name)")},
      {"no deleted_at in files",
       schema + "DROP TABLE files; CREATE TABLE files (file_id INTEGER PRIMARY KEY, "
                "parent_id, content_id, name, created_at);",
       make_error(error_code::sqlite_error, "missing files table (prepare: no such column: deleted_at)")},
      {"null hash", schema + "INSERT INTO blobs VALUES (1, 0, 0, 0, NULL, NULL, NULL);",
       make_error(error_code::sqlite_error, "blob 1 has a 0-byte hash")},
      {"short hash", schema + "INSERT INTO blobs VALUES (7, 0, 0, 0, NULL, zeroblob(31), NULL);",
       make_error(error_code::sqlite_error, "blob 7 has a 31-byte hash")},
      {"text hash", schema + "INSERT INTO blobs VALUES (8, 0, 0, 0, NULL, 'abc', NULL);",
       make_error(error_code::sqlite_error, "blob 8 has a 3-byte hash")},
      {"compression", schema + "INSERT INTO blobs VALUES (1, 2, 0, 0, NULL, zeroblob(32), NULL);",
       make_error(error_code::unknown_compression_method, "2")},
      {"compression before hash", schema + "INSERT INTO blobs VALUES (1, 258, 0, 0, NULL, NULL, NULL);",
       make_error(error_code::unknown_compression_method, "2")},
  };
  for (const broken_database& c : cases) {
    support::scratch_folder folder;
    const std::string path = folder.file("w.brdb");
    make_database(path, c.sql);
    // The case without a revisions table is read at time 0; every other case is read at time 1.
    auto result = read_brdb_at(path, c.what == std::string_view("no revisions") ? 0 : 1);
    ASSERT_FALSE(result) << c.what;
    EXPECT_EQ(result.error(), c.error) << c.what;
  }
}

TEST(brdb_reader, files_that_are_not_databases) {
  support::scratch_folder folder;
  const std::string missing = folder.file("missing.brdb");
  EXPECT_EQ(open_brdb(missing).error(),
            make_error(error_code::sqlite_error,
                       missing + ": unable to open database file: No such file or directory"));
  // Opening must not create a database file where none existed.
  EXPECT_FALSE(std::filesystem::exists(missing));  // read-only: never created

  const std::string text = folder.file("text.brdb");
  support::write_bytes(text, text_bytes(std::string(4096, 'x')));
  // SQLite's own cause: no table is missing from a file that is no database.
  EXPECT_EQ(open_brdb(text).error(), make_error(error_code::sqlite_error, "file is not a database"));
  // All three entry points report the same failure for a file that is not a database.
  EXPECT_EQ(list_revisions(text).error(), open_brdb(text).error());
  EXPECT_EQ(open_brdb_revision(text, 1).error(), open_brdb(text).error());
}

// A table page overwritten with garbage: the queries prepare, and the step reports SQLite's text.
TEST(brdb_reader, a_failing_step_reports_sqlite_text) {
  support::scratch_folder folder;
  const std::string path = folder.file("w.brdb");
  std::string sql = std::string(brdb_schema_sql) + "INSERT INTO revisions VALUES (1, '', 1);";
  // 200 rows with 100-byte contents push the file past 8 pages of 4096 bytes, as the next
  // assertion checks, so there are pages to damage.
  for (int i = 1; i <= 200; ++i)
    sql += fmt::format("INSERT INTO blobs VALUES ({}, 0, 100, 100, NULL, zeroblob(32), zeroblob(100));", i);
  make_database(path, sql);
  byte_vector bytes = support::read_bytes(path);
  ASSERT_GT(bytes.size(), 8u * 4096);
  // Page 1 holds the schema; the blobs table's root is the next page. Overwrite every page after it.
  for (std::size_t i = 2 * 4096; i < bytes.size(); ++i) bytes[i] = 0xA5;
  support::write_bytes(path, bytes);
  EXPECT_EQ(open_brdb(path).error(),
            make_error(error_code::sqlite_error, "database disk image is malformed"));
}

// A world of one large blob and a small one, the large one incompressible so that it is stored as it is.
std::string write_large_world(const support::scratch_folder& folder, const byte_vector& large) {
  const std::string path = folder.file("w.brdb");
  virtual_fs fs;
  EXPECT_TRUE(fs.write_file("World/0/Large.mps", large, 0));
  EXPECT_TRUE(fs.write_file("Small.txt", text_bytes("abc"), 0));
  // Writes the virtual world with `write_brdb`, the project's own writer.
  EXPECT_TRUE(write_brdb(path, fs, {3, "large", 1}));
  return path;
}

TEST(brdb_reader, opening_copies_no_stored_bytes) {
  support::scratch_folder folder;
  // 4 << 20 random bytes (4 MiB) cannot be compressed, so they are stored as they are.
  const byte_vector large = random_bytes(4 << 20);
  const std::string path = write_large_world(folder, large);
  allocation_probe probe;
  auto fs = open_brdb(path);
  ASSERT_TRUE(fs) << error_message(fs.error());
  // SQLite's own caches are allocated through the same layer, and are seen too.
  EXPECT_LT(probe.largest(), std::size_t{256} << 10);
  EXPECT_LT(probe.total(), large.size());
  std::size_t held = 0;
  for (const vfs_blob& blob : fs->blobs) held += blob.data.size();
  // No blob holds bytes in memory after opening; they are read when a file is read.
  EXPECT_EQ(held, 0u);
  EXPECT_FALSE(fs->blobs[0].compressed);
  EXPECT_EQ(*fs->read_file("World/0/Large.mps"), large);
  EXPECT_EQ(*fs->read_file("Small.txt"), text_bytes("abc"));
}

// Blobs are read from the file when they are read: a file removed after opening still reads (the open
// connection keeps it), one damaged or emptied in place fails the read with SQLite's message, the blob
// named, as soon as the read needs pages SQLite no longer holds. A copy of the save shares the connection;
// the writers read through it too.
TEST(brdb_reader, a_blob_read_after_the_file_changed) {
  // The world is rewritten for each case, since every change damages or removes it.
  const byte_vector large = random_bytes(4 << 20);  // far more than SQLite keeps in its cache
  const struct {
    const char* what;
    std::function<void(const std::string&)> change;
    std::optional<save_error> error;
  } cases[] = {
      {"removed", [](const std::string& path) { std::filesystem::remove(path); }, std::nullopt},
      {"overwritten",
       [](const std::string& path) {
         support::write_bytes(path, byte_vector(std::filesystem::file_size(path), 0xA5));
       },
       make_error(error_code::sqlite_error, "blob 0 (database disk image is malformed)")},
      {"emptied", [](const std::string& path) { support::write_bytes(path, {}); },
       make_error(error_code::sqlite_error, "blob 0 (database disk image is malformed)")},
  };
  for (const auto& c : cases) {
    support::scratch_folder folder;
    const std::string path = write_large_world(folder, large);
    auto opened = open_brdb(path);
    ASSERT_TRUE(opened) << c.what;
    // The copy shares the open connection with `opened`.
    const virtual_fs fs = *opened;
    // Replacing `opened` with an error drops its hold on the connection, so reads below depend on
    // the copy alone.
    opened = std::unexpected(save_error{});  // only the copy is left
    c.change(path);
    const auto read = fs.read_file("World/0/Large.mps");
    // Writing the copy reads each blob through the shared connection, so it must fail with the
    // same message as the direct read.
    const auto written = write_brdb(folder.file("copy.brdb"), fs, {0, "copy", 2});
    // Only the removed file still reads: the connection keeps the unlinked file, and the write
    // succeeds.
    if (!c.error) {
      ASSERT_TRUE(read) << c.what << ": " << error_message(read.error());
      EXPECT_EQ(*read, large);
      EXPECT_TRUE(written) << c.what;
      continue;
    }
    ASSERT_FALSE(read) << c.what;
    EXPECT_EQ(error_message(read.error()), error_message(*c.error)) << c.what;
    ASSERT_FALSE(written) << c.what;
    EXPECT_EQ(error_message(written.error()), error_message(*c.error)) << c.what;
  }
}

// Blobs are found by their blob_id, as files name them, in a blobs table of any valid form: one declared
// WITHOUT ROWID, which has no row ids, or one with a column named rowid, which hides them.
TEST(brdb_reader, blobs_are_read_by_blob_id_whatever_the_table_s_row_ids) {
  // The blobs table's columns in order, reused for both rebuilt forms below.
  constexpr std::string_view columns =
      "blob_id INTEGER PRIMARY KEY, compression INTEGER, size_uncompressed INTEGER, size_compressed INTEGER, "
      "delta_base_id INTEGER, hash BLOB, content BLOB";
  const struct {
    const char* what;
    std::string sql;
  } tables[] = {
      {"WITHOUT ROWID",
       fmt::format("CREATE TABLE b ({}) WITHOUT ROWID; INSERT INTO b SELECT * FROM blobs;", columns)},
      {"a column named rowid",
       fmt::format("CREATE TABLE b ({}, rowid INTEGER); INSERT INTO b SELECT *, NULL FROM blobs;", columns)},
  };
  support::scratch_folder folder;
  const std::string plain = folder.file("plain.brdb");
  // A sample world with more than 10 blobs, so that a lookup by position rather than by blob_id
  // would give the wrong bytes.
  support::write_save_brdb(support::sample_world().files(), plain);
  auto expected = open_brdb(plain);
  ASSERT_TRUE(expected) << error_message(expected.error());
  ASSERT_GT(expected->blobs.size(), 10u);
  for (const auto& t : tables) {
    const std::string path = folder.file("w.brdb");
    // A fresh copy for each form, so the earlier rebuild does not carry over.
    std::filesystem::copy_file(plain, path, std::filesystem::copy_options::overwrite_existing);
    // The rebuilt table replaces blobs under the same name with the same rows; only its row ids
    // differ.
    make_database(path, t.sql + "DROP TABLE blobs; ALTER TABLE b RENAME TO blobs;");
    auto fs = open_brdb(path);
    ASSERT_TRUE(fs) << t.what << ": " << error_message(fs.error());
    ASSERT_EQ(fs->list_paths(), expected->list_paths()) << t.what;
    for (const std::string& file : expected->list_paths()) {
      const auto read = fs->read_file(file);
      ASSERT_TRUE(read) << t.what << ", " << file << ": " << error_message(read.error());
      EXPECT_EQ(*read, *expected->read_file(file)) << t.what << ", " << file;
    }
  }
}

// SQLite takes "file:" names as URIs; a relative path of that form must still name the file itself.
TEST(brdb_reader, a_relative_path_that_looks_like_a_uri_opens_that_file) {
  support::scratch_folder folder;
  const auto previous = std::filesystem::current_path();
  // `file("")` gives the scratch folder itself, so the relative names below resolve inside it.
  std::filesystem::current_path(folder.file(""));
  // The "./" prefix makes SQLite take the name literally, creating a file whose name contains
  // "file:" and "?mode=memory".
  make_database("./file:w.brdb?mode=memory",
                std::string(brdb_schema_sql) + "INSERT INTO files VALUES (1, NULL, 'here', NULL, 1, NULL);");
  // Read as a URI, this would open an empty in-memory database; finding the row "here" shows it
  // opened the file on disk.
  auto fs = open_brdb("file:w.brdb?mode=memory");
  auto missing = open_brdb("file:none.brdb");
  // The working directory is restored before any ASSERT, because a failing ASSERT returns early
  // and would leave it changed for later tests.
  std::filesystem::current_path(previous);
  ASSERT_TRUE(fs) << error_message(fs.error());
  EXPECT_EQ(fs->list_paths(), std::vector<std::string>{"here"});
  EXPECT_EQ(missing.error(),
            make_error(error_code::sqlite_error,
                       "file:none.brdb: unable to open database file: No such file or directory"));
}

TEST(brdb_schema_sql, is_the_exact_creation_script) {
  // Pins the script's exact length, start and end, so any edit to `brdb_schema_sql` fails here.
  EXPECT_EQ(brdb_schema_sql.size(), 1069u);
  EXPECT_TRUE(brdb_schema_sql.starts_with(
      "\nCREATE TABLE IF NOT EXISTS blobs (\n    blob_id INTEGER PRIMARY KEY,\n"));
  EXPECT_TRUE(
      brdb_schema_sql.ends_with("CREATE INDEX IF NOT EXISTS files_parent_name_deleted\n"
                                "    ON files(parent_id, name, deleted_at);\n"));
  // Reads one past the view's end to check that a NUL follows, so `data()` also serves as a C
  // string.
  EXPECT_EQ(brdb_schema_sql.data()[brdb_schema_sql.size()], '\0');
}

}  // namespace
}  // namespace kovel
