/*
 * Tests load_world end to end on saves placed in memory and on opened .brdb files. It covers which
 * files become schemas, kept files or reader input; how owners, entity chunks and grids read; and
 * how damaged or missing files fail the load. Saves come from the test_save builder, and the grid
 * cases reuse multi_grid_save and compare brick_lines with multi_grid_expected_bricks. keys_of
 * with ElementsAre checks both the contents and the order of the loader's ordered maps.
 * damage_file corrupts one stored blob in place, so every later load of that fs meets it.
 */
#include "save/world/world_loader.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <random>

#include "save/containers/brdb_reader.hpp"

#include "tests/save/world/decoded_file.hpp"
#include "tests/save/world/world_fixtures.hpp"
#include "tests/support/scratch_folder.hpp"
#include "tools/save_builder/save_placement.hpp"

namespace kovel {
namespace {

using support::column_encoding;
using ::testing::ElementsAre;

template <typename Value>
std::vector<std::string> keys_of(const ordered_map<std::string, Value>& map) {
  std::vector<std::string> keys;
  for (const auto& entry : map) keys.push_back(entry.key);
  return keys;
}

// Damages the stored blob of a file so that reading it fails.
void damage_file(virtual_fs& fs, std::string_view path) {
  const auto file = fs.resolve_file(path);
  ASSERT_TRUE(file) << path;
  vfs_blob& blob = fs.blobs.at(static_cast<std::size_t>(fs.files[static_cast<std::size_t>(*file)].blob));
  // Only the last stored byte changes, so the blob keeps its length. Damaging the same path twice
  // restores it, since XOR with 0x5a undoes itself.
  blob.data.back() ^= 0x5a;
}

TEST(load_world, loads_a_save_of_only_the_global_data) {
  support::test_save save;
  save.bundle_json.reset();
  save.world_json.reset();
  const auto loaded = load_world(support::place_save(save.files()));
  ASSERT_TRUE(loaded) << message_of(loaded);
  EXPECT_TRUE(loaded->owners.empty());
  EXPECT_TRUE(loaded->entity_chunks.empty());
  EXPECT_TRUE(loaded->grids.empty());
  // With no components schema in the save, the loader reports -1 here.
  EXPECT_EQ(loaded->components_schema_blob, -1);
  EXPECT_EQ(loaded->bundle_json, "");
  EXPECT_EQ(loaded->world_json, "");
  EXPECT_THAT(keys_of(loaded->schema_files), ElementsAre("World/0/GlobalData.schema"));
  EXPECT_TRUE(loaded->other_files.empty());
}

// The whole multi-grid save through the loader, the opened .brdb included: the brick chunk files then come
// from the verified bytes the loader keeps, with every worker count.
TEST(load_world, loads_every_grid_from_an_opened_brdb_with_any_worker_count) {
  support::scratch_folder folder;
  const std::string path = folder.file("multi.brdb");
  support::write_save_brdb(multi_grid_save().files(), path);
  const auto fs = open_brdb(path);
  ASSERT_TRUE(fs) << message_of(fs);
  // The same opened fs is loaded again for each worker count, so a load must leave it usable for
  // the next one.
  for (const unsigned threads : {1u, 2u, 4u}) {
    const auto loaded = load_world(*fs, threads);
    ASSERT_TRUE(loaded) << message_of(loaded);
    ASSERT_EQ(loaded->grids.size(), 3u);
    for (std::size_t g = 0; g < 3; ++g)
      EXPECT_EQ(brick_lines(loaded->grids[g]), multi_grid_expected_bricks()[g]);
    // Ten bricks: 8 in grid 1 and one each in grids 10 and 2.
    EXPECT_EQ(loaded->brick_count(), 10u);
  }
}

// Blobs are read from the file while the world loads: a file damaged after it opened fails the load with
// the first failed read, SQLite's message and the blob named, with every worker count. A large file makes
// the database larger than what SQLite keeps of it in memory.
TEST(load_world, an_opened_brdb_damaged_before_the_load_fails_with_the_read) {
  support::scratch_folder folder;
  const std::string path = folder.file("multi.brdb");
  support::test_save save = multi_grid_save();
  // Random bytes barely compress, so this file keeps the stored database large; seed 7 makes the
  // noise the same on every run.
  byte_vector noise(4 << 20);
  std::mt19937 random(7);
  for (std::uint8_t& b : noise) b = static_cast<std::uint8_t>(random());
  save.extra_files = {{"World/0/Environment.mps", noise}};
  support::write_save_brdb(save.files(), path);
  const auto fs = open_brdb(path);
  ASSERT_TRUE(fs) << message_of(fs);
  // Overwrites every byte of the database with 0xA5, keeping its size, after the fs has already
  // opened it.
  support::write_bytes(path, byte_vector(std::filesystem::file_size(path), 0xA5));
  for (const unsigned threads : {1u, 4u}) {
    const auto loaded = load_world(*fs, threads);
    ASSERT_FALSE(loaded);
    EXPECT_EQ(message_of(loaded),
              "sqlite error: World/0/Environment.mps (blob 10 (database disk image is malformed))")
        << threads;
  }
}

TEST(load_world, sorts_files_between_schemas_kept_files_and_dropped_ones) {
  support::test_save save = multi_grid_save();
  // The prefab JSON and an .mps in a grid folder that no reader interprets both end up among the
  // other files.
  save.prefab_json = support::prefab_json_with_offset(1, 2, 3);
  save.extra_files = {{"World/0/Environment.mps", support::text_bytes("env")},
                      {"World/0/Bricks/Grids/1/Other.mps", support::text_bytes("other")}};
  support::wire_chunk wires;
  wires.local_sources = {{0, 0, 1}};
  // A grid with only wires brings WiresShared.schema into the schema list.
  save.grid("7").add_wires({1, 0, 0}, wires);
  const auto loaded = load_world(support::place_save(save.files()));
  ASSERT_TRUE(loaded) << message_of(loaded);
  // Both maps come back sorted by path.
  EXPECT_THAT(keys_of(loaded->other_files),
              ElementsAre("Meta/Prefab.json", "World/0/Bricks/Grids/1/Other.mps", "World/0/Environment.mps"));
  EXPECT_THAT(keys_of(loaded->schema_files),
              ElementsAre("World/0/Bricks/ChunkIndexShared.schema", "World/0/Bricks/ChunksShared.schema",
                          "World/0/Bricks/WiresShared.schema", "World/0/GlobalData.schema"));
  EXPECT_EQ(loaded->bundle_json, *save.bundle_json);
  EXPECT_EQ(loaded->world_json, *save.world_json);
  EXPECT_EQ(*loaded->other_files.find("World/0/Environment.mps"), support::text_bytes("env"));
}

TEST(is_world_file, names_exactly_the_files_the_readers_interpret) {
  for (const char* path :
       {"Meta/Bundle.json", "World/0/Owners.mps", "World/0/Entities/ChunkIndex.mps",
        "World/0/Entities/Chunks/0_0_0.mps", "World/0/Bricks/Grids/1/ChunkIndex.mps",
        "World/0/Bricks/Grids/1/Chunks/0_0_0.mps", "World/0/Bricks/Grids/7/Wires/1_0_0.mps",
        "World/0/Bricks/Grids/7/Components/1_0_0.mps"}) {
    EXPECT_TRUE(is_world_file(path)) << path;
  }
  // Schema files, the prefab JSON, and .mps files outside the folders the readers walk are not
  // world files.
  for (const char* path :
       {"Meta/Prefab.json", "World/0/Environment.mps", "World/0/Bricks/Grids/1/Other.mps",
        "World/0/Bricks/ChunkIndex.mps", "World/0/Owners.schema", "World/0/Bricks/Chunks/0_0_0.mps"}) {
    EXPECT_FALSE(is_world_file(path)) << path;
  }
}

// A damaged blob stops the load in the read of every file: a brick chunk must never turn into silently
// missing bricks, and a metadata text that step one passes over still fails the load, first in path order.
TEST(load_world, fails_on_the_first_damaged_file_in_path_order) {
  virtual_fs fs = support::place_save(multi_grid_save().files());
  damage_file(fs, "World/0/Bricks/Grids/1/Chunks/-1_0_2.mps");
  const auto chunk_damaged = load_world(fs);
  ASSERT_FALSE(chunk_damaged);
  EXPECT_THAT(chunk_damaged.error().detail,
              ::testing::StartsWith("World/0/Bricks/Grids/1/Chunks/-1_0_2.mps ("));

  // The chunk stays damaged too. Meta/Bundle.json sorts before World/, so the error now names the
  // bundle.
  damage_file(fs, "Meta/Bundle.json");
  const auto bundle_damaged = load_world(fs);
  ASSERT_FALSE(bundle_damaged);
  EXPECT_THAT(bundle_damaged.error().detail, ::testing::StartsWith("Meta/Bundle.json ("));
}

TEST(load_world, reads_owners_with_short_columns) {
  support::test_save save;
  save.set_owners({{.user_id = {1, 2, 3, 4}, .user_name = "ann", .display_name = "Ann", .brick_count = 5},
                   {.user_name = "bob", .display_name = "Bob", .wire_count = 6},
                   {.user_name = "cy", .display_name = "Cy"}});
  // DisplayNames is cut to two entries and EntityCounts removed. The load still succeeds, and the
  // third owner gets an empty display name.
  save.owners->body.remove("DisplayNames")
      .array("DisplayNames", "str", {"Ann", "Bob"})
      .remove("EntityCounts");
  const auto loaded = load_world(support::place_save(save.files()));
  ASSERT_TRUE(loaded) << message_of(loaded);
  ASSERT_EQ(loaded->owners.size(), 3u);
  EXPECT_EQ(loaded->owners[0].user_id, (std::array<std::uint32_t, 4>{1, 2, 3, 4}));
  EXPECT_EQ(loaded->owners[0].brick_count, 5);
  EXPECT_EQ(loaded->owners[1].wire_count, 6);
  EXPECT_EQ(loaded->owners[1].display_name, "Bob");
  EXPECT_EQ(loaded->owners[2].user_name, "cy");
  EXPECT_EQ(loaded->owners[2].display_name, "");
}

TEST(load_world, names_a_missing_owner_schema_twice) {
  support::test_save save;
  save.set_owners({{.user_name = "ann"}});
  // The expected message names the missing path both as its detail and again inside the
  // parentheses.
  save.omitted_paths.push_back("World/0/Owners.schema");
  EXPECT_EQ(message_of(load_world(support::place_save(save.files()))),
            "path not found: World/0/Owners.schema (World/0/Owners.schema)");
}

TEST(load_world, reads_entity_chunks_in_index_order_skipping_missing_files) {
  support::test_save save;
  save.set_tables({.entity_type_names = {"Entity_DynamicBrickGrid"}});
  support::entity_chunk first;
  first.add({.persistent_index = 12});
  support::entity_chunk second;
  second.add({.persistent_index = 30});
  second.add({.persistent_index = 12});
  save.add_entity_chunk({-3, 12, 0}, first);
  save.add_entity_chunk({0, 0, 1}, second);
  // The index gains 9_9_9, which has no chunk file and is skipped, then -3_12_0 again, which is
  // read a second time. That gives three chunks holding 1 + 2 + 1 = 4 entities.
  save.entity_index_entries.push_back({.chunk = {9, 9, 9}});
  save.entity_index_entries.push_back({.chunk = {-3, 12, 0}});
  const auto loaded = load_world(support::place_save(save.files()));
  ASSERT_TRUE(loaded) << message_of(loaded);
  ASSERT_EQ(loaded->entity_chunks.size(), 3u);
  EXPECT_EQ(loaded->entity_chunks[0].chunk, (chunk_coord{-3, 12, 0}));
  EXPECT_EQ(loaded->entity_chunks[1].chunk, (chunk_coord{0, 0, 1}));
  EXPECT_EQ(loaded->entity_chunks[2].chunk, (chunk_coord{-3, 12, 0}));
  EXPECT_EQ(loaded->entity_count(), 4u);
  EXPECT_EQ(loaded->next_persistent_index, static_cast<std::int32_t>(save.next_persistent_index));
  // A key with leading zeros or trailing text still finds the entity with that persistent index.
  // Index 12 resolves to entity_chunks[0], the first of the three chunks that hold it.
  EXPECT_EQ(loaded->find_entity("0012"), &loaded->entity_chunks[0].entities[0]);
  EXPECT_EQ(loaded->find_entity("30 and more"), &loaded->entity_chunks[1].entities[0]);
}

}  // namespace
}  // namespace kovel
