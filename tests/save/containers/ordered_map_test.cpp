/*
 * Checks two containers of the save code. name_table hands out ids in the order names are first
 * interned, and gives an empty string for an id not yet handed out. ordered_map keeps entries in
 * insertion order and overwrites the value of a repeated key where it stands. It finds entries by
 * key or by position, and a move leaves the source empty but still usable.
 */
#include "save/containers/ordered_map.hpp"

#include <gtest/gtest.h>

#include "save/containers/name_table.hpp"

namespace kovel {
namespace {

TEST(name_table, interns_in_first_seen_order) {
  name_table names;
  EXPECT_FALSE(names.find_name_id("a"));
  EXPECT_EQ(names.name_of_id(0), "");

  EXPECT_EQ(names.intern("a"), 0u);
  EXPECT_EQ(names.intern("b"), 1u);
  // Interning a name again returns its old id and adds nothing, so size stays 2.
  EXPECT_EQ(names.intern("a"), 0u);
  EXPECT_EQ(names.size(), 2u);
  EXPECT_EQ(names.name_of_id(1), "b");
  EXPECT_EQ(names.find_name_id("b"), 1u);
  EXPECT_EQ(names.name_of_id(2), "");

  EXPECT_EQ(names.intern(""), 2u);  // the empty name is a name like any other
  EXPECT_EQ(names.find_name_id(""), 2u);
}

TEST(ordered_map, reassigning_keeps_position) {
  ordered_map<std::string, int> map;
  map.insert_or_assign("k1", 1);
  map.insert_or_assign("k2", 2);
  map.insert_or_assign("k3", 3);
  // The new value lands in slot 0, and k1 does not move to the end.
  map.insert_or_assign("k1", 10);
  ASSERT_EQ(map.size(), 3u);
  EXPECT_EQ(map[0].key, "k1");
  EXPECT_EQ(map[0].value, 10);
  EXPECT_EQ(map[1].key, "k2");
  EXPECT_EQ(map[2].key, "k3");
  EXPECT_EQ(*map.find(std::string_view("k2")), 2);
  EXPECT_EQ(map.find(std::string_view("k4")), nullptr);
}

TEST(ordered_map, move_leaves_an_empty_usable_source) {
  ordered_map<std::uint64_t, int> source;
  // Keys go in from 1000 down to 1, so the iteration below follows insertion order and not key
  // order.
  for (std::uint64_t key = 1000; key > 0; --key) source.insert_or_assign(key, static_cast<int>(key));
  ordered_map<std::uint64_t, int> target(std::move(source));

  EXPECT_TRUE(source.empty());
  EXPECT_EQ(source.find(std::uint64_t{5}), nullptr);
  source.insert_or_assign(5, 50);
  EXPECT_EQ(*source.find(std::uint64_t{5}), 50);

  ASSERT_EQ(target.size(), 1000u);
  std::uint64_t expected = 1000;
  for (const auto& entry : target) {
    EXPECT_EQ(entry.key, expected);
    EXPECT_EQ(*target.find(entry.key), static_cast<int>(expected));
    --expected;
  }

  ordered_map<std::uint64_t, int> assigned;
  assigned = std::move(target);
  EXPECT_EQ(assigned.size(), 1000u);
  EXPECT_TRUE(target.empty());
}

}  // namespace
}  // namespace kovel
