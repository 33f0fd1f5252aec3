/*
 * Pins the exact MessagePack bytes that schema_document and record produce. The schema tests build
 * enums, variants and structs with make_enum, make_struct and variant_def, add them to a document
 * and compare encode() with literal bytes. They also check two rules: a nested struct is emitted
 * before the struct that uses it, and a name can be defined only once. The data_writer tests fill
 * a record member by member and check how each column_encoding lays out arrays, nested structs and
 * number columns, and which mismatched values throw std::logic_error.
 */
#include "tools/save_builder/schema_document.hpp"

#include <gtest/gtest.h>

#include "tools/save_builder/data_writer.hpp"
#include "tools/save_builder/record.hpp"

namespace kovel::support {
namespace {

TEST(schema_document, writes_enums_variants_and_structs_in_document_form) {
  schema_document with_variants;
  // with_variant_table makes the document carry a variant table even while no variant has been
  // added, so the top-level array holds three tables instead of two.
  with_variants.with_variant_table = true;
  with_variants.add(make_enum("E", {{"A", 1}}));
  with_variants.add(make_struct("S", {{"x", "u8"}}));
  EXPECT_EQ(with_variants.encode(), (byte_vector{0x93, 0x81, 0xa1, 'E', 0x81, 0xa1, 'A', 0x01, 0x80, 0x81,
                                                 0xa1, 'S', 0x81, 0xa1, 'x', 0xa2, 'u', '8'}));

  schema_document empty;
  EXPECT_EQ(empty.encode(), (byte_vector{0x92, 0x80, 0x80}));
  // Adding a variant brings in the variant table without the flag, after the empty enum and struct
  // tables.
  empty.add(variant_def{"V", {"u8", "S"}});
  EXPECT_EQ(empty.encode(),
            (byte_vector{0x93, 0x80, 0x81, 0xa1, 'V', 0x92, 0xa2, 'u', '8', 0xa1, 'S', 0x80}));
}

TEST(schema_document, writes_each_descriptor_form_and_nested_structs_first) {
  const struct_ptr inner = make_struct("I", {{"v", "i16"}});
  const enum_ptr colour = make_enum("C", {{"Red", 0}, {"Far", -1}});
  schema_document document;
  // inner is used by two members but is defined once, ahead of T, as the expected bytes below
  // show.
  document.add(make_struct("T", {{"a", inner},
                                 {"b", "u8", member_form::array},
                                 {"c", inner, member_form::flat_array},
                                 {"d", colour, member_form::map, "str"}}));
  const byte_vector expected = {
      0x92,  // enum table, struct table
      0x81, 0xa1, 'C',  0x82, 0xa3, 'R',  'e', 'd',  0x00, 0xa3, 'F', 'a', 'r', 0xff,  // C {Red: 0, Far: -1}
      0x82,                                                // two structs, I before T
      0xa1, 'I',  0x81, 0xa1, 'v',  0xa3, 'i', '1',  '6',  // I {v: i16}
      0xa1, 'T',  0x84,                                    // T
      0xa1, 'a',  0xa1, 'I',                               // a: I
      0xa1, 'b',  0x91, 0xa2, 'u',  '8',                   // b: [u8]
      0xa1, 'c',  0x92, 0xa1, 'I',  0xc0,                  // c: [I, nil]
      0xa1, 'd',  0x81, 0xa3, 's',  't',  'r', 0xa1, 'C',  // d: {str: C}
  };
  EXPECT_EQ(document.encode(), expected);
}

TEST(schema_document, keeps_one_copy_of_a_shared_struct_and_refuses_a_second_definition) {
  const struct_ptr point = make_struct("P", {{"x", "f32"}});
  schema_document document;
  // point is reached through both A and B yet stored once, ahead of both, which gives three
  // structs with P first.
  document.add(make_struct("A", {{"p", point}})).add(make_struct("B", {{"q", point}}));
  ASSERT_EQ(document.structs().size(), 3u);
  EXPECT_EQ(document.structs()[0]->name, "P");
  // Adding an identical definition under a known name changes nothing. A different type or member
  // form under that name throws.
  document.add(make_struct("P", {{"x", "f32"}}));
  EXPECT_EQ(document.structs().size(), 3u);
  EXPECT_THROW(document.add(make_struct("P", {{"x", "f64"}})), std::logic_error);
  EXPECT_THROW(document.add(make_struct("P", {{"x", "f32", member_form::array}})), std::logic_error);
}

TEST(data_writer, writes_a_struct_as_its_members_back_to_back) {
  // a: u8 = 5, b: [i16] = [1, -2], c: [f32, nil] = [1.5], d: {str: bool} = {x: true}.
  record r("S");
  r.member("a", "u8", 5)
      .array("b", "i16", {1, -2})
      .array("c", "f32", {1.5}, column_encoding::packed)
      .map("d", "str", "bool", {"x", true});
  // Members follow each other with no enclosing map or array. The packed f32 column becomes a
  // single binary value holding the raw element bytes, while the msgpack i16 column lists its
  // elements one by one.
  EXPECT_EQ(r.encode(),
            (byte_vector{0x05, 0x92, 0x01, 0xfe, 0xc4, 0x04, 0x00, 0x00, 0xc0, 0x3f, 0x01, 0xa1, 'x', 0xc3}));
}

TEST(data_writer, packs_nested_structs_inline_little_endian) {
  // a u8, b {c u16, d f32}, e i64: 15 bytes per element, b.c at 1, b.d at 3, e at 7.
  const struct_ptr b = make_struct("B", {{"c", "u16"}, {"d", "f32"}});
  const struct_ptr element = make_struct("E", {{"a", "u8"}, {"b", b}, {"e", "i64"}});
  record r("S");
  // Packed, each element is its leaf values laid inline at fixed offsets; writing 0x0203 into the
  // u16 shows the low byte coming first.
  r.array("items", element, {test_value::of({1, test_value::of({0x0203, 2.0}), -2})},
          column_encoding::packed);
  EXPECT_EQ(r.encode(), (byte_vector{0xc4, 15, 0x01, 0x03, 0x02, 0x00, 0x00, 0x00, 0x40, 0xfe, 0xff, 0xff,
                                     0xff, 0xff, 0xff, 0xff, 0xff}));

  // Switching to msgpack writes the one element as its leaf values in sequence inside a one-item
  // array, nested struct included, and changes the member's form in the definition to array.
  r.encode_as("items", column_encoding::msgpack);
  EXPECT_EQ(r.encode(), (byte_vector{0x91, 0x01, 0xcd, 0x02, 0x03, 0xca, 0x40, 0x00, 0x00, 0x00, 0xfe}));
  EXPECT_EQ(r.definition()->fields[0].form, member_form::array);
}

TEST(data_writer, writes_a_numeric_column_exactly_like_the_list_it_stands_for) {
  const struct_ptr inner = make_struct("In", {{"v", "u16"}});
  const struct_ptr row = make_struct("Row", {{"a", "i8"}, {"b", inner}, {"c", "f32"}});
  for (const column_encoding encoding : {column_encoding::msgpack, column_encoding::packed}) {
    record as_lists("S");
    as_lists.array(
        "rows", row,
        {test_value::of({-1, test_value::of({300}), 0.5}), test_value::of({2, test_value::of({0}), 1})},
        encoding);
    as_lists.array("plain", "u32", {7, 70000}, encoding);
    record as_numbers("S");
    // Six numbers in rows of three give the same two rows as the test_value lists, since row has
    // three leaf values: i8, the nested u16 and f32.
    as_numbers.column("rows", row, test_value::numbers({-1, 300, 0.5, 2, 0, 1}, 3), encoding);
    as_numbers.column("plain", "u32", number_column(std::vector<std::uint32_t>{7, 70000}), encoding);
    EXPECT_EQ(as_numbers.encode(), as_lists.encode());
  }
  record misfit("S");
  // Rows of two do not fit row's three leaf values, and rows are refused for a primitive member;
  // both errors appear only at encode().
  misfit.column("rows", row, test_value::numbers({1, 2}, 2));
  EXPECT_THROW(misfit.encode(), std::logic_error);
  record flat_rows_for_a_primitive("S");
  flat_rows_for_a_primitive.column("plain", "u8", test_value::numbers({1, 2}, 1));
  EXPECT_THROW(flat_rows_for_a_primitive.encode(), std::logic_error);
}

TEST(data_writer, writes_built_in_types_by_their_names) {
  const enum_ptr e = make_enum("Mode", {{"Off", 0}, {"On", 1}});
  record r("S");
  // Each built-in type name has its own writer; wire_graph_variant takes raw bytes, which come out
  // unchanged as the final 0x04.
  r.member("flag", "bool", 1)
      .member("path", "bundle_path_ref", "a")
      .member("asset", "class", -1)
      .member("mode", e, 1)
      .member("wide", "f64", 3)
      .member("u", "u64", ~0ULL)
      .member("opaque", "wire_graph_variant", test_value::raw({0x04}));
  EXPECT_EQ(r.encode(), (byte_vector{0xc3, 0xa1, 'a',  0xff, 0x01, 0xcb, 0x40, 0x08, 0,    0,    0,   0, 0,
                                     0,    0xcf, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0x04}));
}

TEST(data_writer, refuses_values_that_do_not_fit_their_type) {
  msgpack_emitter out;
  // write_value checks each value against its type name, whether primitive, string, unknown name
  // or struct member count, and throws rather than emit anything.
  EXPECT_THROW(write_value(out, "u8", "text"), std::logic_error);
  EXPECT_THROW(write_value(out, "str", 5), std::logic_error);
  EXPECT_THROW(write_value(out, "u32", 1.5), std::logic_error);
  EXPECT_THROW(write_value(out, "Unknown", 1), std::logic_error);
  EXPECT_THROW(write_value(out, make_struct("P", {{"x", "u8"}, {"y", "u8"}}), test_value::of({1})),
               std::logic_error);
  byte_vector packed;
  // Strings have no packed form, so a str column cannot be switched to packed either; remove
  // refuses a member the record does not have.
  EXPECT_THROW(pack_value(packed, "str", "a"), std::logic_error);
  record r("S");
  r.array("names", "str", {"a"});
  EXPECT_THROW(r.encode_as("names", column_encoding::packed), std::logic_error);
  EXPECT_THROW(r.remove("missing"), std::logic_error);
}

}  // namespace
}  // namespace kovel::support
