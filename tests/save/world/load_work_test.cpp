// The work of a load: each blob decompressed and hashed once, from the bytes it is decoded from, a blob that
// many files share decoded once, and everything a load does counted by one meter that refuses past its
// allowance.
#include <gtest/gtest.h>

#include <fmt/format.h>

#include "save/containers/load_limits.hpp"
#include "save/world/world_loader.hpp"
#include "tests/save/world/decoded_file.hpp"
#include "tools/save_builder/hostile_saves.hpp"
#include "tools/save_builder/repeated_saves.hpp"
#include "tools/save_builder/save_placement.hpp"
#include "tools/save_builder/test_save.hpp"
#include "tools/save_builder/world_generator.hpp"

namespace kovel {
namespace {

constexpr std::uint64_t lowered_work = 256 << 20;

save_result<world> load_lowered(const virtual_fs& fs, unsigned threads = 1,
                                std::uint64_t work = lowered_work) {
  return load_world(fs, threads, load_allowance(fs.stored_total()), work);
}

save_error refusal(const virtual_fs& fs, std::uint64_t work) {
  return make_error(error_code::too_large_to_load,
                    fmt::format("reading the save takes more than {0} bytes of work; a save of {1} stored bytes "
                                "may decompress, hash and decode at most {0}",
                                work, fs.stored_total()));
}

// Grid folders whose chunk index files are one blob: a member no reader interprets (tens of megabytes of
// values a decode) or bytes after the index (64 MiB to decompress and hash a read) would pass the lowered allowance
// many times over if each grid read or decoded the blob again. It is read and decoded once, and every grid
// shares the one decoded member.
TEST(load_work, a_chunk_index_that_grids_share_is_read_and_decoded_once) {
  const struct {
    const char* name;
    int grids;
    std::uint32_t junk_values;
    std::size_t padding;
  } cases[] = {{"extra member", 50, 1'000'000, 0}, {"padding", 20, 0, std::size_t{32} << 20}};
  for (const auto& c : cases) {
    const virtual_fs fs = support::place_save(support::grids_sharing_an_index(c.grids, c.junk_values, c.padding).files());
    ASSERT_LT(fs.stored_total(), 64u << 10) << c.name;
    const auto loaded = load_lowered(fs);
    ASSERT_TRUE(loaded) << c.name << ": " << message_of(loaded);
    ASSERT_EQ(loaded->grids.size(), static_cast<std::size_t>(c.grids)) << c.name;
    for (const brick_grid& grid : loaded->grids) {
      EXPECT_EQ(grid.bricks.size(), 16u) << c.name;
      EXPECT_EQ(grid.index_extra_fields, loaded->grids.front().index_extra_fields) << c.name;
      EXPECT_EQ(grid.index_extra_fields->size(), c.junk_values ? 1u : 0u) << c.name;
    }
  }
}

// Grids sharing one index of many listings decode it once, yet each walks the listings and the chunks again:
// that is charged to every grid, so a few kilobytes listing one chunk often, for many grids, are refused
// within the allowance instead of running long, while the same index for a few grids loads.
TEST(load_work, every_grid_is_charged_for_the_listings_it_walks) {
  constexpr int listings = 200'000;
  const virtual_fs few = support::place_save(support::grids_sharing_listings(2, listings).files());
  virtual_fs many = support::place_save(support::grids_sharing_listings(1, listings).files());
  support::share_first_grid_index(many, 40);
  ASSERT_LT(many.stored_total(), 16u << 10);
  const auto loaded = load_lowered(few, 4, 64 << 20);
  ASSERT_TRUE(loaded) << message_of(loaded);
  ASSERT_EQ(loaded->grids.size(), 2u);
  EXPECT_EQ(loaded->grids[1].chunk_list.size(), static_cast<std::size_t>(listings));
  EXPECT_EQ(loaded->grids[1].chunks.size(), 1u);
  for (const unsigned threads : {1u, 4u}) {
    const auto refused = load_lowered(many, threads, 64 << 20);
    ASSERT_FALSE(refused) << threads;
    EXPECT_EQ(refused.error(), refusal(many, 64 << 20)) << message_of(refused);
  }
}

// A document of 40 MiB is decompressed, hashed and decoded within an allowance that a second decompression
// and hash of it would pass: the load verifies it from the bytes it decodes.
TEST(load_work, a_file_is_verified_from_the_bytes_it_is_decoded_from) {
  constexpr std::size_t length = std::size_t{40} << 20;
  support::test_save save;
  save.global_data.body.member("Text", "str", support::test_value(std::string(length, 'a')));
  const virtual_fs fs = support::place_save(save.files());
  const auto loaded = load_lowered(fs, 1, 4 * length);
  ASSERT_TRUE(loaded) << message_of(loaded);
  EXPECT_EQ(loaded->tables.other_fields.size(), 1u);
}

// Past its allowance the meter refuses with one message, whichever thread meets it and whatever was read
// first: many files that compress well, or brick chunk files decoded on several workers. Worlds as players
// build them load at that allowance.
TEST(load_work, the_meter_refuses_past_its_allowance_and_ordinary_worlds_load_within_it) {
  constexpr std::uint64_t work = 32 << 20;
  support::test_save many_files;
  for (std::uint8_t i = 0; i < 20; ++i)
    many_files.extra_files.push_back({fmt::format("Meta/Copy{:02}.bin", i), byte_vector(std::size_t{1} << 20, i)});
  const support::world_shape arrays{
      .chunks_per_grid = 200, .bricks_per_chunk = 2000, .encoding = support::column_encoding::msgpack};
  const struct {
    const char* name;
    support::test_save save;
    unsigned threads;
  } refused[] = {{"many files", many_files, 1}, {"arrays on workers", support::generate_world(arrays), 4}};
  for (const auto& c : refused) {
    const virtual_fs fs = support::place_save(c.save.files());
    const auto loaded = load_lowered(fs, c.threads, work);
    ASSERT_FALSE(loaded) << c.name;
    EXPECT_EQ(loaded.error(), refusal(fs, work)) << c.name << ": " << message_of(loaded);
  }

  for (const auto encoding : support::both_encodings) {
    const support::world_shape ordinary{.grids = 2, .chunks_per_grid = 4, .bricks_per_chunk = 1000,
                                        .components_per_chunk = 20, .wires_per_chunk = 10,
                                        .encoding = encoding};
    const auto loaded = load_lowered(support::place_save(support::generate_world(ordinary).files()), 4, work);
    ASSERT_TRUE(loaded) << message_of(loaded);
    EXPECT_EQ(loaded->brick_count(), 8000u);
  }
}

}  // namespace
}  // namespace kovel

namespace kovel {
namespace {

// A save's tree is work before any file is decoded: each file's path is built, sorted and looked up, so
// the same files cost more in a deep folder than in a shallow one, and enough of them are refused by the
// meter before anything is read.
TEST(load_work, the_paths_of_a_save_are_charged_by_their_length) {
  const auto with_files_in = [](std::string_view folder) {
    virtual_fs fs = support::place_save(support::plate_floor(1, 4, false).files());
    for (int i = 0; i < 20'000; ++i) EXPECT_TRUE(fs.create_file(fmt::format("{}/f{}", folder, i)));
    return fs;
  };
  std::string deep = "Meta";
  for (int depth = 0; depth < 100; ++depth) deep += "/d";
  constexpr std::uint64_t work = 64 << 20;
  const auto shallow = load_world(with_files_in("Meta"), 1, load_allowance_floor, work);
  EXPECT_TRUE(shallow) << message_of(shallow);
  const auto refused = load_world(with_files_in(deep), 1, load_allowance_floor, work);
  ASSERT_FALSE(refused);
  EXPECT_EQ(refused.error().code, error_code::too_large_to_load) << message_of(refused);
}

}  // namespace
}  // namespace kovel
