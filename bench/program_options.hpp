#pragma once

#include <cstdio>
#include <optional>
#include <string_view>

namespace zinta_bench {

// Prints `usage` on stderr for arguments the program does not take: the status to end it with.
inline int refuse_arguments(const char* usage) {
  std::fputs(usage, stderr);
  return 2;
}

// The options of a program that writes saves where its arguments say: "-h" or "--help" prints `usage` on
// stdout (status 0), and any other argument starting with "-" is refused (refuse_arguments), so that an
// option never becomes the name of a folder or file written. None where no argument is an option.
inline std::optional<int> answer_options(int argc, char** argv, const char* usage) {
  for (int i = 1; i < argc; ++i) {
    const std::string_view argument = argv[i];
    if (argument == "-h" || argument == "--help") {
      std::fputs(usage, stdout);
      return 0;
    }
    if (argument.starts_with('-')) return refuse_arguments(usage);
  }
  return std::nullopt;
}

}  // namespace zinta_bench
