#pragma once

#include <cstdio>
#include <string_view>

namespace zinta {

// Writes `text`, whole lines, to `stream` and flushes it at once: a file or a pipe holds each line as
// soon as it is printed, so a viewer that is killed loses none. A failed write (a reader that went away)
// is ignored; a script that stops reading ends the program through the end of its input.
void print_now(std::FILE* stream, std::string_view text);

}  // namespace zinta
