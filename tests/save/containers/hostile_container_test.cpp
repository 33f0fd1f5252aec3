// Small saves built to cost far more than their size, each of which must end quickly with bounded memory
// or with one clear error.
#include <fmt/format.h>
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <unordered_map>

#include "save/containers/brdb_format.hpp"
#include "save/containers/brdb_reader.hpp"
#include "save/containers/brdb_writer.hpp"
#include "save/containers/brz_reader.hpp"
#include "save/containers/brz_writer.hpp"
#include "save/containers/tree_check.hpp"
#include "tests/save/containers/brdb_fixture.hpp"
#include "tests/support/interrupted_save.hpp"
#include "tests/support/scratch_folder.hpp"
#include "tools/allocation_probe/allocation_probe.hpp"

namespace kovel {
namespace {

using testing::change_in_log;
using testing::make_database;
using testing::query_rows;
using testing::world_with;
using testing::write_small_world;

// ---- folder chains ---------------------------------------------------------------------------------------

// `depth` folders, each inside the one before, with an empty file in each.
virtual_fs folder_chain(std::size_t depth, std::string_view name) {
  std::vector<vfs_folder> folders;
  std::vector<vfs_file> files;
  for (std::size_t i = 0; i < depth; ++i) {
    folders.push_back({static_cast<std::int32_t>(i) - 1, std::string(name)});
    files.push_back({static_cast<std::int32_t>(i), -1, "f", 0});
  }
  virtual_fs fs;
  fs.assign_tables(std::move(folders), std::move(files), {});
  return fs;
}

TEST(check_folder_paths, measures_paths_as_folder_path_builds_them) {
  // "a/a/.../a": 256 names and 255 separators are 511 bytes, one more name is 513.
  EXPECT_TRUE(check_folder_paths(folder_chain(256, "a").folders));
  EXPECT_EQ(check_folder_paths(folder_chain(257, "a").folders).error(),
            make_error(error_code::invalid_path, "folder 256: path longer than 512 bytes"));
  // Empty names still take their separators: 513 of them make "//...//" 512 bytes long.
  EXPECT_TRUE(check_folder_paths(folder_chain(513, "").folders));
  EXPECT_FALSE(check_folder_paths(folder_chain(514, "").folders));
  EXPECT_FALSE(check_folder_paths({{-1, std::string(513, 'n')}}));

  // Loops are measured as folder_path walks them (one name more than there are folders).
  const std::vector<vfs_folder> small_loop = {{1, "a"}, {0, "b"}, {0, "child"}};
  EXPECT_TRUE(check_folder_paths(small_loop));
  std::vector<vfs_folder> long_names_loop = {{1, std::string(200, 'a')}, {0, std::string(200, 'b')}};
  EXPECT_EQ(check_folder_paths(long_names_loop).error().detail, "folder 0: path longer than 512 bytes");
  std::vector<vfs_folder> big_loop = folder_chain(600, "x").folders;
  big_loop[0].parent = 599;
  EXPECT_EQ(check_folder_paths(big_loop).error().detail, "folder 0: path longer than 512 bytes");
  // Broken parents end a path as folder_path ends it.
  EXPECT_TRUE(check_folder_paths({{7, "a"}, {-5, "b"}, {0, "c"}}));
}

// A deep chain of 100 000 folders fits in a few hundred kilobytes; listing it once built every full path.
TEST(hostile_brz, a_deep_folder_chain_is_refused_at_open) {
  const virtual_fs deep = folder_chain(100'000, "d");
  auto bytes = build_brz(deep, {});
  ASSERT_TRUE(bytes) << error_message(bytes.error());
  allocation_probe probe;
  EXPECT_EQ(parse_brz(*bytes).error(),
            make_error(error_code::invalid_path, "folder 256: path longer than 512 bytes"));
  EXPECT_LT(probe.total(), 64 * bytes->size());
}

TEST(hostile_brdb, a_deep_folder_chain_is_refused_at_open) {
  support::scratch_folder folder;
  const std::string path = folder.file("deep.brdb");
  make_database(path, std::string(brdb_schema_sql) + R"sql(
INSERT INTO revisions VALUES (1, '', 10);
WITH RECURSIVE chain(id) AS (SELECT 1 UNION ALL SELECT id + 1 FROM chain WHERE id < 40000)
INSERT INTO folders SELECT id, NULLIF(id - 1, 0), 'd', 1, NULL FROM chain;
INSERT INTO files SELECT folder_id, folder_id, 'f', NULL, 1, NULL FROM folders;
)sql");
  EXPECT_EQ(open_brdb(path).error(),
            make_error(error_code::invalid_path, "folder 256: path longer than 512 bytes"));
}

// ---- keys aimed at hash tables --------------------------------------------------------------------------

// Folder ids that are all multiples of the bucket count an identity-hashed table of them ends with, their
// parents missing too, made every insertion and lookup of such a table walk all of them. Ids are found by
// halving instead; the tree comes out as any other.
TEST(hostile_brdb, folder_ids_of_one_hash_bucket_with_missing_parents) {
  constexpr std::int64_t count = 20'000;
  std::unordered_map<std::int64_t, std::int32_t> identity_hashed;
  for (std::int64_t id = 0; id < count; ++id) identity_hashed.try_emplace(id, 0);
  const auto stride = static_cast<std::int64_t>(identity_hashed.bucket_count());
  support::scratch_folder folder;
  const std::string path = folder.file("aimed.brdb");
  make_database(path, std::string(brdb_schema_sql) + fmt::format(R"sql(
INSERT INTO revisions VALUES (1, '', 10);
WITH RECURSIVE n(k) AS (SELECT 1 UNION ALL SELECT k + 1 FROM n WHERE k < {0})
INSERT INTO folders SELECT k * {1}, (k + {0}) * {1}, 'f' || k, 1, NULL FROM n;
INSERT INTO folders VALUES ({1} * 3 * {0}, {1}, 'child', 1, NULL);
INSERT INTO files VALUES (1, {1} * 3 * {0}, 'file', NULL, 1, NULL);
)sql",
                                                                 count, stride));
  const auto fs = open_brdb(path);
  ASSERT_TRUE(fs) << error_message(fs.error());
  ASSERT_EQ(fs->folders.size(), count + 1);
  EXPECT_EQ(std::ranges::count(fs->folders, -1, &vfs_folder::parent), count);
  EXPECT_EQ(fs->folders.back().parent, 0);
  EXPECT_EQ(fs->resolve_file("f1/child/file"), 0);
  EXPECT_EQ(fs->resolve_folder(fmt::format("f{}", count)), count - 1);
}

// ---- paths that are not files ----------------------------------------------------------------------------

// Opening a named pipe waits for a writer and /dev/zero never ends: both readers refuse each before reading.
TEST(hostile_paths, pipes_folders_and_devices_are_refused_before_reading) {
  support::scratch_folder folder;
  ASSERT_EQ(::mkfifo(folder.file("pipe").c_str(), 0600), 0);
  std::filesystem::create_directory(folder.file("folder"));
  std::filesystem::create_symlink(folder.file("pipe"), folder.file("link to pipe"));
  ::alarm(60);  // a reader that opens the pipe waits forever: end the program rather than hang the suite
  for (const std::string& path :
       {folder.file("pipe"), folder.file("folder"), folder.file("link to pipe"), std::string("/dev/zero")}) {
    const save_error refused = make_error(error_code::io_failure, path + " is not a regular file");
    EXPECT_EQ(open_brz(path).error(), refused);
    EXPECT_EQ(open_brdb(path).error(), refused);
    EXPECT_EQ(list_revisions(path).error(), refused);
  }
  ::alarm(0);

  // Links to saves still open.
  ASSERT_TRUE(write_brz(folder.file("p.brz"), virtual_fs{}, {}));
  make_database(folder.file("w.brdb"), brdb_schema_sql);
  std::filesystem::create_symlink(folder.file("p.brz"), folder.file("link.brz"));
  std::filesystem::create_symlink(folder.file("w.brdb"), folder.file("link.brdb"));
  EXPECT_TRUE(open_brz(folder.file("link.brz")));
  EXPECT_TRUE(open_brdb(folder.file("link.brdb")));
}

// ---- tables that are not tables ----------------------------------------------------------------------

std::string schema_with(std::string_view table, std::string_view replacement) {
  const std::string revision = table == "revisions" ? "" : "INSERT INTO revisions VALUES (1, '', 10);";
  return std::string(brdb_schema_sql) + revision + fmt::format("DROP TABLE {};", table) +
         std::string(replacement);
}

// Views that never end, or make up endless rows from nothing, once hung the reader or exhausted memory.
TEST(hostile_brdb, views_and_computed_columns_are_refused) {
  const struct {
    const char* what;
    std::string sql;
    std::string detail;
  } cases[] = {
      {"recursive revisions", schema_with("revisions", R"sql(
CREATE VIEW revisions AS WITH RECURSIVE r(revision_id, description, created_at) AS
  (SELECT 1, '', 1 UNION ALL SELECT revision_id + 1, '', created_at + 1 FROM r) SELECT * FROM r;)sql"),
       "missing revisions table (revisions is a view, not a table)"},
      {"recursive folders", schema_with("folders", R"sql(
CREATE VIEW folders AS WITH RECURSIVE r(folder_id, parent_id, name, created_at, deleted_at) AS
  (SELECT 1, NULL, 'a', 1, NULL UNION ALL SELECT folder_id + 1, folder_id, 'a', 1, NULL FROM r) SELECT * FROM r;)sql"),
       "missing folders table (folders is a view, not a table)"},
      {"zeroblob blobs", schema_with("blobs", R"sql(
CREATE VIEW blobs AS WITH RECURSIVE r(blob_id) AS (SELECT 1 UNION ALL SELECT blob_id + 1 FROM r)
  SELECT blob_id, 0 AS compression, 900000000 AS size_uncompressed, zeroblob(32) AS hash,
         zeroblob(900000000) AS content FROM r;)sql"),
       "missing blobs table (blobs is a view, not a table)"},
      {"view in capitals", schema_with("files", R"sql(
CREATE VIEW FILES AS SELECT 1 AS file_id, NULL AS parent_id, 'x' AS name, NULL AS content_id,
  1 AS created_at, NULL AS deleted_at;)sql"),
       "missing files table (files is a view, not a table)"},
      {"generated content", schema_with("blobs", R"sql(
CREATE TABLE blobs (blob_id INTEGER PRIMARY KEY, compression, size_uncompressed, hash,
  content BLOB GENERATED ALWAYS AS (zeroblob(900000000)) VIRTUAL);
INSERT INTO blobs (blob_id, compression, size_uncompressed, hash) VALUES (1, 0, 900000000, zeroblob(32));)sql"),
       "missing blobs table (column content of blobs is not stored)"},
  };
  for (const auto& c : cases) {
    support::scratch_folder folder;
    const std::string path = folder.file("w.brdb");
    make_database(path, c.sql);
    allocation_probe probe;
    auto result = open_brdb(path);
    ASSERT_FALSE(result) << c.what;
    EXPECT_EQ(result.error(), make_error(error_code::sqlite_error, c.detail)) << c.what;
    EXPECT_LT(probe.largest(), std::size_t{1} << 20) << c.what;
  }

  // Revisions are read by the revision calls too.
  support::scratch_folder folder;
  const std::string path = folder.file("w.brdb");
  make_database(path, cases[0].sql);
  const save_error view = make_error(error_code::sqlite_error, cases[0].detail);
  EXPECT_EQ(list_revisions(path).error(), view);
  EXPECT_EQ(open_brdb_revision(path, 1).error(), view);
}

// SQLite's message about a damaged schema quotes the CREATE text, which the file chose.
TEST(hostile_brdb, a_message_quoting_the_schema_stays_one_line) {
  support::scratch_folder folder;
  const std::string path = folder.file("w.brdb");
  make_database(path, std::string(brdb_schema_sql) +
                          "PRAGMA writable_schema = ON;"
                          "UPDATE sqlite_master SET sql = 'CREATE TABLE blobs (a' || char(10) || '\"evil' || "
                          "char(10) || 'fatal: injected' || char(27) || '[31m' WHERE name = 'blobs';");
  auto result = open_brdb(path);
  ASSERT_FALSE(result);
  EXPECT_EQ(error_message(result.error()),
            "sqlite error: malformed database schema (blobs) - unrecognized token: \"\"evil\\nfatal: "
            "injected\\x1b[31m\"");
}

// A schema record whose payload size claims more than the file holds: SQLite would take memory for the
// claim while loading the schema, before it found the damage.
TEST(hostile_brdb, a_schema_record_claiming_more_than_the_file_is_refused_before_sqlite_reads_it) {
  support::scratch_folder folder;
  const std::string path = folder.file("w.brdb");
  make_database(path,
                "PRAGMA page_size = 512; CREATE TABLE blobs (blob_id INTEGER PRIMARY KEY, compression, "
                "size_uncompressed, size_compressed, delta_base_id, hash, content);");
  byte_vector bytes = support::read_bytes(path);
  ASSERT_EQ(bytes[100], 0x0D);  // page 1 is a leaf of the schema table
  const std::size_t cell = (std::size_t{bytes[108]} << 8) | bytes[109];
  ASSERT_EQ(bytes[cell] & 0x80, 0x80);  // a two-byte payload size
  bytes[cell] = 0xFF;
  bytes[cell + 1] = 0x7F;  // 16383 bytes
  support::write_bytes(path, bytes);
  EXPECT_EQ(
      open_brdb(path).error(),
      make_error(error_code::sqlite_error,
                 fmt::format("database disk image is malformed (a schema record claims 16383 bytes in a "
                             "file of {})",
                             bytes.size())));
}

// ---- expressions the file stores -------------------------------------------------------------------------

// SQLite's quick_check computes what a table's schema says for each of its rows (a VIRTUAL NOT NULL or
// STRICT table's generated column, a CHECK constraint), a quadratic instr() over zeroblobs one step
// for minutes: a world computes none of what its file stores, and tables the reader never reads stay out
// of its checks. A VIRTUAL column in one of the world's own tables is refused.
TEST(hostile_brdb, nothing_the_schema_computes_is_computed) {
  const struct {
    const char* what;
    std::string_view sql;
  } loading[] = {
      {"a VIRTUAL NOT NULL column of another table",
       "CREATE TABLE extra (a, g INTEGER AS (1 + 1) VIRTUAL NOT NULL); INSERT INTO extra (a) VALUES (1), "
       "(2);"},
      {"a STRICT table's computed column",
       "CREATE TABLE extra (a INTEGER, g INTEGER AS (1 + 1)) STRICT; INSERT INTO extra (a) VALUES (1);"},
      {"a CHECK constraint of another table",
       "CREATE TABLE extra (a CHECK ((1 + 1) > 0)); INSERT INTO extra VALUES (1);"},
      {"a CHECK constraint of the world's own table",
       "PRAGMA writable_schema = ON; UPDATE sqlite_master SET sql = replace(sql, 'content BLOB', "
       "'content BLOB CHECK ((1 + 1) > 0)') WHERE name = 'blobs';"},
      {"a default of a column the world reads",
       "PRAGMA writable_schema = ON; UPDATE sqlite_master SET sql = replace(sql, 'deleted_at INTEGER', "
       "'deleted_at INTEGER DEFAULT ((1 + 1))') WHERE name = 'files';"},
      {"an index on an expression", "CREATE INDEX e ON files ((1 + 1) + file_id);"},
      {"a partial index", "CREATE INDEX p ON folders (name) WHERE (1 + 1) > 0;"},
      {"a view", "CREATE VIEW v AS SELECT (1 + 1) AS x;"},
      {"a trigger", "CREATE TRIGGER t AFTER INSERT ON files BEGIN SELECT (1 + 1); END;"},
      {"SQLite's own table of statistics", "ANALYZE;"},
  };
  support::scratch_folder folder;
  const std::string written = write_small_world(folder);
  for (const auto& c : loading) {
    const std::string path = world_with(folder, written, c.sql);
    auto fs = open_brdb(path);
    ASSERT_TRUE(fs) << c.what << ": " << error_message(fs.error());
    EXPECT_EQ(fs->read_file("World/0/Bricks.mps"), support::text_bytes("bricks")) << c.what;
  }

  // The check of the columns is not fooled by a table that answers for SQLite's table_xinfo.
  const std::string computed_column =
      "PRAGMA writable_schema = ON; UPDATE sqlite_master SET sql = replace(sql, 'deleted_at INTEGER\n', "
      "'deleted_at INTEGER, g INTEGER AS (1 + 1) VIRTUAL NOT NULL') WHERE name = 'files';";
  for (const std::string& sql :
       {computed_column,
        "CREATE VIRTUAL TABLE pragma_table_xinfo USING fts5(name, hidden, dflt_value);"
        "INSERT INTO pragma_table_xinfo VALUES ('files', 0, NULL);" +
            computed_column}) {
    const std::string path = world_with(folder, written, sql);
    EXPECT_EQ(open_brdb(path).error(),
              make_error(error_code::sqlite_error, "missing files table (column g of files is not stored)"))
        << sql;
  }
}

// SQLite reads its table of statistics as it loads a schema, computing the table's columns for each of its
// rows in one step that nothing stops, and drops any error of it: a table of statistics that computes
// anything is refused before SQLite loads the schema, whether it is in the world's file, only in its
// write-ahead log, or in a world left half-written, whose private copy is mended before its schema is
// loaded.
TEST(hostile_brdb, a_table_of_statistics_that_computes_is_refused_before_sqlite_loads_it) {
  support::scratch_folder folder, logged, half_written;
  const std::string written = write_small_world(folder);
  const std::string statistics_that_compute =
      "ANALYZE; PRAGMA writable_schema = ON; UPDATE sqlite_master SET sql = "
      "'CREATE TABLE sqlite_stat1(tbl,idx,stat AS (abs(-9223372036854775808)) VIRTUAL)' "
      "WHERE name = 'sqlite_stat1';";
  const std::string path = world_with(folder, written, statistics_that_compute);
  ASSERT_EQ(query_rows(path, "SELECT COUNT(*) FROM sqlite_master WHERE name = 'sqlite_stat1'"),
            std::vector<std::string>{"1"});
  const save_error refused =
      make_error(error_code::sqlite_error, "sqlite_stat1 is not the table of statistics SQLite makes");
  EXPECT_EQ(open_brdb(path).error(), refused);

  const std::string in_log = logged.file("w.brdb");
  std::filesystem::copy_file(written, in_log);
  change_in_log(in_log, statistics_that_compute);
  ASSERT_GT(std::filesystem::file_size(in_log + "-wal"), 0u);
  EXPECT_EQ(open_brdb(in_log).error(), refused);

  const std::string unfinished = half_written.file("w.brdb");
  std::filesystem::copy_file(path, unfinished);
  support::interrupt_a_save(unfinished);
  ASSERT_TRUE(std::filesystem::exists(unfinished + "-journal"));
  EXPECT_EQ(open_brdb(unfinished).error(),
            make_error(error_code::sqlite_error,
                       unfinished +
                           " was left half-written by a save that did not finish, and recovering a "
                           "private copy of it failed: sqlite error: " +
                           refused.detail));
}

// ---- damage that queries pass over ---------------------------------------------------------------------

// One byte of the files table's interior page changed: the right-most child pointer names the first leaf
// again, so a scan reads some rows twice and others never, and SQLite itself reports nothing.
TEST(hostile_brdb, a_flipped_byte_in_an_interior_page_is_refused) {
  support::scratch_folder folder;
  const std::string path = folder.file("w.brdb");
  make_database(path, std::string(brdb_schema_sql) + R"sql(
INSERT INTO revisions VALUES (1, '', 10);
WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 2000)
INSERT INTO files SELECT i, NULL, printf('file%05d.mps', i), NULL, 1, NULL FROM n;
)sql");
  ASSERT_TRUE(open_brdb(path));
  const std::size_t root =
      std::stoul(query_rows(path, "SELECT rootpage FROM sqlite_master WHERE name = 'files'")[0]);
  const std::size_t page_size = std::stoul(query_rows(path, "PRAGMA page_size")[0]);

  byte_vector bytes = support::read_bytes(path);
  const std::size_t page = (root - 1) * page_size;
  ASSERT_EQ(bytes[page], 0x05);  // an interior table page
  const std::size_t first_cell = (std::size_t{bytes[page + 12]} << 8) | bytes[page + 13];
  ASSERT_EQ(std::memcmp(&bytes[page + 8], &bytes[page + first_cell], 3), 0);  // both pointers below 2^8
  bytes[page + 11] = bytes[page + first_cell + 3];
  support::write_bytes(path, bytes);
  ASSERT_GT(std::stoul(query_rows(path, "SELECT COUNT(*) FROM files NOT INDEXED")[0]),
            2000u);  // rows read twice, silently

  auto result = open_brdb(path);
  ASSERT_FALSE(result);
  EXPECT_EQ(result.error().code, error_code::sqlite_error);
  EXPECT_TRUE(result.error().detail.starts_with("database disk image is malformed ("))
      << result.error().detail;
  EXPECT_EQ(error_message(result.error()).find('\n'), std::string::npos);
}

}  // namespace
}  // namespace kovel
