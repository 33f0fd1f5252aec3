// Opening a save inside a load's bound: SQLite's and zstd's memory is charged to the load's account, SQLite's
// work to its meter, and what the tables' rows claim neither multiplies that work nor sets the allowances.
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>

#include "save/containers/blob_codec.hpp"
#include "save/containers/bounded_open.hpp"
#include "save/containers/brdb_reader.hpp"
#include "save/containers/brdb_format.hpp"
#include "save/containers/save_size.hpp"
#include "save/containers/sqlite_memory.hpp"
#include "tests/save/containers/brdb_fixture.hpp"
#include "tests/support/scratch_folder.hpp"

namespace kovel {
namespace {

using testing::make_database;

const std::string one_revision = std::string(brdb_schema_sql) + "INSERT INTO revisions VALUES (1, '', 10);";

save_result<virtual_fs> open_inside(load_bound& bound, const std::string& path) {
  return open_save_in(bound, path, false);
}

bool is_refusal_of(const save_result<virtual_fs>& opened, std::string_view what) {
  return !opened && opened.error().code == error_code::too_large_to_load &&
         opened.error().detail.starts_with(fmt::format("{} need ", what));
}

TEST(bounded_open, sqlite_and_zstd_take_their_memory_from_the_load) {
  ASSERT_TRUE(sqlite_memory_is_counted());
  support::scratch_folder folder;
  const std::string path = folder.file("w.brdb");
  make_database(path, one_revision);

  // The connection's own memory (its caches, the parsed schema) does not fit in 32 KiB.
  load_bound small(1000, 32 << 10, 1 << 30);
  const auto refused = open_inside(small, path);
  EXPECT_TRUE(is_refusal_of(refused, "the tables of the save")) << error_message(refused.error());
  load_bound enough(1000, 16 << 20, 1 << 30);
  EXPECT_TRUE(open_inside(enough, path));

  // A decompression context alone takes more than 16 KiB.
  const byte_vector frame = *compress_zstd(byte_vector(100, 7), 3);
  memory_account account(frame.size(), 16 << 10);
  const memory_account_scope charged(&account);
  const auto plain = decompress_zstd(frame, 100);
  ASSERT_FALSE(plain);
  EXPECT_EQ(plain.error().code, error_code::too_large_to_load);
  EXPECT_TRUE(plain.error().detail.starts_with("the decompression context of a blob need "));
}

// A world database whose `table` has one row, live or deleted, with a name of `length` bytes ending in
// ".schema".
std::string one_row_named(std::string_view table, std::string_view live_or_deleted, std::size_t length) {
  const std::string name = fmt::format("substr(hex(zeroblob({0})), 1, {0}) || '.schema'", length - 7);
  if (table == "files")
    return one_revision +
           fmt::format("INSERT INTO files VALUES (1, NULL, {}, NULL, 1, {});", name, live_or_deleted);
  return one_revision +
         fmt::format("INSERT INTO folders VALUES (1, NULL, {}, 1, {});", name, live_or_deleted);
}

// Names longer than any save uses, and long column defaults, are refused before any row's value is copied
// out. A default is stored once and read for every row written before its column was added: 2000 rows naming
// one 64 KiB default, or sharing one 64 KiB stored blob, would be read as 128 MiB.
TEST(bounded_open, long_names_and_long_column_defaults_are_refused) {
  support::scratch_folder folder;
  const std::string rows = R"sql(
WITH RECURSIVE n(id) AS (SELECT 1 UNION ALL SELECT id + 1 FROM n WHERE id < 2000))sql";
  const auto long_name = [](const char* detail) { return make_error(error_code::invalid_path, detail); };
  const auto long_default = [](const char* detail) { return make_error(error_code::sqlite_error, detail); };
  const struct {
    const char* what;
    std::string sql;
    std::optional<save_error> refusal;  // none: opens
  } cases[] = {
      {"live file", one_row_named("files", "NULL", 1025), long_name("file 1: name longer than 1024 bytes")},
      {"deleted schema version", one_row_named("files", "5", 1025),
       long_name("file 1: name longer than 1024 bytes")},
      {"live folder", one_row_named("folders", "NULL", 1025),
       long_name("folder 1: name longer than 1024 bytes")},
      {"file at the limit", one_row_named("files", "NULL", 1024), std::nullopt},
      {"default names",
       one_revision + fmt::format(R"sql(
DROP TABLE files;
CREATE TABLE files (file_id INTEGER PRIMARY KEY, parent_id, content_id, created_at, deleted_at);{}
INSERT INTO files SELECT id, NULL, NULL, 1, NULL FROM n;
ALTER TABLE files ADD COLUMN name TEXT DEFAULT '{}';)sql",
                                  rows, std::string(64 << 10, 'n')),
       long_default("column name of files has a default of 65538 bytes")},
      {"default contents",
       one_revision + fmt::format(R"sql(
DROP TABLE blobs;
CREATE TABLE blobs (blob_id INTEGER PRIMARY KEY, compression, size_uncompressed, hash);{}
INSERT INTO blobs SELECT id, 0, 65536, zeroblob(32) FROM n;
ALTER TABLE blobs ADD COLUMN content BLOB DEFAULT x'{}';)sql",
                                  rows, std::string(2 * (64 << 10), '0')),
       long_default("column content of blobs has a default of 131075 bytes")},
      {"short defaults",
       one_revision + "ALTER TABLE files ADD COLUMN note TEXT DEFAULT 'abc';"
                      "ALTER TABLE blobs ADD COLUMN extra BLOB DEFAULT x'00';",
       std::nullopt},
  };
  for (const auto& c : cases) {
    const std::string path = folder.file(std::string(c.what) + ".brdb");
    make_database(path, c.sql);
    const auto opened = open_brdb(path);
    if (!c.refusal) {
      EXPECT_TRUE(opened) << c.what << ": " << error_message(opened.error());
    } else {
      ASSERT_FALSE(opened) << c.what;
      EXPECT_EQ(opened.error(), *c.refusal) << c.what;
    }
  }
}

