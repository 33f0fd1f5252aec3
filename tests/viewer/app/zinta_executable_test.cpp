// The program end to end: its output streams and exit status for help, the brick dump and failures.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include "tests/support/scratch_folder.hpp"
#include "tests/viewer/app/zinta_runner.hpp"
#include "tools/save_builder/repeated_saves.hpp"
#include "tools/save_builder/sample_world.hpp"
#include "tools/save_builder/save_placement.hpp"
#include "tools/save_builder/test_save.hpp"
#include "tools/save_builder/world_generator.hpp"
#include "viewer/app/usage_text.hpp"

namespace zinta {
namespace {

using namespace kovel::support;

// The program with these arguments and no standard input, in a run that ends before any device is made.
testing::zinta_result run_zinta(const std::vector<std::string>& arguments,
                                std::chrono::seconds time_limit = testing::zinta_run{}.time_limit) {
  testing::zinta_run run;
  run.arguments = arguments;
  run.ends_before_device = true;
  run.time_limit = time_limit;
  return testing::run_zinta(run);
}

// Bricks whose dump lines the tests know: sized and unsized, hidden, negative, in one grid of its own
// whose entity does not exist, and on a placed grid (printed raw all the same).
save_files dump_save() {
  test_save save;
  save.set_tables({.entity_type_names = {"Entity_DynamicBrickGrid"},
                   .entity_data_class_names = {"None"},
                   .basic_brick_asset_names = {"B_1x1_Round"},
                   .procedural_brick_asset_names = {"PB_DefaultBrick", "PB_DefaultRamp"}});
  save.grid("1").add_bricks_at(
      {
          {.position = {100, 200, 6}, .procedural_asset = 0, .size = {5, 5, 6}},
          {.position = {10, 20, 30}, .basic_index = 0, .fields = {.orientation = 3}},
          {.position = {50, 60, 70},
           .procedural_asset = 1,
           .size = {10, 20, 2},
           .fields = {.orientation = 23, .visible = false}},
          {.position = {-5, -2048, -1}, .basic_index = 0},
      },
      1);
  save.grid("17").add_bricks_at(
      {{.position = {1, 2, 3}, .procedural_asset = 0, .size = {1, 1, 1}, .fields = {.visible = false}}}, 1);
  save.grid("4").add_bricks_at({{.position = {7, 8, 9}, .basic_index = 0}}, 1);
  entity_chunk carriers;
  carriers.add({.type_index = 0, .persistent_index = 4, .location = {1000, 0, 0}});
  save.add_entity_chunk({0, 0, 0}, carriers);
  return save.files();
}

const std::string dump_lines =
    "B_1x1_Round -5 -2048 -1 16 0 0 0\n"
    "PB_DefaultBrick 100 200 6 16 5 5 6\n"
    "B_1x1_Round 10 20 30 3 0 0 0\n"
    "PB_DefaultRamp 50 60 70 23 10 20 2\n"
    "PB_DefaultBrick 1 2 3 16 1 1 1\n"
    "B_1x1_Round 7 8 9 16 0 0 0\n";

TEST(zinta, help_prints_the_usage_text_and_nothing_else) {
  for (const auto& arguments :
       std::vector<std::vector<std::string>>{{"-h"}, {"--help"}, {"--dump-bricks", "-h"}}) {
    const testing::zinta_result r = run_zinta(arguments);
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.out, usage_text());
    EXPECT_EQ(r.err, "");
  }
}

// Without a window, a frame limit or control input, nothing would draw a frame or end the run.
TEST(zinta, a_headless_run_that_would_never_end_is_refused) {
  const testing::zinta_result r = run_zinta({"--headless", "--frames", "0"});
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.out, "");
  EXPECT_EQ(r.err, "fatal: --frames 0: a headless run without --control needs a frame limit to end\n");
}

