#include "viewer/scene/interior_bricks.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <iterator>
#include <vector>

#include "save/world/world_loader.hpp"
#include "tools/save_builder/save_placement.hpp"
#include "tools/save_builder/solid_builds.hpp"
#include "viewer/scene/orientation.hpp"
#include "viewer/scene/scene_builder.hpp"

namespace zinta {
namespace {

kovel::world loaded(const kovel::support::test_save& save) {
  auto world = kovel::load_world(kovel::support::place_save(save.files(), 0));
  EXPECT_TRUE(world) << kovel::error_message(world.error());
  return std::move(*world);
}

struct unit_box {
  std::array<int, 3> lo, hi;
};

unit_box box_of(const instance& item) {
  const vec3 half = apply_orientation(
      item.orientation, {float(item.half_extents[0]), float(item.half_extents[1]), float(item.half_extents[2])});
  unit_box b{};
  for (std::size_t a = 0; a < 3; ++a) {
    b.lo[a] = item.position[a] - static_cast<int>(std::fabs(half[a]));
    b.hi[a] = item.position[a] + static_cast<int>(std::fabs(half[a]));
  }
  return b;
}

// The instances of every box brick no view can see, found by filling a grid of unit cells with the boxes:
// a box is shut in when every cell touching it from outside is filled.
std::vector<instance> shut_in(const scene& s) {
  std::vector<unit_box> boxes;
  std::vector<instance> candidates;
  for (const batch& b : s.batches) {
    if (b.shape_kind != shape_kind::box) continue;
    for (std::uint32_t i = b.first_instance; i < b.first_instance + b.instance_count; ++i) {
      boxes.push_back(box_of(s.instances[i]));
      candidates.push_back(s.instances[i]);
    }
  }
  std::array<int, 3> lo{0, 0, 0}, size{};
  for (std::size_t a = 0; a < 3; ++a) {
    lo[a] = static_cast<int>(s.bounds_min[a]) - 1;
    size[a] = static_cast<int>(s.bounds_max[a]) + 1 - lo[a];
  }
  std::vector<bool> filled(static_cast<std::size_t>(size[0]) * size[1] * size[2]);
  const auto cell = [&](int x, int y, int z) {
    return (std::size_t(z - lo[2]) * size[1] + (y - lo[1])) * size[0] + (x - lo[0]);
  };
  for (const unit_box& b : boxes)
    for (int z = b.lo[2]; z < b.hi[2]; ++z)
      for (int y = b.lo[1]; y < b.hi[1]; ++y)
        for (int x = b.lo[0]; x < b.hi[0]; ++x) filled[cell(x, y, z)] = true;
  std::vector<instance> hidden;
  for (std::size_t i = 0; i < boxes.size(); ++i) {
    const unit_box& b = boxes[i];
    bool shut = true;
    for (int z = b.lo[2] - 1; z <= b.hi[2] && shut; ++z)
      for (int y = b.lo[1] - 1; y <= b.hi[1] && shut; ++y)
        for (int x = b.lo[0] - 1; x <= b.hi[0] && shut; ++x) {
          const int outside = (x < b.lo[0] || x >= b.hi[0]) + (y < b.lo[1] || y >= b.hi[1]) +
                              (z < b.lo[2] || z >= b.hi[2]);
          if (outside == 1 && !filled[cell(x, y, z)]) shut = false;  // touching a face
        }
    if (shut) hidden.push_back(candidates[i]);
  }
  return hidden;
}

bool before(const instance& a, const instance& b) { return std::memcmp(&a, &b, sizeof a) < 0; }
bool same(const instance& a, const instance& b) { return std::memcmp(&a, &b, sizeof a) == 0; }

std::vector<instance> sorted(std::vector<instance> items) {
  std::sort(items.begin(), items.end(), before);
  return items;
}

// Each build's shut-in bricks, and only they, are left out; the bricks it counts and its bounds stay.
TEST(interior_bricks, solid_builds_lose_exactly_the_bricks_shut_in) {
  for (const kovel::support::solid_build& build : kovel::support::solid_builds()) {
    SCOPED_TRACE(build.name);
    const kovel::world world = loaded(build.save);
    const scene kept = build_scene(world, interior_bricks::kept);
    const scene culled = build_scene(world);
    const std::vector<instance> hidden = sorted(shut_in(kept));
    EXPECT_EQ(hidden.size(), build.shut_in);
    EXPECT_EQ(culled.interior, build.shut_in);
    const std::vector<instance> all = sorted(kept.instances);
    std::vector<instance> expected;
    std::set_difference(all.begin(), all.end(), hidden.begin(), hidden.end(), std::back_inserter(expected),
                        before);
    const std::vector<instance> drawn = sorted(culled.instances);
    EXPECT_TRUE(std::equal(drawn.begin(), drawn.end(), expected.begin(), expected.end(), same));
    EXPECT_EQ(culled.instances.size() + culled.interior, kept.instances.size());
    EXPECT_EQ(culled.bounds_min, kept.bounds_min);
    EXPECT_EQ(culled.bounds_max, kept.bounds_max);
  }
}

// A carried grid not turned is tested in the positions it is drawn at, rounded off its carrier's location
// (half units rounded away from zero part the bricks astride zero); a turned one in its own positions.
TEST(interior_bricks, carried_grids_lose_their_inside) {
  struct carried {
    const char* name;
    kovel::support::xyz<float> location;
    std::array<float, 4> rotation;
    std::uint64_t left_out;
  };
  const carried cases[] = {
      {"unturned", {0.5f, -3.0f, 7.25f}, {0, 0, 0, 1}, 1},
      {"unturned, parted astride zero", {-1039.5f, -1039.0f, 0.5f}, {0, 0, 0, 1}, 0},
      {"a quarter turn", {0, 0, 0}, {0, 0, 0.70710678f, 0.70710678f}, 1},
      {"turned 34 degrees, half a unit off", {0.5f, -3.5f, 7.25f}, {0, 0, 0.29237170f, 0.95630476f}, 1},
  };
  for (const carried& c : cases) {
    SCOPED_TRACE(c.name);
    const kovel::world world = loaded(kovel::support::carried_block(c.location, c.rotation));
    const scene culled = build_scene(world);
    EXPECT_EQ(culled.interior, c.left_out);
    EXPECT_EQ(culled.instances.size() + culled.interior, 27u);
    const bool turned = c.rotation[3] != 1.0f;
    if (!turned) {
      EXPECT_EQ(shut_in(build_scene(world, interior_bricks::kept)).size(), c.left_out);
    }
  }
}

}  // namespace
}  // namespace zinta
