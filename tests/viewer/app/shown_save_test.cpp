// The check that keeps screenshots off the shown world's files, for files that do not exist yet: the folder
// is known by its device and inode, in whatever spelling reaches it.
#include "viewer/app/shown_save.hpp"

#include <gtest/gtest.h>
#include <sched.h>
#include <sys/mount.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "tests/support/child_process.hpp"
#include "tests/support/scratch_folder.hpp"
#include "tests/support/thrown_message.hpp"

namespace zinta {
namespace {

using namespace kovel::support;

// Whether each of the world's companions, named through `alias`, is refused, and another name there passes.
bool companions_refused_through(const std::string& alias, const std::string& world) {
  for (const std::string name : {"w.brdb-journal", "w.brdb-wal", "w.brdb-shm"}) {
    const std::string path = alias + "/" + name;
    if (thrown_by([&] { check_screenshot_spares_save(path, world); }) !=
        "cannot write " + path + ": it is the open save")
      return false;
  }
  return thrown_by([&] { check_screenshot_spares_save(alias + "/shot.png", world); }) == "nothing thrown";
}

TEST(check_screenshot_spares_save, a_companion_is_refused_through_any_spelling_of_its_folder) {
  scratch_folder folder;
  std::filesystem::create_directory(folder.file("real"));
  const std::string world = folder.file("real/w.brdb");
  write_bytes(world, text_bytes("a world"));
  std::filesystem::create_directory_symlink("real", folder.file("linked"));
  EXPECT_TRUE(companions_refused_through(folder.file("linked"), world));

  // A bind mount, made for a child alone, is no link: only the folder's device and inode tell it.
  if (::geteuid() != 0) GTEST_SKIP() << "a bind mount needs the superuser";
  constexpr int cannot_mount = 77;
  std::filesystem::create_directory(folder.file("alias"));
  const int status = in_child([&] {
    if (::unshare(CLONE_NEWNS) != 0 || ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
        ::mount(folder.file("real").c_str(), folder.file("alias").c_str(), nullptr, MS_BIND, nullptr) != 0)
      return cannot_mount;
    return companions_refused_through(folder.file("alias"), world) ? 0 : 1;
  });
  if (status == cannot_mount) GTEST_SKIP() << "no bind mount could be made";
  EXPECT_EQ(status, 0);
  EXPECT_EQ(folder.entries(), (std::vector<std::string>{"alias", "linked", "real"}));
}

}  // namespace
}  // namespace zinta