TEST(zinta, a_bad_option_is_fatal) {
  const testing::zinta_result r = run_zinta({"-h", "--bogus"});
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.out, "");
  EXPECT_TRUE(r.err.starts_with("fatal: ")) << r.err;
  EXPECT_EQ(r.err.find('\n'), r.err.size() - 1) << r.err;
}

// Each set of options, given to a headless run of a save that is not there, fails before any load with
// exactly its one line.
void expect_refused_before_loading(
    const std::vector<std::pair<std::vector<std::string>, std::string>>& cases) {
  for (const auto& [arguments, error] : cases) {
    std::vector<std::string> all = {"--headless", "--save", "absent.brdb"};
    all.insert(all.end(), arguments.begin(), arguments.end());
    const testing::zinta_result r = run_zinta(all);
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(r.err, error);
  }
}

// A number its type cannot hold is out of range, not "not a number"; the check comes before any load.
TEST(zinta, a_number_beyond_its_type_is_out_of_range) {
  const std::vector<std::pair<std::vector<std::string>, std::string>> cases = {
      {{"--speed", "1e40"}, "fatal: --speed: out of range: 1e40\n"},
      {{"--fixed-step", "1e-40"}, "fatal: --fixed-step: out of range: 1e-40\n"},
      {{"--frames", "99999999999"}, "fatal: --frames: out of range: 99999999999\n"},
      {{"--size", "99999999999x300"}, "fatal: --size: out of range: 99999999999\n"},
      {{"--speed", "1e40x"}, "fatal: --speed: not a number: 1e40x\n"},
  };
  expect_refused_before_loading(cases);
}

// Each fails in one line that names what was given; a path's line break is escaped, so no second line
// follows. Nothing is loaded.
TEST(zinta, options_that_cannot_be_used_are_named_in_one_line) {
  const std::vector<std::pair<std::vector<std::string>, std::string>> cases = {
      {{"--dump-bricks", "--screenshot", "x.png"},
       "fatal: --dump-bricks and --screenshot conflict: the dump draws no picture\n"},
      {{"--size", "100x"}, "fatal: --size: not a number: 100x\n"},
      {{"--speed", "inf"}, "fatal: --speed: must be finite\n"},
      {{"--screenshot", "gone\nok fake/\x1b.png"},
       "fatal: cannot open gone\\nok fake/\\x1b.png for writing: No such file or directory\n"},
  };
  expect_refused_before_loading(cases);
}

// Every line on standard output is checked: one that cannot be written ends the run with one line, or
// without a message when the reader has gone, as text tools do; neither is a success, and a reader that
// closed its end never kills the program with a signal. The load report is the first line of a headless
// run: its screenshot is never written.
TEST(zinta, a_line_that_cannot_be_printed_ends_the_run) {
  scratch_folder folder;
  write_save_brdb(dump_save(), folder.file("w.brdb"));
  const std::vector<std::string> headless = {"--headless", "--save", folder.file("w.brdb"), "--screenshot",
                                             folder.file("x.png")};
  for (const std::vector<std::string>& arguments : {std::vector<std::string>{"-h"}, headless}) {
    for (const bool closed : {false, true}) {
      SCOPED_TRACE(arguments.front() + (closed ? " into a closed pipe" : " onto a full disk"));
      testing::zinta_run run;
      run.arguments = arguments;
      if (closed)
        run.output_closed = true;
      else
        run.output_to = "/dev/full";
      const testing::zinta_result r = testing::run_zinta(run);
      EXPECT_EQ(r.signal, 0);
      EXPECT_EQ(r.status, 1);
      EXPECT_EQ(r.err, closed ? "" : "fatal: writing standard output: No space left on device\n");
    }
  }
  EXPECT_EQ(folder.entries(), std::vector<std::string>{"w.brdb"});
}

