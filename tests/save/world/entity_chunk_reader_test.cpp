/*
 * Tests read_entity_chunk and read_optional_int_array on fixture chunk files built with the save
 * builder. read_entities decodes a fixture with decode_file and passes the chunk struct, the bytes
 * after it, the tables and a file-sized decode budget to the reader. The members the reader leaves
 * alone are collected in a field_map. The tests cover every column and data struct in both
 * encodings, defaults for short or absent columns, the weld-parent cursor, the cap on entity
 * count, leftover data bytes and the exact text of each error.
 */
#include "save/world/entity_chunk_reader.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "save/world/chunk_items.hpp"
#include "tests/save/world/decoded_file.hpp"
#include "tools/save_builder/test_save.hpp"

namespace kovel {
namespace {

using support::both_encodings;
using support::column_encoding;
using support::test_value;

// Wheels decode a BRWheelData struct and balls have the class None with no data. Lamps carry the
// lower-case none, which is looked up as a type name and fails to resolve.
world_tables entity_tables() {
  world_tables tables;
  tables.entity_type_names = {"Entity_Wheel", "Entity_Ball", "Entity_Lamp"};
  tables.entity_data_class_names = {"BRWheelData", "None", "none"};
  return tables;
}

support::record wheel_data(double radius) {
  return support::record("BRWheelData").member("Radius", "f32", radius);
}

// The entities a reader gets from a chunk file, with the chunk members it did not interpret.
struct entity_read {
  save_result<std::vector<entity>> entities;
  // Filled by read_entity_chunk with the chunk members it does not interpret, in the order the
  // record adds them.
  field_map extra_fields;
};

// extra_fields lives in the result so the reader can write into it while entities holds the
// outcome.
entity_read read_entities(const support::data_file& file, const world_tables& tables = entity_tables()) {
  const decoded_file decoded = decode_file(file);
  entity_read result;
  decode_budget budget(decoded.bytes.size());
  result.entities = read_entity_chunk(decoded.registry, decoded.value, decoded.rest(), tables, nullptr,
                                      result.extra_fields, budget);
  return result;
}

support::data_file chunk_file(const support::entity_chunk& chunk, column_encoding encoding) {
  return support::data_file{support::entity_chunk_record(chunk, encoding), chunk.data};
}

// Three entities: a wheel with every column set; a ball with only velocity, owner and sleeping
// flag; and a second wheel with angular velocity and a weld parent but no owner or rotation.
support::entity_chunk full_entity_chunk() {
  support::entity_chunk chunk;
  std::array<support::rgba, 8> colours{};
  colours[0] = {1, 2, 3, 4};
  colours[7] = {5, 6, 7, 8};
  chunk.add({.type_index = 0,
             .persistent_index = 10,
             .owner = 1,
             .original_owner = 2,
             .location = {1.5f, -2, 3},
             .rotation = {0, 0, 0.5f, 0.75f},
             .physics_locked = true,
             .weld_parent = 5,
             .colors = colours,
             .data = wheel_data(2.5)});
  chunk.add({.type_index = 1,
             .persistent_index = 11,
             .owner = 2,
             .linear_velocity = {1, 2, 3},
             .physics_sleeping = true});
  chunk.add({.type_index = 0,
             .persistent_index = 12,
             .angular_velocity = {-1, 0, 0.25f},
             .weld_parent = 9,
             .data = wheel_data(1)});
  return chunk;
}

TEST(read_entity_chunk, reads_every_column_and_data_struct_the_same_in_both_encodings) {
  std::optional<std::vector<entity>> first;
  for (column_encoding encoding : both_encodings) {
    const entity_read result = read_entities(chunk_file(full_entity_chunk(), encoding));
    ASSERT_TRUE(result.entities) << message_of(result.entities);
    const std::vector<entity>& e = *result.entities;
    ASSERT_EQ(e.size(), 3u);
    EXPECT_EQ(e[0].type_name.text(), "Entity_Wheel");
    EXPECT_EQ(e[0].persistent_index, 10u);
    EXPECT_EQ(e[0].owner_index, 1);
    EXPECT_EQ(e[0].original_owner_index, 2);
    EXPECT_EQ(e[0].location, (std::array<float, 3>{1.5f, -2, 3}));
    EXPECT_EQ(e[0].rotation, (std::array<float, 4>{0, 0, 0.5f, 0.75f}));
    EXPECT_EQ(e[0].physics_locked, 1);
    EXPECT_EQ(e[0].physics_sleeping, 0);
    EXPECT_EQ(e[0].weld_parent_index, 5);
    EXPECT_EQ(e[0].colors[0], (std::array<std::uint8_t, 4>{1, 2, 3, 4}));
    EXPECT_EQ(e[0].colors[7], (std::array<std::uint8_t, 4>{5, 6, 7, 8}));
    ASSERT_TRUE(e[0].data);
    EXPECT_EQ(as_struct(*e[0].data)->members.at(0).value, schema_value(2.5f));

    EXPECT_EQ(e[1].type_name.text(), "Entity_Ball");
    EXPECT_EQ(e[1].type_index, 1u);
    // The ball sets no original owner, so it takes its owner, 2.
    EXPECT_EQ(e[1].original_owner_index, 2);
    EXPECT_EQ(e[1].linear_velocity, (std::array<float, 3>{1, 2, 3}));
    EXPECT_EQ(e[1].physics_sleeping, 1);
    // No weld parent was given, so the index is empty rather than 0.
    EXPECT_FALSE(e[1].weld_parent_index);
    EXPECT_FALSE(e[1].data);

    EXPECT_EQ(e[2].angular_velocity, (std::array<float, 3>{-1, 0, 0.25f}));
    EXPECT_EQ(e[2].weld_parent_index, 9);
    // With no rotation given, the entity reads as 0, 0, 0, 1.
    EXPECT_EQ(e[2].rotation, (std::array<float, 4>{0, 0, 0, 1}));
    ASSERT_TRUE(e[2].data);
    EXPECT_EQ(result.extra_fields.size(), 0u);
    if (first) {
      EXPECT_EQ(e, *first);
    }
    first = e;
  }
}

// Owners are cut to two, rotations to one, colours to two and weld indices to one, and the other
// columns named here are dropped. Entities past a short column get its default; for example, the
// third entity's owner becomes 0.
TEST(read_entity_chunk, gives_defaults_for_short_and_absent_optional_columns) {
  support::entity_chunk chunk = full_entity_chunk();
  chunk.owner_indices->resize(2);
  chunk.original_owner_indices.reset();
  chunk.locations.reset();
  chunk.rotations->resize(1);
  chunk.linear_velocities->resize(0);
  chunk.angular_velocities.reset();
  chunk.physics_locked_flags.reset();
  chunk.colors->resize(2);
  chunk.weld_parent_indices->resize(1);  // the third entity's weld bit finds no index
  std::optional<std::vector<entity>> first;
  for (column_encoding encoding : both_encodings) {
    const entity_read result = read_entities(chunk_file(chunk, encoding));
    ASSERT_TRUE(result.entities) << message_of(result.entities);
    const std::vector<entity>& e = *result.entities;
    ASSERT_EQ(e.size(), 3u);
    EXPECT_EQ(e[0].original_owner_index, 1);  // the owner stands in
    EXPECT_EQ(e[2].owner_index, 0);
    EXPECT_EQ(e[2].original_owner_index, 0);
    EXPECT_EQ(e[0].location, (std::array<float, 3>{}));
    EXPECT_EQ(e[0].rotation, (std::array<float, 4>{0, 0, 0.5f, 0.75f}));
    // The second entity is past the single kept rotation and reads as 0, 0, 0, 1.
    EXPECT_EQ(e[1].rotation, (std::array<float, 4>{0, 0, 0, 1}));
    EXPECT_EQ(e[1].linear_velocity, (std::array<float, 3>{}));
    EXPECT_EQ(e[0].physics_locked, 0);
    EXPECT_EQ(e[2].colors[0], (std::array<std::uint8_t, 4>{}));
    // The first entity's weld flag still finds the one kept index.
    EXPECT_EQ(e[0].weld_parent_index, 5);
    EXPECT_FALSE(e[2].weld_parent_index);
    if (first) {
      EXPECT_EQ(e, *first);
    }
    first = e;
  }
}

// Flags 0b101 mark entities 0 and 2, but only one index exists. Entity 0 takes 5 and moves the
// cursor, entity 1 leaves it in place, and entity 2 finds the list exhausted.
TEST(read_entity_chunk, moves_the_weld_cursor_only_for_entities_with_the_flag) {
  support::entity_chunk chunk;
  for (std::uint32_t p = 0; p < 3; ++p) chunk.add({.type_index = 1, .persistent_index = p});
  chunk.weld_parent_flags = std::vector<std::uint8_t>{0b101};
  chunk.weld_parent_indices = std::vector<std::uint32_t>{5};
  const entity_read result = read_entities(chunk_file(chunk, column_encoding::packed));
  ASSERT_TRUE(result.entities) << message_of(result.entities);
  EXPECT_EQ((*result.entities)[0].weld_parent_index, 5);
  EXPECT_FALSE((*result.entities)[1].weld_parent_index);
  EXPECT_FALSE((*result.entities)[2].weld_parent_index);
}

// The counters claim 4 + 3 + 0xffffffff entities, but only seven persistent indices exist, so
// seven are read. The second counter gives type 5 to entities 4 to 6.
TEST(read_entity_chunk, takes_no_more_entities_than_persistent_indices) {
  support::entity_chunk chunk;
  for (std::uint32_t p = 0; p < 7; ++p) chunk.add({.type_index = p < 4 ? 1u : 2u, .persistent_index = p});
  chunk.type_counters = {{1, 4}, {5, 3}, {1, 0xffffffff}};
  const entity_read result = read_entities(chunk_file(chunk, column_encoding::packed));
  ASSERT_TRUE(result.entities) << message_of(result.entities);
  ASSERT_EQ(result.entities->size(), 7u);
  EXPECT_EQ((*result.entities)[4].type_index, 5u);
  EXPECT_TRUE((*result.entities)[4].type_name.empty());  // outside the type names
  EXPECT_EQ((*result.entities)[6].persistent_index, 6u);
}

TEST(read_entity_chunk, keeps_members_it_does_not_interpret) {
  support::record r = support::entity_chunk_record(full_entity_chunk(), column_encoding::packed);
  // Two members the reader does not interpret, one integer and one text, must both be kept.
  r.member("NumEntities", "u32", 3).member("Version", "str", "v2");
  const entity_read result = read_entities(support::data_file{r, full_entity_chunk().data});
  ASSERT_TRUE(result.entities) << message_of(result.entities);
  ASSERT_EQ(result.extra_fields.size(), 2u);
  // Extra fields keep the order in which the record added them.
  EXPECT_EQ(result.extra_fields.entries()[0].key, "NumEntities");
  EXPECT_EQ(*result.extra_fields.find("Version"), schema_value(std::string("v2")));
}

// The orphan case declares one wheel by counter but has no persistent indices, so no entity reads
// the wheel data and its 5 encoded bytes are left over. The same record without data reads as zero
// entities.
TEST(read_entity_chunk, requires_the_data_structs_to_use_the_bytes_up_exactly) {
  support::entity_chunk no_persistent;
  no_persistent.type_counters = {{0, 1}};
  support::data_file orphan_data{support::entity_chunk_record(no_persistent, column_encoding::packed),
                                 {wheel_data(1)}};

  support::data_file one_byte_more = chunk_file(full_entity_chunk(), column_encoding::packed);
  // One extra byte after the last data struct must also be refused.
  one_byte_more.trailing = {0xc0};

  const entity_read without_data = read_entities(support::data_file{orphan_data.body});
  ASSERT_TRUE(without_data.entities) << message_of(without_data.entities);
  EXPECT_TRUE(without_data.entities->empty());
  EXPECT_EQ(message_of(read_entities(orphan_data).entities),
            "invalid chunk: entity extra data left 5 trailing bytes");
  EXPECT_EQ(message_of(read_entities(one_byte_more).entities),
            "invalid chunk: entity extra data left 1 trailing bytes");
}

TEST(read_entity_chunk, names_the_entity_and_its_data_class_when_data_fails_to_decode) {
  const decoded_file file = decode_file(chunk_file(full_entity_chunk(), column_encoding::packed));
  const byte_vector short_data = {0x91};  // an array of one member, then nothing
  field_map extra;
  decode_budget budget(file.bytes.size());
  const auto entities =
      read_entity_chunk(file.registry, file.value, short_data, entity_tables(), nullptr, extra, budget);
  ASSERT_FALSE(entities);
  // The error names the entity by persistent index 10 and the data class it was decoding.
  EXPECT_THAT(entities.error().detail, ::testing::StartsWith("entity 10 data BRWheelData ("));

  support::entity_chunk lamp;
  lamp.add({.type_index = 2, .persistent_index = 4});
  // The lower-case none is not handled like None: it is looked up as a schema type and fails.
  const auto lower_case_none = read_entities(chunk_file(lamp, column_encoding::packed)).entities;
  ASSERT_FALSE(lower_case_none);
  EXPECT_EQ(lower_case_none.error().code, error_code::unknown_schema_type);
  EXPECT_THAT(lower_case_none.error().detail, ::testing::StartsWith("entity 4 data none"));
}

TEST(read_entity_chunk, reports_malformed_columns_with_their_exact_text) {
  using support::make_struct;
  const auto counter_without_count = make_struct("BRSavedTypeOnly", {{"TypeIndex", "u32"}});
  const auto vector_xz = make_struct("BRSavedVectorXZ", {{"X", "f32"}, {"Z", "f32"}});
  const auto quat_xyz = make_struct("BRSavedQuatXYZ", {{"X", "f32"}, {"Y", "f32"}, {"Z", "f32"}});
  const auto colours_0_to_6 = make_struct("BRSavedTwoColours", {{"Color0", support::saved_types::color()},
                                                                {"Color1", support::saved_types::color()}});
  const auto flags_value_only = make_struct("BRSavedSingleFlag", {{"Flags", "u8"}});
  // Builds the full chunk in the msgpack encoding with one member swapped for the given type and
  // value. The new member is a one-element array, or a single member when as_array is false.
  auto replaced = [](std::string_view name, support::type_ref type, test_value value, bool as_array = true) {
    support::record r = support::entity_chunk_record(full_entity_chunk(), column_encoding::msgpack);
    r.remove(name);
    if (as_array)
      r.array(std::string(name), std::move(type), {std::move(value)});
    else
      r.member(std::string(name), std::move(type), std::move(value));
    return support::data_file{r, full_entity_chunk().data};
  };
  // Each case breaks one column: TypeCounters missing, a counter without its count, locations
  // lacking Y, velocities as bare floats, rotations lacking W, a colour struct with only two
  // colours, persistent indices as text, or a flags member that is not an array.
  const struct {
    support::data_file file;
    std::string message;
  } cases[] = {
      {support::data_file{
           support::entity_chunk_record(full_entity_chunk(), column_encoding::packed).remove("TypeCounters")},
       "missing struct field: TypeCounters"},
      {replaced("TypeCounters", counter_without_count, test_value::of({0})),
       "invalid chunk: malformed entity type counter"},
      {replaced("Locations", vector_xz, test_value::of({1.0, 2.0})), "invalid chunk: Locations"},
      {replaced("AngularVelocities", "f32", 1.0), "invalid chunk: AngularVelocities"},
      {replaced("Rotations", quat_xyz, test_value::of({1.0, 2.0, 3.0})), "invalid chunk: malformed rotation"},
      {replaced("ColorsAndAlphas", colours_0_to_6,
                test_value::of({test_value::of({1, 2, 3, 4}), test_value::of({1, 2, 3, 4})})),
       "invalid chunk: malformed entity colour"},
      {replaced("PersistentIndices", "str", "x"),
       "unexpected type: PersistentIndices (expected an integer, got str)"},
      {replaced("PhysicsSleepingFlags", flags_value_only, test_value::of({1}), false),
       "unexpected type: PhysicsSleepingFlags.Flags is not an array"},
  };
  for (const auto& c : cases) EXPECT_EQ(message_of(read_entities(c.file).entities), c.message);
}

// An absent member reads as an empty array, but a present member holding text is an
// unexpected_type error.
TEST(read_optional_int_array, is_empty_for_an_absent_member_and_fails_for_text) {
  support::record r("BRSavedThing");
  r.array("Texts", "str", {"a"});
  const decoded_file file = decode_file(support::data_file{r});
  const auto absent = read_optional_int_array(file.registry, file.value, "Numbers");
  ASSERT_TRUE(absent);
  EXPECT_TRUE(absent->empty());
  EXPECT_EQ(read_optional_int_array(file.registry, file.value, "Texts").error().code,
            error_code::unexpected_type);
}

}  // namespace
}  // namespace kovel
