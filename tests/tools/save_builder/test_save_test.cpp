/*
 * Exercises the in-memory model behind generated saves. Brick, entity and wire chunks are filled
 * one item at a time and turned into records by the *_record functions, and test_save collects
 * grids, tables and extra files, whose files() produces the final path-sorted list of paths, bytes
 * and times. Most save tests start from sample_save, which has one file of each kind. They check
 * the layout, creation times, the retired schema version kept for older chunk files, and the
 * overrides that replace or omit files. The last test checks that generate_world gives identical
 * output for one seed.
 */
#include "tools/save_builder/test_save.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tools/save_builder/schema_document.hpp"
#include "tools/save_builder/world_generator.hpp"

namespace kovel::support {
namespace {

using ::testing::ElementsAre;

// Reads member names in order from the record's current struct definition.
std::vector<std::string> member_names(const record& r) {
  const struct_ptr definition = r.definition();
  std::vector<std::string> names;
  for (const field_def& f : definition->fields) names.push_back(f.name);
  return names;
}

// Reads each member's form, in the same order as member_names.
std::vector<member_form> member_forms(const record& r) {
  const struct_ptr definition = r.definition();
  std::vector<member_form> forms;
  for (const field_def& f : definition->fields) forms.push_back(f.form);
  return forms;
}

TEST(brick_chunk, adds_bricks_to_every_column_and_shares_size_counters_along_runs) {
  brick_chunk chunk;
  // Each procedural brick's type index is procedural_start plus its position among the sizes: 10,
  // 11 and 12 here. The basic brick keeps its own index, 3.
  chunk.procedural_start = 10;
  chunk.add_basic(3, {.relative_position = {1, 2, 3}, .visible = false, .collision = 0x10});
  // Two procedural bricks in a row with asset 4 share one size counter holding two sizes; asset 7
  // then opens a second counter.
  chunk.add_procedural(4, {5, 5, 6}, {.owner = 2, .original_owner = 1});
  chunk.add_procedural(4, {10, 10, 2}, {.owner = 3});
  chunk.add_procedural(7, {1, 1, 1}, {});
  EXPECT_THAT(chunk.type_indices, ElementsAre(3u, 10u, 11u, 12u));
  ASSERT_EQ(chunk.size_counters.size(), 2u);
  EXPECT_EQ(chunk.size_counters[0].asset_index, 4u);
  EXPECT_EQ(chunk.size_counters[0].num_sizes, 2u);
  EXPECT_EQ(chunk.size_counters[1].asset_index, 7u);
  EXPECT_EQ(chunk.sizes.size(), 3u);
  // Owners default to 0, and an unset original owner takes the owner, so the brick owned by 3 also
  // lists 3 as its original owner.
  EXPECT_THAT(chunk.owner_indices, ElementsAre(0u, 2u, 3u, 0u));
  EXPECT_THAT(*chunk.original_owner_indices, ElementsAre(0u, 1u, 3u, 0u));
  // Flags are one bit per brick, lowest bit first: only the invisible first brick is clear, giving
  // 0x0e for four bricks.
  EXPECT_THAT(*chunk.visibility_flags, ElementsAre(0x0e));
  // The first brick's collision value 0x10 sets only bit 4, so that brick stays set in column 4
  // (0x0f) and is cleared in column 0 (0x0e).
  EXPECT_THAT(*chunk.collision_flags[4], ElementsAre(0x0f));
  EXPECT_THAT(*chunk.collision_flags[0], ElementsAre(0x0e));
}

TEST(split_position, finds_the_chunk_and_the_offset_from_its_centre) {
  // The cases imply chunks 2048 wide with their centre at 1024. For example, x = -2048 lies in
  // chunk -1, whose centre is -1024, for an offset of -1024, and x = -1 is 1023 past that same
  // centre. y = 0 sits 1024 below the centre of chunk 0, and z = 2048 starts chunk 1.
  const struct {
    xyz<std::int32_t> position;
    chunk_xyz chunk;
    xyz<std::int32_t> relative;
  } cases[] = {
      {{1024, 1024, 1024}, {0, 0, 0}, {0, 0, 0}},
      {{-2048, 1024, 1024}, {-1, 0, 0}, {-1024, 0, 0}},
      {{-1, 0, 2048}, {-1, 0, 1}, {1023, -1024, -1024}},
  };
  for (const auto& c : cases) {
    const chunk_position at = split_position(c.position);
    EXPECT_EQ(at.chunk, c.chunk);
    EXPECT_EQ(at.relative, c.relative);
  }
}

TEST(test_grid, sorts_placed_bricks_into_their_chunks) {
  test_grid grid{"1"};
  // x = 5000 lands in chunk 2, while the bricks at the origin and at (10, 20, 30) share chunk 0,
  // which gives two index entries with their brick counts.
  grid.add_bricks_at({{.position = {0, 0, 0}, .basic_index = 0},
                      {.position = {5000, 0, 0}, .size = {5, 5, 6}},
                      {.position = {10, 20, 30}, .basic_index = 1}},
                     2);
  ASSERT_EQ(grid.index.size(), 2u);
  EXPECT_EQ(grid.index[0].chunk, (chunk_xyz{0, 0, 0}));
  EXPECT_EQ(grid.index[0].num_bricks, 2u);
  EXPECT_EQ(grid.index[1].chunk, (chunk_xyz{2, 0, 0}));
  EXPECT_EQ(grid.index[1].num_bricks, 1u);
}

TEST(brick_chunk_record, names_its_members_and_leaves_out_the_absent_optional_ones) {
  brick_chunk chunk;
  chunk.add_basic(0, {});
  // A chunk holding one basic brick keeps every optional column, and under packed encoding each
  // column after the starting index has the flat_array form.
  const record full = brick_chunk_record(chunk, column_encoding::packed);
  EXPECT_THAT(member_names(full),
              ElementsAre("ProceduralBrickStartingIndex", "BrickSizeCounters", "BrickSizes",
                          "BrickTypeIndices", "OwnerIndices", "OriginalOwnerIndices", "Orientations",
                          "MaterialIndices", "RelativePositions", "ColorsAndAlphas", "VisibilityFlags",
                          "CollisionFlags_Player", "CollisionFlags_Player1", "CollisionFlags_Player2",
                          "CollisionFlags_Player3", "CollisionFlags_Weapon", "CollisionFlags_Interaction",
                          "CollisionFlags_Tool", "CollisionFlags_Physics"));
  const auto packed_forms = member_forms(full);
  EXPECT_EQ(packed_forms[0], member_form::value);
  for (std::size_t i = 1; i <= 9; ++i) EXPECT_EQ(packed_forms[i], member_form::flat_array) << i;

  // Dropping optional columns drops their members. Only the collision column still set stays,
  // named Weapon as the fifth collision column, and colors_are_linear adds bColorsAreLinear after
  // the colours.
  chunk.original_owner_indices.reset();
  chunk.visibility_flags.reset();
  for (auto& column : chunk.collision_flags) column.reset();
  chunk.collision_flags[4] = std::vector<std::uint8_t>{1};
  chunk.colors_are_linear = true;
  const record lean = brick_chunk_record(chunk, column_encoding::msgpack);
  EXPECT_THAT(
      member_names(lean),
      ElementsAre("ProceduralBrickStartingIndex", "BrickSizeCounters", "BrickSizes", "BrickTypeIndices",
                  "OwnerIndices", "Orientations", "MaterialIndices", "RelativePositions", "ColorsAndAlphas",
                  "bColorsAreLinear", "CollisionFlags_Weapon"));
  // Under msgpack the same columns take the array form instead.
  for (std::size_t i = 1; i <= 8; ++i) EXPECT_EQ(member_forms(lean)[i], member_form::array) << i;
}

TEST(brick_chunk_record, writes_one_basic_brick_as_msgpack) {
  brick_chunk chunk;
  chunk.add_basic(
      2, {.relative_position = {-1, 0, 300}, .orientation = 16, .color = {1, 2, 3, 4}, .collision = 0});
  // Clearing collision_flags and the original owners leaves VisibilityFlags as the last member
  // written.
  chunk.collision_flags = {};
  chunk.original_owner_indices.reset();
  const byte_vector expected = {
      0x00,                                // ProceduralBrickStartingIndex
      0x90,                                // BrickSizeCounters
      0x90,                                // BrickSizes
      0x91, 0x02,                          // BrickTypeIndices
      0x91, 0x00,                          // OwnerIndices
      0x91, 0x10,                          // Orientations
      0x91, 0x00,                          // MaterialIndices
      0x91, 0xff, 0x00, 0xcd, 0x01, 0x2c,  // RelativePositions
      0x91, 0x01, 0x02, 0x03, 0x04,        // ColorsAndAlphas
      0x91, 0x01,                          // VisibilityFlags.Flags
  };
  EXPECT_EQ(brick_chunk_record(chunk, column_encoding::msgpack).encode(), expected);
}

TEST(record, changes_a_member_in_place_keeping_its_position) {
  record tables = global_data_record({.basic_brick_asset_names = {"B"}});
  // field() and value() replace both the definition and the value of an existing member, so the
  // third member becomes u8 7 and keeps its place among the others.
  tables.field("BasicBrickAssetNames") = {"BasicBrickAssetNames", "u8"};
  tables.value("BasicBrickAssetNames") = 7;
  const byte_vector bytes = tables.encode();
  EXPECT_EQ(bytes, (byte_vector{0x90, 0x90, 0x07, 0x90, 0x90, 0x90, 0x90, 0x90, 0x90}));
  EXPECT_EQ(member_names(tables)[2], "BasicBrickAssetNames");
}

TEST(entity_chunk, fills_columns_and_keeps_weld_parents_in_entity_order) {
  record data("BRWheelEntityData");
  data.member("Radius", "f32", 2.5);
  entity_chunk chunk;
  // Entities 0 and 2 have weld parents, so bits 0 and 2 of the flag byte are set (0x05) and their
  // parents 5 and 6 are listed in entity order. Only the first entity carries a data record.
  chunk.add({.type_index = 1, .persistent_index = 7, .weld_parent = 5, .data = data});
  chunk.add({.type_index = 1, .persistent_index = 8});
  chunk.add({.type_index = 0, .persistent_index = 9, .weld_parent = 6});
  // The two type-1 entities in a row share one counter of 2; type 0 opens the second.
  ASSERT_EQ(chunk.type_counters.size(), 2u);
  EXPECT_EQ(chunk.type_counters[0].count, 2u);
  EXPECT_THAT(*chunk.weld_parent_flags, ElementsAre(0x05));
  EXPECT_THAT(*chunk.weld_parent_indices, ElementsAre(5u, 6u));
  EXPECT_EQ(chunk.data.size(), 1u);
  EXPECT_THAT(
      member_names(entity_chunk_record(chunk, column_encoding::packed)),
      ElementsAre("TypeCounters", "PersistentIndices", "OwnerIndices", "OriginalOwnerIndices", "Locations",
                  "Rotations", "LinearVelocities", "AngularVelocities", "WeldParentFlags",
                  "PhysicsLockedFlags", "PhysicsSleepingFlags", "WeldParentIndices", "ColorsAndAlphas"));
}

TEST(wire_chunk_record, packs_remote_ports_with_their_chunk_inline) {
  wire_chunk wires;
  wires.remote_sources = {{.grid_persistent_index = 3, .chunk = {-1, 2, 0}, .port = {9, 1, 2}}};
  const record r = wire_chunk_record(wires, column_encoding::packed);
  EXPECT_THAT(member_names(r), ElementsAre("RemoteWireSources"));
  // The one remote source fills 18 bytes inside a single binary value, its chunk coordinates
  // packed inline between the grid index and the port.
  EXPECT_EQ(r.encode(), (byte_vector{0xc4, 18, 3, 0, 0, 0, 0xff, 0xff, 2, 0, 0, 0, 9, 0, 0, 0, 1, 0, 2, 0}));
}

// A save with every kind of file, two grids, a prefab offset and two versions of the brick chunk schema.
test_save sample_save() {
  test_save save;
  // 1000 is the time given to files that set none, such as the msgpack chunk at -1_0_2.
  save.created_at = 1000;
  save.prefab_json = prefab_json_with_offset(1, -2, 3);
  save.set_tables(
      {.entity_type_names = {"Entity_DynamicBrickGrid"}, .basic_brick_asset_names = {"B_1x1_Round"}});
  save.set_owners({{.user_name = "builder"}});

  entity_chunk carriers;
  carriers.add({.persistent_index = 7});
  save.add_entity_chunk({0, 0, 0}, carriers);

  brick_chunk bricks;
  bricks.add_basic(0, {});
  test_grid& main = save.grid("1");
  main.add_bricks({0, 0, 0}, bricks).created_at = 900;
  main.add_bricks({-1, 0, 2}, bricks, column_encoding::msgpack);
  component_chunk components;
  components.add(0, 0);
  main.add_components({0, 0, 0}, components);
  wire_chunk wires;
  wires.local_sources = {{0, 0, 1}};
  main.add_wires({0, 0, 0}, wires);
  save.grid("7").add_bricks({0, 0, 0}, bricks).created_at = 900;
  // The brick chunk schema gets a version from 500, retired at 950, so the packed chunks stamped
  // 900 and the msgpack chunk at 1000 can each be described.
  save.schema_versions["World/0/Bricks/ChunksShared.schema"] = {500, 950};
  return save;
}

TEST(test_save, lays_out_every_file_of_a_save) {
  const save_files files = sample_save().files();
  // Paths come out in byte order, so -1_0_2 precedes 0_0_0 and the Bricks schema files sort around
  // the Grids folder.
  EXPECT_THAT(
      files.paths(),
      ElementsAre("Meta/Bundle.json", "Meta/Prefab.json", "Meta/World.json",
                  "World/0/Bricks/ChunkIndexShared.schema", "World/0/Bricks/ChunksShared.schema",
                  "World/0/Bricks/ComponentsShared.schema", "World/0/Bricks/Grids/1/ChunkIndex.mps",
                  "World/0/Bricks/Grids/1/Chunks/-1_0_2.mps", "World/0/Bricks/Grids/1/Chunks/0_0_0.mps",
                  "World/0/Bricks/Grids/1/Components/0_0_0.mps", "World/0/Bricks/Grids/1/Wires/0_0_0.mps",
                  "World/0/Bricks/Grids/7/ChunkIndex.mps", "World/0/Bricks/Grids/7/Chunks/0_0_0.mps",
                  "World/0/Bricks/WiresShared.schema", "World/0/Entities/ChunkIndex.mps",
                  "World/0/Entities/ChunkIndex.schema", "World/0/Entities/Chunks/0_0_0.mps",
                  "World/0/Entities/ChunksShared.schema", "World/0/GlobalData.mps",
                  "World/0/GlobalData.schema", "World/0/Owners.mps", "World/0/Owners.schema"));
  // A time set on the returned chunk entry overrides the save's default.
  EXPECT_EQ(files.find("World/0/Bricks/Grids/1/Chunks/0_0_0.mps")->created_at, 900);
  EXPECT_EQ(files.find("World/0/Bricks/Grids/1/Chunks/-1_0_2.mps")->created_at, 1000);
  const save_file* prefab = files.find("Meta/Prefab.json");
  EXPECT_EQ(std::string(prefab->bytes.begin(), prefab->bytes.end()),
            R"({"addedGlobalGridOffset":{"x":1,"y":-2,"z":3}})");
}

TEST(test_save, writes_each_file_under_the_schema_version_of_its_time) {
  const save_files files = sample_save().files();
  // The packed chunks (time 900) were written under the version of 500, the msgpack chunk -1_0_2 of grid
  // 1 (time 1000) under the live version of 950: one version could not describe both.
  ASSERT_EQ(files.deleted_schemas.size(), 1u);
  const deleted_schema_version& old = files.deleted_schemas[0];
  EXPECT_EQ(old.path, "World/0/Bricks/ChunksShared.schema");
  EXPECT_EQ(old.created_at, 500);
  EXPECT_EQ(old.deleted_at, 950);
  const save_file* live = files.find("World/0/Bricks/ChunksShared.schema");
  EXPECT_EQ(live->created_at, 950);
  EXPECT_NE(live->bytes, old.bytes);

  brick_chunk bricks;
  bricks.add_basic(0, {});
  schema_document packed;
  // The retired version must equal the schema of a packed brick chunk alone, the layout the chunks
  // stamped 900 were written with.
  packed.add(brick_chunk_record(bricks, column_encoding::packed).definition());
  EXPECT_EQ(old.bytes, packed.encode());
}

TEST(test_save, refuses_two_files_that_need_different_schemas_in_one_version) {
  test_save save = sample_save();
  // Without versions, packed and msgpack chunks would need one ChunksShared.schema to describe
  // both layouts, which files() refuses.
  save.schema_versions.clear();
  EXPECT_THROW(save.files(), std::logic_error);
}

TEST(test_save, writes_data_structs_and_trailing_bytes_after_the_chunk_struct) {
  test_save save;
  record data("BRWheelEntityData");
  data.member("Radius", "u8", 9);
  entity_chunk chunk;
  chunk.add({.persistent_index = 3, .data = data});
  // The file must be the chunk record, then the entity's data members (the single u8 9), then the
  // trailing bytes as given.
  save.add_entity_chunk({-3, 12, 0}, chunk).trailing = {0xc0};
  const save_files files = save.files();
  const save_file* file = files.find("World/0/Entities/Chunks/-3_12_0.mps");
  ASSERT_NE(file, nullptr);
  const byte_vector body = entity_chunk_record(chunk, column_encoding::packed).encode();
  byte_vector expected = body;
  expected.push_back(0x09);
  expected.push_back(0xc0);
  EXPECT_EQ(file->bytes, expected);

  schema_document document;
  // The shared entity schema defines the data struct after the chunk struct.
  document.add(entity_chunk_record(chunk, column_encoding::packed).definition()).add(data.definition());
  EXPECT_EQ(files.find("World/0/Entities/ChunksShared.schema")->bytes, document.encode());
}

TEST(test_save, replaces_and_omits_files_on_request) {
  test_save save;
  // Resetting bundle_json drops Meta/Bundle.json, an extra file at a built path replaces that
  // file, and an omitted path is left out.
  save.bundle_json.reset();
  save.extra_files.push_back({"Meta/World.json", {'{', '}'}, 5});
  save.extra_files.push_back({"World/0/Environment.mps", {0x80}, 5});
  save.omitted_paths.push_back("World/0/GlobalData.schema");
  const save_files files = save.files();
  EXPECT_THAT(files.paths(),
              ElementsAre("Meta/World.json", "World/0/Environment.mps", "World/0/GlobalData.mps"));
  EXPECT_EQ(files.find("Meta/World.json")->bytes, (byte_vector{'{', '}'}));
}

TEST(test_save, declares_additions_in_every_version_even_of_an_unused_schema) {
  test_save save;
  schema_document additions;
  // A save with no components still writes ComponentsShared.schema once additions are registered
  // for it, and that file holds just the additions.
  additions.add(variant_def{"BRWireValue", {"f64", "bool"}});
  save.schema_additions["World/0/Bricks/ComponentsShared.schema"] = additions;
  const save_files files = save.files();
  const save_file* schema = files.find("World/0/Bricks/ComponentsShared.schema");
  ASSERT_NE(schema, nullptr);
  EXPECT_EQ(schema->bytes, additions.encode());
}

TEST(generate_world, builds_grids_of_chunks_of_bricks_the_same_way_every_time) {
  const world_shape shape{.grids = 2,
                          .chunks_per_grid = 3,
                          .bricks_per_chunk = 40,
                          .components_per_chunk = 2,
                          .wires_per_chunk = 1,
                          .seed = 7};
  const test_save world = generate_world(shape);
  ASSERT_EQ(world.grids.size(), 2u);
  EXPECT_EQ(world.grids[0].name, "1");
  EXPECT_EQ(world.grids[1].name, "2");
  EXPECT_EQ(world.grids[0].bricks.size(), 3u);
  for (const grid_index_entry& e : world.grids[1].index) {
    EXPECT_EQ(e.num_bricks, 40u);
    EXPECT_EQ(e.num_components, 2u);
    EXPECT_EQ(e.num_wires, 1u);
  }
  const save_files files = world.files();
  // For this shape the save has 34 files; two sample paths, one a wire chunk with negative
  // coordinates, must be among them.
  EXPECT_EQ(files.files.size(), 34u);
  EXPECT_NE(files.find("World/0/Bricks/Grids/2/Wires/-1_-2_0.mps"), nullptr);
  EXPECT_NE(files.find("World/0/Entities/Chunks/0_0_0.mps"), nullptr);

  // A second run with the same seed must give byte-identical files in the same order.
  const save_files again = generate_world(shape).files();
  ASSERT_EQ(again.files.size(), files.files.size());
  for (std::size_t i = 0; i < files.files.size(); ++i) EXPECT_EQ(again.files[i].bytes, files.files[i].bytes);
}

}  // namespace
}  // namespace kovel::support
