#pragma once

#include <string>
#include <vector>

#include "save/containers/virtual_fs.hpp"

namespace kovel::fuzz {

struct sample_save {
  std::string name;
  virtual_fs fs;
};

// Small saves built with the virtual_fs editing calls: empty, one file, and a world-like tree with
// nested and empty folders, empty and compressible files, for the container fuzzers' seeds.
std::vector<sample_save> sample_saves();

}  // namespace kovel::fuzz
