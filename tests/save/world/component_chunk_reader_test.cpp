/*
 * Tests read_component_chunk on fixture chunk files built with the save builder, in both column
 * encodings. Each fixture is encoded and then decoded back with its own schema through
 * decode_file. The chunk struct and the bytes after it then go to the reader, along with the
 * tables from component_tables and a decode budget the size of the file. The tests check component
 * types and brick indices, the data structs decoded on demand, members kept uninterpreted, the
 * huge-page layout of large chunks and the exact text of each failure.
 */
#include "save/world/component_chunk_reader.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "tests/save/containers/huge_page_flags.hpp"
#include "tests/save/world/decoded_file.hpp"
#include "tools/save_builder/test_save.hpp"

namespace kovel {
namespace {

using support::both_encodings;
using support::column_encoding;
using support::test_value;

// The mixed signs show that the reader copies the chunk coordinate through unchanged.
constexpr chunk_coord component_chunk_coord{3, -4, 5};

// Type 1 names its data struct None, so its components carry no data, while types 0 and 2 have
// data structs.
world_tables component_tables() {
  world_tables tables;
  tables.component_type_names = {"Component_Button", "Component_Light", "Component_Seat"};
  tables.component_data_struct_names = {"BRButtonData", "None", "BRSeatData"};
  return tables;
}

support::record button(int pressed) {
  return support::record("BRButtonData").member("bPressed", "u8", pressed);
}
support::record seat(double speed) { return support::record("BRSeatData").member("Speed", "f32", speed); }

// The registry is moved into a shared pointer handed to the reader. data_bytes may differ from the
// file's own tail, so a test can feed in damaged data.
save_result<component_chunk> read_components(const support::data_file& file, byte_view data_bytes) {
  decoded_file decoded = decode_file(file);
  decode_budget budget(decoded.bytes.size());
  return read_component_chunk(std::make_shared<const schema_registry>(std::move(decoded.registry)),
                              decoded.value, data_bytes, component_tables(), component_chunk_coord,
                              decoded.bytes.size(), budget);
}

// Feeds the reader the file's own bytes after the chunk struct.
save_result<component_chunk> read_components(const support::data_file& file) {
  const decoded_file decoded = decode_file(file);
  return read_components(file, decoded.rest());
}

support::data_file chunk_file(const support::component_chunk& chunk, column_encoding encoding) {
  return support::data_file{support::component_chunk_record(chunk, encoding), chunk.data};
}

// Four components in the order they are added: two buttons on bricks 10 and 11, a data-less light
// on brick 12 and a seat on brick 3.
support::component_chunk full_component_chunk() {
  support::component_chunk chunk;
  chunk.add(0, 10, button(1));
  chunk.add(0, 11, button(0));
  chunk.add(1, 12);
  chunk.add(2, 3, seat(0.5));
  return chunk;
}

TEST(read_component_chunk, reads_components_and_data_structs_the_same_in_both_encodings) {
  std::optional<std::vector<component>> first;
  for (column_encoding encoding : both_encodings) {
    const auto chunk = read_components(chunk_file(full_component_chunk(), encoding));
    ASSERT_TRUE(chunk) << message_of(chunk);
    EXPECT_EQ(chunk->chunk, component_chunk_coord);
    EXPECT_EQ(chunk->schema_blob, -1);
    EXPECT_EQ(chunk->brick_indices_repeated, 0);
    EXPECT_EQ(chunk->extra_fields.size(), 0u);
    const std::vector<component>& c = chunk->components;
    ASSERT_EQ(c.size(), 4u);
    EXPECT_EQ(c[0].type_name.text(), "Component_Button");
    EXPECT_EQ(c[1].brick_index, 11);
    EXPECT_EQ(c[2].type_name.text(), "Component_Light");
    EXPECT_EQ(c[3].type_index, 2u);
    EXPECT_EQ(c[3].brick_index, 3);
    // The data structs are kept as the file stores them and decode on demand to the values they hold.
    const decoded_file decoded = decode_file(chunk_file(full_component_chunk(), encoding));
    ASSERT_TRUE(chunk->data);
    EXPECT_TRUE(std::ranges::equal(chunk->data->bytes, decoded.rest()));
    std::vector<std::optional<schema_value>> data;
    for (const component& item : c) {
      auto value = chunk->data_of(item);
      ASSERT_TRUE(value) << message_of(value);
      data.push_back(std::move(*value));
    }
    ASSERT_TRUE(data[0] && data[1] && data[3]);
    EXPECT_EQ(as_struct(*data[0])->members.at(0).value, schema_value(std::uint8_t{1}));
    EXPECT_EQ(as_struct(*data[1])->members.at(0).value, schema_value(std::uint8_t{0}));
    // The light's type has no data struct, so data_of yields an empty optional rather than an
    // error.
    EXPECT_FALSE(data[2]);
    EXPECT_EQ(as_struct(*data[3])->members.at(0).value, schema_value(0.5f));
    // From the second encoding on, the components must equal those read in the first.
    if (first) {
      EXPECT_EQ(c, *first);
    }
    first = c;
  }
}

// In the cases, a list twice the component count with matching halves sets brick_indices_repeated
// to 1 and uses the first half. Halves that differ still give the first half, with the flag at 0.
// A short list is padded with 0, and an absent list gives all zeros.
TEST(read_component_chunk, takes_brick_indices_in_component_order_with_zeros_past_the_list) {
  const struct {
    std::vector<support::type_counter> counters;
    std::optional<std::vector<std::uint32_t>> brick_indices;
    std::vector<std::int32_t> bricks;
    std::uint8_t repeated;
  } cases[] = {
      {{{7, 2}, {3, 1}}, std::vector<std::uint32_t>{10, 11, 12}, {10, 11, 12}, 0},
      {{{1, 2}}, std::vector<std::uint32_t>{4, 9, 4, 9}, {4, 9}, 1},
      {{{1, 2}}, std::vector<std::uint32_t>{4, 9, 4, 8}, {4, 9}, 0},
      {{{1, 3}}, std::vector<std::uint32_t>{6}, {6, 0, 0}, 0},
      {{{1, 2}}, std::nullopt, {0, 0}, 0},
      {{}, std::vector<std::uint32_t>{}, {}, 0},
  };
  for (column_encoding encoding : both_encodings) {
    for (const auto& c : cases) {
      support::component_chunk columns;
      columns.type_counters = c.counters;
      columns.brick_indices = c.brick_indices;
      const auto chunk = read_components(chunk_file(columns, encoding));
      ASSERT_TRUE(chunk) << message_of(chunk);
      std::vector<std::int32_t> bricks;
      for (const component& component : chunk->components) bricks.push_back(component.brick_index);
      EXPECT_EQ(bricks, c.bricks);
      EXPECT_EQ(chunk->brick_indices_repeated, c.repeated);
    }
  }
  // Type 7 lies past the three names, so its component gets an empty name and no data. With no
  // data anywhere, the chunk holds no data block.
  support::component_chunk outside;
  outside.type_counters = {{7, 1}};
  const auto chunk = read_components(chunk_file(outside, column_encoding::packed));
  ASSERT_TRUE(chunk) << message_of(chunk);
  EXPECT_TRUE(chunk->components[0].type_name.empty());
  EXPECT_FALSE(chunk->components[0].has_data());
  EXPECT_FALSE(chunk->data);
}

// Both the single oversized count and the three counts with the wrapping sum must fail with the
// same message, each in a different encoding.
TEST(read_component_chunk, refuses_counters_that_declare_more_components_than_the_file_can_hold) {
  support::component_chunk huge;
  huge.type_counters = {{1, 0xffffffff}};  // a data-less type: nothing in the data would stop the loop
  EXPECT_EQ(message_of(read_components(chunk_file(huge, column_encoding::packed))),
            "invalid chunk: malformed component counter");
  huge.type_counters = {{1, 0xffffffff}, {1, 0xffffffff}, {1, 2}};  // the sum wraps to 0 in 32 bits
  EXPECT_EQ(message_of(read_components(chunk_file(huge, column_encoding::msgpack))),
            "invalid chunk: malformed component counter");
}

// A chunk's component records are laid out on memory advised for huge pages before they are made: a few
// bytes of counters would otherwise cost far longer in the page faults of their first touch than the work
// the load charges.
TEST(read_component_chunk, many_components_are_made_on_huge_pages) {
  // Without transparent huge pages the advice cannot be observed, so the test skips rather than
  // fails.
  if (!test::kernel_has_huge_pages()) GTEST_SKIP() << "no transparent huge pages in this kernel";
  constexpr std::uint32_t count = 400'000;  // some 10 MB of records
  support::component_chunk many;
  many.type_counters = {{1, count}};
  many.brick_indices = std::vector<std::uint32_t>(count, 0);
  const auto chunk = read_components(chunk_file(many, column_encoding::packed));
  ASSERT_TRUE(chunk) << message_of(chunk);
  ASSERT_EQ(chunk->components.size(), count);
  // The middle record lies well inside the roughly 10 MB block, away from its edges.
  EXPECT_TRUE(test::advised_for_huge_pages(&chunk->components[count / 2]));
}

TEST(read_component_chunk, keeps_members_it_does_not_interpret) {
  support::record r = support::component_chunk_record(full_component_chunk(), column_encoding::packed);
  // The reader does not interpret NumComponents, so it should come back unchanged in extra_fields.
  r.member("NumComponents", "u32", 4);
  const auto chunk = read_components(support::data_file{r, full_component_chunk().data});
  ASSERT_TRUE(chunk) << message_of(chunk);
  ASSERT_EQ(chunk->extra_fields.size(), 1u);
  EXPECT_EQ(*chunk->extra_fields.find("NumComponents"), schema_value(std::uint32_t{4}));
}

// Each damaged fixture changes one thing from the full chunk, so only that change can produce its
// message.
TEST(read_component_chunk, reports_failures_with_their_exact_text) {
  support::data_file trailing = chunk_file(full_component_chunk(), column_encoding::packed);
  // No component consumes these two bytes after the data structs.
  trailing.trailing = {0x01, 0x02};
  support::record without_counters =
      support::component_chunk_record(full_component_chunk(), column_encoding::packed);
  without_counters.remove("ComponentTypeCounters");
  support::record without_count =
      support::component_chunk_record(full_component_chunk(), column_encoding::packed);
  // The replacement counter struct keeps TypeIndex but has no count member.
  without_count.remove("ComponentTypeCounters")
      .array("ComponentTypeCounters",
             support::make_struct("BRSavedComponentTypeCounter", {{"TypeIndex", "u32"}}),
             {test_value::of({0})});
  support::record text_indices =
      support::component_chunk_record(full_component_chunk(), column_encoding::packed);
  // Brick indices stored as strings must be rejected with the column name and both type names.
  text_indices.remove("ComponentBrickIndices").array("ComponentBrickIndices", "str", {"x"});

  EXPECT_EQ(message_of(read_components(trailing)),
            "invalid chunk: component extra data left 2 trailing bytes");
  EXPECT_EQ(message_of(read_components(support::data_file{without_counters, full_component_chunk().data})),
            "missing struct field: ComponentTypeCounters");
  EXPECT_EQ(message_of(read_components(support::data_file{without_count, full_component_chunk().data})),
            "invalid chunk: malformed component counter");
  EXPECT_EQ(message_of(read_components(support::data_file{text_indices, full_component_chunk().data})),
            "unexpected type: ComponentBrickIndices (expected an integer, got str)");

  // The fourth component's data is a text where BRSeatData is expected.
  const support::data_file file = chunk_file(full_component_chunk(), column_encoding::packed);
  const decoded_file decoded = decode_file(file);
  byte_vector data(decoded.rest().begin(), decoded.rest().end());
  // The seat is the last component, so its data sits at the end of the bytes. Cutting off its
  // encoded size and appending two bytes leaves the first three data structs intact.
  const std::size_t seat_bytes = seat(0.5).encode().size();
  data.resize(data.size() - seat_bytes);
  data.push_back(0xa1);
  data.push_back('x');
  const auto failed = read_components(file, data);
  ASSERT_FALSE(failed);
  // The prefix gives the zero-based component index and the data struct it failed to decode as.
  EXPECT_THAT(failed.error().detail, ::testing::StartsWith("component 3 BRSeatData ("));
}

}  // namespace
}  // namespace kovel
