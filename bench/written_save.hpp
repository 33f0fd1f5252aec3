#pragma once

#include <fmt/format.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "tools/save_builder/save_placement.hpp"
#include "tools/save_builder/test_save.hpp"

namespace zinta_bench {

// Writes the save as FOLDER/NAME, a .brdb world in place of any file there, and prints its name and size.
inline void write_brdb_reporting(const std::filesystem::path& folder, const std::string& name,
                                 const kovel::support::test_save& save) {
  const std::string path = (folder / name).string();
  std::filesystem::remove(path);
  kovel::support::write_save_brdb(save.files(), path);
  fmt::print("{:<34} {:>10} bytes\n", name, std::filesystem::file_size(path));
  std::fflush(stdout);
}

}  // namespace zinta_bench
