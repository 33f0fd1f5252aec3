#include "viewer/scene/interior_bricks.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <iterator>
#include <vector>

#include "save/containers/load_bound.hpp"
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
      item.orientation,
      {float(item.half_extents[0]), float(item.half_extents[1]), float(item.half_extents[2])});
  unit_box b{};
  for (std::size_t a = 0; a < 3; ++a) {
    b.lo[a] = item.position[a] - static_cast<int>(std::fabs(half[a]));
    b.hi[a] = item.position[a] + static_cast<int>(std::fabs(half[a]));
  }
  return b;
}

// The instances of every box brick no view can see, found by filling a grid of unit cells with the boxes:
// a box is shut in when every cell touching it from outside is filled (for builds whose bricks do not
// overlap, as here, the faces against it then cover it).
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
  if (boxes.empty()) return {};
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
          const int outside =
              (x < b.lo[0] || x >= b.hi[0]) + (y < b.lo[1] || y >= b.hi[1]) + (z < b.lo[2] || z >= b.hi[2]);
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

kovel::support::test_save listed(kovel::support::test_save save, std::size_t listings) {
  std::vector<kovel::support::grid_index_entry>& index = save.grid("1").index;
  index.resize(listings, index.front());
  return save;
}

// Larger builds: what is left out is what the unit cells say is shut in, and a turned grid loses what the
// same grid unturned does; a chunk listed again and again loses the inside of one listing, the rest of the
// listings being repeats.
TEST(interior_bricks, staggered_turned_and_listed_builds_lose_what_is_shut_in) {
  using namespace kovel::support;
  constexpr std::array<float, 4> identity{0, 0, 0, 1}, turned_34{0, 0, 0.29237170f, 0.95630476f};
  struct build {
    const char* name;
    test_save save;
    test_save unturned;  // the same in the positions the test sees
    std::uint64_t shut_in;
  };
  const build builds[] = {
      {"staggered block of plates, 20 x 20 x 20", staggered_block(20, 20, 20, false, false),
       staggered_block(20, 20, 20, false, false), 5994},
      {"staggered wall of bricks, 40 x 4 x 40", staggered_block(40, 4, 40, true, true),
       staggered_block(40, 4, 40, true, true), 2926},
      {"plate block turned 34 degrees", carried_plate_cube(12, 10, 14, turned_34),
       carried_plate_cube(12, 10, 14, identity), 10 * 8 * 12},
      {"staggered block listed 50 times", listed(staggered_block(8, 6, 4, false, true), 50),
       staggered_block(8, 6, 4, false, true), 52},
  };
  for (const build& b : builds) {
    SCOPED_TRACE(b.name);
    const kovel::world world = loaded(b.save);
    const scene culled = build_scene(world);
    const scene kept = build_scene(world, interior_bricks::kept);
    EXPECT_EQ(shut_in(build_scene(loaded(b.unturned), interior_bricks::kept)).size(), b.shut_in);
    EXPECT_EQ(culled.interior, b.shut_in);
    EXPECT_EQ(culled.instances.size() + culled.interior, kept.instances.size());
    EXPECT_EQ(culled.repeats, kept.repeats);
    EXPECT_EQ(culled.bounds_min, kept.bounds_min);
    EXPECT_EQ(culled.bounds_max, kept.bounds_max);
  }
}

// The rule itself, brute force: a box is shut in when each unit square of each of its faces lies in the face
// of another box of the other side in the same plane. Boxes here overlap, so it differs from the cells.
std::vector<bool> shut_in_by_faces(const std::vector<unit_box>& boxes) {
  std::vector<bool> shut(boxes.size(), true);
  for (std::size_t i = 0; i < boxes.size(); ++i) {
    const unit_box& b = boxes[i];
    for (int a = 0; a < 3 && shut[i]; ++a) {
      const int u = (a + 1) % 3, v = (a + 2) % 3;
      for (const bool high : {false, true}) {
        const int plane = high ? b.hi[a] : b.lo[a];
        std::vector<const unit_box*> across;
        for (const unit_box& o : boxes)
          if ((high ? o.lo[a] : o.hi[a]) == plane) across.push_back(&o);
        for (int x = b.lo[u]; x < b.hi[u] && shut[i]; ++x)
          for (int y = b.lo[v]; y < b.hi[v] && shut[i]; ++y)
            shut[i] = std::ranges::any_of(across, [&](const unit_box* o) {
              return o->lo[u] <= x && x < o->hi[u] && o->lo[v] <= y && y < o->hi[v];
            });
      }
    }
  }
  return shut;
}

