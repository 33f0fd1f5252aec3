#include "viewer/scene/load_report.hpp"

#include <gtest/gtest.h>

namespace zinta {
namespace {

TEST(load_report, prints_counts_seconds_and_rounded_bounds) {
  scene s;
  s.instances.resize(5);
  s.standalone_entities = 2;
  s.hidden = 4;
  s.bounds_min = {-120.4f, -80.0f, 0.0f};
  s.bounds_max = {340.0f, 95.6f, 48.0f};
  EXPECT_EQ(load_report("saves/city.brdb", s, 1.26),
            "city.brdb: 3 bricks and 2 standalone entities in 1.3s (4 hidden)\n"
            "bounds (-120 -80 0) .. (340 96 48)\n");
}

// Bricks and entities left out of the drawing as repeats of others are still the save's.
TEST(load_report, counts_the_repeats_left_out) {
  scene s;
  s.instances.resize(5);
  s.standalone_entities = 2;
  s.repeats = 4;
  EXPECT_EQ(load_report("w.brdb", s, 0.0).substr(0, 48), "w.brdb: 7 bricks and 2 standalone entities in 0.");
}

// A path ending in a separator or a dot, or with ".." after a missing folder, opens the file it names
// without them, and the report names that file.
TEST(load_report, an_empty_scene_names_the_file_each_spelling_opens) {
  for (const char* path : {"saves/city.brdb/", "saves/city.brdb/.", "saves/city.brdb//", "./city.brdb/",
                           "gone/../city.brdb", "/saves/city.brdb/"}) {
    EXPECT_EQ(load_report(path, scene{}, 0.0),
              "city.brdb: 0 bricks and 0 standalone entities in 0.0s (0 hidden)\n"
              "bounds (0 0 0) .. (0 0 0)\n")
        << path;
  }
}

// A name may hold any byte but '/'; the report stays one line, escaped as the control replies are.
TEST(load_report, a_name_with_control_characters_is_escaped) {
  EXPECT_EQ(load_report("saves/a\nok quit\t\x1b[2J\xff.brdb", scene{}, 0.0),
            "a\\nok quit\\t\\x1b[2J\\xff.brdb: 0 bricks and 0 standalone entities in 0.0s (0 hidden)\n"
            "bounds (0 0 0) .. (0 0 0)\n");
}

}  // namespace
}  // namespace zinta
