/*
 * Tests check decoding of msgpack bytes into schema_value trees, driven by a schema_registry of
 * structs, enums and variants built in each test. Each case registers the types, decodes bytes as
 * a named type with decode_value or decode_root, and compares the values, the bytes consumed or
 * the error. Errors carry a detail string that nests one context per struct member, array index or
 * enum, from the root inwards. decode_gathering is also checked: it pulls requested integer
 * columns out into integer_cells and leaves those members nil, and its work charged to a
 * work_meter must match decode_value's.
 */
#include "save/schema/schema_decoder.hpp"

#include <array>
#include <string>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "save/containers/work_meter.hpp"
#include "tests/save/containers/huge_page_flags.hpp"
#include "tests/save/schema/hand_bytes.hpp"
#include "tests/save/schema/schema_fixtures.hpp"

namespace kovel {
namespace {

// Throws through .at if the index is past the struct's members. It also dereferences as_struct
// without a check, so the value must be a struct.
const schema_value& member(const schema_value& value, std::size_t i) {
  return as_struct(value)->members.at(i).value;
}

// Expects the decode to fail and returns its error. On an unexpected success, the default
// save_error makes the caller's comparison fail.
save_error error_of(const schema_registry& registry, std::string_view type, const byte_vector& bytes,
                    const std::vector<asset_reference>* assets = nullptr) {
  auto decoded = decode_value(registry, type, bytes, assets);
  EXPECT_FALSE(decoded);
  return decoded ? save_error{} : decoded.error();
}

// Trace of the fourteen bytes: 0x05 gives a = 5. Then 0x92 opens b as a two-element array, 1 and
// -2. For c, 0xc4 0x04 is a bin of four bytes holding one f32, 1.5. Last, d has a count of 1, then
// fixstr "x" and true.
TEST(schema_decoder, worked_example_of_fourteen_bytes) {
  schema_registry registry;
  add_struct(registry, "S",
             {value_field("a", "u8"), array_field("b", "i16"), packed_field("c", "f32"),
              map_field("d", "str", "bool")});
  // The map member starts with a plain uint count (0x01), not a fixmap marker;
  // members_and_their_failures shows a fixmap there is refused.
  const byte_vector bytes{0x05, 0x92, 0x01, 0xfe, 0xc4, 0x04, 0x00, 0x00, 0xc0, 0x3f, 0x01, 0xa1, 0x78, 0xc3};
  auto root = decode_root(registry, "S", bytes);
  ASSERT_TRUE(root) << root.error().detail;
  EXPECT_EQ(root->consumed, 14u);

  const name_table& names = registry.names();
  const struct_value* s = as_struct(root->value);
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(s->type_id, names.find_name_id("S"));
  ASSERT_EQ(s->members.size(), 4u);
  EXPECT_EQ(s->members[0].name_id, names.find_name_id("a"));
  EXPECT_EQ(s->members[3].name_id, names.find_name_id("d"));
  EXPECT_EQ(member(root->value, 0), schema_value(std::uint8_t{5}));
  EXPECT_EQ(member(root->value, 1),
            schema_value(std::vector<schema_value>{std::int16_t{1}, std::int16_t{-2}}));
  EXPECT_EQ(member(root->value, 2), schema_value(flat_array{std::vector<float>{1.5f}}));
  EXPECT_EQ(member(root->value, 3),
            schema_value(std::vector<map_pair>{{schema_value(std::string("x")), schema_value(true)}}));

  // Bytes after the value are left alone.
  byte_vector longer = bytes;
  // One extra trailing nil: decode_value still succeeds, and decode_root still reports 14.
  longer.push_back(0xc0);
  EXPECT_TRUE(decode_value(registry, "S", longer));
  EXPECT_EQ(decode_root(registry, "S", longer)->consumed, 14u);
}

// The elements of a large array or map are laid out on memory advised for huge pages before they are made:
// a save of a few bytes a value would otherwise spend far longer in the page faults of their first touch
// than the work the load charges for them.
TEST(schema_decoder, large_arrays_and_maps_are_made_on_huge_pages) {
  // Skipped rather than failed, because the advice cannot be observed without kernel support.
  if (!test::kernel_has_huge_pages()) GTEST_SKIP() << "no transparent huge pages in this kernel";
  schema_registry registry;
  add_struct(registry, "S", {array_field("a", "u8"), map_field("m", "u8", "u8")});
  constexpr std::uint32_t count = 200'000;  // some 10 MB of elements each
  // A struct's members follow one another: an array32 of zeros, then a map's uint32 count and its pairs.
  byte_vector bytes{0xdd};
  // Appends count big-endian, as both the array32 and uint32 forms require.
  const auto append_count = [&] {
    for (const int shift : {24, 16, 8, 0}) bytes.push_back(static_cast<std::uint8_t>(count >> shift));
  };
  append_count();
  // count zero bytes are count fixint elements for the u8 array.
  bytes.resize(bytes.size() + count, 0x00);
  bytes.push_back(0xce);
  append_count();
  // Each pair is two fixint bytes, key and value, so the map needs 2 * count bytes.
  bytes.resize(bytes.size() + 2 * count, 0x01);
  const auto decoded = decode_value(registry, "S", bytes);
  ASSERT_TRUE(decoded) << decoded.error().detail;
  const auto* elements = member(*decoded, 0).get_if<std::vector<schema_value>>();
  const auto* pairs = member(*decoded, 1).get_if<std::vector<map_pair>>();
  ASSERT_TRUE(elements && pairs);
  ASSERT_EQ(elements->size(), count);
  ASSERT_EQ(pairs->size(), count);
  // The middle element is probed, since it lies deep inside the allocation rather than at its
  // edges.
  EXPECT_TRUE(test::advised_for_huge_pages(&(*elements)[elements->size() / 2]));
  EXPECT_TRUE(test::advised_for_huge_pages(&(*pairs)[pairs->size() / 2]));
}

TEST(schema_decoder, nested_error_context) {
  schema_registry registry;
  const std::vector<enum_value_decl> values{{"E0", 0}, {"E1", 1}, {"E2", 2}};
  registry.add_enum("E", values);
  add_struct(registry, "B", {array_field("n", "E")});
  add_struct(registry, "A", {value_field("m", "B")});
  // Array of three enum indexes 0, 1, 7; only three values are declared, so index 7 at position 2
  // fails. The detail nests A.m, then B.n, then [2], then the enum.
  EXPECT_EQ(error_of(registry, "A", {0x93, 0x00, 0x01, 0x07}),
            make_error(error_code::enum_index_out_of_bounds, "A.m (B.n ([2] (E index 7)))"));
  EXPECT_TRUE(decode_value(registry, "A", byte_vector{0x93, 0x00, 0x01, 0x02}));
  EXPECT_EQ(error_of(registry, "E", {0x03}), make_error(error_code::enum_index_out_of_bounds, "E index 3"));
  // The byte is read as an index into the declared values, and value_index keeps that index.
  EXPECT_EQ(decode_value(registry, "E", byte_vector{0x02})->get_if<enum_value>()->value_index, 2u);
}

TEST(schema_decoder, depth_limit_is_128) {
  // A chain of 128 structs decodes the single u8 at its end.
  EXPECT_TRUE(decode_value(struct_chain("S", 128), "S1", byte_vector{0x05}));
  std::string detail = "schema nesting too deep at u8";
  // The detail is built inside out: the innermost u8 failure, then one wrapper per struct, ending
  // at S1.
  detail = fmt::format("S129.v ({})", detail);
  for (int k = 128; k >= 1; --k) detail = fmt::format("S{}.next ({})", k, detail);
  EXPECT_EQ(error_of(struct_chain("S", 129), "S1", {0x05}), make_error(error_code::out_of_range, detail));
}

// Integer fields accept any msgpack integer form and keep the low bits of the value. For example,
// uint16 300 read as u8 gives 44, and uint8 200 read as i8 gives -56.
TEST(schema_decoder, built_in_types) {
  const schema_registry registry;
  struct row {
    std::string_view type;
    byte_vector bytes;
    schema_value expected;
  };
  // 0xff as an object-like type gives an empty asset_ref; other bytes give the reference index.
  const row rows[] = {
      {"u8", {0xcd, 0x01, 0x2c}, std::uint8_t{44}},
      {"i8", {0xcc, 0xc8}, std::int8_t{-56}},
      {"u16", {0xcd, 0xff, 0xfe}, std::uint16_t{65534}},
      {"u64", {0xff}, std::uint64_t{255}},
      {"i64", {0xd3, 0x80, 0, 0, 0, 0, 0, 0, 0}, std::numeric_limits<std::int64_t>::min()},
      {"bool", {0xc3}, true},
      {"str", cat({fixstr("hi")}), std::string("hi")},
      {"bundle_path_ref", cat({fixstr("a/b")}), std::string("a/b")},
      {"f32", {0xca, 0x3f, 0xc0, 0x00, 0x00}, 1.5f},
      {"f64", {0x07}, 7.0},
      {"class", {0xff}, asset_ref{}},
      {"weak_object", {0x05}, asset_ref{5}},
      {"wire_graph_variant", {0x03, 0xfc}, wire_variant{3, 0, 0, false, std::nullopt}},
      {"wire_graph_variant", {0x03, 0x09}, wire_variant{3, 0, 0, false, 9}},
      {"wire_graph_variant", {0x02, 0xc3}, wire_variant{2, 0, 0, true, std::nullopt}},
      {"wire_graph_prim_math_variant", {0x01, 0xff}, wire_variant{1, 0, -1, false, std::nullopt}},
  };
  for (const row& r : rows) {
    auto decoded = decode_value(registry, r.type, r.bytes);
    ASSERT_TRUE(decoded) << r.type << ": " << decoded.error().detail;
    EXPECT_EQ(*decoded, r.expected) << r.type;
  }
  // Tag 4 reads nothing after the tag.
  auto tag4 = decode_root(registry, "wire_graph_variant", byte_vector{0x04, 0xc0});
  ASSERT_TRUE(tag4);
  EXPECT_EQ(tag4->consumed, 1u);
  // Variant tags have different valid sets per type: tag 2 is refused for the prim_math variant
  // but accepted for wire_graph_variant.
  EXPECT_EQ(error_of(registry, "wire_graph_prim_math_variant", {0x02}),
            make_error(error_code::unknown_wire_variant_tag, "tag 2"));
  EXPECT_EQ(error_of(registry, "wire_graph_variant", {0x05}), wire_tag_error(5));
  EXPECT_EQ(error_of(registry, "Nowhere", {0x00}), make_error(error_code::unknown_schema_type, "Nowhere"));
}

TEST(schema_decoder, asset_table_bounds_indexes) {
  const schema_registry registry;
  // A table of five entries, so valid indexes are 0 to 4.
  const std::vector<asset_reference> five(5);
  EXPECT_EQ(error_of(registry, "object", {0x05}, &five),
            make_error(error_code::unknown_asset_reference, "object index 5"));
  EXPECT_EQ(*decode_value(registry, "object", byte_vector{0x04}, &five), schema_value(asset_ref{4}));
  // 0xff stays an empty reference even when a table is given, instead of being checked against it.
  EXPECT_EQ(*decode_value(registry, "object", byte_vector{0xff}, &five), schema_value(asset_ref{}));
}

// Lookup order for a type name is: built-in types first, then variants, then structs. The extra
// registrations test for shadowing.
TEST(schema_decoder, registry_types_in_order) {
  schema_registry registry;
  const std::vector<std::string> members{"u8", "str", "bool"};
  registry.add_variant("V", members);
  add_struct(registry, "V", {value_field("x", "u8")});    // the variant wins
  add_struct(registry, "u8", {value_field("x", "str")});  // never consulted
  add_struct(registry, "Empty", {});
  // Tag 2 selects the third member type, bool, and 0xc2 decodes as false.
  EXPECT_EQ(*decode_value(registry, "V", byte_vector{0x02, 0xc2}), schema_value(false));
  EXPECT_EQ(error_of(registry, "V", {0x03}), make_error(error_code::unknown_wire_variant_tag, "V tag 3"));
  EXPECT_EQ(*decode_value(registry, "u8", byte_vector{0x07}), schema_value(std::uint8_t{7}));
  // An empty struct reads nothing, so even an empty input decodes and consumes zero bytes.
  auto empty = decode_root(registry, "Empty", byte_vector{});
  ASSERT_TRUE(empty);
  EXPECT_EQ(empty->consumed, 0u);
  EXPECT_TRUE(as_struct(empty->value)->members.empty());
}

TEST(schema_decoder, members_and_their_failures) {
  schema_registry registry;
  add_struct(registry, "P", {value_field("x", "u8")});
  add_struct(registry, "S",
             {array_field("a", "u8"), map_field("m", "str", "u8"), packed_field("f", "u32"),
              packed_field("g", "P")});
  // Bytes per member: an empty array 0x90, a map count of 0, and two empty bins for the packed
  // members.
  auto empty = decode_value(registry, "S", byte_vector{0x90, 0x00, 0xc4, 0x00, 0xc4, 0x00});
  ASSERT_TRUE(empty) << empty.error().detail;
  EXPECT_EQ(member(*empty, 0), schema_value(std::vector<schema_value>{}));
  EXPECT_EQ(member(*empty, 1), schema_value(std::vector<map_pair>{}));
  EXPECT_EQ(member(*empty, 2), schema_value(flat_array{std::vector<std::uint32_t>{}}));
  const auto* packed = member(*empty, 3).get_if<flat_struct_array>();
  ASSERT_NE(packed, nullptr);
  EXPECT_TRUE(packed->bytes.empty());
  // element_size comes from P's single u8 field, even though no elements are present.
  EXPECT_EQ(packed->element_size, 1u);

  struct row {
    byte_vector bytes;
    save_error expected;
  };
  // Each row breaks one member. The array's declared count is checked against the bytes left
  // before any element is read. A map needs a uint count. A packed bin must hold whole elements.
  // An element error adds its index to the context.
  const row rows[] = {
      {{0x93, 0x01},
       make_error(error_code::invalid_msgpack_length,
                  "S.a (array declares 3 entries with only 1 bytes left)")},
      {{0x90, 0x80}, make_error(error_code::unexpected_msgpack_marker, "S.m (uint expected, got fixmap(0))")},
      {{0x90, 0x00, 0xc4, 0x06, 0, 0, 0, 0, 0, 0},
       make_error(error_code::invalid_flat_array_data_size, "S.f (u32: 6 bytes is not a multiple of 4)")},
      {{0x91, 0xa0},
       make_error(error_code::unexpected_msgpack_marker, "S.a ([0] (uint expected, got fixstr(0)))")},
  };
  for (const row& r : rows) EXPECT_EQ(error_of(registry, "S", r.bytes), r.expected);

  // Bool cannot be packed; the refusal names the member and its type even for an empty bin.
  add_struct(registry, "B", {packed_field("flags", "bool")});
  EXPECT_EQ(error_of(registry, "B", {0xc4, 0x00}),
            make_error(error_code::invalid_flat_array_type, "B.flags (bool)"));
}

// The cells of gathered columns, widened, with the type each keeps.
std::vector<std::int64_t> cells_of(const integer_cells& cells) {
  // Each cell is widened to int64, so columns of any declared width compare against one vector
  // type.
  std::vector<std::int64_t> out;
  cells.for_each(cells.size(), [&](std::uint64_t, std::int64_t cell) { out.push_back(cell); });
  return out;
}

// Members of the shapes asked for are gathered at their declared widths and left nil in the value; every
// other shape, and every other member, is decoded as decode_value decodes it.
TEST(schema_decoder, gathers_requested_integer_columns_and_decodes_the_rest) {
  schema_registry registry;
  // The declared enum values 5 and 6 differ from the indexes 0 and 1, but the enum column is
  // neither gathered nor affected by this.
  const std::vector<enum_value_decl> kinds{{"K0", 5}, {"K1", 6}};
  registry.add_enum("E", kinds);
  add_struct(registry, "Row", {value_field("x", "i16"), value_field("note", "str"), value_field("y", "u8")});
  add_struct(registry, "Bits", {value_field("n", "u8"), array_field("Flags", "u16")});
  add_struct(registry, "Root",
             {array_field("ints", "u32"), array_field("rows", "Row"), value_field("wide", "Bits"),
              array_field("floats", "f32"), array_field("enums", "E"), value_field("other", "u8"),
              array_field("partial", "Row")});
  const byte_vector bytes{0x92, 0x01, 0xcd, 0x01, 0x2c,                                  // ints
                          0x92, 0xfe, 0xa1, 'a', 0x07, 0xcd, 0x03, 0xe8, 0xa0, 0xcc, 0xff,  // rows
                          0x03, 0x91, 0xcd, 0x01, 0x01,                                  // wide
                          0x91, 0xca, 0x3f, 0xc0, 0x00, 0x00,                            // floats
                          0x91, 0x01,                                                    // enums
                          0x09,                                                          // other
                          0x91, 0x05, 0xa0, 0x06};                                       // partial
  // Order matters: the rows column returns its fields in request order, y before x.
  const std::array<std::string_view, 2> y_then_x{"y", "x"};
  const std::array<std::string_view, 2> with_missing{"x", "z"};
  // A request is a member name, an optional nested member and optional fields. Only ints, rows and
  // wide (through its Flags array) are integer arrays that can be gathered. The floats, enums and
  // other members, the missing member, and partial, which asks for a field z that Row lacks, all
  // yield no column.
  const column_request requests[] = {{"ints", {}, {}},        {"rows", {}, y_then_x}, {"wide", "Flags", {}},
                                     {"floats", {}, {}},      {"enums", {}, {}},      {"missing", {}, {}},
                                     {"partial", {}, with_missing}, {"other", {}, {}}};
  // The budget is the input length, shared with the decode as its allowance of work.
  decode_budget budget(bytes.size());
  auto gathered = decode_gathering(registry, "Root", bytes, budget, requests);
  ASSERT_TRUE(gathered) << gathered.error().detail;
  const auto& columns = gathered->columns;
  ASSERT_EQ(columns.size(), std::size(requests));
  ASSERT_TRUE(columns[0] && columns[1] && columns[2]);
  EXPECT_EQ(cells_of((*columns[0])[0]), (std::vector<std::int64_t>{1, 300}));
  // owned_bytes shows cells are stored at the declared width: two u32 cells take eight bytes.
  EXPECT_EQ((*columns[0])[0].owned_bytes(), 2 * sizeof(std::uint32_t));
  EXPECT_EQ(cells_of((*columns[1])[0]), (std::vector<std::int64_t>{7, 255}));
  EXPECT_EQ(cells_of((*columns[1])[1]), (std::vector<std::int64_t>{-2, 1000}));
  EXPECT_EQ((*columns[1])[1].owned_bytes(), 2 * sizeof(std::int16_t));
  EXPECT_EQ(cells_of((*columns[2])[0]), (std::vector<std::int64_t>{257}));
  // The loop starts at 3 because requests from index 3 onward produce no column.
  for (std::size_t i = 3; i < std::size(requests); ++i) EXPECT_FALSE(columns[i]) << requests[i].member;

  const auto whole = decode_value(registry, "Root", bytes);
  ASSERT_TRUE(whole);
  // Seven members in Root: the three gathered ones are nil in the value, and the rest must equal a
  // plain decode.
  for (std::size_t i = 0; i < 7; ++i) {
    if (i < 3)
      EXPECT_EQ(member(gathered->value, i).kind(), value_kind::nil) << i;
    else
      EXPECT_EQ(member(gathered->value, i), member(*whole, i)) << i;
  }

  // A cell that does not read fails with the contexts decode_value gives it.
  for (const std::size_t at : {std::size_t{2}, std::size_t{9}, std::size_t{10}, std::size_t{18}}) {
    byte_vector broken = bytes;
    broken[at] = 0xc1;
    decode_budget broken_budget(broken.size());
    const auto refused = decode_gathering(registry, "Root", broken, broken_budget, requests);
    ASSERT_FALSE(refused) << at;
    // The gathering path must report the same error and context as decode_value, not a message of
    // its own.
    EXPECT_EQ(refused.error(), error_of(registry, "Root", broken)) << at;
  }
}

// The work a decode of `bytes` as "Root" charges to the load's meter; gathering asks for the rows' x column.
std::uint64_t decode_work(const schema_registry& registry, const byte_vector& bytes, bool gathering) {
  // on_this_thread points charges made on this thread at meter for the life of metering.
  work_meter meter(bytes.size(), std::uint64_t{1} << 40);
  const work_meter::on_this_thread metering(&meter);
  {
    decode_budget budget(bytes.size());
    const std::array<std::string_view, 1> x{"x"};
    const column_request requests[] = {{"rows", {}, x}};
    if (gathering)
      EXPECT_TRUE(decode_gathering(registry, "Root", bytes, budget, requests));
    else
      EXPECT_TRUE(decode_value(registry, "Root", bytes, budget));
  }  // the budget gives back the credit it did not use
  // Read only after the budget's scope has closed, so the total leaves out credit the budget
  // returned.
  return meter.done();
}

// A member that a gathering decode reads and drops costs it what the member costs decode_value: its text
// once, not once more as bytes read.
TEST(schema_decoder, a_dropped_member_costs_a_gathering_decode_what_it_costs_decode_value) {
  schema_registry registry;
  add_struct(registry, "Row", {value_field("x", "i16"), value_field("note", "str")});
  add_struct(registry, "Root", {array_field("rows", "Row")});
  // Ten rows, each with x = 5 and a str8 note of note_length bytes. The 0xd9 form is used even for
  // length 0, so only the text length differs between the two inputs.
  const auto ten_rows = [](std::uint8_t note_length) {
    byte_vector bytes{0x9a};
    for (int i = 0; i < 10; ++i) {
      bytes.insert(bytes.end(), {0x05, 0xd9, note_length});
      bytes.insert(bytes.end(), note_length, 'n');
    }
    return bytes;
  };
  // Subtracting the empty-note run cancels every fixed cost, leaving only the charge for 2000
  // bytes of note text, one unit per byte.
  const std::uint64_t notes =
      decode_work(registry, ten_rows(200), false) - decode_work(registry, ten_rows(0), false);
  EXPECT_EQ(notes, 2000u);
  // Gathering asks only for x, so it reads and drops every note; its difference must still be
  // 2000, not double that.
  EXPECT_EQ(decode_work(registry, ten_rows(200), true) - decode_work(registry, ten_rows(0), true), notes);
}

}  // namespace
}  // namespace kovel
