/*
 * Runs the sample_world tool as a separate program and checks it from outside. It covers usage
 * text and status 2 for bad arguments with nothing written, and brick counts read back through
 * open_brdb and load_world. It also covers archive or database chosen by extension, msgpack
 * columns, failed writes that keep the old file, refused folders, and writing through links. An
 * inotify watch on the folder checks that the world arrives by one rename. Each case uses a fresh
 * scratch folder, so entries() shows exactly what the program left.
 */
#include <gtest/gtest.h>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <filesystem>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "save/containers/brdb_reader.hpp"
#include "save/world/world_loader.hpp"
#include "tests/support/child_process.hpp"
#include "tests/support/program_runner.hpp"
#include "tests/support/scratch_folder.hpp"
#include "tools/save_builder/sample_world.hpp"

namespace kovel::support {
namespace {

// The exact text expected on standard output for help, and at the end of standard error after most
// bad arguments.
const std::string usage = "usage: sample_world [--msgpack] OUTPUT.brdb|OUTPUT.brz [BRICK_COUNT]\n";

// With a folder given, relative paths in the arguments are read from it.
program_result sample_world(const std::vector<std::string>& arguments, const std::string& folder = {}) {
  return run_program(SAMPLE_WORLD_EXECUTABLE, arguments, folder);
}

TEST(sample_world, prints_its_usage_for_help) {
  scratch_folder folder;
  // An empty file name gives the scratch folder's own path to run in.
  const program_result result = sample_world({"-h"}, folder.file(""));
  EXPECT_EQ(result.status, 0);
  EXPECT_EQ(result.out, usage);
  // Asking for help creates nothing in the folder.
  EXPECT_EQ(folder.entries(), std::vector<std::string>{});
}

TEST(sample_world, refuses_what_it_cannot_build_before_writing) {
  const std::string too_many = std::to_string(max_generated_bricks + 1);
  const std::string more_than =
      " bricks is more than a generated world holds (" + std::to_string(max_generated_bricks) + ")\n";
  // Each pair is the arguments and the whole standard error expected. A count one above
  // max_generated_bricks, a larger one and one too long for 64 bits all get the same message,
  // naming the number as typed. Zero and "12x" are not counts at all.
  const std::vector<std::pair<std::vector<std::string>, std::string>> cases = {
      {{}, usage},
      {{"--output", "w.brdb"}, usage},
      {{"w.brdb", "10", "20"}, usage},
      {{"w.brdb", "-3"}, usage},
      {{"w.brdb", "10", "--msgpack"}, "sample_world: --msgpack goes before the path\n" + usage},
      {{"w.brdb", "--msgpack"}, "sample_world: --msgpack goes before the path\n" + usage},
      {{""}, usage},
      {{"w.brdb", "99999999999"}, "sample_world: 99999999999" + more_than},
      {{"w.brdb", too_many}, "sample_world: " + too_many + more_than},
      {{"w.brdb", "123456789012345678901234567890"},
       "sample_world: 123456789012345678901234567890" + more_than},
      {{"w.brdb", "0"}, "sample_world: not a brick count: 0\n"},
      {{"w.brdb", "12x"}, "sample_world: not a brick count: 12x\n"},
  };
  for (const auto& [arguments, message] : cases) {
    scratch_folder folder;
    const program_result result = sample_world(arguments, folder.file(""));
    // The last argument labels the failing case.
    const std::string shown = arguments.empty() ? "(none)" : arguments.back();
    EXPECT_EQ(result.status, 2) << shown;
    EXPECT_EQ(result.err, message) << shown;
    EXPECT_EQ(folder.entries(), std::vector<std::string>{}) << shown;
  }
}

// The names a watch on the folder saw in events about the target and its journals, with their masks.
std::vector<std::pair<std::string, std::uint32_t>> target_events(int watch, const std::string& target) {
  std::vector<std::pair<std::string, std::uint32_t>> seen;
  // Aligned, so the buffer's bytes may be read as inotify_event headers.
  alignas(inotify_event) std::array<char, 65536> buffer;
  for (;;) {
    // The watch is non-blocking, so once every queued event is read, read fails and the loop ends.
    const ssize_t count = ::read(watch, buffer.data(), buffer.size());
    if (count <= 0) break;
    for (ssize_t at = 0; at < count;) {
      const auto* event = reinterpret_cast<const inotify_event*>(buffer.data() + at);
      // A name is padded with zero bytes, so reading up to the first zero gives the name.
      const std::string name = event->len > 0 ? event->name : "";
      // Names starting with the target and "-" also catch files kept beside it under its name,
      // such as journals.
      if (name == target || name.starts_with(target + "-")) seen.emplace_back(name, event->mask);
      // Each event is its header plus len bytes of name, so this steps to the next one.
      at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
    }
  }
  return seen;
}

TEST(sample_world, writes_the_count_asked_for_and_puts_it_in_place_once) {
  // One, two and three bricks try the smallest worlds; 1001 tries a larger one.
  for (const std::uint64_t bricks : {1, 2, 3, 1001}) {
    scratch_folder folder;
    const int watch = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    ASSERT_GE(watch, 0);
    ASSERT_GE(inotify_add_watch(watch, folder.file("").c_str(), IN_ALL_EVENTS), 0);
    const std::string path = folder.file("w.brdb");
    const program_result result = sample_world({path, std::to_string(bricks)});
    // Events are drained only after the program has ended, so all of them are already queued.
    const auto events = target_events(watch, "w.brdb");
    ::close(watch);
    ASSERT_EQ(result.status, 0) << result.err;
    // Renamed into place complete: never opened, edited or given a journal under its own name.
    EXPECT_EQ(events, (std::vector<std::pair<std::string, std::uint32_t>>{{"w.brdb", IN_MOVED_TO}}));
    // Only the world is left, so whatever name it was first written under is gone.
    EXPECT_EQ(folder.entries(), std::vector<std::string>{"w.brdb"});
    const auto fs = open_brdb(path);
    ASSERT_TRUE(fs) << error_message(fs.error());
    const auto loaded = load_world(*fs);
    ASSERT_TRUE(loaded) << error_message(loaded.error());
    EXPECT_EQ(loaded->brick_count(), bricks);
  }
}

// The extension decides the container as the viewer reads it: ".brz" in any letter case is an archive.
TEST(sample_world, writes_an_archive_for_brz_in_any_case) {
  scratch_folder folder;
  // "q.save" has neither extension and is expected to be written as a database.
  for (const std::string name : {"q.brz", "q.BRZ", "q.Brz", "q.brdb", "q.BRDB", "q.save"}) {
    const program_result result = sample_world({folder.file(name), "10"});
    ASSERT_EQ(result.status, 0) << name << ": " << result.err;
    const byte_vector bytes = read_bytes(folder.file(name));
    // An archive starts with "BRZ"; every other name is checked not to.
    const bool archive = std::string(bytes.begin(), bytes.begin() + 3) == "BRZ";
    EXPECT_EQ(archive, name.ends_with("z") || name.ends_with("Z")) << name;
  }
}

// --msgpack writes the same world with its columns as msgpack arrays, the sample world as a generated one:
// other bytes, the same bricks.
TEST(sample_world, writes_msgpack_columns_when_asked) {
  // Each world pairs the arguments after the path with a chunk file the test expects to hold
  // bricks. The 1001 generated bricks reach chunk -2_-2_0, and the sample world is in 0_0_0.
  const std::vector<std::pair<std::vector<std::string>, std::string>> worlds = {
      {{"1001"}, "World/0/Bricks/Grids/1/Chunks/-2_-2_0.mps"},
      {{}, "World/0/Bricks/Grids/1/Chunks/0_0_0.mps"}};
  for (const auto& [count, chunk] : worlds) {
    SCOPED_TRACE(count.empty() ? "sample world" : "generated world");
    scratch_folder folder;
    const std::string packed = folder.file("packed.brdb");
    const std::string arrays = folder.file("arrays.brdb");
    std::vector<std::string> packed_arguments{packed}, arrays_arguments{"--msgpack", arrays};
    packed_arguments.insert(packed_arguments.end(), count.begin(), count.end());
    arrays_arguments.insert(arrays_arguments.end(), count.begin(), count.end());
    ASSERT_EQ(sample_world(packed_arguments).status, 0);
    const program_result result = sample_world(arrays_arguments);
    ASSERT_EQ(result.status, 0) << result.err;
    const auto packed_fs = open_brdb(packed);
    const auto arrays_fs = open_brdb(arrays);
    ASSERT_TRUE(packed_fs && arrays_fs);
    // Checks that the chunk exists, so the next comparison is not between two failed reads.
    ASSERT_TRUE(packed_fs->read_file(chunk));
    EXPECT_NE(packed_fs->read_file(chunk), arrays_fs->read_file(chunk));
    const auto packed_world = load_world(*packed_fs);
    const auto arrays_world = load_world(*arrays_fs);
    ASSERT_TRUE(packed_world && arrays_world);
    // Brick counts, grid counts and each grid's bricks must match even though the chunk bytes
    // differ.
    ASSERT_EQ(arrays_world->brick_count(), packed_world->brick_count());
    ASSERT_EQ(arrays_world->grids.size(), packed_world->grids.size());
    for (std::size_t g = 0; g < arrays_world->grids.size(); ++g)
      EXPECT_EQ(arrays_world->grids[g].bricks, packed_world->grids[g].bricks) << g;
  }
}

TEST(sample_world, names_the_write_that_failed_and_keeps_the_old_file) {
  scratch_folder folder;
  const std::string path = folder.file("w.brdb");
  // The old file must outlast the failed write.
  write_bytes(path, text_bytes("the old world"));
  const std::string folder_path = folder.file("");
  ::chmod(folder_path.c_str(), 0555);
  // The lambda folds the exit status and the exact message into 0 when both are as expected, 1
  // otherwise.
  const int status = as_ordinary_user([&] {
    const program_result result = sample_world({path});
    return result.status == 1 &&
                   result.err == "sample_world: io failure: cannot write " + path + ": Permission denied\n"
               ? 0
               : 1;
  });
  ::chmod(folder_path.c_str(), 0755);
  // The folder's mode was put back before these checks.
  EXPECT_EQ(status, 0) << "the program's status and message, as an ordinary user, were not as expected";
  const byte_vector kept = read_bytes(path);
  EXPECT_EQ(std::string(kept.begin(), kept.end()), "the old world");
  // No temporary file is left beside the world.
  EXPECT_EQ(folder.entries(), std::vector<std::string>{"w.brdb"});
}

// A folder is named as one before anything is written beside it, "." as "dir.brdb", and a link to one too.
TEST(sample_world, says_that_a_folder_is_a_folder) {
  // "." and ".." are folders by name, "dir.brdb/" is one by its slash, and "to_dir.brdb" is one
  // through a link.
  for (const std::string target : {".", "..", "dir.brdb", "dir.brdb/", "to_dir.brdb"}) {
    scratch_folder folder;
    std::filesystem::create_directory(folder.file("dir.brdb"));
    std::filesystem::create_directory_symlink("dir.brdb", folder.file("to_dir.brdb"));
    const program_result result = sample_world({target}, folder.file(""));
    EXPECT_EQ(result.status, 1) << target;
    // The message names the target as given, not where it leads.
    EXPECT_EQ(result.err, "sample_world: io failure: write failed for " + target + ": Is a directory\n");
    EXPECT_EQ(folder.entries(), (std::vector<std::string>{"dir.brdb", "to_dir.brdb"})) << target;
    // Nothing was written inside the folder either.
    EXPECT_TRUE(std::filesystem::is_empty(folder.file("dir.brdb"))) << target;
  }
}

// A link is written through: the file it leads to (read from the link's folder, through a chain of links,
// made when missing) holds the world, and the link stays a link.
TEST(sample_world, writes_through_a_link_to_the_file_it_leads_to) {
  // Links are made in order, and the first is the one passed to the program; written is relative
  // to the scratch folder. "sub/link.brdb" leading to "keep.brdb" resolves from sub, so
  // sub/keep.brdb is written. The two-link case chains back to the root's keep.brdb, and the last
  // case leads to a file not yet there.
  const struct {
    std::vector<std::pair<std::string, std::string>> links;  // name, what it leads to
    std::string written;
  } cases[] = {
      {{{"link.brdb", "keep.brdb"}}, "keep.brdb"},
      {{{"link.brdb", "sub/keep.brdb"}}, "sub/keep.brdb"},
      {{{"sub/link.brdb", "keep.brdb"}}, "sub/keep.brdb"},
      {{{"link.brdb", "sub/link.brdb"}, {"sub/link.brdb", "../keep.brdb"}}, "keep.brdb"},
      {{{"link.brdb", "sub/new.brdb"}}, "sub/new.brdb"},
  };
  for (const auto& c : cases) {
    scratch_folder folder;
    std::filesystem::create_directory(folder.file("sub"));
    // Both candidate files start as "old", so the one not written can be checked unchanged.
    for (const char* kept : {"keep.brdb", "sub/keep.brdb"}) write_bytes(folder.file(kept), text_bytes("old"));
    for (const auto& [name, leads_to] : c.links) std::filesystem::create_symlink(leads_to, folder.file(name));
    const std::string& link = c.links.front().first;
    // No count is given, which writes the sample world; the test expects it to hold 61 bricks.
    const program_result result = sample_world({link}, folder.file(""));
    ASSERT_EQ(result.status, 0) << link << " -> " << c.written << ": " << result.err;
    for (const auto& [name, leads_to] : c.links)
      EXPECT_EQ(std::filesystem::read_symlink(folder.file(name)), leads_to) << name;
    const auto fs = open_brdb(folder.file(c.written));
    ASSERT_TRUE(fs) << c.written << ": " << error_message(fs.error());
    const auto loaded = load_world(*fs);
    ASSERT_TRUE(loaded) << error_message(loaded.error());
    EXPECT_EQ(loaded->brick_count(), 61u);
    for (const char* kept : {"keep.brdb", "sub/keep.brdb"}) {
      if (c.written == kept) continue;
      const byte_vector bytes = read_bytes(folder.file(kept));
      EXPECT_EQ(std::string(bytes.begin(), bytes.end()), "old") << kept;
    }
    // Nothing left beside either file.
    std::set<std::string> expected{"keep.brdb", "sub", "sub/keep.brdb", c.written};
    for (const auto& link_and_target : c.links) expected.insert(link_and_target.first);
    std::set<std::string> found;
    // Relative paths let the set match expected whatever the scratch folder is called. Any file
    // left over shows up here.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder.file("")))
      found.insert(entry.path().lexically_relative(folder.file("")).string());
    EXPECT_EQ(found, expected) << link;
  }
}

}  // namespace
}  // namespace kovel::support
