// Saves shaped to multiply the work or the memory of a load: each costs what its bytes cost, or fails with
// one clear error.
#include <gtest/gtest.h>

#include <fmt/format.h>

#include "save/containers/brdb_reader.hpp"
#include "save/containers/brz_reader.hpp"
#include "save/world/world_loader.hpp"
#include "tests/save/world/decoded_file.hpp"
#include "tests/support/scratch_folder.hpp"
#include "tools/allocation_probe/allocation_probe.hpp"
#include "tools/save_builder/global_records.hpp"
#include "tools/save_builder/repeated_saves.hpp"
#include "tools/save_builder/save_placement.hpp"
#include "tools/save_builder/test_save.hpp"
#include "tools/save_builder/world_generator.hpp"

namespace kovel {
namespace {

TEST(hostile_save, files_naming_one_blob_share_one_copy_of_its_bytes) {
  support::test_save save;
  const byte_vector contents(1 << 20, 'x');
  constexpr int copies = 200;
  for (int i = 0; i < copies; ++i) save.extra_files.push_back({fmt::format("Meta/Copy{}.bin", i), contents});
  const virtual_fs fs = support::place_save(save.files());

  allocation_probe probe;
  const auto loaded = load_world(fs, 1);
  ASSERT_TRUE(loaded) << message_of(loaded);
  const shared_bytes* first = loaded->other_files.find(std::string_view("Meta/Copy0.bin"));
  const shared_bytes* last = loaded->other_files.find(fmt::format("Meta/Copy{}.bin", copies - 1));
  ASSERT_TRUE(first && last);
  EXPECT_EQ(first->bytes(), contents);
  EXPECT_EQ(&first->bytes(), &last->bytes());
  EXPECT_LT(probe.total(), 8u << 20);  // a few copies of one MiB at most, never one per file
}

// K counters of no size, one of one size, then one whose size wraps the running sum back to 0: every brick
// of size slot 0 belongs to counter K, found without walking the counters again for each brick.
TEST(hostile_save, size_counters_whose_running_sum_wraps_resolve_in_one_pass) {
  constexpr std::uint32_t counters = 20000, bricks = 20000;
  support::test_save save;
  save.set_tables({.procedural_brick_asset_names = {"PB_Empty", "PB_DefaultBrick"}});
  support::brick_chunk chunk;
  chunk.size_counters.assign(counters, {0, 0});
  chunk.size_counters.push_back({1, 1});
  chunk.size_counters.push_back({0, 0xffffffff});
  chunk.sizes = {{5, 5, 6}};
  chunk.type_indices.assign(bricks, 0);
  save.grid("1").add_bricks({0, 0, 0}, chunk);

  const auto loaded = load_world(support::place_save(save.files()), 1);
  ASSERT_TRUE(loaded) << message_of(loaded);
  const brick_list& read = loaded->grids.at(0).bricks;
  ASSERT_EQ(read.size(), bricks);
  for (const brick& b : {read.front(), read.back()}) {
    EXPECT_EQ(loaded->tables.brick_asset_name(b.asset), "PB_DefaultBrick");
    EXPECT_EQ(b.size, (std::array<std::uint16_t, 3>{5, 5, 6}));
  }
}

// A save whose grid lists one chunk (its bricks and its components) `listings` times.
virtual_fs chunk_listed(std::size_t listings) {
  support::test_save save;
  save.set_tables({.basic_brick_asset_names = {"B_Plate"},
                   .component_type_names = {"Component_Button"},
                   .component_data_struct_names = {"None"}});
  support::brick_chunk bricks;
  bricks.procedural_start = 1;
  for (std::int32_t i = 0; i < 200; ++i) bricks.add_basic(0, {.relative_position = {i, 0, 0}});
  support::component_chunk components;
  for (std::uint32_t i = 0; i < 200; ++i) components.add(0, i);
  support::test_grid& grid = save.grid("1");
  grid.add_bricks({0, 0, 0}, bricks);
  grid.add_components({0, 0, 0}, components);
  grid.index.resize(listings, grid.index.front());
  return support::place_save(save.files());
}

// The grid gets every listing's bricks and components, as the index says, but the chunk's files are read
// and decoded once: what a listing adds is its copy of the bricks and a few words of bookkeeping.
TEST(hostile_save, a_chunk_listed_many_times_is_decoded_once) {
  constexpr std::size_t listings = 500;
  const virtual_fs once = chunk_listed(1), many = chunk_listed(listings);
  std::size_t allocated_once = 0;
  {
    allocation_probe probe;
    ASSERT_TRUE(load_world(once, 1));
    allocated_once = probe.total();
  }
  allocation_probe probe;
  const auto loaded = load_world(many, 1);
  ASSERT_TRUE(loaded) << message_of(loaded);
  const std::size_t allocated_many = probe.total();

  const brick_grid& grid = loaded->grids.at(0);
  ASSERT_EQ(grid.bricks.size(), listings * 200);
  EXPECT_EQ(grid.bricks[199].position, grid.bricks[listings * 200 - 1].position);
  ASSERT_EQ(grid.component_chunks.size(), listings);
  EXPECT_EQ(grid.component_chunks.front(), grid.component_chunks.back());
  EXPECT_EQ(loaded->component_count(), listings * 200);
  const std::size_t copies = (listings - 1) * 200 * sizeof(brick);
  EXPECT_LT(allocated_many, allocated_once + copies + listings * 1024);
}

// Chunks whose component files are one blob get records of their own, which share the blob's data bytes.
TEST(hostile_save, chunks_of_one_component_blob_share_its_data_bytes) {
  const auto loaded = load_world(support::place_save(support::wired_floor(2, 10, 0, false).files()), 1);
  ASSERT_TRUE(loaded) << message_of(loaded);
  const auto& chunks = loaded->grids.at(0).component_chunks;
  ASSERT_EQ(chunks.size(), 4u);
  for (const auto& chunk : chunks) {
    ASSERT_TRUE(chunk->data);
    EXPECT_EQ(chunk->data, chunks[0]->data);
    EXPECT_EQ(chunk->components, chunks[0]->components);
  }
  EXPECT_NE(chunks[3]->chunk, chunks[0]->chunk);
  const auto light = chunks[3]->data_of(chunks[3]->components.at(9));
  ASSERT_TRUE(light && *light) << message_of(light);
  EXPECT_EQ(as_struct(**light)->members.at(1).value, schema_value(40.0f));  // Brightness
}

// Bricks are charged to the load before they are made: a chunk listed thousands of times in an index of a
// few kilobytes cannot make more of them than the allowance (lowered here from its gigabyte), and the
// refusal reads as a limit.
TEST(hostile_save, bricks_beyond_the_allowance_are_refused_before_they_are_made) {
  const virtual_fs fs = chunk_listed(2000);
  allocation_probe probe;
  const auto loaded = load_world(fs, 1, 16 << 20);
  ASSERT_FALSE(loaded);
  EXPECT_EQ(loaded.error().code, error_code::too_large_to_load);
  EXPECT_EQ(
      message_of(loaded),
      fmt::format("too large to load: 400000 bricks of grid 1 need 17600000 bytes beside the 206816 the "
                  "load holds; a save of {} stored bytes may build at most 16777216",
                  fs.stored_total()));
  EXPECT_LT(probe.largest(), std::size_t{1} << 20);
}

// A chunk listed many times, or many chunks whose files share one blob, decode that blob once; every copy
// of its records is charged to the load before any is made, so the refusal costs one decode.
TEST(hostile_save, repeated_entity_and_component_chunks_are_refused_before_their_copies_are_made) {
  const struct {
    const char* name;
    support::test_save save;
    const char* message;
  } cases[] = {
      {"entity listings", support::entity_chunk_listed(1000, 1000),
       "too large to load: the entities of 1000 listed entity chunks need "},
      {"component files", support::components_sharing_a_blob(400, 10'000),
       "too large to load: the records of 400 Components chunk files of World/0/Bricks/Grids/1 need "},
  };
  for (const auto& c : cases) {
    const virtual_fs fs = support::place_save(c.save.files());
    ASSERT_LT(fs.stored_total(), 64u << 10) << c.name;
    allocation_probe probe;
    const auto loaded = load_world(fs, 1, 32 << 20);  // at most a third of what the copies take
    ASSERT_FALSE(loaded) << c.name;
    EXPECT_EQ(loaded.error().code, error_code::too_large_to_load) << c.name;
    EXPECT_TRUE(message_of(loaded).starts_with(c.message)) << message_of(loaded);
    EXPECT_TRUE(message_of(loaded).ends_with(" may build at most 33554432")) << message_of(loaded);
    EXPECT_LT(probe.total(), std::size_t{8} << 20) << c.name;  // one chunk's records, not the copies
  }
}

// Regular worlds compress far better than their records: a floor whose chunk files are all one blob, and
// one whose chunks are frames of their own, build more bricks than the old bound (32 times the stored bytes,
// at least 16 MiB) allowed, yet load under the allowance.
TEST(hostile_save, regular_floors_that_compress_well_load) {
  for (const bool own_colour : {false, true}) {
    const virtual_fs fs = support::place_save(support::plate_floor(10, 64, own_colour).files());
    EXPECT_LT(fs.stored_total() * 32, std::uint64_t{16} << 20);
    const auto loaded = load_world(fs, 2);
    ASSERT_TRUE(loaded) << message_of(loaded);
    ASSERT_EQ(loaded->brick_count(), 409600u);
    EXPECT_GT(loaded->brick_count() * sizeof(brick), std::uint64_t{16} << 20);
    const brick_list& bricks = loaded->grids.at(0).bricks;
    EXPECT_EQ(bricks.front().color[0], 255 * !own_colour);
    EXPECT_EQ(bricks.back().position[1], bricks[4095].position[1] + 9 * 2048);
  }
}

// A chunk of 100,000 bricks whose columns are msgpack arrays of structs decodes to more values than the old
// 64 MiB bound of one document allowed: the values of one document are held to a ceiling of their own.
TEST(hostile_save, a_chunk_of_arrays_of_structs_past_the_old_document_bound_loads) {
  const support::world_shape shape{
      .chunks_per_grid = 1, .bricks_per_chunk = 100'000, .encoding = support::column_encoding::msgpack};
  const auto loaded = load_world(support::place_save(support::generate_world(shape).files()), 1);
  ASSERT_TRUE(loaded) << message_of(loaded);
  EXPECT_EQ(loaded->brick_count(), 100'000u);
}

// Memory that runs out while a component chunk file is decoded ends the load with an error naming the file;
// the chunk is never passed over as an unreadable file.
TEST(hostile_save, memory_running_short_while_reading_a_component_chunk_ends_the_load) {
  support::test_save save;
  save.set_tables({.component_type_names = {"Component_Button"}, .component_data_struct_names = {"None"}});
  support::component_chunk components;
  for (std::uint32_t i = 0; i < 50000; ++i) components.add(0, i);
  save.grid("1").add_components({0, 0, 0}, components);
  const virtual_fs fs = support::place_save(save.files());

  allocation_probe probe;
  probe.refuse_above(1 << 20);  // the file fits; its 50,000 decoded components do not
  const auto loaded = load_world(fs, 1);
  EXPECT_EQ(
      message_of(loaded),
      "out of memory: World/0/Bricks/Grids/1/Components/0_0_0.mps (cannot hold the values and records of the "
      "Components chunk)");
}

// A few kilobytes of file that decompress to megabytes of member-less rows, each a value of its own: what
// the decode builds is held to the load's allowance (lowered here), from either container.
TEST(hostile_save, a_highly_compressed_document_builds_no_more_than_the_allowance) {
  constexpr std::uint32_t rows = 4'000'000;
  support::test_save save;
  save.global_data = {support::memberless_rows_record(rows)};
  support::scratch_folder folder;
  const std::string brz = folder.file("rows.brz"), brdb = folder.file("rows.brdb");
  support::write_save_brz(save.files(), brz, 19);
  support::write_save_brdb(save.files(), brdb, 19);
  ASSERT_LT(std::filesystem::file_size(brz), 4096u);
  for (const auto& fs : {open_brz(brz), open_brdb(brdb)}) {
    ASSERT_TRUE(fs) << message_of(fs);
    const auto loaded = load_world(*fs, 1, 32 << 20);
    ASSERT_FALSE(loaded);
    EXPECT_EQ(loaded.error().code, error_code::too_large_to_load);
    const std::string message = error_message(loaded.error());
    EXPECT_TRUE(message.ends_with(
        fmt::format("; a save of {} stored bytes may build at most 33554432", fs->stored_total())))
        << message;
  }
}

// Saves of a few kilobytes whose files claim more plain bytes than the allowance (lowered here from its
// gigabyte): one extra file, one text of the global data, or many files each within the allowance but not
// together. The load is refused from the sizes the blobs declare, before any of them is decompressed, from
// either container.
TEST(hostile_save, files_claiming_more_than_the_save_stores_may_hold_are_refused_before_decompressing) {
  constexpr std::size_t huge = std::size_t{20} << 20;  // above the 16 MiB that the loads below may build
  support::test_save extra_file;
  extra_file.extra_files.push_back({"Meta/Extra.bin", byte_vector(huge, 0)});
  support::test_save long_text;
  support::record global = support::global_data_record({});
  global.member("Text", "str", support::test_value(std::string(huge, 'a')));
  long_text.global_data = {global};
  support::test_save many_files;
  for (std::uint8_t i = 0; i < 20; ++i)
    many_files.extra_files.push_back(
        {fmt::format("Meta/Copy{:02}.bin", i), byte_vector(std::size_t{1} << 20, i)});
  const struct {
    const char* name;
    const support::test_save& save;
    const char* path;
  } cases[] = {{"extra", extra_file, "Meta/Extra.bin"},
               {"text", long_text, "World/0/GlobalData.mps"},
               {"many", many_files, "Meta/Copy"}};

  support::scratch_folder folder;
  for (const auto& c : cases) {
    const std::string brz = folder.file(fmt::format("{}.brz", c.name));
    const std::string brdb = folder.file(fmt::format("{}.brdb", c.name));
    support::write_save_brz(c.save.files(), brz);
    support::write_save_brdb(c.save.files(), brdb);
    ASSERT_LT(std::filesystem::file_size(brz), 64u << 10) << c.name;
    for (const auto& fs : {open_brz(brz), open_brdb(brdb)}) {
      ASSERT_TRUE(fs) << message_of(fs);
      allocation_probe probe;
      const auto loaded = load_world(*fs, 1, 16 << 20);
      ASSERT_FALSE(loaded) << c.name;
      EXPECT_EQ(loaded.error().code, error_code::too_large_to_load) << c.name;
      const std::string message = error_message(loaded.error());
      EXPECT_TRUE(message.starts_with(fmt::format("too large to load: {}", c.path))) << message;
      EXPECT_TRUE(message.ends_with(" may build at most 16777216)")) << message;
      EXPECT_LT(probe.largest(), std::size_t{2} << 20) << c.name;
    }
  }
}

// The data structs of a component chunk are decoded one after another, each out of what is left of the
// file's budget: many small ones that take no bytes cannot each claim a budget of their own.
TEST(hostile_save, the_data_structs_of_a_chunk_share_its_files_budget) {
  const auto empty = support::make_struct("Empty", {});
  support::record wide("Wide");
  for (int i = 0; i < 200; ++i) wide.member(fmt::format("m{}", i), empty, support::test_value::of({}));
  support::test_save save;
  save.set_tables({.component_type_names = {"Component_Wide"}, .component_data_struct_names = {"Wide"}});
  support::component_chunk components;
  constexpr std::uint32_t count = 10000;  // 11 KB of members each: 110 MB if each had a budget of its own
  for (std::uint32_t i = 0; i < count; ++i) components.add(0, i, wide);
  save.grid("1").add_components({0, 0, 0}, components);
  const virtual_fs fs = support::place_save(save.files());

  allocation_probe probe;
  const auto loaded = load_world(fs, 1);
  ASSERT_FALSE(loaded);
  EXPECT_EQ(loaded.error().code, error_code::too_large_to_load);
  EXPECT_TRUE(message_of(loaded).starts_with(
      "too large to load: World/0/Bricks/Grids/1/Components/0_0_0.mps (component "))
      << message_of(loaded);
  EXPECT_LT(probe.total(), 32u << 20);
}

// A damaged file whose name holds a line break and a terminal escape: the message names it escaped.
TEST(hostile_save, a_damaged_file_with_control_characters_in_its_name_fails_in_one_line) {
  const std::string name = "evil\nfatal: injected\x1b[31m";
  support::test_save save;
  save.extra_files.push_back({name, {0x01, 0x02, 0x03}});
  virtual_fs fs = support::place_save(save.files());
  const auto file = fs.resolve_file(name);
  ASSERT_TRUE(file);
  fs.blobs.at(static_cast<std::size_t>(fs.files[static_cast<std::size_t>(*file)].blob)).hash[0] ^= 0x01;

  const auto loaded = load_world(fs);
  ASSERT_FALSE(loaded);
  EXPECT_EQ(loaded.error().code, error_code::hash_mismatch);
  const std::string message = error_message(loaded.error());
  EXPECT_NE(message.find("evil\\nfatal: injected\\x1b[31m"), std::string::npos) << message;
  for (const char c : message) EXPECT_GE(static_cast<unsigned char>(c), 0x20) << message;
}

}  // namespace
}  // namespace kovel
