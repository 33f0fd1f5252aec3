/*
 * Checks encode_value, which turns a schema_value into bytes for a named type in a
 * schema_registry. The fixture registry holds an enum, several variants, nested structs, and a
 * struct S with an array, a flat array and a map. Struct values carry interned member-name ids;
 * the encoder finds members by id, writes them in declaration order, and wraps a failure inside a
 * member as Type.member (...). Later tests cover packed members, the 128-level nesting limit, and
 * round trips through decode_root and decode_value, where canonical bytes come back unchanged.
 */
#include "save/schema/schema_encoder.hpp"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "save/schema/flat_arrays.hpp"
#include "save/schema/schema_decoder.hpp"
#include "tests/save/schema/hand_bytes.hpp"
#include "tests/save/schema/schema_fixtures.hpp"

namespace kovel {
namespace {

class schema_encoder : public ::testing::Test {
 protected:
  // Pick lists the struct Inner before u8, so a u8 value is tried against Inner first. Nothing has
  // no members at all, and Packed includes a bool flat array that the encoder refuses.
  schema_encoder() {
    const std::vector<enum_value_decl> colors{{"Red", 0}, {"Green", 1}};
    registry.add_enum("Color", colors);
    const std::vector<std::string> number{"f64", "i32"};
    registry.add_variant("Number", number);
    registry.add_variant("Nothing", std::vector<std::string>{});
    add_struct(registry, "Point", {value_field("x", "u8"), value_field("y", "u8")});
    add_struct(registry, "Inner", {value_field("x", "u32")});
    add_struct(registry, "Outer", {value_field("inner", "Inner")});
    const std::vector<std::string> pick{"Inner", "u8"};
    registry.add_variant("Pick", pick);
    add_struct(registry, "S",
               {array_field("a", "u32"), packed_field("p", "u8"), map_field("m", "str", "bool")});
    add_struct(registry, "Packed",
               {packed_field("i", "i32"), packed_field("b", "bool"), packed_field("s", "Point")});
  }
  // Dereferences the lookup at once, so the tests pass only names the fixture has interned, either
  // as member names or as type names.
  std::uint64_t id(std::string_view name) const { return *registry.names().find_name_id(name); }
  schema_value make(std::string_view type, std::vector<member_value> members) const {
    return struct_value{id(type), std::move(members)};
  }
  // assets is forwarded as it is. Without a list, class index 5 is written as is; with a list of
  // five assets it fails.
  save_result<byte_vector> encode(std::string_view type, const schema_value& value,
                                  const std::vector<asset_reference>* assets = nullptr) const {
    return encode_value(registry, type, value, assets);
  }
  // S with one member replaced; the others hold empty values.
  schema_value s_with(std::string_view name, schema_value value) const {
    // Members are matched by id, so a name that matches none of a, p and m leaves all three empty.
    std::vector<member_value> members{{id("a"), std::vector<schema_value>{}},
                                      {id("p"), std::vector<schema_value>{}},
                                      {id("m"), std::vector<map_pair>{}}};
    for (member_value& member : members) {
      if (member.name_id == id(name)) member.value = std::move(value);
    }
    return make("S", std::move(members));
  }

