#pragma once

#include <string>

#include "save/containers/bytes.hpp"
#include "save/containers/error.hpp"

namespace kovel {

// Saves are read from regular files only: opening a named pipe waits for a writer and reading a device may
// never end. A path that names anything else, links followed, is refused before it is opened with
// io_failure "<path> is not a regular file".

// Refuses a path that exists and is not a regular file. A path that cannot be examined (a missing one)
// passes, so that opening it reports why in the opener's own words.
save_result<void> check_regular_file(const std::string& path);

// Every byte of a regular file; io_failure "cannot open <path>" when it cannot be opened. The file is opened
// without waiting and examined again through the descriptor it is read from, so a pipe or device put in its
// place after the check is never read. A read that fails midway ends the bytes there.
save_result<byte_vector> read_regular_file(const std::string& path);

}  // namespace kovel
