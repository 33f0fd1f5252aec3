/*
 * Tests the value_access helpers that read decoded values by field name. They cover single fields
 * with integer and number conversions, integer, string and flag arrays, and columns gathered along
 * a path across an array of structs. The fixture registers an enum and structs only to give each
 * name an id, as a decode would, and the values are then built by hand with those ids. A
 * differential test decodes the same bricks written as a msgpack array of structs and as one
 * packed blob, and requires every column to agree.
 */
#include "save/schema/value_access.hpp"

#include <random>

#include <gtest/gtest.h>

#include "save/schema/flat_arrays.hpp"
#include "save/schema/msgpack_writer.hpp"
#include "save/schema/schema_decoder.hpp"
#include "tests/save/schema/schema_fixtures.hpp"

namespace kovel {
namespace {

// Names used by the values below: ids in a registry of their own, as a decode would give them.
class value_access : public ::testing::Test {
 protected:
  // Registering Unused gives Absent an id that no Cell value carries, so the name resolves while
  // the field stays missing.
  value_access() {
    const std::vector<enum_value_decl> kinds{{"Small", 0}, {"Large", 1}};
    registry.add_enum("Kind", kinds);
    add_struct(registry, "Cell",
               {value_field("X", "i32"), value_field("Kind", "Kind"), value_field("Text", "str")});
    add_struct(registry, "Mask", {array_field("Flags", "u8")});
    add_struct(registry, "Unused", {value_field("Absent", "u8")});
  }
  // The lookup is dereferenced unchecked, so it only suits names the constructor registered.
  std::uint64_t id(std::string_view name) const { return *registry.names().find_name_id(name); }
  schema_value record(std::vector<member_value> members) const {
    return struct_value{id("Cell"), std::move(members)};
  }
  const name_table& names() const { return registry.names(); }