  schema_registry registry;
};

TEST_F(schema_encoder, built_in_types) {
  const std::vector<asset_reference> five(5);
  struct row {
    std::string_view type;
    schema_value value;
    byte_vector expected;
  };
  // Integer values are accepted across integer types, and an enum value counts as its index. An
  // empty asset_ref writes 0xff. A variant writes its member's index before the member's bytes:
  // Pick's u8 9 at index 1 gives 0x01 0x09.
  const row rows[] = {
      {"u8", std::uint16_t{200}, {0xd0, 0xc8}},
      {"u8", enum_value{0, 3}, {0x03}},
      {"u16", std::int8_t{-1}, {0xcf, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff}},
      {"class", asset_ref{}, {0xff}},
      {"class", asset_ref{5}, {0x05}},
      {"wire_graph_variant", wire_variant{4, 0, 0, false, {}}, {0x04}},
      {"wire_graph_variant", wire_variant{3, 0, 0, false, {}}, {0x03, 0xff}},
      {"Number", std::int32_t{7}, {0x00, 0x07}},
      {"Pick", std::uint8_t{9}, {0x01, 0x09}},
      {"Color", enum_value{0, 1}, {0x01}},
      {"bundle_path_ref", std::string("x"), cat({fixstr("x")})},
  };
  for (const row& r : rows) {
    auto bytes = encode(r.type, r.value);
    ASSERT_TRUE(bytes) << r.type << ": " << bytes.error().detail;
    EXPECT_EQ(*bytes, r.expected) << r.type;
  }

  struct failing {
    std::string_view type;
    schema_value value;
    save_error expected;
    const std::vector<asset_reference>* assets = nullptr;
  };
  // Each failure names its cause: an unknown type, a mismatched value kind, class index 5 against
  // a list of only five assets, a wire tag outside its type, a variant with no member that takes a
  // bool, and Color index 2 when Color has two values.
  const failing failures[] = {
      {"Nowhere", std::uint8_t{1}, make_error(error_code::unknown_schema_type, "Nowhere")},
      {"i8", enum_value{}, make_error(error_code::unexpected_type, "expected i8, got enum")},
      {"str", std::uint8_t{1}, make_error(error_code::unexpected_type, "expected str, got u8")},
      {"class", asset_ref{5}, make_error(error_code::unknown_asset_reference, "class index 5"), &five},
      {"wire_graph_prim_math_variant", wire_variant{2, 0, 0, false, {}},
       make_error(error_code::unknown_wire_variant_tag, "wire_graph_prim_math_variant tag 2")},
      {"wire_graph_variant", wire_variant{5, 0, 0, false, {}},
       make_error(error_code::unknown_wire_variant_tag, "wire_graph_variant tag 5")},
      {"Nothing", true,
       make_error(error_code::unknown_wire_variant_tag, "no member of Nothing accepts a bool")},
      {"Color", enum_value{0, 2}, make_error(error_code::enum_index_out_of_bounds, "Color index 2")},
  };
  for (const failing& f : failures)
    EXPECT_EQ(encode(f.type, f.value, f.assets).error(), f.expected) << f.type;
}

TEST_F(schema_encoder, structs) {
  // A missing member fails with Type.member. In the next check an extra member id (Red, not a
  // Point field) is ignored, and members given as y, Red, x still come out as x then y.
  EXPECT_EQ(encode("Point", make("Point", {{id("x"), std::uint8_t{1}}})).error(),
            make_error(error_code::missing_struct_field, "Point.y"));
  EXPECT_EQ(
      *encode("Point",
              make("Point", {{id("y"), std::uint8_t{2}}, {id("Red"), true}, {id("x"), std::uint8_t{1}}})),
      (byte_vector{0x01, 0x02}));
  // Errors nest: Inner's failure on x is wrapped as Inner.x and then again as Outer.inner.
  const schema_value outer = make("Outer", {{id("inner"), make("Inner", {{id("x"), std::string("no")}})}});
  EXPECT_EQ(encode("Outer", outer).error(),
            make_error(error_code::unexpected_type, "Outer.inner (Inner.x (expected u32, got str))"));
  // Member 0 of Pick fails on its member; member 1 takes the value, with nothing of the attempt left.
  EXPECT_EQ(*encode("Pick", std::uint8_t{3}), (byte_vector{0x01, 0x03}));

  // Setting attribute to 1 changes how the array is taken. Array member a refuses it, reporting an
  // array where a u32 was wanted, while flat member p writes it as a bin8 holding the one byte
  // 0x01.
  schema_value marked = std::vector<schema_value>{std::uint32_t{1}};
  marked.attribute = 1;
  EXPECT_EQ(encode("S", s_with("a", marked)).error(),
            make_error(error_code::unexpected_type, "S.a (expected u32, got array)"));
  EXPECT_EQ(*encode("S", s_with("p", marked)), (byte_vector{0x90, 0xc4, 0x01, 0x01, 0x00}));
  // With every member empty, S writes 0x90 for a, the empty bin8 0xc4 0x00 for p, and 0x00 for m.
  // The map member is written as a plain count followed by key and value pairs, as the two-pair
  // case below shows with 0x02.
  EXPECT_EQ(*encode("S", s_with("a", std::vector<schema_value>{})), (byte_vector{0x90, 0xc4, 0x00, 0x00}));
  const std::vector<map_pair> pairs{{std::string("a"), true}, {std::string("b"), false}};
  EXPECT_EQ(*encode("S", s_with("m", pairs)),
            cat({{0x90, 0xc4, 0x00, 0x02}, fixstr("a"), {0xc3}, fixstr("b"), {0xc2}}));
}

TEST_F(schema_encoder, packed_members) {
  // Each i32 is written as one byte in the u8 flat member: -1 gives 0xff and 300 gives its low
  // byte 0x2c.
  EXPECT_EQ(*encode("S", s_with("p", flat_array{std::vector<std::int32_t>{-1, 300}})),
            (byte_vector{0x90, 0xc4, 0x02, 0xff, 0x2c, 0x00}));
  auto packed = [&](std::string_view name, schema_value value) {
    std::vector<member_value> members{{id("i"), flat_array{std::vector<std::int32_t>{}}},
                                      {id("b"), flat_array{}},
                                      {id("s"), flat_array{std::vector<std::int32_t>{}}}};
    for (member_value& member : members) {
      if (member.name_id == id(name)) member.value = std::move(value);
    }
    return encode("Packed", make("Packed", std::move(members)));
  };
  // Floating-point elements are refused for an i32 member rather than converted.
  EXPECT_EQ(packed("i", flat_array{std::vector<float>{1.0f}}).error(),
            make_error(error_code::unexpected_type, "Packed.i (expected i32, got a floating-point element)"));
  // No Packed member is named x, so nothing is replaced and the error comes from b: a bool flat
  // array is refused even when it is empty.
  EXPECT_EQ(packed("x", {}).error(), make_error(error_code::invalid_flat_array_type, "Packed.b (bool)"));

  // Struct elements: integers refused, an empty array accepted.
  add_struct(registry, "Packed", {packed_field("s", "Point")});
  // Packed was just declared again with s as its only member, replacing the fixture's version.
  const auto only_s = [&](schema_value value) {
    return encode("Packed", make("Packed", {{id("s"), std::move(value)}}));
  };
  // A struct flat array refuses integer elements, yet an empty integer array still encodes as the
  // empty bin8 0xc4 0x00.
  EXPECT_EQ(only_s(flat_array{std::vector<std::int32_t>{1}}).error(),
            make_error(error_code::invalid_flat_array_type, "Packed.s (Point)"));
  EXPECT_EQ(*only_s(flat_array{std::vector<std::int32_t>{}}), (byte_vector{0xc4, 0x00}));
  // An ordinary array of Point values is packed field by field into bytes: x = 1, then y = -1 as
  // 0xff.
  const schema_value points =
      std::vector<schema_value>{make("Point", {{id("x"), std::uint8_t{1}}, {id("y"), std::int8_t{-1}}})};
  EXPECT_EQ(*only_s(points), (byte_vector{0xc4, 0x02, 0x01, 0xff}));

  // A packed struct array with a partial element is what the decoder refuses: so does the encoder.
  auto tree = build_flat_tree(registry, "Point", 0);
  // flat_value_from_payload is given three bytes with an element size of 2, which leaves half an
  // element.
  schema_value partial = flat_value_from_payload(*tree, byte_vector{1, 2, 3}, 2);
  EXPECT_EQ(only_s(partial).error(), make_error(error_code::invalid_flat_array_data_size,
                                                "Packed.s (Point: 3 bytes is not a multiple of 2)"));
  const schema_value whole = flat_value_from_payload(*tree, byte_vector{1, 2, 3, 4}, 2);
  EXPECT_EQ(*only_s(whole), (byte_vector{0xc4, 0x04, 1, 2, 3, 4}));
  // A stale layout is rebuilt element by element.
  flat_struct_array stale = *whole.get_if<flat_struct_array>();
  std::swap(stale.layout[0].name_id, stale.layout[1].name_id);  // now y is byte 0 and x byte 1
  // The payload 1 2 3 4 held x = 1, y = 2 and x = 3, y = 4. Read through the swapped layout, the
  // elements become x = 2, y = 1 and x = 4, y = 3, and writing x before y gives 2 1 4 3.
  EXPECT_EQ(*only_s(stale), (byte_vector{0xc4, 0x04, 2, 1, 4, 3}));
}

TEST(schema_encoder_depth, limit_is_128) {
  auto chain = [](int length) {
    const schema_registry registry = struct_chain("S", length);
    schema_value value = struct_value{*registry.names().find_name_id(fmt::format("S{}", length)),
                                      {{*registry.names().find_name_id("v"), std::uint8_t{5}}}};
    // Builds the value from the innermost struct outward: the last struct holds v = 5, and each
    // earlier one holds the value built so far as next.
    for (int k = length - 1; k >= 1; --k) {
      value = struct_value{*registry.names().find_name_id(fmt::format("S{}", k)),
                           {{*registry.names().find_name_id("next"), std::move(value)}}};
    }
    return encode_value(registry, "S1", value);
  };
  // Struct levels add no bytes, so 128 levels encode to just the u8 5.
  EXPECT_EQ(*chain(128), (byte_vector{0x05}));
  auto too_deep = chain(129);
  ASSERT_FALSE(too_deep);
  EXPECT_EQ(too_deep.error().code, error_code::out_of_range);
  // The u8 under 129 struct levels trips the limit. Each struct level on the way out wraps the
  // detail in one more pair of parentheses, hence the run of closing ones.
  EXPECT_TRUE(
      too_deep.error().detail.ends_with("(S129.v (schema nesting too deep at u8))" + std::string(127, ')')));
}

// Decoding, encoding and decoding again gives an equal value; data already in the writer's forms comes back
// byte for byte.
// clang-format off
TEST_F(schema_encoder, round_trip) {
  // All has one field of each kind used so far, and canonical below gives their bytes in the same
  // order in the encoder's own forms.
  add_struct(registry, "All", {
      value_field("b", "bool"), value_field("s", "str"), value_field("f", "f32"), value_field("d", "f64"),
      value_field("u", "u64"), value_field("i", "i16"), value_field("c", "class"), value_field("w", "wire_graph_variant"),
      value_field("n", "Number"), value_field("e", "Color"), array_field("pts", "Point"), packed_field("flat", "Point"),
      packed_field("raw", "u16"), map_field("names", "str", "Color"), value_field("o", "Outer"),
  });
  const byte_vector canonical = cat({
      {0xc3}, fixstr("brick"), {0xca, 0x3f, 0xc0, 0x00, 0x00}, {0xcb, 0x3f, 0xf8, 0, 0, 0, 0, 0, 0},
      {0xcd, 0x12, 0x34}, {0xd0, 0x80}, {0xff}, {0x00, 0xcb, 0x40, 0x09, 0x21, 0xf9, 0xf0, 0x1b, 0x86, 0x6e},
      {0x00, 0xcb, 0x3f, 0xe0, 0, 0, 0, 0, 0, 0}, {0x01},
      // clang-format on
      {0x92, 0x01, 0x02, 0xff, 0x04},
      {0xc4, 0x04, 1, 2, 3, 4},
      {0xc4, 0x04, 0xff, 0xff, 0x01, 0x00},
      {0x01},
      fixstr("k"),
      {0x00},
      {0xce, 0x00, 0x01, 0x00, 0x00},
  });
  auto decoded = decode_root(registry, "All", canonical);
  ASSERT_TRUE(decoded) << decoded.error().detail;
  // decode_root reports how many bytes it consumed; matching the full size shows no canonical byte
  // was left unread before re-encoding.
  EXPECT_EQ(decoded->consumed, canonical.size());
  auto encoded = encode_value(registry, "All", decoded->value);
  ASSERT_TRUE(encoded) << encoded.error().detail;
  EXPECT_EQ(*encoded, canonical);
  auto again = decode_value(registry, "All", *encoded);
  ASSERT_TRUE(again);
  EXPECT_EQ(*again, decoded->value);

  // Non-canonical forms come back in the writer's forms but decode to the same value.
  const byte_vector loose{0xcc, 0x05, 0xd1, 0x00, 0x06};
  add_struct(registry, "Two", {value_field("a", "u8"), value_field("b", "i32")});
  auto first = decode_value(registry, "Two", loose);
  auto written = encode_value(registry, "Two", *first);
  EXPECT_EQ(*written, (byte_vector{0x05, 0x06}));
  EXPECT_EQ(*decode_value(registry, "Two", *written), *first);
}

}  // namespace
}  // namespace kovel