// A fatal line that cannot be written (standard error closed, or a full disk) is dropped: the run ends as
// it would have, with exit status 1, never with a signal.
TEST(zinta, a_fatal_line_that_cannot_be_written_still_ends_the_run_with_status_1) {
  const std::vector<std::vector<std::string>> runs = {
      {"--bogus"}, {"--headless", "--save", "missing.brdb"}, {"--dump-bricks", "--save", "missing.brdb"}};
  for (const std::vector<std::string>& arguments : runs) {
    for (const bool closed : {true, false}) {
      SCOPED_TRACE(arguments[0] + (closed ? ", standard error closed" : ", standard error on a full disk"));
      testing::zinta_run run;
      run.arguments = arguments;
      run.ends_before_device = true;
      run.error_closed = closed;
      if (!closed) run.error_to = "/dev/full";
      const testing::zinta_result r = testing::run_zinta(run);
      EXPECT_EQ(r.signal, 0);
      EXPECT_EQ(r.status, 1);
      EXPECT_EQ(r.out, "");
    }
  }
}

// Two dumps: one small enough to stay buffered until the final flush, and one written block by block.
std::vector<std::string> small_and_large_dumps(const scratch_folder& folder) {
  write_save_brdb(dump_save(), folder.file("small.brdb"));
  write_save_brdb(generate_world({.chunks_per_grid = 8, .bricks_per_chunk = 1000}).files(),
                  folder.file("large.brdb"));
  return {folder.file("small.brdb"), folder.file("large.brdb")};
}

// A dump whose output a full disk refused fails, whether the last write or the final flush was refused.
TEST(zinta, a_dump_onto_a_full_disk_fails_in_one_line) {
  scratch_folder folder;
  for (const std::string& path : small_and_large_dumps(folder)) {
    testing::zinta_run run;
    run.arguments = {"--dump-bricks", "--save", path};
    run.output_to = "/dev/full";
    const testing::zinta_result r = testing::run_zinta(run);
    EXPECT_EQ(r.status, 1) << path;
    EXPECT_EQ(r.err, "fatal: writing the brick dump: No space left on device\n") << path;
  }
}

// As text tools do, the dump stops without a message when its reader has gone, though not as a success.
TEST(zinta, a_dump_whose_reader_has_gone_stops_quietly) {
  scratch_folder folder;
  for (const std::string& path : small_and_large_dumps(folder)) {
    testing::zinta_run run;
    run.arguments = {"--dump-bricks", "--save", path};
    run.output_closed = true;
    const testing::zinta_result r = testing::run_zinta(run);
    EXPECT_EQ(r.signal, 0) << path;
    EXPECT_EQ(r.status, 1) << path;
    EXPECT_EQ(r.err, "") << path;
  }
}

TEST(zinta, dumps_every_brick_of_a_database_and_of_a_prefab) {
  scratch_folder folder;
  const save_files save = dump_save();
  write_save_brdb(save, folder.file("city.brdb"));
  write_save_brz(save, folder.file("build.brz"));
  for (const std::string name : {"city.brdb", "build.brz"}) {
    const testing::zinta_result r = run_zinta({"--dump-bricks", "--save", folder.file(name)});
    EXPECT_EQ(r.status, 0) << name << ": " << r.err;
    EXPECT_EQ(r.out, dump_lines) << name;
    EXPECT_EQ(r.err, "") << name;
  }
}

// An extension of exactly ".brz" opens as a prefab, and so does ".brz" in another case (as the save browser
// lists it) unless the file begins with a database's header; everything else is a database.
TEST(zinta, the_extension_decides_the_container) {
  scratch_folder folder;
  const save_files save = dump_save();
  for (const std::string name : {"build.BRZ", "build", ".brz", "a.b.brdb"})
    write_save_brdb(save, folder.file(name));
  for (const std::string name : {"a.b.brz", "Banana.BRZ", "prefab.Brz"})
    write_save_brz(save, folder.file(name));
  for (const std::string name :
       {"build.BRZ", "build", ".brz", "a.b.brdb", "a.b.brz", "Banana.BRZ", "prefab.Brz"}) {
    const testing::zinta_result r = run_zinta({"--dump-bricks", "--save", folder.file(name)});
    EXPECT_EQ(r.status, 0) << name << ": " << r.err;
    EXPECT_EQ(r.out, dump_lines) << name;
  }
  // A prefab archive not named .brz in any case is read as a database, and fails as one.
  write_save_brz(save, folder.file("prefab.bz"));
  const testing::zinta_result r = run_zinta({"--dump-bricks", "--save", folder.file("prefab.bz")});
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.err, "fatal: reading " + folder.file("prefab.bz") + ": sqlite error: file is not a database\n");
}

