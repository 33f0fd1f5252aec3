/*
 * Tests two ways of turning a brick chunk record into bricks. decode_bricks reads a value that was
 * already decoded whole, while brick_chunk_columns::decode gathers the columns straight from the
 * file bytes and its build places them for a given chunk. Each test builds a chunk with the
 * support builders, writes it as a record in msgpack arrays, packed columns or both, and checks
 * positions, asset names, flag bits, defaults for short columns and exact error texts. Both paths
 * share ten basic and ten procedural asset names, built once on first use. A gathered read must
 * size its vector from brick_count before build fills it. The later tests check that both paths
 * agree on sound, reshaped and broken files, and that gathering stays within a work and memory
 * budget.
 */
#include "save/world/brick_chunk_reader.hpp"

#include <algorithm>
#include <string>

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "save/containers/work_meter.hpp"
#include "save/world/schema_file.hpp"
#include "tests/save/world/decoded_file.hpp"
#include "tools/save_builder/save_placement.hpp"
#include "tools/save_builder/test_save.hpp"
#include "tools/save_builder/world_generator.hpp"

namespace kovel {
namespace {

using support::both_encodings;
using support::column_encoding;

// The chunk most tests decode into. With it, a relative offset r lands at chunk × 2048 + 1024 + r
// on each axis, so x = 1 gives -2048 + 1024 + 1 = -1023.
constexpr chunk_coord brick_chunk_coord{-1, 0, 2};

// Builds asset tables with the names B_0, B_1, … and PB_0, PB_1, … in order, so a name's number is
// its index within its own list. Tests pass smaller counts to make some indices unknown.
world_tables tables_with(std::size_t basic_count, std::size_t procedural_count) {
  world_tables tables;
  for (std::size_t i = 0; i < basic_count; ++i)
    tables.basic_brick_asset_names.push_back("B_" + std::to_string(i));
  for (std::size_t i = 0; i < procedural_count; ++i)
    tables.procedural_brick_asset_names.push_back("PB_" + std::to_string(i));
  return tables;
}

// Built on the first call as a function-local static and shared by every later test: ten names of
// each kind.
const world_tables& test_tables() {
  static const world_tables tables = tables_with(10, 10);
  return tables;
}

// The lookup form of test_tables() that the decoders take. It is built once from the same static
// tables, so both agree on every index.
const brick_asset_names& test_names() {
  static const brick_asset_names names = build_brick_asset_names(test_tables());
  return names;
}

// The name of a brick's asset among the ten basic and ten procedural test names.
std::string_view name_of(const brick& b) { return test_tables().brick_asset_name(b.asset); }

// Writes the record as a file, decodes it whole, then reads the bricks. The start index the read
// reports is dropped here, and the chunk and names default to the shared ones.
save_result<std::vector<brick>> decode(const support::record& chunk_record,
                                       const brick_asset_names& names = test_names(),
                                       chunk_coord chunk = brick_chunk_coord) {
  const decoded_file file = decode_file(support::data_file{chunk_record});
  std::optional<std::int32_t> start;
  return decode_bricks(file.registry, file.value, chunk, names, start);
}

// Three bricks with every column: a basic brick and two procedural bricks of two assets.
support::brick_chunk full_brick_chunk() {
  support::brick_chunk chunk;
  // Type indices below 2 name basic bricks, so the basic asset 1 stays basic.
  chunk.procedural_start = 2;
  chunk.add_basic(1, {.relative_position = {1, 2, 3},
                      .orientation = 5,
                      .owner = 1,
                      .original_owner = 2,
                      .material = 3,
                      .color = {10, 20, 30, 40},
                      .visible = true,
                      .collision = 0x10});
  // A relative x of -1024 and z of 1023 put this brick at x = -2048 and z = 6143 in chunk {-1, 0,
  // 2}.
  chunk.add_procedural(0, {5, 5, 6}, {.relative_position = {-1024, 0, 1023}, .owner = 2, .visible = false});
  chunk.add_procedural(4, {10, 10, 2}, {.orientation = 23, .owner = 3, .material = 7, .collision = 0});
  chunk.colors_are_linear = false;
  return chunk;
}

// The brick a read should give for a named asset. Basic names keep their index, and procedural
// names come after all basic names, so PB_4 is 10 + 4 = 14. A size of all zeros means the brick
// has no size.
brick expected_brick(std::string_view name, std::array<std::uint16_t, 3> size, grid_position position) {
  brick b;
  const auto& names = test_tables().basic_brick_asset_names;
  const auto& procedural = test_tables().procedural_brick_asset_names;
  if (const auto basic = std::find(names.begin(), names.end(), name); basic != names.end()) {
    b.asset = static_cast<std::uint32_t>(basic - names.begin());
  } else {
    b.asset = static_cast<std::uint32_t>(
        names.size() + (std::find(procedural.begin(), procedural.end(), name) - procedural.begin()));
  }
  b.size = size;
  b.has_size = size == std::array<std::uint16_t, 3>{} ? 0 : 1;
  b.position = position;
  return b;
}

TEST(decode_bricks, reads_every_column_the_same_in_both_encodings) {
  std::vector<brick> expected(3);
  // Relative {1, 2, 3} in chunk {-1, 0, 2} gives -2048 + 1024 + 1, 0 + 1024 + 2 and 4096 + 1024 +
  // 3.
  expected[0] = expected_brick("B_1", {}, {-1023, 1026, 5123});
  expected[0].orientation = 5;
  expected[0].owner_index = 1;
  expected[0].original_owner_index = 2;
  expected[0].material_index = 3;
  expected[0].color = {10, 20, 30, 40};
  expected[0].collision_flags = 0x10;
  expected[1] = expected_brick("PB_0", {5, 5, 6}, {-2048, 1024, 6143});
  expected[1].orientation = 16;
  expected[1].owner_index = expected[1].original_owner_index = 2;
  expected[1].color = {255, 255, 255, 255};
  expected[1].visible = 0;
  expected[1].collision_flags = 0xff;
  // Its relative position is left at zero, so it sits at the chunk's centre {-1024, 1024, 5120}.
  expected[2] = expected_brick("PB_4", {10, 10, 2}, {-1024, 1024, 5120});
  expected[2].orientation = 23;
  expected[2].owner_index = expected[2].original_owner_index = 3;
  expected[2].material_index = 7;
  expected[2].color = {255, 255, 255, 255};
  // The chunk stores its colours as not linear, and every brick copies that flag.
  for (brick& b : expected) b.colors_are_linear = 0;

  // Both encodings must give exactly these bricks; the encoding's number labels a failure.
  for (column_encoding encoding : both_encodings) {
    const auto bricks = decode(support::brick_chunk_record(full_brick_chunk(), encoding));
    ASSERT_TRUE(bricks) << message_of(bricks);
    EXPECT_EQ(*bricks, expected) << static_cast<int>(encoding);
  }
}

// Columns that are shorter than the brick list, or absent, must leave the bricks past their end at
// defaults instead of failing the read.
TEST(decode_bricks, gives_defaults_for_short_and_absent_optional_columns) {
  support::brick_chunk chunk = full_brick_chunk();
  // Only bricks 0 and 1 keep an owner; brick 2 reads owner 0.
  chunk.owner_indices.resize(2);
  // With no original-owner column, the checks below expect each brick's owner in its place.
  chunk.original_owner_indices.reset();
  // Only brick 0 keeps its orientation, so bricks 1 and 2 read 0.
  chunk.orientations.resize(1);
  chunk.material_indices.resize(0);
  chunk.relative_positions.resize(1);
  chunk.colors.resize(2);
  // Absent linear, visibility and collision columns give 1, 1 and 0 on every brick, as the loop
  // below checks.
  chunk.colors_are_linear.reset();
  chunk.visibility_flags.reset();
  for (auto& flags : chunk.collision_flags) flags.reset();

  std::optional<std::vector<brick>> first;
  for (column_encoding encoding : both_encodings) {
    const auto bricks = decode(support::brick_chunk_record(chunk, encoding));
    ASSERT_TRUE(bricks) << message_of(bricks);
    ASSERT_EQ(bricks->size(), 3u);
    const brick& last = (*bricks)[2];
    EXPECT_EQ(last.position, (grid_position{0, 0, 0}));  // the grid origin, not the chunk centre
    EXPECT_EQ(last.orientation, 0);
    EXPECT_EQ(last.owner_index, 0);
    EXPECT_EQ(last.original_owner_index, 0);
    EXPECT_EQ(last.material_index, 0);
    EXPECT_EQ(last.color, (std::array<std::uint8_t, 4>{0, 0, 0, 0}));
    EXPECT_EQ((*bricks)[1].original_owner_index, 2);  // the owner stands in
    EXPECT_EQ((*bricks)[1].orientation, 0);
    for (const brick& b : *bricks) {
      EXPECT_EQ(b.colors_are_linear, 1);
      EXPECT_EQ(b.visible, 1);
      EXPECT_EQ(b.collision_flags, 0);
    }
    // The second encoding must give the same bricks as the first.
    if (first) {
      EXPECT_EQ(*bricks, *first);
    }
    first = *bricks;
  }
}

// Visibility and collision are bitmaps with one bit per brick, lowest bit first. Bricks past the
// end of a bitmap take the default.
TEST(decode_bricks, reads_visibility_and_collision_bits_per_brick) {
  support::brick_chunk chunk;
  for (int i = 0; i < 10; ++i) chunk.add_basic(0, {});
  chunk.procedural_start = 5;
  chunk.visibility_flags = std::vector<std::uint8_t>{0x05};
  for (auto& flags : chunk.collision_flags) flags.reset();
  // Bit 0 of collision column 4 becomes flag 0x10 (1 << 4) on brick 0.
  chunk.collision_flags[4] = std::vector<std::uint8_t>{0x01};
  for (column_encoding encoding : both_encodings) {
    support::record r = support::brick_chunk_record(chunk, encoding);
    r.member("bColorsAreLinear", "u8", 0);  // not a bool: linear
    const auto bricks = decode(r);
    ASSERT_TRUE(bricks) << message_of(bricks);
    std::vector<int> visible, collision;
    for (const brick& b : *bricks) {
      visible.push_back(b.visible);
      collision.push_back(b.collision_flags);
      EXPECT_EQ(b.colors_are_linear, 1);
    }
    // 0x05 sets bits 0 and 2. Bricks 8 and 9 lie past the single byte and default to visible.
    EXPECT_THAT(visible, ::testing::ElementsAre(1, 0, 1, 0, 0, 0, 0, 0, 1, 1));
    EXPECT_THAT(collision, ::testing::ElementsAre(0x10, 0, 0, 0, 0, 0, 0, 0, 0, 0));
  }
}

// Counters (asset 3, 2 sizes), (asset 7, 1 size) over four sizes; basic names and the procedural start 10.
support::brick_chunk counter_chunk(std::vector<std::uint32_t> type_indices) {
  support::brick_chunk chunk;
  // Type indices from 10 up are procedural, and index t uses size slot t - 10.
  chunk.procedural_start = 10;
  // Slots 0 and 1 fall under asset 3 and slot 2 under asset 7. Slot 3 has a size but no counter.
  chunk.size_counters = {{3, 2}, {7, 1}};
  chunk.sizes = {{1, 1, 1}, {2, 2, 2}, {3, 3, 3}, {4, 4, 4}};
  chunk.type_indices = std::move(type_indices);
  return chunk;
}

// Trace of type indices 9 to 12: 9 is the basic B_9 with no size. 10 and 11 are slots 0 and 1,
// under the first running sum 2, so they are asset 3. 12 is slot 2, past the sum 2 but under the
// next sum 3, so it is asset 7.
TEST(decode_bricks, walks_the_size_counters_to_name_procedural_bricks) {
  const auto bricks =
      decode(support::brick_chunk_record(counter_chunk({9, 10, 11, 12}), column_encoding::packed));
  ASSERT_TRUE(bricks) << message_of(bricks);
  ASSERT_EQ(bricks->size(), 4u);
  EXPECT_EQ(name_of((*bricks)[0]), "B_9");
  EXPECT_EQ((*bricks)[0].has_size, 0);
  EXPECT_EQ(name_of((*bricks)[1]), "PB_3");
  EXPECT_EQ(name_of((*bricks)[2]), "PB_3");
  // Slot 1 takes the second entry of sizes.
  EXPECT_EQ((*bricks)[2].size, (std::array<std::uint16_t, 3>{2, 2, 2}));
  EXPECT_EQ(name_of((*bricks)[3]), "PB_7");
  EXPECT_EQ((*bricks)[3].has_size, 1);
}

TEST(decode_bricks, follows_running_sums_that_wrap_in_32_bits) {
  support::brick_chunk chunk = counter_chunk({10, 11, 12});
  chunk.size_counters = {{1, 2}, {2, 0xffffffff}, {5, 3}};  // running sums 2, 1, 4
  const auto bricks = decode(support::brick_chunk_record(chunk, column_encoding::packed));
  ASSERT_TRUE(bricks) << message_of(bricks);
  // Slots 0 and 1 lie under the first sum 2, giving asset 1. Slot 2 is under neither 2 nor the
  // wrapped sum 1, only under 4, giving asset 5.
  EXPECT_EQ(name_of((*bricks)[1]), "PB_1");
  EXPECT_EQ(name_of((*bricks)[2]), "PB_5");
}

// Returns a copy of the record with `name` replaced by a scalar member of the given type, or added
// if absent.
support::record with_member(support::record r, std::string_view name, support::type_ref type,
                            support::test_value value) {
  if (r.has(name)) r.remove(name);
  r.member(std::string(name), std::move(type), std::move(value));
  return r;
}

// Returns a copy of the record with `name` replaced by an array of the given element type, or
// added if absent.
support::record with_array(support::record r, std::string_view name, support::type_ref element,
                           support::test_values values) {
  if (r.has(name)) r.remove(name);
  r.array(std::string(name), std::move(element), std::move(values));
  return r;
}

// Each broken record must fail with exactly its text in both encodings. The first four cases check
// size slots against counter_chunk's counters, whose last running sum is 3, and its four sizes.
TEST(decode_bricks, reports_every_failure_with_its_exact_text) {
  using support::make_struct;
  using support::test_value;
  // These element structs either lack a member the reader needs or hold floats where integers
  // belong, so the chunk counts as malformed.
  const auto counter_only_asset = make_struct("BRSavedBrickSizeCounter", {{"AssetIndex", "u32"}});
  const auto size_xy = make_struct("BRSavedBrickSize", {{"X", "u16"}, {"Y", "u16"}});
  const auto float_position =
      make_struct("BRSavedRelativePosition", {{"X", "f32"}, {"Y", "f32"}, {"Z", "f32"}});
  const auto flags_value_only = make_struct("BRSavedSingleFlag", {{"Flags", "u8"}});

  for (column_encoding encoding : both_encodings) {
    const support::record base = support::brick_chunk_record(counter_chunk({9, 10, 11, 12}), encoding);
    const struct {
      support::record chunk;
      std::string message;
    } cases[] = {
        {support::brick_chunk_record(counter_chunk({9, 10, 11, 13}), encoding),
         "unknown world asset: brick 3 (size slot 3 is outside every counter)"},
        {support::brick_chunk_record(counter_chunk({10, 14}), encoding),
         "unknown world asset: brick 1 (size slot 4)"},
        {support::brick_chunk_record(counter_chunk({0xffffffff}), encoding),
         "unknown world asset: brick 0 (size slot 4294967285)"},
        {with_member(base, "ProceduralBrickStartingIndex", "u32", 0),
         "unknown world asset: brick 0 (size slot 9)"},
        {with_array(base, "BrickSizeCounters", counter_only_asset, {test_value::of({3})}),
         "invalid chunk: malformed brick size counter"},
        {with_array(base, "BrickSizes", size_xy, {test_value::of({1, 1})}),
         "invalid chunk: malformed brick size"},
        {with_array(base, "RelativePositions", float_position, {test_value::of({1.0, 2.0, 3.0})}),
         "invalid chunk: malformed relative position"},
        {with_array(base, "ColorsAndAlphas", "u32", {1}), "invalid chunk: malformed brick colour"},
        {support::record(base).remove("OwnerIndices"), "missing struct field: OwnerIndices"},
        {support::record(base).remove("ProceduralBrickStartingIndex"),
         "missing struct field: ProceduralBrickStartingIndex"},
        {with_member(base, "Orientations", "u8", 1), "unexpected type: Orientations is not an array"},
        {with_array(base, "OriginalOwnerIndices", "str", {"x"}),
         "unexpected type: OriginalOwnerIndices (expected an integer, got str)"},
        {with_member(base, "VisibilityFlags", flags_value_only, test_value::of({1})),
         "unexpected type: VisibilityFlags.Flags is not an array"},
        {with_member(base, "CollisionFlags_Tool", flags_value_only, test_value::of({1})),
         "unexpected type: CollisionFlags_Tool.Flags is not an array"},
    };
    // Slot 3 is past the last counter but still has a size, so its text names the counters. Slot 4
    // is also past the four sizes. 0xffffffff gives slot 0xffffffff - 10 = 4294967285. A start of
    // 0 makes type 9 procedural, in slot 9.
    for (const auto& c : cases)
      EXPECT_EQ(message_of(decode(c.chunk)), c.message) << static_cast<int>(encoding);
  }

  // Type 12 is slot 2, which is asset 7, but only five procedural names exist, so brick 2 fails.
  const brick_asset_names few = build_brick_asset_names(tables_with(10, 5));
  const support::record chunk =
      support::brick_chunk_record(counter_chunk({9, 10, 12}), column_encoding::packed);
  EXPECT_EQ(message_of(decode(chunk, few)), "unknown world asset: brick 2 (procedural brick index 7)");
  // With nine basic names, type 9 (still below the start 10) is an unknown basic index. Brick 0,
  // with type 8, reads fine.
  const brick_asset_names fewer = build_brick_asset_names(tables_with(9, 10));
  const support::record basic = support::brick_chunk_record(counter_chunk({8, 9}), column_encoding::packed);
  EXPECT_EQ(message_of(decode(basic, fewer)), "unknown world asset: brick 1 (basic brick index 9)");
}

// A grid of three chunk files: sound, one with an unknown basic brick, one that does not decode.
struct grid_fixture {
  // Writes three chunk files into grid 1 of one save and loads its shared schema. The 250 basic
  // names make asset 300 unknown while the sound chunk's assets are all known.
  grid_fixture() {
    support::brick_chunk sound = full_brick_chunk();
    support::brick_chunk broken;
    // A start of 400 keeps asset 300 basic, and it is also the start the failing read still
    // reports.
    broken.procedural_start = 400;
    broken.colors_are_linear = false;
    for (int i = 0; i < 12; ++i) broken.add_basic(0, {});
    // The thirteenth brick, index 12, is the one that fails.
    broken.add_basic(300, {});
    support::test_save save;
    support::test_grid& grid = save.grid("1");
    grid.add_bricks({0, 0, 0}, broken);
    grid.add_bricks({-1, 0, 2}, sound);
    // Replacing the owner column with a raw byte makes this copy of the sound chunk fail to
    // decode.
    grid.add_bricks({2, 0, 0}, sound).body.value("OwnerIndices") = support::test_value::raw({0xc1});
    fs = support::place_save(save.files());
    registry = *load_schema_file(fs, "World/0/Bricks/ChunksShared.schema");
    names = build_brick_asset_names(tables_with(250, 10));
  }

