#pragma once

#include <chrono>
#include <string>
#include <vector>

namespace kovel::support {

struct program_result {
  int status = -1;  // the exit code; -1 when the program did not exit normally or in time
  std::string out;
  std::string err;
};

// Runs `program` with `arguments` in `folder` (the test's own when empty), standard input from /dev/null,
// and collects what it prints. A program still running after `limit` is killed.
program_result run_program(const std::string& program, const std::vector<std::string>& arguments,
                           const std::string& folder = {},
                           std::chrono::seconds limit = std::chrono::seconds{120});

}  // namespace kovel::support
