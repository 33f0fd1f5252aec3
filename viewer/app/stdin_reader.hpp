#pragma once

#include <cstddef>
#include <string>

namespace zinta {

// Appends to `buffer` what descriptor `fd` has to give, at most `max_bytes`, waiting up to `timeout_ms` for
// the first bytes (a negative timeout waits without limit), then taking whatever else is already there
// without waiting. A regular file is read up to the limit at once, so a short one to its end. Returns false
// when the input is over for good: end of file, a closed or invalid descriptor, or an I/O error;
// interrupted and would-block reads count as nothing read. The descriptor's flags are left alone, since it
// is shared with whoever started the program.
bool read_available_input(int fd, std::string& buffer, int timeout_ms, std::size_t max_bytes);

// A reader that closes its end of our standard output must not kill the program in the middle of a reply.
void ignore_broken_pipe_signal();

}  // namespace zinta