  // The columns of one chunk file of the grid, and the start index as far as it was read.
  save_result<brick_chunk_columns> decode(std::string_view file, std::optional<std::int32_t>& start) {
    // Chunk files are named by their coordinates as x_y_z.
    const auto bytes = fs.read_file("World/0/Bricks/Grids/1/Chunks/" + std::string(file));
    EXPECT_TRUE(bytes);
    // The budget is sized to the file's length.
    decode_budget budget(bytes->size());
    return brick_chunk_columns::decode(registry, *bytes, names, start, budget);
  }

  virtual_fs fs;
  schema_registry registry;
  brick_asset_names names;
};

TEST(brick_chunk_columns, counts_the_bricks_of_a_sound_file_and_builds_them_in_any_chunk) {
  grid_fixture grid;
  std::optional<std::int32_t> start;
  const auto columns = grid.decode("-1_0_2.mps", start);
  ASSERT_TRUE(columns) << error_message(columns.error());
  // The start index comes back through the out parameter as the file's procedural start.
  EXPECT_EQ(start, 2);
  ASSERT_EQ(columns->brick_count(), 3u);
  std::vector<brick> bricks(3);
  // build fills a vector already sized to brick_count and places each brick for the chunk passed
  // in, so the columns are tied to no single chunk.
  columns->build(bricks, {-1, 0, 2}, grid.names);
  EXPECT_EQ(bricks[0].position, (grid_position{-1023, 1026, 5123}));
  EXPECT_EQ(bricks[2].asset, 250u + 4u);          // procedural name 4, after the 250 basic names
  columns->build(bricks, {0, 0, 0}, grid.names);  // the same columns serve a chunk listed elsewhere
  // In chunk {0, 0, 0}: 0 + 1024 + 1, 1024 + 2 and 1024 + 3.
  EXPECT_EQ(bricks[0].position, (grid_position{1025, 1026, 1027}));
}

TEST(brick_chunk_columns, reports_an_unknown_asset_and_a_file_that_does_not_decode) {
  grid_fixture grid;
  std::optional<std::int32_t> start;
  const auto unknown = grid.decode("0_0_0.mps", start);
  ASSERT_FALSE(unknown);
  EXPECT_EQ(error_message(unknown.error()), "unknown world asset: brick 12 (basic brick index 300)");
  // The start is set once it has been read, even though a later brick fails.
  EXPECT_EQ(start, 400);

  start.reset();
  // A file that fails to decode leaves the start unset. It is reset first so the two outcomes can
  // be told apart.
  EXPECT_FALSE(grid.decode("2_0_0.mps", start));
  EXPECT_FALSE(start);
}

TEST(brick_chunk_columns, counts_no_brick_in_a_chunk_without_bricks) {
  support::test_save save;
  support::brick_chunk empty;
  empty.procedural_start = 7;
  save.grid("1").add_bricks({0, 0, 0}, empty);
  const virtual_fs fs = support::place_save(save.files());
  const schema_registry registry = *load_schema_file(fs, "World/0/Bricks/ChunksShared.schema");
  // Empty asset names are enough because no brick needs a lookup.
  const brick_asset_names names;
  std::optional<std::int32_t> start;
  const auto bytes = fs.read_file("World/0/Bricks/Grids/1/Chunks/0_0_0.mps");
  decode_budget budget(bytes->size());
  const auto columns = brick_chunk_columns::decode(registry, *bytes, names, start, budget);
  ASSERT_TRUE(columns);
  EXPECT_EQ(columns->brick_count(), 0u);
  EXPECT_EQ(start, 7);
}

// The bits of an integer type, "u8" to "i64".
int bits_of(std::string_view type) { return std::stoi(std::string(type.substr(1))); }

// `value` as a member of integer type `type` holds it: its low bits, extended by the type's sign.
std::int64_t held_as(std::string_view type, std::int64_t value) {
  const int bits = bits_of(type);
  // Shifting a 64-bit one by 64 is undefined, so full-width types return the value unchanged.
  if (bits == 64) return value;
  // Keeps the low bits: "u8" with 300 gives 300 & 0xff = 44.
  const std::uint64_t mask = (std::uint64_t{1} << bits) - 1;
  const std::uint64_t low = static_cast<std::uint64_t>(value) & mask;
  // In a signed type whose top kept bit is set, the high bits fill with ones. "i8" with -129 keeps
  // 0x7f, which is positive, so 127. "i16" with 40000 gives 40000 - 65536 = -25536.
  const bool negative = type[0] == 'i' && (low >> (bits - 1)) != 0;
  return static_cast<std::int64_t>(negative ? low | ~mask : low);
}

// Every integer column of three basic bricks declared at one width, with values past the narrow widths.
support::record chunk_of_width(std::string_view type, column_encoding encoding) {
  using support::number;
  support::brick_chunk chunk;
  // A start of 100 keeps the three type indices 0 to 2 basic.
  chunk.procedural_start = 100;
  for (std::uint32_t i = 0; i < 3; ++i) chunk.add_basic(i, {});
  support::record r = support::brick_chunk_record(chunk, encoding);
  // An element struct in which every member has the tested type.
  const auto row_of = [&](std::string name, std::vector<std::string> members) {
    std::vector<support::field_def> fields;
    for (std::string& member : members) fields.push_back({std::move(member), std::string(type)});
    return support::make_struct(std::move(name), std::move(fields));
  };
  // Replaces a column with cells of the tested type in the given encoding. width groups the cells
  // into rows of that many members, and 0 is passed for scalar columns. Cells such as 300, -1,
  // -40000 and 0x1'0000'0005 exceed narrow widths, are negative or exceed 32 bits, so each width
  // keeps different low bits.
  const auto set = [&](std::string name, support::type_ref element, std::vector<number> cells,
                       std::size_t width) {
    r.remove(name);
    r.column(std::move(name), std::move(element), support::test_value::numbers(std::move(cells), width),
             encoding);
  };
  set("BrickTypeIndices", std::string(type), {0, 1, 2}, 0);
  set("OwnerIndices", std::string(type), {-1, 300, 0x1'0000'0005}, 0);
  set("OriginalOwnerIndices", std::string(type), {70000, -129, 7}, 0);
  set("Orientations", std::string(type), {257, -1, 23}, 0);
  set("MaterialIndices", std::string(type), {65537, 128, -40000}, 0);
  set("RelativePositions", row_of("BRSavedRelativePosition", {"X", "Y", "Z"}),
      {-70000, 40000, 0x2'0000'0001, -1, 200, 33000, 1, 2, 3}, 3);
  set("ColorsAndAlphas", row_of("BRSavedColor", {"R", "G", "B", "A"}),
      {266, -1, 77, 128, 0, 255, 256, -200, 1, 2, 3, 4}, 4);
  return r;
}

// Array columns keep each cell at its member's width, and build what packed columns of that width build:
// the low bits of every value, extended by the type's sign.
TEST(brick_chunk_columns, build_from_array_columns_of_every_width_what_packed_ones_build) {
  // For each width, both encodings are read and built, then compared with each other and with
  // held_as.
  for (const std::string_view type : {"u8", "u16", "u32", "u64", "i8", "i16", "i32", "i64"}) {
    // Bytes per cell, for example 2 for "i16".
    const auto width = static_cast<std::uint64_t>(bits_of(type) / 8);
    // Indexed by the encoding's value.
    std::vector<brick> built[2];
    for (const column_encoding encoding : both_encodings) {
      const decoded_file file = decode_file(support::data_file{chunk_of_width(type, encoding)});
      std::optional<std::int32_t> start;
      decode_budget budget(file.bytes.size());
      const auto columns =
          brick_chunk_columns::decode(file.registry, file.bytes, test_names(), start, budget);
      ASSERT_TRUE(columns) << type << ": " << error_message(columns.error());
      std::vector<brick>& bricks = built[static_cast<std::size_t>(encoding)];
      bricks.resize(columns->brick_count());
      columns->build(bricks, brick_chunk_coord, test_names());
      // 36 cells in seven columns, and one byte for each of the nine flag columns.
      if (encoding == column_encoding::msgpack) {
        // For example, "u16" holds 36 × 2 + 9 = 81 bytes.
        EXPECT_EQ(columns->held_bytes(), 36 * width + 9) << type;
      }
    }
    // Both encodings must build identical bricks at every width.
    EXPECT_EQ(built[0], built[1]) << type;
    ASSERT_EQ(built[0].size(), 3u) << type;
    const brick& b = built[0][1];
    // Brick 1's owner 300 becomes 44 for "u8" and "i8", and stays 300 from 16 bits up.
    EXPECT_EQ(b.owner_index, static_cast<std::int32_t>(held_as(type, 300))) << type;
    EXPECT_EQ(b.original_owner_index, static_cast<std::int32_t>(held_as(type, -129))) << type;
    EXPECT_EQ(b.orientation, static_cast<std::uint8_t>(held_as(type, -1))) << type;
    EXPECT_EQ(built[0][2].material_index, static_cast<std::int32_t>(held_as(type, -40000))) << type;
    // Brick 0's relative Y of 40000, in chunk y 0, lands at 1024 + 40000, so subtracting 1024
    // leaves the held value.
    EXPECT_EQ(built[0][0].position[1] - 1024, held_as(type, 40000)) << type;
    // Brick 1's third colour cell, 256, keeps the low bits 0 at 8 bits. Wider widths are narrowed
    // to a byte by the cast.
    EXPECT_EQ(built[0][1].color[2], static_cast<std::uint8_t>(held_as(type, 256))) << type;
  }
}

// ---- the decode that gathers columns against the value read whole ----

// A chunk file read both ways: decoded whole and read (decode_bricks), and decoded straight into its
// columns (brick_chunk_columns). They give the same bricks, byte for byte, or the same error, and set the
// start index alike.
void expect_same_reads(const schema_registry& registry, byte_view bytes, const std::string& label) {
  std::optional<std::int32_t> whole_start;
  // A placeholder error, replaced on both branches below.
  save_result<std::vector<brick>> whole = std::unexpected(save_error{});
  // The whole path decodes the record value first and only then reads the bricks. A decode error
  // stands in as its result.
  if (auto value = decode_value(registry, "BRSavedBrickChunkSoA", bytes)) {
    whole = decode_bricks(registry, *value, brick_chunk_coord, test_names(), whole_start);
  } else {
    whole = std::unexpected(value.error());
  }
  std::optional<std::int32_t> gathered_start;
  decode_budget budget(bytes.size());
  const auto columns = brick_chunk_columns::decode(registry, bytes, test_names(), gathered_start, budget);
  // ASSERT returns on a mismatch, so the code below never dereferences one path's value while the
  // other path has failed.
  ASSERT_EQ(message_of(columns), message_of(whole)) << label;
  EXPECT_EQ(gathered_start, whole_start) << label;
  // Both paths failed alike, so there is nothing to build.
  if (!columns) return;
  std::vector<brick> gathered(columns->brick_count());
  columns->build(gathered, brick_chunk_coord, test_names());
  // The bricks are compared through brick equality, field by field.
  EXPECT_EQ(gathered, *whole) << label;
}

// Shapes a save's own schema may give the gathered members: those it gathers (integers of any width,
// element and flag structs with members no reader interprets) and those it leaves to the value (floats,
// enums, missing leaves), each read alike by both paths.
std::vector<std::pair<std::string, support::record>> chunk_shapes() {
  using support::field_def;
  using support::make_struct;
  using support::member_form;
  using support::test_value;
  // Gives a fresh copy of the full chunk in msgpack arrays for each reshaped variant.
  const auto full = [] { return support::brick_chunk_record(full_brick_chunk(), column_encoding::msgpack); };
  std::vector<std::pair<std::string, support::record>> shapes;
  shapes.emplace_back("as written", full());
  shapes.emplace_back("packed", support::brick_chunk_record(full_brick_chunk(), column_encoding::packed));
  // Whole chunks at a single integer width, unlike the widths the builder writes.
  for (const char* type : {"u8", "i16", "u64", "i64"})
    shapes.emplace_back(std::string("all ") + type, chunk_of_width(type, column_encoding::msgpack));

  // Adds a variant of the full chunk with one column's element type and cells replaced.
  const auto with = [&](std::string name, std::string member, support::type_ref element, test_value cells) {
    support::record r = full();
    r.remove(member);
    r.column(std::move(member), std::move(element), std::move(cells));
    shapes.emplace_back(std::move(name), std::move(r));
  };
  // Each row carries an extra string beside the colour bytes, and both paths must agree on what
  // they make of it.
  with("a colour member no reader interprets", "ColorsAndAlphas",
       make_struct("Rgbx", {{"R", "u8"}, {"G", "u8"}, {"B", "u8"}, {"A", "u8"}, {"Note", "str"}}),
       test_value::of({test_value::of({1, 2, 3, 4, "a"}), test_value::of({5, 6, 7, 8, ""}),
                       test_value::of({9, 10, 11, 12, "bc"})}));
  // Rows hold Z, an extra W, Y and X in that order, and 70000 sits in a u16 leaf. Both paths must
  // agree on the result.
  with("leaves in another order", "RelativePositions",
       make_struct("Zyx", {{"Z", "i32"}, {"W", "u8"}, {"Y", "u16"}, {"X", "i8"}}),
       test_value::numbers({1, 2, 3, 4, -5, 6, 70000, 8, 9, 10, 11, 12}, 4));
  with("a float leaf", "RelativePositions", make_struct("Fxyz", {{"X", "f32"}, {"Y", "i16"}, {"Z", "i16"}}),
       test_value::numbers({1, 2, 3, 4, 5, 6, 7, 8, 9}, 3));
  with("a missing leaf", "BrickSizes", make_struct("Xy", {{"X", "u16"}, {"Y", "u16"}}),
       test_value::numbers({5, 5, 10, 10}, 2));
  with("enum cells", "BrickTypeIndices",
       support::make_enum("Kinds", {{"K0", 0}, {"K1", 10}, {"K2", 20}, {"K3", 30}}),
       test_value::numbers({1, 2, 3}));
  // f64 owners, including 2.5, fall among the shapes left to the value, and they must still read
  // alike.
  with("float cells", "OwnerIndices", "f64", test_value::numbers({1.0, 2.5, 3.0}));

  // Visibility flags stored as a u16 array between a count and a name; 257 does not fit in a byte.
  support::record flags = full();
  flags.remove("VisibilityFlags");
  flags.member("VisibilityFlags",
               make_struct("WideFlags", {{"Count", "u32"}, {"Flags", "u16", member_form::array}, {"Name", "str"}}),
               test_value::of({3, test_value::numbers({257, 6}), "v"}));
  shapes.emplace_back("wide flags beside other members", std::move(flags));
  return shapes;
}

TEST(brick_chunk_columns, gathered_columns_build_what_the_decoded_value_builds) {
  for (auto& [name, record] : chunk_shapes()) {
    const decoded_file file = decode_file(support::data_file{record});
    expect_same_reads(file.registry, file.bytes, name);
  }
  // A generated world's chunks: many procedural sizes and every collision column.
  const support::world_shape shape{.chunks_per_grid = 2, .bricks_per_chunk = 300,
                                   .encoding = column_encoding::msgpack};
  const virtual_fs fs = support::place_save(support::generate_world(shape).files());
  const schema_registry registry = *load_schema_file(fs, "World/0/Bricks/ChunksShared.schema");
  int chunks = 0;
  // Paths outside grid 1's chunk directory are skipped.
  for (const std::string& path : fs.list_paths()) {
    if (!path.starts_with("World/0/Bricks/Grids/1/Chunks/")) continue;
    const auto bytes = fs.read_file(path);
    ASSERT_TRUE(bytes) << path;
    expect_same_reads(registry, *bytes, path);
    ++chunks;
  }
  // Guards against the loop passing without checking any chunk.
  EXPECT_EQ(chunks, 2);
}

// Every prefix of a chunk file, and every byte of it replaced by markers that break it in different ways,
// is refused by both paths with the same text, or read alike.
TEST(brick_chunk_columns, gathered_columns_refuse_broken_files_as_the_decoded_value_does) {
  // Each shape's file is cut at every length below its full size, and each of its bytes is set to
  // each of seven markers, one at a time.
  for (auto& [name, record] : chunk_shapes()) {
    const decoded_file file = decode_file(support::data_file{record});
    const byte_view bytes = file.bytes;
    // Length 0 is included; the full file is left to the previous test.
    for (std::size_t length = 0; length < bytes.size(); ++length)
      expect_same_reads(file.registry, bytes.first(length), fmt::format("{}, {} bytes", name, length));
    for (std::size_t at = 0; at < bytes.size(); ++at) {
      for (const int marker : {0x00, 0x7f, 0xc1, 0xcd, 0xd3, 0xdc, 0xff}) {
        byte_vector broken(bytes.begin(), bytes.end());
        broken[at] = static_cast<std::uint8_t>(marker);
        expect_same_reads(file.registry, broken, fmt::format("{}, byte {} = {:#x}", name, at, marker));
      }
    }
  }
}

// A chunk of msgpack arrays costs about what its packed columns do: a few dozen bytes of values a brick
// (its cells at their own widths), and work of about as much again for the bytes they were read from,
// where a value for every cell took some 800 bytes of both.
TEST(brick_chunk_columns, gathering_takes_values_and_work_near_the_packed_columns) {
  // Every fourth brick is procedural with one of 50 sizes and the rest are basic. Positions,
  // owners, colours and visibility vary so the columns hold varied values.
  constexpr std::uint32_t bricks = 20'000;
  support::brick_chunk chunk;
  chunk.procedural_start = 3;
  for (std::uint32_t i = 0; i < bricks; ++i) {
    const support::brick_fields fields{.relative_position = {static_cast<std::int32_t>(i % 2000) - 1000, 5, 7},
                                       .owner = i % 3,
                                       .material = 2,
                                       .color = {static_cast<std::uint8_t>(i), 1, 2, 255},
                                       .visible = i % 5 != 0};
    if (i % 4 == 0) {
      chunk.add_procedural(i % 10, {static_cast<std::uint16_t>(i % 50 + 1), 2, 3}, fields);
    } else {
      chunk.add_basic(i % 10, fields);
    }
  }
  const decoded_file file =
      decode_file(support::data_file{support::brick_chunk_record(chunk, column_encoding::msgpack)});
  // 80 units of work per brick is enough to load the chunk. With 8, the read must stop with
  // too_large_to_load and leave the meter spent.
  for (const auto& [work_per_brick, loads] : {std::pair{80u, true}, std::pair{8u, false}}) {
    // The meter is bounded by the file's bytes and by the brick count times the work per brick.
    work_meter meter(file.bytes.size(), std::uint64_t{work_per_brick} * bricks);
    // The meter is handed to on_this_thread for this pass, and the decode below is charged to it,
    // as the spent() check shows.
    const work_meter::on_this_thread metered(&meter);
    std::optional<std::int32_t> start;
    decode_budget budget(file.bytes.size());
    const auto columns = brick_chunk_columns::decode(file.registry, file.bytes, test_names(), start, budget);
    ASSERT_EQ(columns.has_value(), loads) << work_per_brick << ": " << message_of(columns);
    if (!loads) {
      EXPECT_EQ(columns.error().code, error_code::too_large_to_load);
      EXPECT_TRUE(meter.spent());
      continue;
    }
    EXPECT_EQ(columns->brick_count(), bricks);
    // Both the budget used and the values held must stay under 40 bytes per brick, which is below
    // 800 000 for 20 000 bricks.
    EXPECT_LT(budget.used(), 40u * bricks);
    EXPECT_LT(columns->held_bytes(), 40u * bricks);
  }
}

}  // namespace
}  // namespace kovel
