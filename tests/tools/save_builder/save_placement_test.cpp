/*
 * Checks that a small save, whose brick chunks need two versions of their schema, comes through
 * placement unchanged. place_save builds a virtual file system at levels 0 and 3, and the brdb and
 * brz writers produce archives that their readers open again. Each result must list the same paths
 * with the same bytes. The placed system and the brdb archive must also keep each file's creation
 * time and the retired schema version, while brz is checked for its files alone.
 */
#include "tools/save_builder/save_placement.hpp"

#include <gtest/gtest.h>

#include "save/containers/brdb_reader.hpp"
#include "save/containers/brz_reader.hpp"
#include "tests/support/scratch_folder.hpp"
#include "tools/save_builder/test_save.hpp"

namespace kovel::support {
namespace {

// Two brick chunks written under two versions of their schema.
save_files versioned_save() {
  test_save save;
  brick_chunk bricks;
  bricks.add_basic(0, {});
  // The chunk stamped 900 falls between schema versions 500 and 950, so it is written under the
  // older one; the msgpack chunk at 1000 falls under the live one.
  save.grid("1").add_bricks({0, 0, 0}, bricks).created_at = 900;
  save.grid("1").add_bricks({1, 0, 0}, bricks, column_encoding::msgpack).created_at = 1000;
  save.schema_versions["World/0/Bricks/ChunksShared.schema"] = {500, 950};
  return save.files();
}

void expect_same_files(const virtual_fs& fs, const save_files& save) {
  ASSERT_EQ(fs.list_paths(), save.paths());
  for (const save_file& file : save.files) {
    EXPECT_EQ(*fs.read_file(file.path), file.bytes) << file.path;
  }
}

void expect_history(const virtual_fs& fs, const save_files& save) {
  // resolve_file yields an index into fs.files, whose created_at must equal the time the save gave
  // that file.
  for (const save_file& file : save.files)
    EXPECT_EQ(fs.files[static_cast<std::size_t>(*fs.resolve_file(file.path))].created_at, file.created_at)
        << file.path;
  const std::string schema = "World/0/Bricks/ChunksShared.schema";
  const deleted_schema_version& old = save.deleted_schemas.at(0);
  // blob_as_of returns the schema blob in force at a time: at 900 the version from 500, which was
  // retired at 950; at 1000 the live file.
  EXPECT_EQ(*fs.read_blob(*fs.blob_as_of(schema, 900)), old.bytes);
  EXPECT_EQ(*fs.read_blob(*fs.blob_as_of(schema, 1000)), save.find(schema)->bytes);
}

TEST(save_placement, places_files_times_and_schema_history) {
  const save_files save = versioned_save();
  for (std::int32_t level : {0, 3}) {
    const virtual_fs fs = place_save(save, level);
    expect_same_files(fs, save);
    expect_history(fs, save);
  }
}

TEST(save_placement, brdb_keeps_the_history_and_brz_the_files) {
  const save_files save = versioned_save();
  scratch_folder folder;

  write_save_brdb(save, folder.file("world.brdb"));
  auto world = open_brdb(folder.file("world.brdb"));
  ASSERT_TRUE(world) << error_message(world.error());
  expect_same_files(*world, save);
  expect_history(*world, save);

  write_save_brz(save, folder.file("prefab.brz"));
  auto prefab = open_brz(folder.file("prefab.brz"));
  ASSERT_TRUE(prefab) << error_message(prefab.error());
  expect_same_files(*prefab, save);
}

}  // namespace
}  // namespace kovel::support
