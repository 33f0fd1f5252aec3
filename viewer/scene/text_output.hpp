#pragma once

#include <cstdio>
#include <string_view>

namespace zinta {

// Text for standard output that could not be written: the run ends, without a message when the reader has
// gone (EPIPE), as text tools do, and otherwise with one line, "WHAT: REASON"; neither is a success. Not a
// std::exception, so that no handler of a failed load or command takes it for one of its own.
struct output_lost {
  int error = 0;     // the errno of the failed write or flush
  const char* what;  // what was being written
};

// Writes `text`, whole lines, to `stream` and flushes it at once: a file or a pipe holds each line as
// soon as it is printed, so a viewer that is killed loses none. A write or flush that fails throws
// output_lost naming `what`.
void print_now(std::FILE* stream, std::string_view text, const char* what = "writing standard output");

}  // namespace zinta
