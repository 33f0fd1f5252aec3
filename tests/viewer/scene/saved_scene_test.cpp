// Scenes of saves written to disk by the test-save builder, through the same door as the program.
#include <gtest/gtest.h>

#include <set>

#include "tests/support/scratch_folder.hpp"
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
  const scene s = load_and_report(path);
  const std::string report = ::testing::internal::GetCapturedStdout();

  std::set<shape_kind> kinds;
  for (const batch& b : s.batches) kinds.insert(b.shape_kind);
  EXPECT_EQ(kinds.size(), shape_kind_count);
  EXPECT_EQ(s.hidden, 3u);
  EXPECT_EQ(s.standalone_entities, 8u);
  EXPECT_EQ(s.instances.size(), 58u + 8u);
  EXPECT_TRUE(report.starts_with("sample.brdb: 58 bricks and 8 standalone entities in ")) << report;
  EXPECT_NE(report.find("s (3 hidden)\nbounds ("), std::string::npos) << report;
}

TEST(saved_scene, load_failures_carry_the_stage_and_print_nothing) {
  scratch_folder folder;
  const std::string missing = folder.file("missing.brdb");
  ::testing::internal::CaptureStdout();
  try {
    load_and_report(missing);
    ADD_FAILURE() << "a missing save loaded";
  } catch (const load_error& e) {
    EXPECT_TRUE(std::string(e.what()).starts_with("reading " + missing + ": ")) << e.what();
  }
  EXPECT_EQ(::testing::internal::GetCapturedStdout(), "");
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
