/*
 * Checks schema_registry, which interns every name from a schema_document into a name_table and
 * keeps structs, enums and variants as id-keyed definitions that can be found by name or by id.
 * Ids follow the order of first appearance, and a definition's member names and types are interned
 * before its own name. A redeclared name replaces the earlier definition in place. load_schema
 * parses bytes and then builds a registry, and merge reinterns another registry's names into this
 * one.
 */
#include "save/schema/schema_registry.hpp"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/save/schema/hand_bytes.hpp"
#include "tests/save/schema/schema_fixtures.hpp"

namespace kovel {
namespace {

// Walks ids 0 to size() - 1, listing the names in id order.
std::vector<std::string> all_names(const name_table& names) {
  std::vector<std::string> result;
  for (std::uint64_t id = 0; id < names.size(); ++id) result.emplace_back(names.name_of_id(id));
  return result;
}

// The enum Color {Red: 0, Green: 1}, the variant Shape [u8, Box], and the structs Box {Size: u8, Tags: a map
// from str to Color} and Scene {Items: [Box], Count: u32}.
schema_document scene_document() {
  schema_document document;
  document.enums = {{"Color", {{"Red", 0}, {"Green", 1}}}};
  document.variants = {{"Shape", {"u8", "Box"}}};
  document.structs = {{"Box", {value_field("Size", "u8"), map_field("Tags", "str", "Color")}},
                      {"Scene", {array_field("Items", "Box"), value_field("Count", "u32")}}};
  return document;
}

TEST(schema_registry, ids_follow_the_order_of_building) {
  const schema_registry registry(scene_document());
  // Enum values come before their enum, variant members before their variant, and each field's
  // types before the field's name. So Box is first met as a Shape member (id 4), and str only when
  // Tags is reached.
  EXPECT_EQ(all_names(registry.names()),
            (std::vector<std::string>{"Red", "Green", "Color", "u8", "Box", "Shape", "Size", "str", "Tags",
                                      "Items", "u32", "Count", "Scene"}));
  ASSERT_EQ(registry.structs().size(), 2u);
  EXPECT_EQ(registry.structs()[0].key, 4u);   // Box
  EXPECT_EQ(registry.structs()[1].key, 12u);  // Scene

  const struct_def* box = registry.find_struct("Box");
  ASSERT_NE(box, nullptr);
  ASSERT_EQ(box->size(), 2u);
  const type_ref tags = (*box)[1].value;
  EXPECT_EQ((*box)[1].key, 8u);
  // For a map, type holds the key type str (7) and the second slot holds the value type Color (2);
  // element_type returns the value type and key_type the key type. A value field has no key_type,
  // and an array's element_type is its type slot.
  EXPECT_EQ(tags, (type_ref{7, 2, property_kind::map}));
  EXPECT_EQ(tags.element_type(), 2u);
  EXPECT_EQ(tags.key_type(), 7u);
  EXPECT_EQ((*box)[0].value, (type_ref{3, 0, property_kind::value}));
  EXPECT_EQ((*box)[0].value.key_type(), std::nullopt);

  const struct_def* scene = registry.find_struct_by_id(12);
  ASSERT_NE(scene, nullptr);
  EXPECT_EQ((*scene)[0].value, (type_ref{4, 0, property_kind::array}));
  EXPECT_EQ((*scene)[0].value.element_type(), 4u);

  const enum_def* color = registry.find_enum("Color");
  ASSERT_NE(color, nullptr);
  EXPECT_EQ(color, registry.find_enum_by_id(2));
  EXPECT_EQ((*color)[1].key, 1u);
  EXPECT_EQ((*color)[1].value, 1);
  // variant_def lists its member ids: u8 is 3 and Box is 4.
  EXPECT_EQ(*registry.find_variant("Shape"), (variant_def{3, 4}));
  EXPECT_EQ(registry.find_variant_by_id(5), registry.find_variant("Shape"));
}

TEST(schema_registry, later_declarations_replace_earlier_ones_in_place) {
  schema_document document;
  document.enums = {{"E", {{"A", 1}, {"B", 2}, {"A", 3}}}};
  document.variants = {{"V", {"u8", "u8"}}};
  document.structs = {
      {"S", {value_field("x", "u8")}}, {"T", {}}, {"S", {value_field("y", "i8"), value_field("y", "u16")}}};
  // A repeated enum value keeps its first position but takes the later value, so E holds A = 3
  // then B = 2. Repeated variant members are both kept. The second S replaces the first's fields
  // but stays at position 0, and its duplicate y keeps the last type, u16.
  const schema_registry registry(document);

  const enum_def& e = *registry.find_enum("E");
  ASSERT_EQ(e.size(), 2u);
  EXPECT_EQ(registry.names().name_of_id(e[0].key), "A");
  EXPECT_EQ(e[0].value, 3);
  EXPECT_EQ(e[1].value, 2);

  const std::uint64_t u8 = *registry.names().find_name_id("u8");
  EXPECT_EQ(*registry.find_variant("V"), (variant_def{u8, u8}));

  ASSERT_EQ(registry.structs().size(), 2u);
  EXPECT_EQ(registry.names().name_of_id(registry.structs()[0].key), "S");  // first position, first id
  EXPECT_EQ(registry.structs()[0].key, *registry.names().find_name_id("S"));
  const struct_def& s = *registry.find_struct("S");
  ASSERT_EQ(s.size(), 1u);
  EXPECT_EQ(registry.names().name_of_id(s[0].key), "y");
  EXPECT_EQ(registry.names().name_of_id(s[0].value.type), "u16");
}

TEST(schema_registry, lookups_keep_the_three_kinds_apart) {
  schema_document document;
  document.enums = {{"Color", {{"Red", 0}}}};
  document.structs = {{"S", {value_field("f", "Foo")}}};
  const schema_registry registry(document);

  // Foo is interned as a field type even though nothing declares it. Each find_* looks only in its
  // own kind, so Color is found as an enum and never as a struct.
  EXPECT_TRUE(registry.names().find_name_id("Foo"));  // undeclared types are accepted and named
  EXPECT_EQ(registry.find_struct("Foo"), nullptr);
  EXPECT_EQ(registry.find_enum("Foo"), nullptr);
  EXPECT_EQ(registry.find_variant("Foo"), nullptr);
  EXPECT_EQ(registry.find_struct("Color"), nullptr);
  EXPECT_NE(registry.find_enum("Color"), nullptr);
  EXPECT_EQ(registry.find_struct("Nowhere"), nullptr);
  EXPECT_EQ(registry.find_struct_by_id(999), nullptr);

  // An empty document yields an empty name table, and every lookup returns null, even for id 0 or
  // the empty name.
  const schema_registry empty(schema_document{});
  EXPECT_EQ(empty.names().size(), 0u);
  EXPECT_EQ(empty.find_struct(""), nullptr);
  EXPECT_EQ(empty.find_enum_by_id(0), nullptr);
  EXPECT_EQ(empty.find_variant_by_id(0), nullptr);
}

TEST(load_schema, builds_from_bytes_and_passes_parse_errors_unchanged) {
  // The field x uses [f32, nil], so the built registry records it as a flat array whose element
  // type is f32.
  const byte_vector bytes =
      cat({{0x92, 0x80, 0x81}, fixstr("S"), {0x81}, fixstr("x"), {0x92}, fixstr("f32"), {0xc0}});
  auto registry = load_schema(bytes);
  ASSERT_TRUE(registry) << registry.error().detail;
  const struct_def* s = registry->find_struct("S");
  ASSERT_NE(s, nullptr);
  EXPECT_EQ((*s)[0].value.kind, property_kind::flat_array);
  EXPECT_EQ(registry->names().name_of_id((*s)[0].value.element_type()), "f32");

  const byte_vector broken = cat({{0x92, 0x80, 0x81}, fixstr("S"), {0x81}, fixstr("x"), {0x07}});
  // The parser's error reaches the caller with its code and detail unchanged.
  EXPECT_EQ(load_schema(broken).error(),
            make_error(error_code::schema_parse_error, "field x (unsupported property marker fixpos(7))"));
}

TEST(schema_registry, merge_reinterns_names_and_replaces_by_name) {
  schema_document first;
  first.structs = {{"Box", {value_field("Size", "u8")}}};
  schema_registry registry(first);

  schema_document second;
  second.enums = {{"Color", {{"Red", 4}}}};
  second.variants = {{"V", {"Box"}}};
  second.structs = {{"Pair", {map_field("m", "str", "Color")}}, {"Box", {array_field("Sizes", "u16")}}};
  // Second's names are reinterned after the three already present, so Color gets id 4, str 6 and
  // u16 9. Box keeps id 2 and its place but takes the new Sizes member.
  registry.merge(schema_registry(second));
  registry.merge(registry);  // merging with itself changes nothing

  EXPECT_EQ(all_names(registry.names()), (std::vector<std::string>{"u8", "Size", "Box", "Red", "Color", "V",
                                                                   "str", "m", "Pair", "u16", "Sizes"}));
  ASSERT_EQ(registry.structs().size(), 2u);
  EXPECT_EQ(registry.structs()[0].key, 2u);  // Box keeps its place and takes the new members
  const struct_def& box = *registry.find_struct("Box");
  ASSERT_EQ(box.size(), 1u);
  EXPECT_EQ(box[0].value, (type_ref{9, 0, property_kind::array}));
  EXPECT_EQ((*registry.find_struct("Pair"))[0].value, (type_ref{6, 4, property_kind::map}));
  EXPECT_EQ((*registry.find_enum("Color"))[0].value, 4);
  // V's single member is Box, under its id 2 in this registry.
  EXPECT_EQ(*registry.find_variant("V"), (variant_def{2}));
}

}  // namespace
}  // namespace kovel
