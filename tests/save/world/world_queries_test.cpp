/*
 * Tests the world's queries on hand-built worlds and on one loaded save. find_entity reads a
 * name's leading decimal digits as a persistent index, and entity_lookup must answer every name
 * exactly as find_entity does. Other tests cover brick_bounds and brick_count across grids,
 * declared_collision_columns from a brick schema, is_main_grid, and encode_srgb.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "save/world/entity_lookup.hpp"
#include "save/world/srgb.hpp"
#include "save/world/world.hpp"
#include "save/world/world_loader.hpp"
#include "tests/save/world/decoded_file.hpp"
#include "tests/save/world/world_fixtures.hpp"
#include "tools/save_builder/save_placement.hpp"

namespace kovel {
namespace {

// Puts every entity in one chunk, in the given order, so a test can point at an entity by its
// position in entity_chunks[0].
world world_of_entities(std::initializer_list<std::uint32_t> persistent_indices) {
  world w;
  entity_chunk& chunk = w.entity_chunks.emplace_back();
  for (const std::uint32_t index : persistent_indices) chunk.entities.emplace_back().persistent_index = index;
  return w;
}

TEST(find_entity, reads_the_leading_decimal_digits_only) {
  // 12 appears twice, at positions 1 and 3, and every lookup of 12 must return position 1, the
  // first one.
  const world w = world_of_entities({7, 12, 4294967295u, 12});
  const entity* twelve = &w.entity_chunks[0].entities[1];
  EXPECT_EQ(w.find_entity("12"), twelve);
  EXPECT_EQ(w.find_entity("0012"), twelve);
  EXPECT_EQ(w.find_entity("12abc"), twelve);
  EXPECT_EQ(w.find_entity("4294967295"), &w.entity_chunks[0].entities[2]);
  // Each of these finds nothing: there is no leading digit (empty, a sign, letters), the value
  // passes 4294967295, or no entity has the index (13).
  for (const char* none : {"", "-12", "+12", "abc", "4294967296", "99999999999999999999", "13"}) {
    EXPECT_EQ(w.find_entity(none), nullptr) << none;
  }
}

TEST(entity_lookup, finds_what_find_entity_finds) {
  world w = world_of_entities({7, 12, 4294967295u, 12, 0});
  // A second chunk repeats 7 and a third chunk stays empty, so the lookup must keep the first
  // chunk's 7 and skip chunks with no entities.
  w.entity_chunks.emplace_back().entities.emplace_back().persistent_index = 7;
  w.entity_chunks.emplace_back();
  const entity_lookup lookup(w);
  for (const char* name : {"7", "12", "0012", "12abc", "4294967295", "0", "", "-12", "+12", "abc",
                           "4294967296", "99999999999999999999", "13", "8"}) {
    EXPECT_EQ(lookup.find(name), w.find_entity(name)) << name;
  }
  EXPECT_EQ(lookup.find(7u), &w.entity_chunks[0].entities[0]);  // the first of two chunks
  EXPECT_EQ(lookup.find(12u), &w.entity_chunks[0].entities[1]);
  EXPECT_EQ(lookup.find(13u), nullptr);
  // A world with no chunks finds nothing, even index 0.
  EXPECT_EQ(entity_lookup(world{}).find(0u), nullptr);
}

TEST(brick_bounds, spans_every_brick_position_hidden_ones_included) {
  world w;
  EXPECT_EQ(w.brick_count(), 0u);
  // With no bricks the bounds are invalid and both corners stay at zero.
  const brick_position_bounds empty = w.brick_bounds();
  EXPECT_FALSE(empty.valid);
  EXPECT_EQ(empty.bounds_min, (grid_position{0, 0, 0}));
  EXPECT_EQ(empty.bounds_max, (grid_position{0, 0, 0}));

  brick_grid& grid = w.grids.emplace_back();
  grid.bricks.emplace_back().position = {5, -3, 7};
  const brick_position_bounds one = w.brick_bounds();
  EXPECT_TRUE(one.valid);
  EXPECT_EQ(one.bounds_min, (grid_position{5, -3, 7}));
  EXPECT_EQ(one.bounds_max, (grid_position{5, -3, 7}));

  brick hidden;
  hidden.position = {-10, 4, 7};
  hidden.visible = 0;
  w.grids.emplace_back().bricks.push_back(hidden);
  // The hidden brick in a second grid still widens the bounds. x comes from it (-10 to 5), y from
  // both bricks (-3 to 4), and z is 7 for both.
  const brick_position_bounds two = w.brick_bounds();
  EXPECT_EQ(two.bounds_min, (grid_position{-10, -3, 7}));
  EXPECT_EQ(two.bounds_max, (grid_position{5, 4, 7}));
  EXPECT_EQ(w.brick_count(), 2u);
}

TEST(declared_collision_columns, sets_the_bit_of_every_column_the_brick_schema_declares) {
  support::test_save save;
  save.set_tables(fixture_tables());
  support::brick_chunk bricks;
  bricks.procedural_start = 2;
  bricks.add_basic(0, {});
  for (std::size_t bit = 1; bit < 7; ++bit) bricks.collision_flags[bit].reset();
  save.grid("1").add_bricks({0, 0, 0}, bricks);
  const auto loaded = load_world(support::place_save(save.files()));
  ASSERT_TRUE(loaded) << message_of(loaded);
  // 129 is 1 + 128, bits 0 and 7: the flags the loop above does not reset.
  EXPECT_EQ(loaded->declared_collision_columns(), 129u);

  world without_schema;
  EXPECT_EQ(without_schema.declared_collision_columns(), 0u);
  world without_struct;
  // Puts the global data schema under the brick schema's path, so the schema exists but declares
  // no brick struct and no columns are found.
  without_struct.schema_files.insert_or_assign(
      "World/0/Bricks/ChunksShared.schema",
      byte_vector(*loaded->schema_files.find("World/0/GlobalData.schema")));
  EXPECT_EQ(without_struct.declared_collision_columns(), 0u);
}

TEST(is_main_grid, is_true_for_the_name_1_alone) {
  brick_grid grid;
  // Only the exact text "1" counts; leading zeros, trailing digits, a trailing space and the empty
  // name do not.
  for (const char* other : {"01", "10", "1 ", ""}) {
    grid.name = other;
    EXPECT_FALSE(grid.is_main_grid()) << other;
  }
  grid.name = "1";
  EXPECT_TRUE(grid.is_main_grid());
}

TEST(encode_srgb, follows_the_srgb_curve_and_keeps_alpha) {
  // Each pair is a linear channel value and its expected sRGB byte.
  const std::pair<std::uint8_t, std::uint8_t> samples[] = {{0, 0},     {1, 13},   {2, 22},    {10, 56},
                                                           {50, 122},  {64, 137}, {128, 188}, {200, 229},
                                                           {254, 255}, {255, 255}};
  for (const auto& [linear, encoded] : samples) {
    // All three colour channels carry the same sample; R goes in the low byte, then G and B, and
    // alpha 9 is copied unchanged into bits 24 to 31.
    EXPECT_EQ(encode_srgb({linear, linear, linear, 9}), encoded | encoded << 8 | encoded << 16 | 9u << 24)
        << int(linear);
  }
  // Channels are encoded independently: 0 stays 0, 128 becomes 188, 255 stays 255, and alpha 77 is
  // kept.
  EXPECT_EQ(encode_srgb({0, 128, 255, 77}), 0u | 188u << 8 | 255u << 16 | 77u << 24);
}

}  // namespace
}  // namespace kovel
