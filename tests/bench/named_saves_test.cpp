#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "tests/support/program_runner.hpp"
#include "tests/support/scratch_folder.hpp"

namespace kovel::support {
namespace {

// Each writer of the benchmarks' saves, with a small save of it that is quick to write.
struct writer {
  std::string program;
  std::string path;
  std::string small_save;
};

const std::vector<writer> writers = {
    {"frame_budget_saves", FRAME_BUDGET_SAVES, "balls_unit_4k.brdb"},
    {"after_load_saves", AFTER_LOAD_SAVES, "balls_of_every_rotation_20k.brdb"},
    {"load_bound_saves", LOAD_BOUND_SAVES, "entities_x300.brdb"},
};

std::string without_extension(const std::string& name) { return std::filesystem::path(name).stem().string(); }

// A name no save has ends the run with one line naming the saves there are, before anything is written,
// even beside names it knows.
TEST(named_saves, a_name_no_save_has_is_refused_before_anything_is_written) {
  for (const writer& w : writers) {
    SCOPED_TRACE(w.program);
    scratch_folder folder;
    for (const std::vector<std::string>& names :
         {std::vector<std::string>{"nosuch"}, {w.small_save, "nosuch"}, {"nosuch.brdb"}}) {
      std::vector<std::string> arguments = {folder.file("saves")};
      arguments.insert(arguments.end(), names.begin(), names.end());
      const program_result r = run_program(w.path, arguments);
      EXPECT_EQ(r.status, 2);
      EXPECT_EQ(r.out, "");
      const std::string named = names.back();
      EXPECT_TRUE(r.err.starts_with(w.program + ": no save is named " + named + "; the saves are ")) << r.err;
      EXPECT_NE(r.err.find(", " + w.small_save), std::string::npos) << r.err;
      EXPECT_EQ(std::ranges::count(r.err, '\n'), 1) << r.err;
      EXPECT_EQ(folder.entries(), std::vector<std::string>{});
    }
  }
}

TEST(named_saves, help_lists_every_save) {
  for (const writer& w : writers) {
    SCOPED_TRACE(w.program);
    const program_result r = run_program(w.path, {"--help"});
    EXPECT_EQ(r.status, 0);
    EXPECT_TRUE(r.out.starts_with("usage: " + w.program + " FOLDER [NAME...]\n")) << r.out;
    EXPECT_NE(r.out.find("\n  " + w.small_save + "\n"), std::string::npos) << r.out;
    EXPECT_EQ(r.err, "");
  }
}

// The name of a save is its file's, with or without the extension.
TEST(named_saves, a_save_is_written_alone_by_its_name_with_or_without_its_extension) {
  for (const writer& w : writers) {
    for (const std::string& name : {w.small_save, without_extension(w.small_save)}) {
      SCOPED_TRACE(w.program + " " + name);
      scratch_folder folder;
      const program_result r = run_program(w.path, {folder.file(""), name});
      EXPECT_EQ(r.status, 0) << r.err;
      EXPECT_TRUE(r.out.starts_with(w.small_save + " ")) << r.out;
      EXPECT_EQ(folder.entries(), std::vector<std::string>{w.small_save});
      EXPECT_GT(std::filesystem::file_size(folder.file(w.small_save)), 0u);
    }
  }
}

}  // namespace
}  // namespace kovel::support
