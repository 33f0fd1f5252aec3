#pragma once

#include <cstddef>
#include <string>

namespace zinta {

// Whether the input goes on after a read, and the error that ended it if one did.
struct input_status {
  bool open = true;
  int error = 0;  // the errno of a failed read or wait; 0 at the end of the input or without a descriptor
};

// Appends to `buffer` what descriptor `fd` has to give, at most `max_bytes`, waiting up to `timeout_ms` for
// the first bytes (a negative timeout waits without limit), then taking whatever else is already there
// without waiting. A regular file is read up to the limit at once, so a short one to its end. The input is
// over for good at end of file, with a closed or invalid descriptor, or on an error that a retry would
// meet again (any but an interrupted or would-block read, which count as nothing read). The descriptor's
// flags are left alone, since it is shared with whoever started the program.
input_status read_available_input(int fd, std::string& buffer, int timeout_ms, std::size_t max_bytes);

// A reader that closes its end of our standard output must not kill the program in the middle of a reply.
void ignore_broken_pipe_signal();

}  // namespace zinta