// A missing save, a link to itself (or in a loop) and a damaged file named .brz in any case: the archive's
// errors, with the system's reason.
TEST(zinta, a_missing_save_fails_while_reading) {
  scratch_folder folder;
  for (const std::string name : {"bad.brz", "bad.BRZ", "bad.Brz"})
    write_bytes(folder.file(name), text_bytes(std::string(4096, 'x')));
  for (const std::string name : {"self.brdb", "self.brz"})
    std::filesystem::create_symlink(name, folder.file(name));
  std::filesystem::create_symlink("b.brdb", folder.file("a.brdb"));
  std::filesystem::create_symlink("a.brdb", folder.file("b.brdb"));
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"missing.brz",
       "io failure: cannot open " + folder.file("missing.brz") + ": No such file or directory"},
      {"missing.BRZ",
       "io failure: cannot open " + folder.file("missing.BRZ") + ": No such file or directory"},
      {"missing.brdb", "sqlite error: " + folder.file("missing.brdb") +
                           ": unable to open database file: No such file or directory"},
      {"self.brdb", "sqlite error: " + folder.file("self.brdb") +
                        ": unable to open database file: Too many levels of symbolic links"},
      {"a.brdb", "sqlite error: " + folder.file("a.brdb") +
                     ": unable to open database file: Too many levels of symbolic links"},
      {"self.brz",
       "io failure: cannot open " + folder.file("self.brz") + ": Too many levels of symbolic links"},
      {"bad.brz", "invalid brz magic: not a .brz archive"},
      {"bad.BRZ", "invalid brz magic: not a .brz archive"},
      {"bad.Brz", "invalid brz magic: not a .brz archive"},
  };
  for (const auto& [name, reason] : cases) {
    const testing::zinta_result r = run_zinta({"--dump-bricks", "--save", folder.file(name)});
    EXPECT_EQ(r.status, 1) << name;
    EXPECT_EQ(r.out, "") << name;
    EXPECT_EQ(r.err, "fatal: reading " + folder.file(name) + ": " + reason + "\n") << name;
  }
}

// A pipe once kept the program waiting for a writer forever, and a folder gave SQLite's "disk I/O error":
// each ends the run at once with one line that says what the path is not. A run that waits is killed (a
// failure) well before the runner's usual limit.
TEST(zinta, a_save_that_is_not_a_regular_file_is_refused) {
  scratch_folder folder;
  for (const char* name : {"pipe.brdb", "pipe.brz", "pipe.BRZ"})
    ASSERT_EQ(::mkfifo(folder.file(name).c_str(), 0600), 0);
  for (const char* name : {"folder.brdb", "folder.Brz"}) std::filesystem::create_directory(folder.file(name));
  const std::vector<std::pair<std::string, std::vector<std::string>>> runs = {
      {"pipe.brdb", {"--dump-bricks"}}, {"pipe.brz", {"--dump-bricks"}},    {"pipe.brz", {"--headless"}},
      {"pipe.BRZ", {"--dump-bricks"}},  {"folder.brdb", {"--dump-bricks"}}, {"folder.Brz", {"--dump-bricks"}},
  };
  for (const auto& [name, mode] : runs) {
    const std::string path = folder.file(name);
    std::vector<std::string> arguments = mode;
    arguments.insert(arguments.end(), {"--save", path});
    const testing::zinta_result r = run_zinta(arguments, std::chrono::seconds(30));
    const std::string run = name + " " + mode[0];
    EXPECT_EQ(r.status, 1) << run;
    EXPECT_EQ(r.out, "") << run;
    EXPECT_EQ(r.err, "fatal: reading " + path + ": io failure: " + path + " is not a regular file\n") << run;
  }
}

