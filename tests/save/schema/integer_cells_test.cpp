/*
 * Checks that integer_cells, which read integers in place or gather them, agree cell for cell with
 * the vector getters. The agreement covers get_integer_array_field, integer_column and
 * unsigned_column, including giving equal errors. The fixture registers Inner, Row and Holder and
 * builds values both as packed flat rows and as vectors of struct values. expect_same reads the
 * cells by index and by for_each and compares both to the vector widened to i64. Further tests pin
 * down how many bytes gathered cells own and that for_each stops at the limit it is given.
 */
#include "save/schema/integer_cells.hpp"

#include <gtest/gtest.h>

#include "save/schema/flat_arrays.hpp"
#include "tests/save/schema/schema_fixtures.hpp"

namespace kovel {
namespace {

// Cells read in place must say exactly what the vector getters say: the same cells or the same error.
class integer_cells_test : public ::testing::Test {
 protected:
  // Row packs to 1 + 2 + 4 + 4 = 11 bytes, so two rows take 22 bytes.
  integer_cells_test() {
    add_struct(registry, "Inner", {value_field("V", "i32")});
    add_struct(registry, "Row",
               {value_field("A", "i8"), value_field("B", "u16"), value_field("C", "f32"),
                value_field("N", "Inner")});
    add_struct(registry, "Holder", {array_field("Values", "u8"), array_field("Rows", "Row")});
  }
  std::uint64_t id(std::string_view name) const { return *registry.names().find_name_id(name); }
  const name_table& names() const { return registry.names(); }
  // Puts any value, array or not, under Values so refusals can be compared too.
  schema_value holding(schema_value values) const {
    return struct_value{id("Holder"), {{id("Values"), std::move(values)}}};
  }

  // Two packed rows: A = -1, 5; B = 65535, 7; C = 1.5, -2; N.V = -100000, 3.
  schema_value packed_rows() const {
    const byte_vector payload = {0xff, 0xff, 0xff, 0x00, 0x00, 0xc0, 0x3f, 0x60, 0x79, 0xfe, 0xff,
                                 0x05, 0x07, 0x00, 0x00, 0x00, 0x00, 0xc0, 0x03, 0x00, 0x00, 0x00};
    // The element size is flat_size of Row, 11, so the 22 bytes hold two rows.
    return flat_value_from_payload(*build_flat_tree(registry, "Row", 0), payload, flat_size(registry, "Row"));
  }

  schema_value row(std::int8_t a, std::uint16_t b, float c, std::int32_t v) const {
    return struct_value{
        id("Row"),
        {{id("A"), a}, {id("B"), b}, {id("C"), c}, {id("N"), struct_value{id("Inner"), {{id("V"), v}}}}}};
  }

