#pragma once

#include <initializer_list>
#include <string_view>

namespace zinta {

// Every line the program writes on standard error (a warning, "load failed: ...", "fatal: ...") goes
// through here: the pieces joined into one line, escaped as the load report is (a path or a message may
// hold a line break or an escape sequence), after what standard output holds. A diagnostic is never worth
// the run: a line that cannot be written (standard error closed, a full disk) is dropped, and nothing is
// thrown, so that the run ends as it would have, also from inside a handler of another failure.
void print_error_line(std::initializer_list<std::string_view> pieces) noexcept;

// Opens /dev/null as standard error when the program was started with it closed (2>&-): the next file the
// program opened would otherwise take its number, and a diagnostic line would be written into that file
// (a screenshot, the window system's connection).
void keep_standard_error_open() noexcept;

}  // namespace zinta