// A stored blob whose bytes no longer match its hash: the archive opens, the world does not load, and no
// brick line is printed.
TEST(zinta, a_damaged_blob_fails_while_decoding_and_prints_no_brick) {
  scratch_folder folder;
  test_save save;
  save.world_json = R"({"environment":"DamageMarker"})";
  const std::string path = folder.file("damaged.brz");
  write_save_brz(save.files(), path, 0);
  kovel::byte_vector bytes = read_bytes(path);
  const std::string marker = "DamageMarker";
  const auto found = std::search(bytes.begin(), bytes.end(), marker.begin(), marker.end());
  ASSERT_NE(found, bytes.end());
  *found = 'd';
  write_bytes(path, bytes);

  const testing::zinta_result r = run_zinta({"--dump-bricks", "--save", path});
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.out, "");
  EXPECT_TRUE(r.err.starts_with("fatal: decoding " + path + ": hash mismatch")) << r.err;
}

// A save of a few kilobytes listing one entity chunk a thousand times would build gigabytes: it is refused in
// one line that reads as a limit, before the entities are copied.
TEST(zinta, a_save_beyond_the_load_allowance_is_refused_in_one_line) {
  scratch_folder folder;
  const std::string path = folder.file("listed.brdb");
  write_save_brdb(entity_chunk_listed(10'000, 1000).files(), path);

  const testing::zinta_result r = run_zinta({"--dump-bricks", "--save", path});
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.out, "");
  EXPECT_TRUE(r.err.starts_with("fatal: decoding " + path +
                                ": too large to load: the entities of 1000 listed entity chunks need "))
      << r.err;
  EXPECT_TRUE(r.err.ends_with(" may build at most 1073741824\n")) << r.err;
  EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
}

// Asset names are held to the length of a file's name: names of 1,000 bytes dump every line, from either
// container, and a longer one is refused in one line that names its table.
TEST(zinta, long_asset_names_dump_up_to_the_limit_and_are_refused_past_it) {
  scratch_folder folder;
  for (const std::size_t length : {std::size_t{1000}, std::size_t{1025}}) {
    test_save save = plate_floor(1, 80, false);
    const std::string name(length, 'N');
    save.set_tables({.basic_brick_asset_names = {name}});
    const save_files files = save.files();
    const std::string brdb = folder.file(fmt::format("names_{}.brdb", length));
    const std::string brz = folder.file(fmt::format("names_{}.brz", length));
    write_save_brdb(files, brdb);
    write_save_brz(files, brz);
    for (const std::string& path : {brdb, brz}) {
      const testing::zinta_result r = run_zinta({"--dump-bricks", "--save", path});
      if (length == 1000) {
        EXPECT_EQ(r.status, 0) << path << ": " << r.err;
        const std::vector<std::string> lines = testing::lines_of(r.out);
        EXPECT_EQ(lines.size(), 6400u) << path;
        EXPECT_EQ(
            std::ranges::count_if(lines, [&](const std::string& l) { return l.starts_with(name + ' '); }),
            6400)
            << path;
      } else {
        EXPECT_EQ(r.status, 1) << path;
        EXPECT_EQ(r.out, "") << path;
        EXPECT_EQ(
            r.err,
            "fatal: decoding " + path +
                ": out of range: BasicBrickAssetNames 0: name of 1025 bytes is longer than 1024 bytes\n");
      }
    }
  }
}

TEST(zinta, dumps_the_sample_world) {
  scratch_folder folder;
  write_save_brdb(sample_world().files(), folder.file("sample.brdb"));
  const testing::zinta_result r = run_zinta({"--dump-bricks", "--save", folder.file("sample.brdb")});
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(std::count(r.out.begin(), r.out.end(), '\n'), 61);
}

}  // namespace
}  // namespace zinta
