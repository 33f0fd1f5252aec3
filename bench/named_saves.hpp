#pragma once

#include <fmt/format.h>

#include <algorithm>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "bench/program_options.hpp"
#include "tools/save_builder/save_placement.hpp"
#include "tools/save_builder/test_save.hpp"

namespace zinta_bench {

// A save a writer program offers: its file name, and how it is written to a path. Each is made only when it
// is written, so that one of them can be made alone.
struct named_save {
  std::string name;
  std::function<void(const std::string& path)> write;
};

// Writes the save `make` returns as the container its path ends with: a .brz prefab, else a .brdb world.
template <class Make>
std::function<void(const std::string&)> save_file(Make make) {
  return [make](const std::string& path) {
    if (path.ends_with(".brz")) {
      kovel::support::write_save_brz(make().files(), path);
    } else {
      kovel::support::write_save_brdb(make().files(), path);
    }
  };
}

// Whether `asked` names `save`: its file name, or that name without its extension.
inline bool names_save(std::string_view asked, const named_save& save) {
  return asked == save.name || asked == std::filesystem::path(save.name).stem().string();
}

// The main of a program writing `saves`, "PROGRAM FOLDER [NAME...]": writes into FOLDER the saves named
// (every one when none is), in their order, each in place of any file there, printing its name and size.
// "-h" or "--help" prints the usage and the saves' names. A name no save has is refused before anything is
// written, with one line on stderr naming the saves there are, and status 2.
inline int write_named_saves(int argc, char** argv, std::string_view program,
                             std::span<const named_save> saves) {
  std::string names;
  for (const named_save& save : saves) names += fmt::format("{}{}", names.empty() ? "" : ", ", save.name);
  const std::string usage = fmt::format("usage: {} FOLDER [NAME...]\n", program);
  std::string help = usage +
                     "Writes the saves named (every one when none is) into FOLDER; a name may leave out "
                     "its extension. The saves:\n";
  for (const named_save& save : saves) help += fmt::format("  {}\n", save.name);
  if (const std::optional<int> status = answer_options(argc, argv, help.c_str())) return *status;
  if (argc < 2) return refuse_arguments(usage.c_str());
  const std::vector<std::string_view> asked(argv + 2, argv + argc);
  for (const std::string_view name : asked) {
    if (std::ranges::none_of(saves, [&](const named_save& save) { return names_save(name, save); })) {
      fmt::print(stderr, "{}: no save is named {}; the saves are {}\n", program, name, names);
      return 2;
    }
  }
  try {
    const std::filesystem::path folder = argv[1];
    std::filesystem::create_directories(folder);
    for (const named_save& save : saves) {
      if (!asked.empty() &&
          std::ranges::none_of(asked, [&](std::string_view name) { return names_save(name, save); }))
        continue;
      const std::string path = (folder / save.name).string();
      std::filesystem::remove(path);
      save.write(path);
      fmt::print("{:<34} {:>10} bytes\n", save.name, std::filesystem::file_size(path));
      std::fflush(stdout);
    }
  } catch (const std::exception& e) {
    fmt::print(stderr, "{}: {}\n", program, e.what());
    return 1;
  }
  return 0;
}

}  // namespace zinta_bench