// Boxes of random sizes and places piled into a small room, overlapping and touching every which way, with
// some ramps among them (which cover nothing): the bricks left out are those the rule says, the same on one
// worker and on four.
TEST(interior_bricks, overlapping_boxes_lose_what_the_rule_says_on_any_number_of_workers) {
  for (const std::uint64_t seed : {1u, 2u, 3u}) {
    SCOPED_TRACE(seed);
    std::uint64_t state = seed;
    const auto below = [&](int bound) {
      state = state * 6364136223846793005ULL + 1442695040888963407ULL;
      return static_cast<int>((state >> 33) % static_cast<std::uint64_t>(bound));
    };
    walked_instances walked;
    std::vector<unit_box> boxes;
    std::vector<std::uint32_t> box_items;
    for (std::uint32_t i = 0; i < 2500; ++i) {
      instance item{};
      // Sizes and places on a coarse lattice, so that faces meet in planes often.
      for (std::size_t a = 0; a < 3; ++a) {
        item.half_extents[a] = static_cast<std::uint16_t>(2 * (1 + below(3)));
        item.position[a] = 2 * below(12) - 12;
      }
      item.orientation = 16;
      const shape_kind kind = below(20) == 0 ? shape_kind::ramp : shape_kind::box;
      walked.items.push_back(item);
      walked.kinds.push_back(kind);
      if (kind == shape_kind::box) {
        boxes.push_back(box_of(item));
        box_items.push_back(i);
      }
    }
    walked.groups.push_back({0, 0, quaternion{}});
    walked.first_entity = static_cast<std::uint32_t>(walked.items.size());
    walked.turned_group = 1;
    const std::vector<bool> shut = shut_in_by_faces(boxes);
    std::vector<instance> expected;
    std::uint64_t expected_out = 0;
    for (std::uint32_t i = 0, b = 0; i < walked.items.size(); ++i) {
      const bool is_box = b < box_items.size() && box_items[b] == i;
      if (is_box && shut[b]) {
        ++expected_out;
      } else {
        expected.push_back(walked.items[i]);
      }
      b += is_box;
    }
    ASSERT_GT(expected_out, 100u);
    ASSERT_LT(expected_out, 2000u);
    for (const std::size_t workers : {1u, 4u}) {
      SCOPED_TRACE(workers);
      walked_instances tested = walked;
      EXPECT_EQ(leave_out_interior_bricks(tested, workers), expected_out);
      EXPECT_TRUE(
          std::equal(tested.items.begin(), tested.items.end(), expected.begin(), expected.end(), same));
    }
  }
}

// The test takes its work from the load: with little left it leaves out less, or nothing, and never refuses
// the load; with enough it leaves out all it finds.
TEST(interior_bricks, scarce_work_leaves_the_inside_drawn_rather_than_refusing_the_load) {
  const kovel::world world = loaded(kovel::support::staggered_block(20, 20, 20, false, false));
  std::uint64_t before = 0;
  for (const std::uint64_t work :
       {std::uint64_t{0}, std::uint64_t{200'000}, std::uint64_t{2'000'000}, std::uint64_t{1} << 40}) {
    SCOPED_TRACE(work);
    kovel::load_bound bound(1 << 20, std::uint64_t{1} << 32, work);
    const auto built =
        bound.run("a scene", [&]() -> kovel::save_result<scene> { return build_scene(world); });
    ASSERT_TRUE(built) << kovel::error_message(built.error());
    if (work == 0) {
      EXPECT_EQ(built->interior, 0u);
    }
    EXPECT_GE(built->interior, before);
    before = built->interior;
    EXPECT_LE(bound.meter().done(), work);
  }
  EXPECT_EQ(before, 5994u);
}

}  // namespace
}  // namespace zinta
