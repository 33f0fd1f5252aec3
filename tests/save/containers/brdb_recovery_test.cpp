// Worlds SQLite cannot read where they are by its own means: a path longer than its own limit; and a pipe
// beside the world a link leads to, where SQLite would wait for a writer.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <map>
#include <string>

#include "save/containers/brdb_reader.hpp"
#include "tests/support/child_process.hpp"
#include "tests/support/scratch_folder.hpp"
#include "tools/save_builder/sample_world.hpp"
#include "tools/save_builder/save_placement.hpp"

namespace kovel {
namespace {

using namespace support;

// Every file of a world with its bytes, or the error of opening it.
using world_contents = std::map<std::string, byte_vector>;

save_result<world_contents> contents_of(const std::string& path) {
  KOVEL_TRY(fs, open_brdb(path));
  world_contents contents;
  for (const std::string& file : fs->list_paths()) {
    KOVEL_TRY(bytes, fs->read_file(file));
    contents[file] = std::move(*bytes);
  }
  return contents;
}

// The sample world at `path`, and its contents as written.
world_contents sample_world_at(const std::string& path) {
  write_save_brdb(sample_world().files(), path);
  auto contents = contents_of(path);
  EXPECT_TRUE(contents) << error_message(contents.error());
  return contents.value_or(world_contents{});
}

// SQLite's own file layer takes at most 512 bytes of path: such a world opens by its full path and by a
// short path from inside its folder.
TEST(brdb_recovery, a_world_deeper_than_sqlites_path_limit_opens) {
  scratch_folder folder;
  const world_contents saved = sample_world_at(folder.file("w.brdb"));
  const std::string deep = make_deep_folder(folder.file(""), 628 - std::string("/w.brdb").size());
  const std::string path = deep + "/w.brdb";
  ASSERT_EQ(path.size(), 628u);
  std::filesystem::copy_file(folder.file("w.brdb"), path);

  EXPECT_EQ(contents_of(path).value_or(world_contents{}), saved);
  const auto previous = std::filesystem::current_path();
  std::filesystem::current_path(deep);
  const auto relative = contents_of("w.brdb");
  std::filesystem::current_path(previous);
  EXPECT_EQ(relative.value_or(world_contents{}), saved);
}

// A journal pipe beside the world a link leads to would keep SQLite waiting for a writer: it is refused, and
// a regression fails at the alarm instead of hanging.
TEST(brdb_recovery, a_pipe_beside_the_world_a_link_leads_to_is_refused) {
  scratch_folder folder;
  std::filesystem::create_directory(folder.file("real"));
  const std::string world = folder.file("real/w.brdb");
  sample_world_at(world);
  std::filesystem::create_symlink(world, folder.file("link.brdb"));
  const std::string real = std::filesystem::canonical(world).string();
  for (const std::string suffix : {"-journal", "-wal", "-shm"}) {
    ASSERT_EQ(::mkfifo((world + suffix).c_str(), 0600), 0);
    const int status = in_child([&] {
      ::alarm(10);
      const auto opened = open_brdb(folder.file("link.brdb"));
      return !opened && opened.error() ==
                            make_error(error_code::io_failure, real + suffix + " is not a regular file")
                 ? 0
                 : 1;
    });
    EXPECT_EQ(status, 0) << suffix;
    std::filesystem::remove(world + suffix);
  }
}

}  // namespace
}  // namespace kovel
