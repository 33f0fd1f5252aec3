// A `.schema` stored in a save is outside input: schemas built to blow up work or memory must end quickly
// with an error and little memory. The assertions are on the errors and on the bytes allocated.
#include <fmt/format.h>
#include <gtest/gtest.h>

#include "save/containers/work_meter.hpp"
#include "save/schema/flat_arrays.hpp"
#include "save/schema/msgpack_writer.hpp"
#include "save/schema/schema_decoder.hpp"
#include "save/schema/schema_encoder.hpp"
#include "tests/save/schema/schema_fixtures.hpp"
#include "tools/allocation_probe/allocation_probe.hpp"

namespace kovel {
namespace {

constexpr std::size_t little_memory = 64u << 20;

// D0 {x: u8} (or no members when `empty_leaf`), Dk {a: Dk-1, b: Dk-1}: 2^k leaves in k + 1 definitions.
schema_registry doubling(int levels, bool empty_leaf) {
  schema_registry registry;
  add_struct(registry, "D0",
             empty_leaf ? std::vector<field_decl>{} : std::vector<field_decl>{value_field("x", "u8")});
  for (int k = 1; k <= levels; ++k) {
    const std::string below = fmt::format("D{}", k - 1);
    add_struct(registry, fmt::format("D{}", k), {value_field("a", below), value_field("b", below)});
  }
  return registry;
}

TEST(hostile_schema, doubling_chain_of_empty_structs_is_bounded_by_the_input) {
  const schema_registry registry = doubling(100, true);
  allocation_probe probe;
  auto decoded = decode_value(registry, "D100", byte_vector(64, 0));
  ASSERT_FALSE(decoded);
  EXPECT_EQ(decoded.error().code, error_code::too_large_to_load);
  EXPECT_NE(decoded.error().detail.find("(a document of 64 bytes needs more than 24576 bytes of values)"),
            std::string::npos);
  EXPECT_LT(probe.total(), little_memory);
}

// Structs without members take no input bytes: memory is held to a fixed number of bytes per input byte,
// not of values (arrays of them once cost 400 bytes of memory per input byte).
TEST(hostile_schema, nested_arrays_of_empty_structs_are_bounded_by_the_input) {
  schema_registry registry;
  add_struct(registry, "Empty", {});
  add_struct(registry, "Row", {array_field("cells", "Empty")});
  add_struct(registry, "Grid", {array_field("rows", "Row")});
  // As many rows as bytes allow, each declaring as many empty cells as bytes remain: quadratic in the input.
  constexpr std::uint32_t rows = 10000;
  msgpack_writer writer;
  writer.write_array_header(rows);
  for (std::uint32_t i = 0; i < rows; ++i) writer.write_array_header(65535);
  byte_vector bytes = *std::move(writer).finish();
  bytes.resize(bytes.size() + 65535, 0);

  allocation_probe probe;
  auto decoded = decode_value(registry, "Grid", bytes);
  ASSERT_FALSE(decoded);
  EXPECT_EQ(decoded.error().code, error_code::too_large_to_load);
  EXPECT_NE(decoded.error().detail.find("bytes of values)"), std::string::npos);
  EXPECT_LT(probe.total(), bytes.size() * document_values_per_byte + document_values_allowance + (1u << 20));
}

TEST(hostile_schema, packed_sizes_of_deep_cyclic_and_doubling_types) {
  constexpr int length = 20000;
  const schema_registry chain = struct_chain("E", length);
  EXPECT_EQ(flat_size(chain, "E1"), 0u);  // deeper than any packable layout: no stack overflow
  EXPECT_EQ(flat_size(chain, fmt::format("E{}", length - 200)), 1u);

  schema_registry cycle;
  add_struct(cycle, "A", {value_field("x", "u8"), value_field("b", "B")});
  add_struct(cycle, "B", {value_field("a", "A")});
  EXPECT_EQ(flat_size(cycle, "A"), 0u);
  EXPECT_EQ(flat_size(cycle, "B"), 0u);

  const schema_registry wide = doubling(100, false);
  EXPECT_EQ(flat_size(wide, "D40"), std::uint64_t{1} << 40);
  EXPECT_EQ(flat_size(wide, "D63"), std::uint64_t{1} << 63);
  EXPECT_EQ(flat_size(wide, "D64"), 0u);  // 2^64 bytes wraps: not packable
  EXPECT_EQ(flat_size(wide, "D100"), 0u);
}

TEST(hostile_schema, packed_layout_of_a_doubling_type_is_bounded_by_the_input) {
  schema_registry registry = doubling(40, false);
  add_struct(registry, "Holder", {packed_field("items", "D40")});
  allocation_probe probe;
  auto decoded = decode_value(registry, "Holder", byte_vector{0xc4, 0x00});  // an empty bin
  ASSERT_FALSE(decoded);
  EXPECT_EQ(decoded.error().code, error_code::too_large_to_load);
  EXPECT_LT(probe.total(), little_memory);
  EXPECT_EQ(build_flat_tree(registry, "D40", 0).error(),
            make_error(error_code::invalid_msgpack_length,
                       fmt::format("packed layout exceeds {} nodes", default_flat_node_limit)));
}

TEST(hostile_schema, self_nested_variant_encodes_in_linear_time) {
  schema_registry registry;
  const std::vector<std::string> members{"V", "V", "V"};
  registry.add_variant("V", members);
  EXPECT_EQ(encode_value(registry, "V", schema_value(std::string("x"))).error(),
            make_error(error_code::unknown_wire_variant_tag, "no member of V accepts a str"));

  // The memo keeps the result: the innermost level that can still take a u8 does.
  const std::vector<std::string> with_leaf{"V", "V", "u8"};
  registry.add_variant("V", with_leaf);
  auto bytes = encode_value(registry, "V", schema_value(std::uint8_t{1}));
  ASSERT_TRUE(bytes);
  byte_vector expected(127, 0x00);  // the u8 itself would lie at depth 129 one level further
  expected.insert(expected.end(), {0x02, 0x01});
  EXPECT_EQ(*bytes, expected);
}

TEST(hostile_schema, packed_buffer_size_is_checked_before_reserving) {
  schema_registry registry = doubling(63, false);
  add_struct(registry, "Holder", {packed_field("items", "D63")});
  const schema_value empty_d = struct_value{};
  const schema_value holder =
      struct_value{*registry.names().find_name_id("Holder"),
                   {{*registry.names().find_name_id("items"), std::vector<schema_value>{empty_d, empty_d}}}};
  allocation_probe probe;
  auto bytes = encode_value(registry, "Holder", holder);
  ASSERT_FALSE(bytes);
  EXPECT_EQ(bytes.error().code, error_code::invalid_msgpack_length);
  EXPECT_LT(probe.largest(), std::size_t{1} << 20);
}

// A schema of 200 000 names and data of many small structs (as the data structs of an entity chunk are
// decoded one after another): no decode may build anything sized by the schema's names.
TEST(hostile_schema, decode_cost_follows_the_data_not_the_names_of_the_schema) {
  schema_registry registry;
  std::vector<field_decl> many;
  for (int i = 0; i < 200000; ++i) many.push_back(value_field(fmt::format("m{}", i), "u8"));
  add_struct(registry, "Wide", std::move(many));
  add_struct(registry, "Point", {value_field("x", "u8"), value_field("y", "u8")});
  add_struct(registry, "Packed", {packed_field("points", "Point")});
  const byte_vector point = {0x01, 0x02};
  const byte_vector packed = {0xc4, 0x04, 1, 2, 3, 4};

  allocation_probe probe;
  for (int i = 0; i < 20000; ++i) {
    decode_budget budget(point.size() + packed.size());
    ASSERT_TRUE(decode_root(registry, "Point", point, budget));
    ASSERT_TRUE(decode_root(registry, "Packed", packed, budget));
  }
  // Each decode takes a few hundred bytes; a table per decode would take megabytes each.
  EXPECT_LT(probe.largest(), std::size_t{4096});
  EXPECT_LT(probe.total(), std::size_t{64} << 20);
}

// Definitions added in any order, and merged, decode by the same precedence: built-in names first, then
// variants, structs and enums.
TEST(hostile_schema, type_rules_follow_every_definition) {
  schema_registry registry;
  const std::vector<enum_value_decl> values{{"A", 0}, {"B", 1}};
  registry.add_enum("T", values);
  EXPECT_EQ(registry.rule_of(*registry.names().find_name_id("T")).how, type_rule::form::enumeration);
  add_struct(registry, "T", {value_field("x", "u8")});
  EXPECT_EQ(decode_value(registry, "T", byte_vector{0x05})->get_if<struct_value>()->members.size(), 1u);
  const std::vector<std::string> members{"u8", "str"};
  registry.add_variant("T", members);
  EXPECT_EQ(*decode_value(registry, "T", byte_vector{0x00, 0x07})->get_if<std::uint8_t>(), 7);
  add_struct(registry, "u8", {});  // a built-in name is never the registry's
  EXPECT_EQ(*decode_value(registry, "u8", byte_vector{0x09})->get_if<std::uint8_t>(), 9);
  EXPECT_EQ(registry.rule_of(9999).how, type_rule::form::unknown);

  schema_registry merged;
  add_struct(merged, "Holder", {value_field("t", "T")});
  merged.merge(registry);
  EXPECT_EQ(
      decode_value(merged, "Holder", byte_vector{0x01, 0xa1, 'z'})->get_if<struct_value>()->members.size(),
      1u);
}

// Text and packed bytes are copies of the input. Text is values, and the decodes of one document share its
// budget: many documents' worth of it cannot be built from one document's allowance. Packed bytes are not
// values, so a document may hold any number of them, but copying them is work the load's meter counts.
TEST(hostile_schema, text_counts_against_a_shared_budget_and_packed_bytes_against_the_work_meter) {
  schema_registry registry;
  add_struct(registry, "Text", {value_field("t", "str")});
  add_struct(registry, "Packed", {packed_field("p", "u8")});
  constexpr std::size_t length = 10000;
  msgpack_writer text;
  text.write_str(std::string(length, 'x'));
  msgpack_writer packed;
  packed.write_bin_header(length);
  byte_vector packed_bytes = *std::move(packed).finish();
  packed_bytes.resize(packed_bytes.size() + length, 7);
  const struct {
    const char* type;
    byte_vector bytes;
    std::uint64_t work;  // the meter's allowance, 0 for none
    const char* refusal;
  } cases[] = {
      {"Text", *std::move(text).finish(), 0,
       "Text.t (a document of 100 bytes needs more than 29184 bytes of values)"},
      {"Packed", packed_bytes, 25000,
       "Packed.p (reading the save takes more than 25000 bytes of work; a save of 1 stored bytes may "
       "decompress, hash and decode at most 25000)"},
  };
  for (const auto& c : cases) {
    work_meter meter(1, c.work);
    const work_meter::on_this_thread metering(c.work ? &meter : nullptr);
    decode_budget budget(100);  // 12,800 bytes of values and the 16 KiB allowance: two such texts, not three
    EXPECT_TRUE(decode_value(registry, c.type, c.bytes, budget)) << c.type;
    EXPECT_TRUE(decode_value(registry, c.type, c.bytes, budget)) << c.type;
    auto third = decode_value(registry, c.type, c.bytes, budget);
    ASSERT_FALSE(third) << c.type;
    EXPECT_EQ(third.error(), make_error(error_code::too_large_to_load, c.refusal)) << c.type;
  }
  decode_budget budget(100);  // with no meter, packed bytes are never refused
  for (int i = 0; i < 10; ++i) EXPECT_TRUE(decode_value(registry, "Packed", packed_bytes, budget));
}

}  // namespace
}  // namespace kovel
