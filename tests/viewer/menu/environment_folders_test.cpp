/*
 * Checks that downloads_folder and saved_folder are built under the folders named by USERPROFILE
 * and LOCALAPPDATA, as read by env_path, and that an unset variable gives an empty base, so each
 * folder comes out relative. The tests set and unset the process's own environment.
 */
#include "viewer/menu/environment_folders.hpp"

#include <gtest/gtest.h>

#include <cstdlib>

namespace zinta {
namespace {

using std::filesystem::path;

TEST(environment_folders, follow_the_variables) {
  ::setenv("USERPROFILE", "/home/kim", 1);
  ::setenv("LOCALAPPDATA", "/data/local", 1);
  EXPECT_EQ(env_path("USERPROFILE"), path("/home/kim"));
  EXPECT_EQ(downloads_folder(), path("/home/kim/Downloads"));
  EXPECT_EQ(saved_folder(), path("/data/local/Brickadia/Saved"));
}

TEST(environment_folders, unset_variables_give_relative_folders) {
  ::unsetenv("USERPROFILE");
  ::unsetenv("LOCALAPPDATA");
  EXPECT_EQ(env_path("USERPROFILE"), path());
  EXPECT_EQ(downloads_folder(), path("Downloads"));
  EXPECT_EQ(saved_folder(), path("Brickadia/Saved"));
}

}  // namespace
}  // namespace zinta
