/*
 * Tests write_schema, which turns a schema_registry back into a schema document, and
 * structs_in_dependency_order, which fixes the order the structs are written in. Registries are
 * built from schema_document declarations through registry_of, or loaded from hand-written bytes
 * with load_schema. Writing and then reloading must give the same bytes, except where a cycle
 * between structs lets the order change.
 */
#include "save/schema/schema_writer.hpp"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/save/schema/hand_bytes.hpp"

namespace kovel {
namespace {

// The key is the map's key type and stays empty for the other property kinds.
field_decl field(std::string name, property_kind kind, std::string type, std::string key = {}) {
  return {std::move(name), {kind, std::move(type), std::move(key)}};
}

// The names of the structs in dependency order.
std::vector<std::string> struct_order(const schema_registry& registry) {
  std::vector<std::string> names;
  for (std::uint64_t id : structs_in_dependency_order(registry)) {
    names.emplace_back(registry.names().name_of_id(id));
  }
  return names;
}

// Puts the struct and variant declarations into a schema_document and builds the registry from it,
// so the declaration order is kept.
schema_registry registry_of(std::vector<struct_decl> structs, std::vector<variant_decl> variants = {}) {
  schema_document document;
  document.structs = std::move(structs);
  document.variants = std::move(variants);
  return schema_registry(document);
}

constexpr auto value = property_kind::value;

TEST(write_schema, golden_bytes) {
  // An empty registry still writes a fixed four-byte document.
  EXPECT_EQ(*write_schema(schema_registry()), (byte_vector{0x93, 0x80, 0x80, 0x80}));

  schema_document document;
  document.enums = {{"E", {{"A", 1}}}};
  document.structs = {{"S", {field("x", value, "u8")}}};
  EXPECT_EQ(*write_schema(schema_registry(document)),
            (byte_vector{0x93, 0x81, 0xa1, 0x45, 0x81, 0xa1, 0x41, 0x01, 0x80, 0x81, 0xa1, 0x53, 0x81, 0xa1,
                         0x78, 0xa2, 0x75, 0x38}));

  document.enums = {{"E", {{"A", -1}, {"B", -100000}}}};
  document.structs.clear();
  // The expected bytes are assembled with cat and fixstr, so each name appears as text rather than
  // as raw bytes.
  EXPECT_EQ(*write_schema(schema_registry(document)), cat({{0x93, 0x81},
                                                           fixstr("E"),
                                                           {0x82},
                                                           fixstr("A"),
                                                           {0xff},
                                                           fixstr("B"),
                                                           {0xd2, 0xff, 0xfe, 0x79, 0x60},
                                                           {0x80, 0x80}}));
}

TEST(structs_in_dependency_order, used_structs_come_first) {
  struct row {
    std::vector<struct_decl> structs;
    std::vector<std::string> expected;
  };
  // Each row pairs declarations, in declared order, with the expected struct order. Box comes
  // before Scene whichever is declared first. In the cycle, B, which A uses, comes first. For a
  // map, the key type comes before the value type: V and K with key K give K, V, S. A flat array's
  // element comes first. A self-reference emits R once. Names that are not structs, such as Enum
  // and u8, are ignored, and unrelated structs keep their declared order.
  const row rows[] = {
      {{{"Scene", {field("Items", property_kind::array, "Box")}}, {"Box", {field("Size", value, "u8")}}},
       {"Box", "Scene"}},
      {{{"Box", {field("Size", value, "u8")}}, {"Scene", {field("Items", property_kind::array, "Box")}}},
       {"Box", "Scene"}},
      {{{"A", {field("b", value, "B")}}, {"B", {field("a", value, "A")}}}, {"B", "A"}},  // a cycle
      {{{"S", {field("m", property_kind::map, "V", "K")}}, {"K", {}}, {"V", {}}}, {"K", "V", "S"}},
      {{{"S", {field("m", property_kind::map, "K", "V")}}, {"K", {}}, {"V", {}}}, {"V", "K", "S"}},
      {{{"P", {field("f", property_kind::flat_array, "Q")}}, {"Q", {}}, {"R", {field("self", value, "R")}}},
       {"Q", "P", "R"}},
      {{{"S", {field("e", value, "Enum"), field("u", value, "u8")}}, {"T", {}}}, {"S", "T"}},
  };
  for (const row& r : rows) {
    EXPECT_EQ(struct_order(registry_of(r.structs)), r.expected);
  }
}

TEST(structs_in_dependency_order, variants_are_not_followed) {
  // The variant Shape names Box, but this does not make Box a dependency of User, so the declared
  // order stands.
  const schema_registry registry =
      registry_of({{"User", {field("v", value, "Shape")}}, {"Box", {}}}, {{"Shape", {"Box"}}});
  EXPECT_EQ(struct_order(registry), (std::vector<std::string>{"User", "Box"}));
}

TEST(structs_in_dependency_order, a_long_chain_does_not_exhaust_the_stack) {
  // S0 uses S1, which uses S2, ...: far deeper than a recursive walk could follow.
  constexpr int length = 200000;
  // Structs are added one at a time with add_struct, each naming the next. The last, S199999,
  // names S200000, which is never declared.
  schema_registry registry;
  for (int i = 0; i < length; ++i) {
    const field_decl next{"next", {value, "S" + std::to_string(i + 1), {}}};
    registry.add_struct("S" + std::to_string(i), std::span(&next, 1));
  }
  const std::vector<std::uint64_t> order = structs_in_dependency_order(registry);
  ASSERT_EQ(order.size(), std::size_t{length});
  // The deepest struct comes first and S0 last. Writing must also succeed at this depth.
  EXPECT_EQ(registry.names().name_of_id(order.front()), "S199999");
  EXPECT_EQ(registry.names().name_of_id(order.back()), "S0");
  EXPECT_TRUE(write_schema(registry));
}

// A hand-written document with every table and descriptor form, its structs out of dependency order.
byte_vector every_form_document() {
  // Scene is declared before Box and Vec, which it depends on, so writing this document must
  // reorder the structs.
  return cat(
      {{0x93},           {0x81},           fixstr("Color"), {0x83},          fixstr("Red"),
       {0x00},           fixstr("Neg"),    {0xd0, 0x9c},    fixstr("Big"),   {0xce, 0x7f, 0xff, 0xff, 0xff},
       {0x81},           fixstr("Shape"),  {0x92},          fixstr("u8"),    fixstr("Box"),
       {0x83},           fixstr("Scene"),  {0x84},          fixstr("Items"), {0x91},
       fixstr("Box"),    fixstr("Lookup"), {0x81},          fixstr("str"),   fixstr("Color"),
       fixstr("Packed"), {0x92},           fixstr("Vec"),   {0xc0},          fixstr("Count"),
       fixstr("u32"),    fixstr("Box"),    {0x81},          fixstr("Size"),  fixstr("Vec"),
       fixstr("Vec"),    {0x82},           fixstr("X"),     fixstr("f32"),   fixstr("Y"),
       fixstr("f32")});
}

TEST(write_schema, writes_every_form_back_and_reloads_to_the_same_bytes) {
  auto loaded = load_schema(every_form_document());
  ASSERT_TRUE(loaded) << loaded.error().detail;
  auto written = write_schema(*loaded);
  ASSERT_TRUE(written);
  // The structs are written back as Vec, Box, Scene, which is dependency order, while the enum and
  // variant tables come out as they went in.
  EXPECT_EQ(*written, cat({{0x93},          {0x81},
                           fixstr("Color"), {0x83},
                           fixstr("Red"),   {0x00},
                           fixstr("Neg"),   {0xd0, 0x9c},
                           fixstr("Big"),   {0xce, 0x7f, 0xff, 0xff, 0xff},
                           {0x81},          fixstr("Shape"),
                           {0x92},          fixstr("u8"),
                           fixstr("Box"),   {0x83},
                           fixstr("Vec"),   {0x82},
                           fixstr("X"),     fixstr("f32"),
                           fixstr("Y"),     fixstr("f32"),
                           fixstr("Box"),   {0x81},
                           fixstr("Size"),  fixstr("Vec"),
                           fixstr("Scene"), {0x84},
                           fixstr("Items"), {0x91},
                           fixstr("Box"),   fixstr("Lookup"),
                           {0x81},          fixstr("str"),
                           fixstr("Color"), fixstr("Packed"),
                           {0x92},          fixstr("Vec"),
                           {0xc0},          fixstr("Count"),
                           fixstr("u32")}));

  auto reloaded = load_schema(*written);
  ASSERT_TRUE(reloaded) << reloaded.error().detail;
  // Once the structs are in dependency order, writing is stable: a second load and write gives the
  // same bytes.
  EXPECT_EQ(*write_schema(*reloaded), *written);
}

TEST(write_schema, a_cycle_may_swap_on_the_second_writing) {
  const schema_registry registry =
      registry_of({{"A", {field("b", value, "B")}}, {"B", {field("a", value, "A")}}});
  // The first writing puts B first because A uses B.
  const byte_vector once = *write_schema(registry);
  const schema_registry reloaded = *load_schema(once);
  EXPECT_EQ(struct_order(reloaded), (std::vector<std::string>{"A", "B"}));
  // Reloaded, B is now declared first, so A, which B uses, moves ahead of it and the bytes change.
  EXPECT_NE(*write_schema(reloaded), once);
}

}  // namespace
}  // namespace kovel
