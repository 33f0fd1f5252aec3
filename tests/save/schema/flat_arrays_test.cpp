/*
 * Tests how schema structs built only from fixed-width numbers pack into flat byte layouts.
 * build_flat_tree turns a type into a tree, layout_flat_tree assigns byte offsets, and
 * flat_value_from_payload wraps raw bytes as an array of fixed-size elements. find_flat_field,
 * flat_struct_element and the read_flat_* and flat_field_* getters then read members from that
 * array. Types that cannot pack report size 0 or a build error. Reads outside the bytes, or whose
 * position overflows, yield 0, and floats convert to integers by the fixed rule tabled below.
 */
#include "save/schema/flat_arrays.hpp"

#include <cmath>
#include <limits>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "tests/save/schema/schema_fixtures.hpp"

namespace kovel {
namespace {

// Outer {a: u8, b: Inner {c: u16, d: f32}, e: i64}
schema_registry layout_registry() {
  schema_registry registry;
  add_struct(registry, "Inner", {value_field("c", "u16"), value_field("d", "f32")});
  // Outer packs with no padding to 1 + (2 + 4) + 8 = 15 bytes: a at 0, c at 1, d at 3 and e at 7.
  add_struct(registry, "Outer", {value_field("a", "u8"), value_field("b", "Inner"), value_field("e", "i64")});
  return registry;
}

// Dereferences the lookup unchecked, so callers pass only names the registry already holds.
std::uint64_t id(const schema_registry& registry, std::string_view name) {
  return *registry.names().find_name_id(name);
}

// Wraps the bytes as Outer elements of 15 bytes each, so 30 bytes hold two elements.
flat_struct_array outer_array(const schema_registry& registry, byte_vector bytes) {
  auto root = build_flat_tree(registry, "Outer", 0);
  EXPECT_TRUE(root);
  return *flat_value_from_payload(*root, bytes, 15).get_if<flat_struct_array>();
}

TEST(flat_arrays, layout_of_nested_struct) {
  const schema_registry registry = layout_registry();
  EXPECT_EQ(flat_size(registry, "Outer"), 15u);
  auto root = build_flat_tree(registry, "Outer", 0);
  ASSERT_TRUE(root);
  std::uint64_t offset = 0;
  // offset goes in at 0 and is advanced past every leaf, so afterwards it holds the total size.
  const std::vector<flat_field> layout = layout_flat_tree(*root, offset);
  EXPECT_EQ(offset, 15u);
  // The struct member b has offset 0, while its children carry absolute offsets 1 and 3 within the
  // element rather than offsets relative to b.
  const std::vector<flat_field> expected{
      {id(registry, "a"), 0, flat_elem_type::u8, 0, {}},
      {id(registry, "b"),
       id(registry, "Inner"),
       flat_elem_type::none,
       0,
       {{id(registry, "c"), 0, flat_elem_type::u16, 1, {}},
        {id(registry, "d"), 0, flat_elem_type::f32, 3, {}}}},
      {id(registry, "e"), 0, flat_elem_type::i64, 7, {}},
  };
  EXPECT_EQ(layout, expected);

  const flat_struct_array array = outer_array(registry, byte_vector(30, 0));
  const std::uint64_t b_d[] = {id(registry, "b"), id(registry, "d")};
  const std::uint64_t b[] = {id(registry, "b")};
  const std::uint64_t a_c[] = {id(registry, "a"), id(registry, "c")};
  // Only a path ending on a leaf resolves: b alone is a struct, a has no child c, and an empty
  // path names nothing.
  EXPECT_EQ(find_flat_field(array, b_d), (flat_leaf{3, flat_elem_type::f32}));
  EXPECT_EQ(find_flat_field(array, b), std::nullopt);
  EXPECT_EQ(find_flat_field(array, a_c), std::nullopt);
  EXPECT_EQ(find_flat_field(array, {}), std::nullopt);

  EXPECT_TRUE(flat_layout_matches(registry, "Outer", layout));
  std::vector<flat_field> shifted = layout;
  shifted[2].offset = 99;
  // Matching checks names and types against the schema but not offsets, so moving e to 99 still
  // matches.
  EXPECT_TRUE(flat_layout_matches(registry, "Outer", shifted));
}

TEST(flat_arrays, layout_match_follows_the_schema) {
  schema_registry registry = layout_registry();
  auto root = build_flat_tree(registry, "Outer", 0);
  std::uint64_t offset = 0;
  const std::vector<flat_field> layout = layout_flat_tree(*root, offset);
  // Redefining Inner after the layout was taken makes the old layout stale, so it no longer
  // matches.
  add_struct(registry, "Inner", {value_field("c", "i16"), value_field("d", "f32")});
  EXPECT_FALSE(flat_layout_matches(registry, "Outer", layout));
  EXPECT_FALSE(flat_layout_matches(registry, "Nowhere", layout));
}

TEST(flat_arrays, sizes) {
  schema_registry registry;
  add_struct(registry, "Vec", {value_field("x", "f32"), value_field("y", "f32"), value_field("z", "f32")});
  add_struct(registry, "Empty", {});
  add_struct(registry, "WithArray", {value_field("x", "u8"), array_field("y", "u8")});
  add_struct(registry, "WithMap", {map_field("m", "u8", "u8")});
  add_struct(registry, "WithBool", {value_field("x", "bool")});
  const std::vector<enum_value_decl> values{{"A", 0}};
  registry.add_enum("Color", values);
  EXPECT_EQ(flat_size(registry, "u8"), 1u);
  EXPECT_EQ(flat_size(registry, "f64"), 8u);
  EXPECT_EQ(flat_size(registry, "Vec"), 12u);
  // Size 0 means not packable: bool, str, enums, unknown names, empty structs and structs holding
  // an array, map or bool all get it.
  for (std::string_view name :
       {"bool", "str", "Color", "Nowhere", "Empty", "WithArray", "WithMap", "WithBool"}) {
    EXPECT_EQ(flat_size(registry, name), 0u) << name;
  }
}

TEST(flat_arrays, tree_depth_limit) {
  EXPECT_TRUE(build_flat_tree(struct_chain("E", 126), "E1", 2));
  // One more link in the chain crosses the nesting limit; the first two cases mark its exact edge.
  EXPECT_EQ(build_flat_tree(struct_chain("E", 127), "E1", 2).error(),
            make_error(error_code::out_of_range, "flat nesting too deep"));
  schema_registry registry;
  add_struct(registry, "S", {value_field("x", "u8"), array_field("y", "u8")});
  // The error names the path of the offending member, here S.y; for a non-struct type it names the
  // type itself.
  EXPECT_EQ(build_flat_tree(registry, "S", 0).error(),
            make_error(error_code::invalid_flat_array_type, "S.y"));
  EXPECT_EQ(build_flat_tree(registry, "str", 0).error(),
            make_error(error_code::invalid_flat_array_type, "str"));
}

TEST(flat_arrays, reads_stay_inside_the_bytes) {
  const byte_vector bytes{0x01, 0x02, 0x03, 0x04};  // two elements of 2 bytes
  // The arguments are element size, offset in the element, type and element index: 1 * 2 + 0 = 2
  // reads bytes 2 and 3 little-endian, giving 0x0403.
  EXPECT_EQ(read_flat_i64(bytes, 2, 0, flat_elem_type::u16, 1), 0x0403);
  EXPECT_EQ(read_flat_i64(bytes, 2, 0, flat_elem_type::u16, 2), 0);
  EXPECT_EQ(read_flat_i64(bytes, 2, 1, flat_elem_type::u16, 1), 0);
  EXPECT_EQ(read_flat_u64(bytes, 2, 0, flat_elem_type::none, 0), 0u);
  // 4 * 2^63 wraps to 0; the read is refused rather than returning byte 0.
  EXPECT_EQ(read_flat_u64(bytes, std::uint64_t{1} << 63, 0, flat_elem_type::u8, 4),
            0u);  // the position wraps 64 bits
  EXPECT_EQ(read_flat_u64(bytes, 1, std::numeric_limits<std::uint64_t>::max(), flat_elem_type::u8, 1), 0u);

  const byte_vector ff{0xff};
  // An i8 of 0xff is sign-extended before widening, so the unsigned read gives all ones.
  EXPECT_EQ(read_flat_u64(ff, 1, 0, flat_elem_type::i8, 0), std::numeric_limits<std::uint64_t>::max());
  EXPECT_EQ(read_flat_i64(ff, 1, 0, flat_elem_type::i8, 0), -1);
  EXPECT_EQ(read_flat_f64(ff, 1, 0, flat_elem_type::i8, 0), -1.0);
}

byte_vector double_bytes(double value) {
  byte_vector bytes(8);
  std::memcpy(bytes.data(), &value, 8);
  return bytes;
}

// Truncates toward zero; values past either end saturate, NaN gives 0, and a negative value read
// as u64 keeps the bit pattern of its i64 result.
TEST(flat_arrays, floats_become_integers_by_a_defined_rule) {
  struct row {
    double value;
    std::int64_t as_i64;
    std::uint64_t as_u64;
  };
  constexpr auto i64_max = std::numeric_limits<std::int64_t>::max();
  constexpr auto i64_min = std::numeric_limits<std::int64_t>::min();
  constexpr auto u64_max = std::numeric_limits<std::uint64_t>::max();
  const row rows[] = {
      {-2.9, -2, static_cast<std::uint64_t>(-2)},
      {0x1p63, i64_max, 1ull << 63},
      {1e300, i64_max, u64_max},
      {-1e300, i64_min, 1ull << 63},
      {std::numeric_limits<double>::quiet_NaN(), 0, 0},
      {std::numeric_limits<double>::infinity(), i64_max, u64_max},
  };
  for (const row& r : rows) {
    const byte_vector bytes = double_bytes(r.value);
    EXPECT_EQ(read_flat_i64(bytes, 8, 0, flat_elem_type::f64, 0), r.as_i64) << r.value;
    EXPECT_EQ(read_flat_u64(bytes, 8, 0, flat_elem_type::f64, 0), r.as_u64) << r.value;
  }
}

TEST(flat_arrays, elements_and_fields) {
  const schema_registry registry = layout_registry();
  // a = 7, c = 0x0201, d = 1.5f, e = -1
  byte_vector element{0x07, 0x01, 0x02, 0x00, 0x00, 0xc0, 0x3f};
  // With its 8 bytes for e, the element is exactly 15 bytes, so index 0 is the only element.
  element.insert(element.end(), 8, 0xff);
  const flat_struct_array array = outer_array(registry, element);
  const schema_value expected =
      struct_value{id(registry, "Outer"),
                   {{id(registry, "a"), std::uint8_t{7}},
                    {id(registry, "b"),
                     struct_value{id(registry, "Inner"),
                                  {{id(registry, "c"), std::uint16_t{0x0201}}, {id(registry, "d"), 1.5f}}}},
                    {id(registry, "e"), std::int64_t{-1}}}};
  EXPECT_EQ(flat_struct_element(array, 0), expected);
  // An index past the last element, or an element size of 0, yields an empty schema_value.
  EXPECT_EQ(flat_struct_element(array, 1), schema_value());
  flat_struct_array sizeless = array;
  sizeless.element_size = 0;
  EXPECT_EQ(flat_struct_element(sizeless, 0), schema_value());

  const flat_leaf d{3, flat_elem_type::f32};
  // The integer getters give 0 for this f32 leaf; only the f64 getter returns its value 1.5.
  EXPECT_EQ(flat_field_i64(array, d, 0), 0);
  EXPECT_EQ(flat_field_u64(array, d, 0), 0u);
  EXPECT_EQ(flat_field_f64(array, d, 0), 1.5);

  const flat_array shorts{std::vector<std::int16_t>{-1, 5}};
  EXPECT_EQ(flat_element_value(shorts, 0), schema_value(std::int16_t{-1}));
  // Index 2 is one past the end of a two-element vector.
  EXPECT_EQ(flat_element_value(shorts, 2), schema_value());
  EXPECT_EQ(flat_type_name_of(shorts), "i16");
}

}  // namespace
}  // namespace kovel
