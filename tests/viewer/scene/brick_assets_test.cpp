/*
 * Checks the brick asset tables and lookup_brick_asset. The procedural table holds 21 names, each
 * starting with "PB_Default" and together covering 19 distinct kinds, and the basic table holds
 * 101 names. Lookups combine a shape kind with half-extents for each name.
 */
#include "viewer/scene/brick_assets.hpp"

#include <gtest/gtest.h>

#include <set>

namespace zinta {
namespace {

TEST(brick_asset_tables, hold_every_listed_name) {
  EXPECT_EQ(procedural_brick_table().size(), 21u);
  EXPECT_EQ(basic_brick_table().size(), 101u);
  std::set<shape_kind> kinds;
  for (const auto& [name, kind] : procedural_brick_table()) {
    EXPECT_TRUE(name.starts_with("PB_Default")) << name;
    kinds.insert(kind);
  }
  // Kinds 1 to 19, each drawn for at least one procedural name.
  ASSERT_EQ(kinds.size(), 19u);
  // A std::set iterates in enum order, so begin and rbegin give the lowest and highest kinds
  // present.
  EXPECT_EQ(*kinds.begin(), shape_kind::wedge);
  EXPECT_EQ(*kinds.rbegin(), shape_kind::micro_wedge_half_inner_corner_inverted);
}

TEST(lookup_brick_asset, combines_the_kind_and_the_extents) {
  struct lookup_case {
    const char* name;
    shape_kind kind;
    vec3 half_extents;
  };
  // Every procedural name gets half-extents {5, 5, 6} whatever its kind, while basic names carry
  // their own extents. The empty name and the lowercase spellings fall back to a box of {5, 5, 6},
  // which shows that the lookup matches case exactly.
  const lookup_case cases[] = {
      {"PB_DefaultRamp", shape_kind::ramp, {5, 5, 6}},
      {"PB_DefaultWedge", shape_kind::wedge, {5, 5, 6}},
      {"PB_DefaultSideWedgeTile", shape_kind::micro_wedge, {5, 5, 6}},
      {"PB_DefaultMicroWedgeHalfInnerCornerInverted",
       shape_kind::micro_wedge_half_inner_corner_inverted,
       {5, 5, 6}},
      {"PB_DefaultBrick", shape_kind::box, {5, 5, 6}},
      {"B_2x2_Cone", shape_kind::box, {10, 10, 12}},
      {"B_Pine_Tree", shape_kind::box, {19.96f, 19.96f, 37.9f}},
      {"B_2x2_Cannon", shape_kind::box, {9.29f, 9.29f, 40}},
      {"B_1x2_Overhang", shape_kind::box, {6, 10, 5}},
      {"B_Vehicle_Engine", shape_kind::box, {10.19f, 10.32f, 10}},
      {"B_1x1_Brick", shape_kind::box, {5, 5, 6}},
      {"", shape_kind::box, {5, 5, 6}},
      {"pb_defaultwedge", shape_kind::box, {5, 5, 6}},
      {"b_2x2_cone", shape_kind::box, {5, 5, 6}},
  };
  for (const auto& c : cases) {
    const brick_asset_info info = lookup_brick_asset(c.name);
    EXPECT_EQ(info.kind, c.kind) << c.name;
    EXPECT_EQ(info.half_extents, c.half_extents) << c.name;
  }
}

}  // namespace
}  // namespace zinta
