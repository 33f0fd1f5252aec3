// Scenes of saves written to disk by the test-save builder, through the same door as the program.
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>

#include "save/containers/load_limits.hpp"
#include "tests/support/scratch_folder.hpp"
#include "tools/save_builder/repeated_saves.hpp"
#include "tools/save_builder/sample_world.hpp"
#include "tools/save_builder/save_placement.hpp"
#include "viewer/scene/load_report.hpp"
#include "viewer/scene/open_save.hpp"
#include "viewer/scene/scene_builder.hpp"

namespace zinta {
namespace {

using namespace kovel::support;

TEST(saved_scene, the_sample_world_draws_every_shape_kind) {
  scratch_folder folder;
  const std::string path = folder.file("sample.brdb");
  write_save_brdb(sample_world().files(), path);

  ::testing::internal::CaptureStdout();
  const reported_scene loaded = load_with_report(path);
  // The report waits for the scene to be shown.
  EXPECT_EQ(::testing::internal::GetCapturedStdout(), "");
  const scene& s = loaded.loaded;
  const std::string& report = loaded.report;

  std::set<shape_kind> kinds;
  for (const batch& b : s.batches) kinds.insert(b.shape_kind);
  EXPECT_EQ(kinds.size(), shape_kind_count);
  EXPECT_EQ(s.hidden, 3u);
  EXPECT_EQ(s.standalone_entities, 8u);
  EXPECT_EQ(s.instances.size(), 58u + 8u);
  EXPECT_TRUE(report.starts_with("sample.brdb: 58 bricks and 8 standalone entities in ")) << report;
  EXPECT_NE(report.find("s (3 hidden)\nbounds ("), std::string::npos) << report;
}

// A carried grid's position (-1024, -1024, -1024) lands on its carrier, and the grid turns about it: the
// sample world's tower, built around that point, stands on its carrier, and the whole world stays low and
// together, so that framing the scene frames the build.
TEST(saved_scene, the_sample_world_s_carried_tower_stands_on_its_carrier) {
  scratch_folder folder;
  const std::string path = folder.file("sample.brdb");
  write_save_brdb(sample_world().files(), path);
  const kovel::world world = open_save(path);
  const auto carried = std::ranges::find_if(world.grids, [](const auto& g) { return !g.is_main_grid(); });
  ASSERT_NE(carried, world.grids.end());
  const kovel::entity* carrier = world.find_entity(carried->name);
  ASSERT_NE(carrier, nullptr);
  const quaternion turn{carrier->rotation[0], carrier->rotation[1], carrier->rotation[2],
                        carrier->rotation[3]};
  ASSERT_NE(turn, quaternion{}) << "the tower's carrier is turned";

  const scene s = build_scene(path);
  int tower = 0;
  float farthest = 0.0f;
  float lowest = 1e30f;
  for (std::size_t i = s.first_turned(); i < s.instances.size(); ++i) {
    if (s.instance_rotations[i - s.first_turned()] != turn) continue;
    ++tower;
    const instance& brick = s.instances[i];
    farthest = std::max(farthest, std::hypot(static_cast<float>(brick.position[0]) - carrier->location[0],
                                             static_cast<float>(brick.position[1]) - carrier->location[1]));
    lowest = std::min(lowest, static_cast<float>(brick.position[2] - brick.half_extents[2]));
  }
  EXPECT_EQ(tower, 6);  // the seventh brick is hidden
  EXPECT_LT(farthest, 40.0f) << "the tower stands off its carrier";
  EXPECT_EQ(lowest, carrier->location[2]) << "the tower floats or sinks";
  for (int axis = 0; axis < 3; ++axis)
    EXPECT_LT(s.bounds_max[axis] - s.bounds_min[axis], 1000.0f) << "axis " << axis;
}

TEST(saved_scene, load_failures_carry_the_stage) {
  scratch_folder folder;
  const std::string missing = folder.file("missing.brdb");
  try {
    load_with_report(missing);
    ADD_FAILURE() << "a missing save loaded";
  } catch (const load_error& e) {
    EXPECT_TRUE(std::string(e.what()).starts_with("reading " + missing + ": ")) << e.what();
  }
}

// The failure of opening the save at `path`, without the step and the path before it.
std::string failure_of(const std::string& path) {
  try {
    open_save(path);
  } catch (const load_error& e) {
    const std::string message = e.what();
    const std::size_t after_path = message.find(path + ": ");
    return after_path == std::string::npos ? message : message.substr(after_path + path.size() + 2);
  }
  return "loaded";
}

// A sparse or zero-padded copy of a save ends exactly as the save: neither a hole nor bytes past what the
// save holds (past a world's page count, after an archive's last blob) raise its allowance, which the
// message names with the bytes it came from.
TEST(open_save, a_sparse_or_padded_save_ends_as_its_dense_original) {
  scratch_folder folder;
  const test_save listed = brick_chunk_listed(64, 6000);  // 24.6 million bricks, more than 1 GiB holds
  for (const std::string extension : {".brdb", ".brz"}) {
    const std::string dense = folder.file("dense" + extension);
    if (extension == ".brz")
      write_save_brz(listed.files(), dense);
    else
      write_save_brdb(listed.files(), dense);
    const std::string expected = failure_of(dense);
    EXPECT_TRUE(expected.starts_with("too large to load: 24576000 bricks of grid 1 need ")) << expected;
    EXPECT_TRUE(expected.ends_with(" may build at most 1073741824")) << expected;

    const std::string sparse = folder.file("sparse" + extension), padded = folder.file("padded" + extension);
    std::filesystem::copy_file(dense, sparse);
    std::filesystem::resize_file(sparse, std::uint64_t{64} << 30);
    std::filesystem::copy_file(dense, padded);
    std::ofstream(padded, std::ios::binary | std::ios::app).write(std::string(1 << 20, '\0').data(), 1 << 20);
    EXPECT_EQ(failure_of(sparse), expected) << extension;
    EXPECT_EQ(failure_of(padded), expected) << extension;
  }
}

// No save may build more than half of the machine's memory, whatever it holds, and a refusal there says so.
TEST(open_save, no_save_builds_more_than_half_of_the_machine_s_memory) {
  scratch_folder folder;
  const std::string path = folder.file("w.brdb");
  write_save_brdb(brick_chunk_listed(64, 400).files(), path);  // 1.6 million bricks, 72 MB
  EXPECT_EQ(failure_of(path), "loaded");
  const kovel::machine_memory_for_testing machine(128 << 20);
  const std::string refused = failure_of(path);
  EXPECT_TRUE(
      refused.starts_with("too large to load: 1638400 bricks of grid 1 need 72089600 bytes beside the "))
      << refused;
  EXPECT_TRUE(refused.ends_with(" the load holds; a save of " +
                                std::to_string(std::filesystem::file_size(path)) +
                                " stored bytes may build at most 67108864 (half of the machine's memory)"))
      << refused;
}

// Paths of no file: ".brz" in any case is a prefab, since only a database's header makes another case a
// world.
TEST(open_save, a_brz_extension_in_any_case_is_a_prefab_by_name) {
  const struct {
    const char* path;
    bool prefab;
  } cases[] = {{"city.brdb", false}, {"build.brz", true}, {"a.b.brz", true}, {"dir.brz/build", false},
               {"build.BRZ", true},  {"build.Brz", true}, {"build", false},  {".brz", false},
               {"dir/.brz", false},  {"dir/", false},     {"x.brz/", false}, {"..", false}};
  for (const auto& c : cases) EXPECT_EQ(opens_as_prefab(c.path), c.prefab) << c.path;
}

TEST(open_save, brz_in_another_case_is_a_world_only_when_the_file_begins_as_a_database) {
  scratch_folder folder;
  write_save_brz(sample_world().files(), folder.file("prefab.BRZ"));
  write_save_brdb(sample_world().files(), folder.file("world.Brz"));
  write_save_brdb(sample_world().files(), folder.file("world.brz"));
  write_bytes(folder.file("text.BRZ"), text_bytes("SQLite format 3"));  // the header's zero is missing
  EXPECT_TRUE(opens_as_prefab(folder.file("prefab.BRZ")));
  EXPECT_FALSE(opens_as_prefab(folder.file("world.Brz")));
  EXPECT_TRUE(opens_as_prefab(folder.file("text.BRZ")));
  EXPECT_TRUE(opens_as_prefab(folder.file("world.brz")));  // an exact extension is never examined
}

}  // namespace
}  // namespace zinta
