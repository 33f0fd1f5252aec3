/*
 * Tests the grid reader: grid_worker_count, which sizes its worker pool, read_grids, which builds
 * every brick grid of a placed save from its global tables, and brick_list's sizing scope. Each
 * read goes through read_placed, which reads the global tables first because read_grids needs
 * them, then reads the grids. Most tests repeat the read for 1, 2 and 4 workers, so the grids,
 * their order and the first error reported must not depend on the thread count or on which file
 * finishes first.
 */
#include "save/world/grid_reader.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "save/world/world.hpp"
#include "save/world/world_tables.hpp"
#include "tests/save/world/decoded_file.hpp"
#include "tests/save/world/world_fixtures.hpp"
#include "tools/save_builder/save_placement.hpp"

namespace kovel {
namespace {

using support::brick_chunk;
using support::column_encoding;
using ::testing::ElementsAre;

// Every worker path: the calling thread alone, two threads, and the full four.
constexpr unsigned worker_counts[] = {1, 2, 4};

// Returns the table error unchanged if the global data fails to read. Otherwise it returns
// read_grids' result, and copies the components schema blob out only when the caller passes a
// place for it.
save_result<std::vector<brick_grid>> read_placed(const virtual_fs& fs, unsigned hardware_threads,
                                                 std::int32_t* components_schema_blob = nullptr) {
  auto tables = read_global_data(fs);
  if (!tables) return std::unexpected(tables.error());
  // Starts at -1, which read_grids leaves as is when there is no grids folder.
  std::int32_t blob = -1;
  auto grids = read_grids(fs, *tables, blob, {.hardware_threads = hardware_threads});
  if (components_schema_blob) *components_schema_blob = blob;
  return grids;
}

TEST(grid_worker_count, takes_at_most_four_threads_and_never_more_than_files) {
  struct row {
    std::size_t items;
    unsigned hardware;
    std::size_t expected;
  };
  // The count is the smallest of the item count, the thread count and four, but at least one while
  // there are items. For example, 9 items on 8 threads give 4, 9 items on 0 threads give 1, 2
  // items on 3 threads give 2, and 0 items give 0.
  for (const row r : {row{0, 8, 0}, row{1, 8, 1}, row{3, 8, 3}, row{9, 8, 4}, row{9, 0, 1}, row{9, 1, 1},
                      row{9, 2, 2}, row{9, 3, 3}, row{2, 3, 2}}) {
    EXPECT_EQ(grid_worker_count(r.items, r.hardware), r.expected)
        << r.items << " items, " << r.hardware << " threads";
  }
}

TEST(read_grids, reads_every_grid_in_name_order_with_bricks_merged_in_chunk_index_order) {
  const virtual_fs fs = support::place_save(multi_grid_save().files());
  for (const unsigned threads : worker_counts) {
    SCOPED_TRACE(threads);
    const auto grids = read_placed(fs, threads);
    ASSERT_TRUE(grids) << message_of(grids);
    ASSERT_EQ(grids->size(), 3u);  // folder 3 has no chunk index
    const auto& expected = multi_grid_expected_bricks();
    for (std::size_t g = 0; g < grids->size(); ++g) EXPECT_EQ(brick_lines((*grids)[g]), expected[g]);
    // Names sort as strings, so "10" comes between "1" and "2".
    EXPECT_EQ((*grids)[0].name, "1");
    EXPECT_EQ((*grids)[1].name, "10");
    EXPECT_EQ((*grids)[2].name, "2");

    const brick_grid& main = (*grids)[0];
    // The chunk list keeps every index entry in order, repeats included, while the chunk map below
    // holds each coordinate once: four listings, three keys.
    EXPECT_THAT(main.chunk_list, ElementsAre(chunk_coord{0, 0, 0}, chunk_coord{-1, 0, 2},
                                             chunk_coord{0, 0, 0}, chunk_coord{5, 5, 5}));
    ASSERT_EQ(main.chunks.size(), 3u);
    EXPECT_EQ(main.chunks.at({0, 0, 0}).procedural_start, 2);
    EXPECT_EQ(main.chunks.at({-1, 0, 2}).procedural_start, 1);
    EXPECT_EQ(main.chunks.at({5, 5, 5}).procedural_start, std::nullopt);
    // Grid "1" is the main grid; any other name, even "10", is not.
    EXPECT_TRUE(main.is_main_grid());
    EXPECT_FALSE((*grids)[1].is_main_grid());
  }
}

// Files are found by path, so a folder under Grids that its path does not lead to is no grid of its own: a
// second folder "2" (the lookup takes the first in the table), and names the lookup reads as another path
// ("1/", ".", "", "10/Chunks"). Each grid name is read once.
TEST(read_grids, reads_each_grid_once_through_the_folder_its_path_leads_to) {
  virtual_fs fs = support::place_save(multi_grid_save().files());
  const std::int32_t grids = *fs.resolve_folder("World/0/Bricks/Grids");
  std::vector<vfs_folder> folders = fs.folders;
  // The new folders are appended after the placed ones, so the placed "2" stays first in the table
  // and the lookup finds it.
  for (const char* name : {"2", "1/", ".", "", "10/Chunks", "2"}) folders.push_back({grids, name});
  fs.assign_tables(std::move(folders), std::vector<vfs_file>(fs.files), std::vector<vfs_blob>(fs.blobs));
  for (const unsigned threads : worker_counts) {
    const auto read = read_placed(fs, threads);
    ASSERT_TRUE(read) << message_of(read);
    ASSERT_EQ(read->size(), 3u);
    EXPECT_EQ((*read)[0].name, "1");
    EXPECT_EQ((*read)[1].name, "10");
    EXPECT_EQ((*read)[2].name, "2");
    // Grid "2" still has the placed folder's bricks, so the empty duplicate folder was not read.
    EXPECT_EQ(brick_lines((*read)[2]), multi_grid_expected_bricks()[2]);
  }
}

TEST(read_grids, keeps_index_counts_of_the_first_listing_and_members_it_does_not_read) {
  support::test_save save;
  save.set_tables(fixture_tables());
  support::test_grid& grid = save.grid("1");
  // Chunk {1,0,0} is listed twice with different counts; the checks below expect 3 and 4, the
  // counts of its first listing.
  grid.index = {{.chunk = {1, 0, 0}, .num_components = 3, .num_wires = 4},
                {.chunk = {2, 0, 0}, .num_components = 5},
                {.chunk = {1, 0, 0}, .num_components = 9, .num_wires = 9}};
  grid.index_file =
      support::data_file{support::brick_chunk_index_record(grid.index, column_encoding::packed)};
  // The reader does not read this member, so it must come back in index_extra_fields.
  grid.index_file->body.member("Version", "u8", 7);
  const virtual_fs fs = support::place_save(save.files());

  const auto grids = read_placed(fs, 4);
  ASSERT_TRUE(grids) << message_of(grids);
  const brick_grid& read = grids->at(0);
  // The index lists chunks, but no brick files exist, so the grid has no bricks.
  EXPECT_TRUE(read.bricks.empty());
  EXPECT_EQ(read.chunks.at({1, 0, 0}).num_components, 3);
  EXPECT_EQ(read.chunks.at({1, 0, 0}).num_wires, 4);
  EXPECT_EQ(read.chunks.at({2, 0, 0}).num_components, 5);
  ASSERT_EQ(read.index_extra_fields->size(), 1u);
  EXPECT_NE(read.index_extra_fields->find("Version"), nullptr);
}

// Component and wire chunk files follow the chunk list on the calling thread: a repeated chunk is read
// twice, a chunk without files is passed over, and each component chunk names its schema's blob.
TEST(read_grids, reads_component_and_wire_chunks_in_chunk_list_order) {
  support::test_save save;
  save.set_tables({.component_type_names = {"Component_Button"}, .component_data_struct_names = {"None"}});
  support::component_chunk components;
  components.add(0, 0);
  components.add(0, 3);
  support::wire_chunk wires;
  wires.local_sources = {{0, 0, 1}};
  wires.remote_sources =
      std::vector<support::remote_wire_port>{{.grid_persistent_index = 5, .chunk = {}, .port = {}}};
  support::test_grid& grid = save.grid("1");
  grid.add_components({0, 0, 0}, components);
  grid.add_wires({0, 0, 0}, wires);
  // The index now lists {0,0,0}, {1,0,0}, then {0,0,0} again. {1,0,0} has wires but no components,
  // so components are read twice and wires three times.
  grid.add_wires({1, 0, 0}, wires);
  grid.index.push_back(grid.index[0]);
  const virtual_fs fs = support::place_save(save.files());

  std::int32_t blob = -1;
  auto grids = read_placed(fs, 2, &blob);
  ASSERT_TRUE(grids) << message_of(grids);
  const brick_grid& read = grids->at(0);
  ASSERT_EQ(read.component_chunks.size(), 2u);
  EXPECT_EQ(read.component_chunks[0]->components.size(), 2u);
  EXPECT_EQ(
      blob,
      fs.files[static_cast<std::size_t>(*fs.resolve_file("World/0/Bricks/ComponentsShared.schema"))].blob);
  EXPECT_EQ(read.component_chunks[0]->schema_blob, blob);
  ASSERT_EQ(read.wire_chunks.size(), 3u);
  EXPECT_EQ(read.wire_chunks[1]->chunk, (chunk_coord{1, 0, 0}));
  EXPECT_EQ(read.wire_chunks[2]->chunk, (chunk_coord{0, 0, 0}));

  world w;
  w.grids = std::move(*grids);
  // Four components come from two listings of two, and six wires from three wire chunks of one
  // local and one remote source each.
  EXPECT_EQ(w.component_count(), 4u);
  EXPECT_EQ(w.wire_count(), 6u);
}

TEST(read_grids, without_a_grids_folder_reads_no_grid_and_leaves_the_components_schema_blob) {
  support::test_save save;
  // Using the map's operator[] alone is enough to create the schema file, as the assertion below
  // checks.
  save.schema_additions["World/0/Bricks/ComponentsShared.schema"];
  const virtual_fs fs = support::place_save(save.files());
  ASSERT_TRUE(fs.resolve_file("World/0/Bricks/ComponentsShared.schema"));
  // Starts at 0 rather than -1, so the check below shows that -1 was written back.
  std::int32_t blob = 0;
  const auto grids = read_placed(fs, 2, &blob);
  ASSERT_TRUE(grids) << message_of(grids);
  EXPECT_TRUE(grids->empty());
  EXPECT_EQ(blob, -1);
}

// Two chunk files that fail: the one listed first fails only after a long run of sound bricks, the other
// at once, so with several workers the later one usually fails first.
TEST(read_grids, reports_the_first_failing_chunk_in_index_order_whatever_finishes_first) {
  support::test_save save;
  save.set_tables(fixture_tables());
  brick_chunk sound;
  sound.procedural_start = 2;
  // 2000 sound bricks make the slow chunk fail only after decoding all of them, which is why the
  // message says brick 2000.
  for (int i = 0; i < 2000; ++i) sound.add_basic(0, {.relative_position = {i % 1000, 0, 0}});
  brick_chunk slow_failure = sound;
  slow_failure.procedural_start = 10;  // basic indexes up to 9, past the two basic names
  slow_failure.add_basic(9, {});
  brick_chunk quick_failure;
  quick_failure.procedural_start = 10;
  // Basic index 8 is past the two basic names, so this chunk fails at its first brick.
  quick_failure.add_basic(8, {});

  support::test_grid& grid = save.grid("1");
  grid.add_bricks({0, 0, 0}, sound);
  // The slow failure is added before the quick one, so the index lists it first even though its
  // coordinate is larger, and its error must be the one reported.
  grid.add_bricks({3, 0, 0}, slow_failure);
  grid.add_bricks({1, 0, 0}, quick_failure);
  // Six more sound chunks keep every worker busy, so the failures finish at times that vary from
  // run to run.
  for (std::int16_t x = 4; x < 10; ++x) grid.add_bricks({x, 0, 0}, sound);
  const virtual_fs fs = support::place_save(save.files());

  for (const unsigned threads : worker_counts) {
    // Ten runs give the thread timing room to vary between reads.
    for (int run = 0; run < 10; ++run) {
      const auto grids = read_placed(fs, threads);
      ASSERT_EQ(
          message_of(grids),
          "unknown world asset: World/0/Bricks/Grids/1/Chunks/3_0_0.mps (brick 2000 (basic brick index 9))")
          << threads << " workers, run " << run;
    }
  }
}

// The chunk written before the schema changed is packed, the later one msgpack: no single version of
// the schema describes both, so each must be decoded with the version of its own time.
TEST(read_grids, decodes_each_chunk_with_the_schema_version_of_its_creation_time) {
  support::test_save save;
  save.set_tables(fixture_tables());
  brick_chunk one;
  one.procedural_start = 2;
  one.add_basic(1, {.relative_position = {1, 1, 1}});
  support::test_grid& grid = save.grid("1");
  // Times 900 and 920 fall between schema versions 500 and 950, so these packed chunks take the
  // older version. The msgpack chunk, at 1000, takes the newer one.
  grid.add_bricks({0, 0, 0}, one, column_encoding::packed).created_at = 900;
  grid.add_bricks({1, 0, 0}, one, column_encoding::msgpack).created_at = 1000;
  grid.add_bricks({2, 0, 0}, one, column_encoding::packed).created_at = 920;
  save.schema_versions["World/0/Bricks/ChunksShared.schema"] = {500, 950};
  const support::save_files files = save.files();
  // Keeping an older version produces exactly one deleted schema in the placed files.
  ASSERT_EQ(files.deleted_schemas.size(), 1u);
  const virtual_fs fs = support::place_save(files);

  for (const unsigned threads : worker_counts) {
    const auto grids = read_placed(fs, threads);
    ASSERT_TRUE(grids) << message_of(grids);
    // X steps by 2048 per chunk, and the bricks follow chunk index order whatever the creation
    // time.
    EXPECT_THAT(brick_lines(grids->at(0)),
                ElementsAre("B_Plate 0x0x0 1025,1025,1025 o16 0/0 m0 255.255.255.255 linear1 vis1 col0xff",
                            "B_Plate 0x0x0 3073,1025,1025 o16 0/0 m0 255.255.255.255 linear1 vis1 col0xff",
                            "B_Plate 0x0x0 5121,1025,1025 o16 0/0 m0 255.255.255.255 linear1 vis1 col0xff"));
  }
}

TEST(read_grids, reports_a_missing_chunk_schema_and_a_malformed_index) {
  support::test_save save;
  save.set_tables(fixture_tables());
  brick_chunk one;
  one.procedural_start = 2;
  one.add_basic(0, {});
  save.grid("1").add_bricks({0, 0, 0}, one);
  // Without the chunk schema, reading a brick chunk fails with the path of that schema.
  save.omitted_paths.push_back("World/0/Bricks/ChunksShared.schema");
  EXPECT_EQ(message_of(read_placed(support::place_save(save.files()), 1)),
            "path not found: World/0/Bricks/ChunksShared.schema");

  save.omitted_paths.clear();
  save.grid("1").index_file =
      support::data_file{support::brick_chunk_index_record({}, column_encoding::msgpack)};
  // The index list is replaced by a plain u8, which the reader rejects as a malformed index.
  save.grid("1").index_file->body.remove("Chunk3DIndices").member("Chunk3DIndices", "u8", 1);
  EXPECT_EQ(message_of(read_placed(support::place_save(save.files()), 1)),
            "invalid chunk: malformed chunk index");
}

}  // namespace
}  // namespace kovel

namespace kovel {
namespace {

// The grid reader's way of sizing an array without writing it stays inside its scope.
TEST(brick_list, grows_with_default_bricks_outside_an_unwritten_scope) {
  // Slots added outside an unwritten scope hold default bricks.
  brick_list list(2);
  EXPECT_EQ(list[1], brick{});
  {
    // While this scope is alive, resize leaves the new slots to be written by hand, so slots 2 and
    // 3 are filled explicitly.
    const unwritten_bricks unwritten;
    list.resize(4);
    list[2] = list[3] = list[0];
  }
  // Once the scope has ended, growth fills with defaults again: no asset, and visible set to 1.
  list.emplace_back();
  EXPECT_EQ(list[4], brick{});
  EXPECT_EQ(list[4].asset, no_brick_asset);
  EXPECT_EQ(list[4].visible, 1);
}

}  // namespace
}  // namespace kovel
