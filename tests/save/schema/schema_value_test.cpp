/*
 * Tests schema_value, the tagged value a decoded save is held in: its fixed kind numbering and
 * type names, the integer and number accessors and their error texts, equality, and deep copy and
 * move. Each test builds its values directly, using make_struct for structs, and no decoder is
 * involved.
 */
#include "save/schema/schema_value.hpp"

#include <cmath>
#include <limits>

#include <gtest/gtest.h>

namespace kovel {
namespace {

// Wraps members in a struct_value so a struct can be written inline wherever a schema_value is
// expected. The members keep the order given, and equality compares that order.
schema_value make_struct(std::uint64_t type_id, std::vector<member_value> members) {
  return struct_value{type_id, std::move(members)};
}

TEST(flat_elem_type, names_and_sizes) {
  EXPECT_EQ(flat_type_of("f64"), flat_elem_type::f64);
  EXPECT_EQ(flat_type_of("i8"), flat_elem_type::i8);
  // Names are matched exactly: other type names, the empty string, upper case, a trailing space
  // and a longer spelling all give none.
  for (std::string_view other : {"bool", "str", "class", "Color", "", "U8", "u8 ", "uint8"}) {
    EXPECT_EQ(flat_type_of(other), flat_elem_type::none) << other;
  }
  EXPECT_EQ(flat_elem_size(flat_elem_type::none), 0u);
  // A value outside the enumerators has size zero, like none, rather than failing.
  EXPECT_EQ(flat_elem_size(static_cast<flat_elem_type>(255)), 0u);
  EXPECT_EQ(flat_elem_size(flat_elem_type::i64), 8u);
  EXPECT_EQ(flat_type_name(flat_elem_type::none), "");
  EXPECT_EQ(flat_type_name(flat_elem_type::u32), "u32");
}

TEST(schema_value, kinds_follow_the_fixed_order) {
  EXPECT_EQ(schema_value().kind(), value_kind::nil);
  EXPECT_EQ(schema_value(true).kind(), value_kind::boolean);
  EXPECT_EQ(schema_value(std::uint8_t{1}).kind(), value_kind::u8);
  EXPECT_EQ(schema_value(std::int64_t{1}).kind(), value_kind::i64);
  EXPECT_EQ(schema_value(1.0f).kind(), value_kind::f32);
  EXPECT_EQ(schema_value(std::string("x")).kind(), value_kind::str);
  EXPECT_EQ(schema_value(asset_ref{}).kind(), value_kind::asset);
  EXPECT_EQ(schema_value(enum_value{}).kind(), value_kind::enumeration);
  EXPECT_EQ(make_struct(1, {}).kind(), value_kind::structure);
  EXPECT_EQ(schema_value(std::vector<schema_value>{}).kind(), value_kind::array);
  EXPECT_EQ(schema_value(std::vector<map_pair>{}).kind(), value_kind::map);
  EXPECT_EQ(schema_value(wire_variant{}).kind(), value_kind::wire_variant);
  EXPECT_EQ(schema_value(flat_array{}).kind(), value_kind::flat_array);
  EXPECT_EQ(schema_value(flat_struct_array{}).kind(), value_kind::flat_struct_array);
  // Pinning flat_struct_array at 20 catches any reordering of value_kind.
  EXPECT_EQ(static_cast<int>(value_kind::flat_struct_array), 20);
  // Both flat array kinds report the same type name, so error texts cannot tell them apart.
  EXPECT_EQ(value_type_name(schema_value(flat_struct_array{})), "flat_array");
  EXPECT_EQ(value_type_name(schema_value(flat_array{})), "flat_array");
  EXPECT_EQ(value_type_name(schema_value(enum_value{})), "enum");
}

TEST(schema_value, accessors) {
  const schema_value max_u64(std::numeric_limits<std::uint64_t>::max());
  // as_integer reinterprets the 64 bits as signed, so the largest u64 reads as -1. as_number
  // converts to double, where 2^64 - 1 rounds up to 2^64.
  EXPECT_EQ(as_integer(max_u64), -1);
  EXPECT_EQ(as_number(max_u64), 0x1p64);
  EXPECT_EQ(as_integer(schema_value(std::int8_t{-1})), -1);
  EXPECT_EQ(as_integer(schema_value(std::uint8_t{255})), 255);
  EXPECT_EQ(as_number(schema_value(1.5f)), 1.5);

  const schema_value color(enum_value{4, 2});
  EXPECT_EQ(as_integer(color).error(),
            make_error(error_code::unexpected_type, "expected an integer, got enum"));
  // as_integer refuses an enum, while as_integer_or_enum gives the enum's second field, here 2.
  EXPECT_EQ(as_integer_or_enum(color), 2);
  EXPECT_EQ(as_integer(schema_value(3.0)).error().detail, "expected an integer, got f64");
  EXPECT_EQ(as_number(schema_value(true)).error(),
            make_error(error_code::unexpected_type, "expected a number, got bool"));
  EXPECT_EQ(as_integer(schema_value(std::string("7"))).error().detail, "expected an integer, got str");

  // as_struct gives a pointer into the value, or null for any other kind.
  EXPECT_EQ(as_struct(schema_value(std::uint8_t{1})), nullptr);
  const schema_value point = make_struct(9, {{1, std::uint8_t{2}}});
  ASSERT_NE(as_struct(point), nullptr);
  EXPECT_EQ(as_struct(point)->type_id, 9u);
}

TEST(schema_value, equality) {
  const schema_value nan(std::numeric_limits<double>::quiet_NaN());
  // Floating values compare by IEEE rules: NaN is unequal to itself, even in a copy, and 0.0
  // equals -0.0.
  EXPECT_NE(nan, nan);
  EXPECT_NE(nan, schema_value(nan));
  EXPECT_EQ(schema_value(0.0f), schema_value(-0.0f));
  // The kind is part of equality, so the same number held as u8 and as u16 differs.
  EXPECT_NE(schema_value(std::uint8_t{1}), schema_value(std::uint16_t{1}));

  wire_variant a{1, 0.0, 5, false, std::nullopt};
  wire_variant b = a;
  b.boolean = true;  // a member tag 1 does not use
  // Every member of a wire_variant is compared, including members its tag does not use.
  EXPECT_NE(schema_value(a), schema_value(b));

  EXPECT_NE(make_struct(1, {{1, true}}), make_struct(2, {{1, true}}));
  // Struct equality depends on the type id and on the order of the members, not only on which
  // members are present.
  EXPECT_NE(make_struct(1, {{1, true}, {2, false}}), make_struct(1, {{2, false}, {1, true}}));

  schema_value marked(std::uint8_t{1});
  marked.attribute = 3;
  // The attribute is compared too, even on an element nested in an array.
  EXPECT_NE(schema_value(std::vector<schema_value>{marked}),
            schema_value(std::vector<schema_value>{schema_value(std::uint8_t{1})}));

  flat_struct_array packed{7, {{1, 0, flat_elem_type::u8, 0, {}}}, 1, {1, 2}};
  flat_struct_array moved_offset = packed;
  moved_offset.layout[0].offset = 1;
  EXPECT_EQ(schema_value(packed), schema_value(packed));
  // Flat struct arrays compare their layouts, so moving one element's offset makes them unequal
  // even when the data is the same.
  EXPECT_NE(schema_value(packed), schema_value(moved_offset));
}

TEST(schema_value, copies_are_deep_and_moves_hand_over) {
  schema_value inner = make_struct(2, {{5, std::string("leaf")}});
  schema_value tree =
      make_struct(1, {{3, std::vector<schema_value>{inner, inner}}, {4, wire_variant{3, 0, 0, false, 9}}});
  tree.attribute = 0;
  schema_value copy = tree;
  EXPECT_EQ(copy, tree);
  // The copy builds new nodes: its struct sits at a different address from the original's.
  EXPECT_NE(as_struct(copy), as_struct(tree));  // no shared node
  const member_value* original = as_struct(tree)->members.data();

  schema_value moved = std::move(tree);
  // Moving hands over the member storage itself, so the moved value's members are at the
  // original's address.
  EXPECT_EQ(as_struct(moved)->members.data(), original);  // a struct moves by handing over its members
  EXPECT_EQ(moved, copy);

  schema_value& self = copy;
  // Assigning a value to itself leaves it intact.
  copy = self;
  EXPECT_EQ(copy, moved);

  schema_value target(std::uint8_t{1});
  // Copy assignment replaces a value of another kind entirely.
  target = copy;
  EXPECT_EQ(target, moved);
}

}  // namespace
}  // namespace kovel
