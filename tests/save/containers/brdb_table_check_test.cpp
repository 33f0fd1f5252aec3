#include "save/containers/brdb_table_check.hpp"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <string>

#include "save/containers/brdb_format.hpp"
#include "tests/save/containers/brdb_fixture.hpp"
#include "tests/support/scratch_folder.hpp"

namespace kovel {
namespace {

// A world that another program holds locked once the reader has its schema: the checks of a table read
// the database too, and a lock they meet is SQLite's busy, never a table said to be missing.
TEST(brdb_table_check, a_world_locked_during_the_checks_is_reported_as_locked) {
  support::scratch_folder folder;
  const std::string path = folder.file("w.brdb");
  testing::make_database(path, brdb_schema_sql);
  auto reader = sqlite_open(path, SQLITE_OPEN_READONLY);
  ASSERT_TRUE(reader);
  ASSERT_TRUE(prepare_table_query(*reader, brdb_revisions_table, "SELECT revision_id FROM revisions"));
  // No wait: the reader's own wait only delays the same outcome.
  sqlite3_busy_timeout(reader->get(), 0);

  auto writer = sqlite_open(path, SQLITE_OPEN_READWRITE);
  ASSERT_TRUE(writer);
  ASSERT_TRUE(sqlite_exec(*writer, "BEGIN EXCLUSIVE"));
  for (const brdb_table* table : {&brdb_revisions_table, &brdb_blobs_table}) {
    const auto query = prepare_table_query(*reader, *table, "SELECT 1 FROM " + std::string(table->name));
    ASSERT_FALSE(query) << table->name;
    EXPECT_EQ(error_message(query.error()), "sqlite error: database is locked") << table->name;
  }
  ASSERT_TRUE(sqlite_exec(*writer, "ROLLBACK"));
  EXPECT_TRUE(prepare_table_query(*reader, brdb_revisions_table, "SELECT revision_id FROM revisions"));
}

}  // namespace
}  // namespace kovel