  schema_registry registry;
};

TEST_F(value_access, fields) {
  const schema_value cell = record({{id("X"), std::int32_t{-4}}, {id("Kind"), enum_value{id("Kind"), 1}}});
  EXPECT_EQ(**get_field(names(), cell, "X"), schema_value(std::int32_t{-4}));
  // Asking a value that is not a struct for a field fails, and the message names the value's kind.
  EXPECT_EQ(get_field(names(), schema_value(std::vector<schema_value>{}), "X").error(),
            make_error(error_code::unexpected_type, "expected a struct, got array"));
  EXPECT_EQ(get_field(names(), cell, "Absent").error(),
            make_error(error_code::missing_struct_field, "Absent"));
  // A name that has an id but no member and a name with no id at all give the same
  // missing_struct_field error, carrying the name asked for.
  EXPECT_EQ(get_field(names(), cell, "NotAName").error(),
            make_error(error_code::missing_struct_field, "NotAName"));
  EXPECT_TRUE(has_field(names(), cell, "Kind"));
  EXPECT_FALSE(has_field(names(), cell, "Absent"));
  EXPECT_FALSE(has_field(names(), schema_value(std::uint8_t{1}), "X"));

  // get_integer_field accepts an enum and returns its value, 1. The strict form refuses the enum,
  // as as_integer does.
  EXPECT_EQ(get_integer_field(names(), cell, "Kind"), 1);
  EXPECT_EQ(get_strict_integer_field(names(), cell, "Kind").error().detail, "expected an integer, got enum");
  EXPECT_EQ(get_number_field(names(), cell, "X"), -4.0);
}

TEST_F(value_access, integer_and_string_arrays) {
  const schema_value cell = record({
      {id("X"), flat_array{std::vector<std::int16_t>{-1, 2}}},
      {id("Kind"), flat_array{std::vector<float>{}}},
      {id("Text"), std::vector<schema_value>{std::string("a"), std::uint8_t{1}, std::string("c")}},
      {id("Flags"), std::vector<schema_value>{std::uint8_t{1}, enum_value{0, 3}, std::string("c")}},
      {id("Absent"), flat_struct_array{}},
  });
  // A flat array of i16 is widened to i64 values.
  EXPECT_EQ(get_integer_array_field(names(), cell, "X"), (std::vector<std::int64_t>{-1, 2}));
  // A flat array of floats is refused for its element type, even when it is empty.
  EXPECT_EQ(get_integer_array_field(names(), cell, "Kind").error(),
            make_error(error_code::unexpected_type, "Kind holds a non-integer"));
  // A flat_struct_array does not count as an array here.
  EXPECT_EQ(get_integer_array_field(names(), cell, "Absent").error(),
            make_error(error_code::unexpected_type, "Absent is not an array"));
  // In a list, the u8 and the enum pass and the string fails. Its conversion error is wrapped in
  // parentheses after the field name.
  EXPECT_EQ(get_integer_array_field(names(), cell, "Flags").error(),
            make_error(error_code::unexpected_type, "Flags (expected an integer, got str)"));
  // A single element that is not a string fails the whole field, with no detail about that
  // element.
  EXPECT_EQ(get_string_array_field(names(), cell, "Text").error(),
            make_error(error_code::unexpected_type, "Text holds a non-string"));
  // A flat array of integers is not accepted as a string array.
  EXPECT_EQ(get_string_array_field(names(), cell, "X").error(),
            make_error(error_code::unexpected_type, "X is not an array"));
  const schema_value texts =
      record({{id("Text"), std::vector<schema_value>{std::string("a"), std::string("b")}}});
  EXPECT_EQ(get_string_array_field(names(), texts, "Text"), (std::vector<std::string>{"a", "b"}));
}

TEST_F(value_access, flags) {
  // Wraps a value as the Flags member of a Mask struct, which is where get_flags_field looks
  // inside the named field.
  auto mask = [&](schema_value flags) {
    return schema_value(struct_value{id("Mask"), {{id("Flags"), std::move(flags)}}});
  };
  const schema_value cell = record({
      {id("X"), mask(std::vector<schema_value>{std::uint16_t{257}, std::int8_t{-1}})},
      {id("Kind"), mask(flat_array{std::vector<std::uint8_t>{5, 6}})},
      {id("Text"), mask(flat_array{std::vector<std::int32_t>{0x1ff}})},
      {id("Cell"), mask(flat_array{std::vector<double>{1.0}})},
      {id("Mask"), mask(std::uint8_t{1})},
      {id("Small"), std::uint8_t{1}},
      {id("Large"), struct_value{id("Cell"), {}}},
  });
  using bytes = std::vector<std::uint8_t>;
  // Each integer is cut to its low byte: 257 gives 1, -1 gives 0xff, and 0x1ff gives 0xff.
  EXPECT_EQ(get_flags_field(names(), cell, "X"), (bytes{1, 0xff}));
  EXPECT_EQ(get_flags_field(names(), cell, "Kind"), (bytes{5, 6}));
  EXPECT_EQ(get_flags_field(names(), cell, "Text"), (bytes{0xff}));
  // A missing outer field gives an empty byte list, not an error.
  EXPECT_EQ(get_flags_field(names(), cell, "Absent"), bytes{});
  EXPECT_EQ(get_flags_field(names(), cell, "Cell").error(),
            make_error(error_code::unexpected_type, "Cell holds a non-integer"));
  // When the inner Flags member is not an array, the error names the path joined with a dot.
  EXPECT_EQ(get_flags_field(names(), cell, "Mask").error(),
            make_error(error_code::unexpected_type, "Mask.Flags is not an array"));
  // A field that is not a struct gives the plain type error. A struct of another type that lacks
  // Flags gives missing_struct_field for Flags.
  EXPECT_EQ(get_flags_field(names(), cell, "Small").error(),
            make_error(error_code::unexpected_type, "expected a struct, got u8"));
  EXPECT_EQ(get_flags_field(names(), cell, "Large").error(),
            make_error(error_code::missing_struct_field, "Flags"));

  const bytes five{0x05};
  // test_flag_bit reads bit n of byte n/8, least significant bit first, so 5 has bits 0 and 2 set.
  // A bit past the last byte returns the default passed last: bit 8 gives true and bit 1000 gives
  // false.
  EXPECT_TRUE(test_flag_bit(five, 0, false));
  EXPECT_FALSE(test_flag_bit(five, 1, true));
  EXPECT_TRUE(test_flag_bit(five, 2, false));
  EXPECT_TRUE(test_flag_bit(five, 8, true));
  EXPECT_FALSE(test_flag_bit(five, 1000, false));
}

TEST_F(value_access, columns_over_arrays_of_structs) {
  const schema_value cells = std::vector<schema_value>{
      record({{id("X"), std::int32_t{1}}, {id("Kind"), enum_value{id("Kind"), 1}}}),
      record({{id("X"), std::uint8_t{2}}, {id("Kind"), enum_value{id("Kind"), 0}}}),
  };
  EXPECT_EQ(element_count(cells), 2u);
  // Records holding X as i32 and as u8 both read as integers, and number_column_list gives the
  // same values as doubles.
  EXPECT_EQ(integer_column_list(names(), cells, {"X"}), (std::vector<std::int64_t>{1, 2}));
  EXPECT_EQ(number_column_list(names(), cells, {"X"}), (std::vector<double>{1, 2}));
  // unsigned_column_list accepts enum values, giving 1 and 0, while integer_column_list refuses
  // them.
  EXPECT_EQ(unsigned_column_list(names(), cells, {"Kind"}), (std::vector<std::uint64_t>{1, 0}));
  EXPECT_EQ(integer_column_list(names(), cells, {"Kind"}).error(),
            make_error(error_code::unexpected_type, "Kind (expected an integer, got enum)"));

  const schema_value gap = std::vector<schema_value>{record({{id("X"), std::int32_t{1}}}), record({})};
  // One record without the field fails the whole column.
  EXPECT_EQ(integer_column_list(names(), gap, {"X"}).error(),
            make_error(error_code::missing_struct_field, "X"));
  // With a longer path, the error names the whole path joined with dots.
  EXPECT_EQ(integer_column_list(names(), gap, {"X", "Kind"}).error(),
            make_error(error_code::missing_struct_field, "X.Kind"));

  const schema_value none = std::vector<schema_value>{};
  // An empty list gives an empty column for a known name, but an unknown name is still refused.
  EXPECT_EQ(integer_column_list(names(), none, {"X"}), std::vector<std::int64_t>{});
  EXPECT_EQ(integer_column_list(names(), none, {"NotAName"}).error(),
            make_error(error_code::missing_struct_field, "NotAName"));
  // A flat array of scalars is not an array of structs, whatever it holds.
  EXPECT_EQ(number_column_list(names(), schema_value(flat_array{}), {"X"}).error(),
            make_error(error_code::unexpected_type, "expected an array of structs, got flat_array"));
  EXPECT_EQ(join_path(std::vector<std::string_view>{"A", "B", "C"}), "A.B.C");
  EXPECT_EQ(join_path({}), "");
}

// Bricks written once as an array of structs and once as a packed struct array must give the same columns.
TEST(value_access_differential, array_of_structs_and_packed_give_identical_columns) {
  // Builds two registries that differ only in how Chunk declares Bricks: as an array of Brick or
  // as a packed field.
  auto registry_with = [](field_decl bricks) {
    schema_registry registry;
    add_struct(registry, "Vec", {value_field("X", "i32"), value_field("Y", "i16"), value_field("Z", "u8")});
    add_struct(registry, "Brick",
               {value_field("Pos", "Vec"), value_field("Color", "u32"), value_field("Scale", "f32"),
                value_field("Id", "u64")});
    add_struct(registry, "Chunk", {std::move(bricks)});
    return registry;
  };
  const schema_registry listed = registry_with(array_field("Bricks", "Brick"));
  const schema_registry packed = registry_with(packed_field("Bricks", "Brick"));

  // A fixed seed makes the 300 bricks the same on every run.
  std::mt19937 rng(11);
  msgpack_writer listed_bytes;
  byte_vector packed_bytes;
  // Appends each value's in-memory bytes, so fields sit back to back with no padding: 4 + 2 + 1 +
  // 4 + 4 + 8 = 23 bytes per brick, in the host's byte order.
  auto put = [&](auto value) {
    const auto* raw = reinterpret_cast<const std::uint8_t*>(&value);
    packed_bytes.insert(packed_bytes.end(), raw, raw + sizeof(value));
  };
  constexpr int brick_count = 300;
  // Chunk, Brick and Pos get no header of their own. The listed bytes are the Bricks array header
  // followed by each brick's leaf values in field order.
  listed_bytes.write_array_header(brick_count);
  for (int i = 0; i < brick_count; ++i) {
    const auto x = static_cast<std::int32_t>(rng());
    const auto y = static_cast<std::int16_t>(rng());
    const auto z = static_cast<std::uint8_t>(rng());
    const auto color = static_cast<std::uint32_t>(rng());
    // Scale is a multiple of 1/8 below 125 and is exact in a float, so the number columns can be
    // compared exactly.
    const float scale = static_cast<float>(rng() % 1000) / 8.0f;
    // Two 32-bit draws fill the whole 64-bit Id.
    const std::uint64_t brick_id = (std::uint64_t{rng()} << 32) | rng();
    listed_bytes.write_int(x);
    listed_bytes.write_int(y);
    listed_bytes.write_uint(z);
    listed_bytes.write_uint(color);
    listed_bytes.write_f32(scale);
    listed_bytes.write_uint(brick_id);
    put(x), put(y), put(z), put(color), put(scale), put(brick_id);
  }
  msgpack_writer packed_writer;
  // The packed bytes are wrapped in a single msgpack bin, which is all the packed Chunk holds.
  packed_writer.write_bin_header(packed_bytes.size());
  packed_writer.append_raw(packed_bytes);

  auto from_list = decode_value(listed, "Chunk", *std::move(listed_bytes).finish());
  auto from_bin = decode_value(packed, "Chunk", *std::move(packed_writer).finish());
  ASSERT_TRUE(from_list) << from_list.error().detail;
  ASSERT_TRUE(from_bin) << from_bin.error().detail;
  const schema_value& list_bricks = **get_field(listed.names(), *from_list, "Bricks");
  const schema_value& bin_bricks = **get_field(packed.names(), *from_bin, "Bricks");
  // The packed decode keeps the bricks as a flat_struct_array rather than expanding them.
  ASSERT_EQ(bin_bricks.kind(), value_kind::flat_struct_array);
  EXPECT_EQ(element_count(list_bricks), brick_count);
  EXPECT_EQ(element_count(bin_bricks), brick_count);

  const std::vector<std::vector<std::string_view>> paths{
      {"Pos", "X"}, {"Pos", "Y"}, {"Pos", "Z"}, {"Color"}, {"Id"}};
  // For every leaf path, the integer, unsigned and number columns must match between the two
  // forms.
  for (const auto& path : paths) {
    EXPECT_EQ(integer_column(listed.names(), list_bricks, path),
              integer_column(packed.names(), bin_bricks, path))
        << join_path(path);
    EXPECT_EQ(unsigned_column(listed.names(), list_bricks, path),
              unsigned_column(packed.names(), bin_bricks, path))
        << join_path(path);
    EXPECT_EQ(number_column(listed.names(), list_bricks, path),
              number_column(packed.names(), bin_bricks, path))
        << join_path(path);
  }
  EXPECT_EQ(number_column_list(listed.names(), list_bricks, {"Scale"}),
            number_column_list(packed.names(), bin_bricks, {"Scale"}));
  // In the packed form, a float field is refused as an integer column, and a path ending at the
  // struct Pos is refused as a missing field.
  EXPECT_EQ(integer_column_list(packed.names(), bin_bricks, {"Scale"}).error(),
            make_error(error_code::unexpected_type, "Scale is not an integer"));
  EXPECT_EQ(integer_column_list(packed.names(), bin_bricks, {"Pos"}).error(),
            make_error(error_code::missing_struct_field, "Pos"));
  // flat_struct_element unpacks one element into a struct equal to the listed element. This is
  // checked at the first, an inner and the last index.
  for (std::uint64_t i : {0u, 7u, 299u}) {
    EXPECT_EQ(flat_struct_element(*bin_bricks.get_if<flat_struct_array>(), i),
              list_bricks.get_if<std::vector<schema_value>>()->at(i));
  }
}

}  // namespace
}  // namespace kovel
