#pragma once

#include <functional>
#include <ostream>
#include <span>
#include <string>
#include <string_view>

#include "save/containers/error.hpp"

namespace kovel::testing {

// A writer that puts a whole file at a path, given a small tree of its own (or a few bytes), with the first
// words of its refusals.
struct file_writer {
  std::string_view name;
  std::string extension;
  std::string_view refusal;  // followed by the path, ": " and the reason
  std::function<save_result<void>(const std::string&)> write;
  bool writes_in_place = false;  // where the folder refuses it a replacement
};

// Names the writer in a test's name and messages.
void PrintTo(const file_writer& writer, std::ostream* out);

// The library's writers that put a file in place of another (write_brz, write_brdb), then the screenshots'
// (write_whole_file).
std::span<const file_writer> file_writers();
// The library's two.
std::span<const file_writer> replacing_writers();

}  // namespace kovel::testing
