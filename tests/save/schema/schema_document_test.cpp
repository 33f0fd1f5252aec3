/*
 * Checks parse_schema_document and read_property against hand-written MessagePack bytes built with
 * cat and fixstr. A document is a top array of two or three maps: enums, then variants when there
 * are three, then structs. Each struct field holds a descriptor in one of the forms T, [T], [T,
 * nil] or {K: V}. Parsed tables keep document order and duplicates, and bytes after the top array
 * are never read. Errors fall into three groups: descriptor faults wrapped in the field's name,
 * other reader errors returned as they are, and declared counts rejected against the bytes left
 * before anything is reserved for them.
 */
#include "save/schema/schema_document.hpp"

#include <string>

#include <gtest/gtest.h>

#include "tests/save/schema/hand_bytes.hpp"
#include "tools/allocation_probe/allocation_probe.hpp"

namespace kovel {
namespace {

// [{}, {S: {A: descriptor}}]: one struct with one field.
byte_vector document_with_field(const byte_vector& descriptor) {
  // The descriptor bytes go in raw as the value of field A, so each test row has its descriptor
  // parsed in the same place and its error wrapped as field A.
  return cat({{0x92, 0x80, 0x81}, fixstr("S"), {0x81}, fixstr("A"), descriptor});
}

TEST(parse_schema_document, empty_tables_and_trailing_bytes) {
  // The second input has three empty tables, so the variant table is present but empty. The third
  // ends with three extra bytes after two empty tables, one of them the reserved marker 0xc1;
  // parsing still succeeds, so nothing past the top array is read.
  for (const byte_vector& bytes : {byte_vector{0x92, 0x80, 0x80}, byte_vector{0x93, 0x80, 0x80, 0x80},
                                   byte_vector{0x92, 0x80, 0x80, 0xc1, 0xff, 0x00}}) {
    auto document = parse_schema_document(bytes);
    ASSERT_TRUE(document) << document.error().detail;
    EXPECT_TRUE(document->enums.empty());
    EXPECT_TRUE(document->variants.empty());
    EXPECT_TRUE(document->structs.empty());
  }
}

// Every table, every descriptor form, and the longer header forms, in one hand-written document.
TEST(parse_schema_document, three_tables_with_every_descriptor_form) {
  // The wider headers used here (array16, map16, str8, str16, array32) are read the same way as
  // the fix forms, as the checks below show.
  const byte_vector bytes = cat({
      {0xdc, 0x00, 0x03},  // array16 of 3 tables
      {0x81},
      {0xd9, 0x05, 'C', 'o', 'l', 'o', 'r'},  // enums: Color (as str8)
      {0x84},
      fixstr("Red"),
      {0x00},  //   Red: 0
      fixstr("Neg"),
      {0xff},  //   Neg: -1
      fixstr("Big"),
      {0xcf, 0, 0, 0, 0x01, 0, 0, 0, 0x01},  //   Big: uint64 4294967297, low 32 bits 1
      fixstr("Low"),
      {0xd1, 0x80, 0x00},  //   Low: int16 -32768
      {0xde, 0x00, 0x01},
      fixstr("Shape"),  // variants (map16): Shape
      {0xdc, 0x00, 0x02},
      fixstr("u8"),
      fixstr("Box"),  //   [u8, Box] as array16
      {0x82},
      fixstr("Box"),       // structs: Box
      {0xde, 0x00, 0x05},  //   5 fields, map16
      fixstr("Size"),
      fixstr("u8"),  //   T
      fixstr("Tags"),
      {0x91},
      fixstr("str"),  //   [T]
      fixstr("Cols"),
      {0x92},
      fixstr("f32"),
      {0xc0},  //   [T, nil]
      fixstr("Map"),
      {0x81},
      fixstr("str"),
      fixstr("Color"),  //   {K: V}
      fixstr("Wide"),
      {0xdd, 0, 0, 0, 1},
      {0xda, 0, 2, 'u', '8'},  // [T] in array32, T in str16
      fixstr("Empty"),
      {0x80},  // a struct without fields
  });
  auto document = parse_schema_document(bytes);
  ASSERT_TRUE(document) << document.error().detail;

  ASSERT_EQ(document->enums.size(), 1u);
  EXPECT_EQ(document->enums[0].name, "Color");
  const auto& values = document->enums[0].values;
  ASSERT_EQ(values.size(), 4u);
  EXPECT_EQ(values[0].name, "Red");
  EXPECT_EQ(values[0].value, 0);
  EXPECT_EQ(values[1].value, -1);
  // Big was written as a uint64 above the 32-bit range, yet it reads back as 1 without failing,
  // which matches its low 32 bits.
  EXPECT_EQ(values[2].value, 1);
  EXPECT_EQ(values[3].name, "Low");
  EXPECT_EQ(values[3].value, -32768);

  ASSERT_EQ(document->variants.size(), 1u);
  EXPECT_EQ(document->variants[0].name, "Shape");
  EXPECT_EQ(document->variants[0].members, (std::vector<std::string>{"u8", "Box"}));

  ASSERT_EQ(document->structs.size(), 2u);
  EXPECT_EQ(document->structs[0].name, "Box");
  const auto& fields = document->structs[0].fields;
  ASSERT_EQ(fields.size(), 5u);
  EXPECT_EQ(fields[0].name, "Size");
  // property_desc holds kind, type and key in that order; only the map form fills the key.
  EXPECT_EQ(fields[0].property, (property_desc{property_kind::value, "u8", ""}));
  EXPECT_EQ(fields[1].property, (property_desc{property_kind::array, "str", ""}));
  EXPECT_EQ(fields[2].property, (property_desc{property_kind::flat_array, "f32", ""}));
  // For {str: Color} the value type Color lands in the type slot and the key type str in the key
  // slot, the reverse of the order they were written in.
  EXPECT_EQ(fields[3].property, (property_desc{property_kind::map, "Color", "str"}));
  // Wide is an array32 holding one str16 name, and it still comes out as a plain array like Tags:
  // header widths do not change the kind.
  EXPECT_EQ(fields[4].property, (property_desc{property_kind::array, "u8", ""}));
  EXPECT_EQ(document->structs[1].name, "Empty");
  EXPECT_TRUE(document->structs[1].fields.empty());
}

// With only two tables the second is read as the struct table, not as variants, so the variants
// list stays empty.
TEST(parse_schema_document, two_tables_mean_enums_and_structs) {
  const byte_vector bytes = cat({{0x92, 0x81},
                                 fixstr("E"),
                                 {0x81},
                                 fixstr("A"),
                                 {0x01},
                                 {0x81},
                                 fixstr("S"),
                                 {0x81},
                                 fixstr("x"),
                                 fixstr("E")});
  auto document = parse_schema_document(bytes);
  ASSERT_TRUE(document) << document.error().detail;
  EXPECT_EQ(document->enums.size(), 1u);
  EXPECT_TRUE(document->variants.empty());
  ASSERT_EQ(document->structs.size(), 1u);
  // The field's type is kept as the string E, the enum's name as written.
  EXPECT_EQ(document->structs[0].fields[0].property.type, "E");
}

// Each of the three tables holds a name twice: enum E with A twice and then empty, variant V as
// [u8] and then [], and struct S with x twice and then empty.
TEST(parse_schema_document, duplicates_are_kept_in_document_order) {
  const byte_vector bytes =
      cat({{0x93, 0x82}, fixstr("E"),  {0x82},      fixstr("A"),  {0x01},      fixstr("A"),
           {0x02},       fixstr("E"),  {0x80},      {0x82},       fixstr("V"), {0x91},
           fixstr("u8"), fixstr("V"),  {0x90},      {0x82},       fixstr("S"), {0x82},
           fixstr("x"),  fixstr("u8"), fixstr("x"), fixstr("i8"), fixstr("S"), {0x80}});
  auto document = parse_schema_document(bytes);
  ASSERT_TRUE(document) << document.error().detail;
  ASSERT_EQ(document->enums.size(), 2u);
  ASSERT_EQ(document->enums[0].values.size(), 2u);
  // Both A entries survive, the second with its own value 2. The second E is a separate empty
  // entry rather than being merged into the first.
  EXPECT_EQ(document->enums[0].values[1].value, 2);
  EXPECT_TRUE(document->enums[1].values.empty());
  ASSERT_EQ(document->variants.size(), 2u);
  ASSERT_EQ(document->structs.size(), 2u);
  ASSERT_EQ(document->structs[0].fields.size(), 2u);
  // The repeated field x is also kept twice, and its second copy holds i8.
  EXPECT_EQ(document->structs[0].fields[1].property.type, "i8");
}

// The count is checked right after the top header, so the array32 case declaring 65536 tables
// fails without any table bytes. The message reports the count whatever the header width.
TEST(parse_schema_document, top_array_must_hold_two_or_three_tables) {
  const std::pair<byte_vector, std::string_view> cases[] = {
      {{0x91, 0x80}, "schema must be a 2- or 3-element array, got 1"},
      {{0x94, 0x80, 0x80, 0x80, 0x80}, "schema must be a 2- or 3-element array, got 4"},
      {{0x90}, "schema must be a 2- or 3-element array, got 0"},
      {{0xdd, 0x00, 0x01, 0x00, 0x00}, "schema must be a 2- or 3-element array, got 65536"},
  };
  for (const auto& [bytes, detail] : cases) {
    EXPECT_EQ(parse_schema_document(bytes).error(),
              make_error(error_code::schema_parse_error, std::string(detail)));
  }
}

// Descriptor failures carry the field's name; the code is the inner error's.
TEST(parse_schema_document, malformed_descriptors_name_their_field) {
  struct row {
    byte_vector descriptor;
    error_code code;
    std::string_view detail;
  };
  // The rows cover these cases: a second element other than nil; array lengths other than one or
  // two, including an array16 of 256; maps of a length other than one; markers that no descriptor
  // form starts with; a nested descriptor or a non-string map value where a type name is wanted;
  // truncated input; and invalid UTF-8 in a type name or map key.
  const row rows[] = {
      {cat({{0x92}, fixstr("u8"), {0x05}}), error_code::schema_parse_error,
       "field A (flat array marker expects nil, got fixpos(5))"},
      {cat({{0x92}, fixstr("u8"), {0xc3}}), error_code::schema_parse_error,
       "field A (flat array marker expects nil, got true)"},
      {{0x90}, error_code::schema_parse_error, "field A (property array of length 0)"},
      {cat({{0x93}, fixstr("u8"), {0xc0, 0xc0}}), error_code::schema_parse_error,
       "field A (property array of length 3)"},
      {{0xdc, 0x01, 0x00}, error_code::schema_parse_error, "field A (property array of length 256)"},
      {{0x80}, error_code::schema_parse_error, "field A (property map of length 0)"},
      {cat({{0x82}, fixstr("a"), fixstr("b"), fixstr("c"), fixstr("d")}), error_code::schema_parse_error,
       "field A (property map of length 2)"},
      {{0x07}, error_code::schema_parse_error, "field A (unsupported property marker fixpos(7))"},
      {{0xc0}, error_code::schema_parse_error, "field A (unsupported property marker nil)"},
      {{0xc2}, error_code::schema_parse_error, "field A (unsupported property marker false)"},
      {{0xc4, 0x00}, error_code::schema_parse_error, "field A (unsupported property marker bin8)"},
      {{0xca, 0, 0, 0, 0}, error_code::schema_parse_error, "field A (unsupported property marker f32)"},
      {{0xd6, 0, 0, 0, 0, 0},
       error_code::schema_parse_error,
       "field A (unsupported property marker fixext4)"},
      {{0xc1}, error_code::schema_parse_error, "field A (unsupported property marker reserved)"},
      {{0xf0}, error_code::schema_parse_error, "field A (unsupported property marker fixneg(-16))"},
      // A nested descriptor is not a type name.
      {cat({{0x91, 0x91}, fixstr("u8")}), error_code::unexpected_msgpack_marker,
       "field A (str expected, got fixarray(1))"},
      {cat({{0x81}, fixstr("str"), {0x05}}), error_code::unexpected_msgpack_marker,
       "field A (str expected, got fixpos(5))"},
      {cat({{0x92}, fixstr("u8")}), error_code::unexpected_end_of_input,
       "field A (wanted 1 bytes, 0 remain)"},
      {{0xa3, 'u', '8'}, error_code::unexpected_end_of_input, "field A (wanted 3 bytes, 2 remain)"},
      {{}, error_code::unexpected_end_of_input, "field A (wanted 1 bytes, 0 remain)"},
      {{0xa2, 0xed, 0xa0}, error_code::invalid_utf8, "field A (string field is not valid utf-8)"},
      {cat({{0x81, 0xa1, 0xff}, fixstr("x")}), error_code::invalid_utf8,
       "field A (string field is not valid utf-8)"},
  };
  for (const row& r : rows) {
    // SCOPED_TRACE tags each failure with its expected detail, so a failing row can be told apart
    // inside the loop.
    SCOPED_TRACE(r.detail);
    EXPECT_EQ(parse_schema_document(document_with_field(r.descriptor)).error(),
              make_error(r.code, std::string(r.detail)));
  }
}

// Outside a descriptor the reader's errors come back as they are, without a context.
TEST(parse_schema_document, other_errors_pass_unchanged) {
  struct row {
    byte_vector bytes;
    error_code code;
    std::string_view detail;
  };
  // These are errors outside descriptors: empty input, a map where the top array belongs, an enum
  // table given as an array, enum values that are a string or an f32 rather than an integer,
  // variant members given as a map or holding a number, a struct name that is a number or invalid
  // UTF-8, struct fields given as an array, and a three-table document cut off before its struct
  // table.
  const row rows[] = {
      {{}, error_code::unexpected_end_of_input, "wanted 1 bytes, 0 remain"},
      {{0x80}, error_code::unexpected_msgpack_marker, "array expected, got fixmap(0)"},
      {{0x92, 0x90, 0x80}, error_code::unexpected_msgpack_marker, "map expected, got fixarray(0)"},
      {cat({{0x92, 0x81}, fixstr("E"), {0x81}, fixstr("A"), fixstr("x"), {0x80}}),
       error_code::unexpected_msgpack_marker, "integer expected, got fixstr(1)"},
      {cat({{0x92, 0x81}, fixstr("E"), {0x81}, fixstr("A"), {0xca, 0, 0, 0, 0}, {0x80}}),
       error_code::unexpected_msgpack_marker, "integer expected, got f32"},
      {cat({{0x93, 0x80, 0x81}, fixstr("V"), {0x81}, fixstr("x")}), error_code::unexpected_msgpack_marker,
       "array expected, got fixmap(1)"},
      {cat({{0x93, 0x80, 0x81}, fixstr("V"), {0x91, 0x01}}), error_code::unexpected_msgpack_marker,
       "str expected, got fixpos(1)"},
      {{0x92, 0x80, 0x81, 0x01, 0x80}, error_code::unexpected_msgpack_marker, "str expected, got fixpos(1)"},
      {{0x92, 0x80, 0x81, 0xa1, 0xc0, 0x80}, error_code::invalid_utf8, "string field is not valid utf-8"},
      {{0x92, 0x80, 0x81, 0xa1, 'S', 0x90},
       error_code::unexpected_msgpack_marker,
       "map expected, got fixarray(0)"},
      {{0x93, 0x80, 0x80}, error_code::unexpected_end_of_input, "wanted 1 bytes, 0 remain"},
  };
  for (const row& r : rows) {
    SCOPED_TRACE(r.detail);
    // The whole error is compared, so any added context such as a field prefix would fail these
    // rows.
    EXPECT_EQ(parse_schema_document(r.bytes).error(), make_error(r.code, std::string(r.detail)));
  }
}

TEST(parse_schema_document, declared_counts_are_guarded_with_their_labels) {
  // Each input declares more entries than bytes remain after the count, and the message names the
  // table or list that declared them. In the variant row, fixmap 0x8f declares 15 entries while
  // only the two trailing 0x80 bytes follow, giving 15 against 2.
  const std::pair<byte_vector, std::string_view> cases[] = {
      {{0x92, 0xdf, 0xff, 0xff, 0xff, 0xff}, "enum table declares 4294967295 entries with only 0 bytes left"},
      {cat({{0x92, 0x81}, fixstr("E"), {0xde, 0x00, 0x09}, {0x80}}),
       "enum values declares 9 entries with only 1 bytes left"},
      {{0x93, 0x80, 0x8f, 0x80, 0x80}, "variant table declares 15 entries with only 2 bytes left"},
      {cat({{0x93, 0x80, 0x81}, fixstr("V"), {0xdd, 0xff, 0xff, 0xff, 0xff}, {0x80}}),
       "variant members declares 4294967295 entries with only 1 bytes left"},
      {{0x92, 0x80, 0xde, 0x01, 0x00}, "struct table declares 256 entries with only 0 bytes left"},
      {cat({{0x92, 0x80, 0x81}, fixstr("S"), {0x83}, fixstr("a")}),
       "struct fields declares 3 entries with only 2 bytes left"},
  };
  for (const auto& [bytes, detail] : cases) {
    EXPECT_EQ(parse_schema_document(bytes).error(),
              make_error(error_code::invalid_msgpack_length, std::string(detail)));
  }
}

TEST(parse_schema_document, a_huge_declared_count_fails_before_any_allocation_for_it) {
  // 20 bytes declaring 1000 structs: reserving for them first would allocate tens of kilobytes.
  byte_vector bytes = cat({{0x92, 0x80, 0xde, 0x03, 0xe8}, fixstr("S"), {0x81}, fixstr("x"), fixstr("u8")});
  // The five-byte header 0x92 0x80 0xde 0x03 0xe8 opens a map16 of 1000 structs; padding to 20
  // bytes leaves 15 after it, the number in the expected message.
  bytes.resize(20, 0x00);
  // probe.largest() reports the biggest allocation seen while the probe exists. Staying under 256
  // bytes shows the count was refused before any storage was reserved for 1000 structs.
  allocation_probe probe;
  auto document = parse_schema_document(bytes);
  ASSERT_FALSE(document);
  EXPECT_EQ(document.error().detail, "struct table declares 1000 entries with only 15 bytes left");
  EXPECT_LT(probe.largest(), 256u);
}

TEST(read_property, leaves_the_reader_after_the_descriptor) {
  const byte_vector bytes = cat({{0x92}, fixstr("u8"), {0xc0, 0x2a}});
  // The descriptor [u8, nil] is followed by 0x2a; read_property must consume the descriptor and
  // stop, leaving position on that last byte.
  byte_reader reader(bytes);
  EXPECT_EQ(*read_property(reader), (property_desc{property_kind::flat_array, "u8", ""}));
  EXPECT_EQ(reader.position, bytes.size() - 1);
}

}  // namespace
}  // namespace kovel