// Folders whose id is not the table's key: looking each one's name up by id would scan the table once per
// folder. SQLite's steps are charged to the load's meter, whose refusal is the outcome of a query it stops.
TEST(bounded_open, sqlite_work_is_metered_and_grows_with_the_rows) {
  support::scratch_folder folder;
  const std::string path = folder.file("unkeyed.brdb");
  make_database(path, one_revision + R"sql(
DROP TABLE folders;
CREATE TABLE folders (folder_id INTEGER, parent_id INTEGER, name TEXT, created_at INTEGER, deleted_at INTEGER);
WITH RECURSIVE n(id) AS (SELECT 1 UNION ALL SELECT id + 1 FROM n WHERE id < 4000)
INSERT INTO folders SELECT 4001 - id, NULL, 'f' || (4001 - id), 1, NULL FROM n;
)sql");
  // One pass over 4000 rows, where a lookup per folder would take 16 million row visits.
  load_bound linear(1000, 1 << 30, 8 << 20);
  const auto opened = open_inside(linear, path);
  ASSERT_TRUE(opened) << error_message(opened.error());
  ASSERT_EQ(opened->folders.size(), 4000u);
  EXPECT_EQ(opened->folders.front().name, "f1");  // in ascending id, each with its own name
  EXPECT_EQ(opened->folders.back().name, "f4000");

  load_bound little(1000, 1 << 30, 100'000);
  EXPECT_EQ(open_inside(little, path).error(), little.meter().refusal());
}

// The allowances come from what the save holds, never from what its rows claim.
TEST(save_held_bytes, is_the_file_and_its_log) {
  support::scratch_folder folder;
  const std::string path = folder.file("w.brdb");
  make_database(path, one_revision);
  const std::uint64_t file = std::filesystem::file_size(path);
  EXPECT_EQ(save_held_bytes(path, true), file);
  EXPECT_EQ(save_held_bytes(path, false), file);
  EXPECT_EQ(save_held_bytes(folder.file("missing.brz"), false), 0u);
}

}  // namespace
}  // namespace kovel