  schema_registry registry;
};

template <typename T>
void expect_same(const save_result<integer_cells>& cells, const save_result<std::vector<T>>& expected) {
  // Both must succeed or both fail; the message prints the detail of whichever one failed.
  ASSERT_EQ(cells.has_value(), expected.has_value())
      << (expected ? cells.error().detail : expected.error().detail);
  // Failing alike is not enough: the two errors must also be equal.
  if (!expected) {
    EXPECT_EQ(cells.error(), expected.error());
    return;
  }
  std::vector<std::int64_t> indexed, visited, wanted;
  for (std::uint64_t i = 0; i < cells->size(); ++i) indexed.push_back((*cells)[i]);
  // A limit equal to size visits every cell; comparing i with the count so far checks the order
  // and that no index is skipped.
  cells->for_each(cells->size(), [&](std::uint64_t i, std::int64_t cell) {
    EXPECT_EQ(i, visited.size());
    visited.push_back(cell);
  });
  // Casting to i64 the same way as the cells makes a u64 of all ones compare as -1 on both sides.
  for (T cell : *expected) wanted.push_back(static_cast<std::int64_t>(cell));
  EXPECT_EQ(indexed, wanted);
  EXPECT_EQ(visited, wanted);
}

TEST_F(integer_cells_test, integer_arrays_match_the_vector_getter) {
  // Covers several integer widths, an empty array, a float array, mixed values including an enum,
  // a string among integers, a non-array member, a missing member and a non-struct value.
  const schema_value values[] = {
      holding(flat_array{std::vector<std::int16_t>{-1, 2, -32768}}),
      holding(flat_array{std::vector<std::uint64_t>{0, ~std::uint64_t{0}}}),
      holding(flat_array{std::vector<std::uint8_t>{}}),
      holding(flat_array{std::vector<std::int8_t>{-128, 127}}),
      holding(flat_array{std::vector<float>{1}}),
      holding(std::vector<schema_value>{std::uint32_t{4}, std::int64_t{-9}, enum_value{0, 2}}),
      holding(std::vector<schema_value>{std::uint32_t{4}, std::string("x")}),
      holding(std::uint32_t{3}),
      struct_value{id("Holder"), {}},
      schema_value(std::uint8_t{1}),
  };
  for (const schema_value& value : values) {
    expect_same(integer_array_cells(names(), value, "Values"),
                get_integer_array_field(names(), value, "Values"));
  }
}

TEST_F(integer_cells_test, columns_match_the_vector_getters_in_both_forms) {
  // Each path has one or two steps; N alone names a struct rather than an integer, and Missing is
  // absent.
  const std::string_view paths[][2] = {{"A", ""},  {"B", ""}, {"C", ""},
                                       {"N", "V"}, {"N", ""}, {"Missing", ""}};
  const schema_value values[] = {
      packed_rows(),
      // No rows: members past the first byte of a row lie in no bytes at all.
      flat_value_from_payload(*build_flat_tree(registry, "Row", 0), byte_vector{}, flat_size(registry, "Row")),
      std::vector<schema_value>{row(-1, 65535, 1.5f, -100000), row(5, 7, -2, 3)},
      schema_value(std::uint32_t{1}),
  };
  for (const schema_value& value : values) {
    for (const auto& path : paths) {
      const field_path at(path, path[1].empty() ? 1 : 2);
      expect_same(integer_column_cells(names(), value, at), integer_column(names(), value, at));
      expect_same(unsigned_column_cells(names(), value, at), unsigned_column(names(), value, at));
    }
  }
  const schema_value rows = packed_rows();
  // The nested N.V is an i32, and its first cell must keep its sign as -100000.
  const auto packed = integer_column_cells(names(), rows, field_path(paths[3], 2));
  ASSERT_TRUE(packed);
  EXPECT_EQ((*packed)[0], -100000);
}

// Gathered cells keep the width their kind has, one column of one member at its member's; a column whose
// cells differ in kind is held at 64 bits.
TEST_F(integer_cells_test, gathered_cells_take_the_width_of_their_kind) {
  // Widths follow the kind: three u8 cells own 3 bytes and two u16 cells own 4, while the
  // mixed-kind cases are held at 8 bytes each, 2 × 8 = 16.
  const std::string_view b[] = {"B"};
  const std::vector<schema_value> rows = {row(-1, 65535, 1.5f, -100000), row(5, 7, -2, 3)};
  const struct {
    save_result<integer_cells> cells;
    std::uint64_t bytes;
  } cases[] = {
      {integer_array_cells(
           names(), holding(std::vector<schema_value>{std::uint8_t{1}, std::uint8_t{2}, std::uint8_t{3}}),
           "Values"),
       3},
      {unsigned_column_cells(names(), rows, b), 4},
      {integer_array_cells(names(), holding(std::vector<schema_value>{std::int16_t{-1}, std::int64_t{2}}),
                           "Values"),
       16},
      {integer_array_cells(names(), holding(std::vector<schema_value>{enum_value{0, 2}, std::uint8_t{1}}),
                           "Values"),
       16},
  };
  for (const auto& c : cases) {
    ASSERT_TRUE(c.cells) << c.cells.error().detail;
    // Cells gathered from schema values are owned, never borrowed from the input.
    EXPECT_FALSE(c.cells->borrows());
    EXPECT_EQ(c.cells->owned_bytes(), c.bytes);
  }
}

TEST_F(integer_cells_test, stop_at_the_limit_given) {
  const schema_value value = holding(flat_array{std::vector<std::uint32_t>{1, 2, 3}});
  const auto cells = integer_array_cells(names(), value, "Values");
  ASSERT_TRUE(cells);
  std::int64_t sum = 0;
  // A limit of 2 visits 1 + 2 = 3; a limit of 10 over three cells visits them all, adding 6 for a
  // total of 9.
  cells->for_each(2, [&](std::uint64_t, std::int64_t cell) { sum += cell; });
  EXPECT_EQ(sum, 3);
  cells->for_each(10, [&](std::uint64_t, std::int64_t cell) { sum += cell; });
  EXPECT_EQ(sum, 9);
}

}  // namespace
}  // namespace kovel
