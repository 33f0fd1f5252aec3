#pragma once

#include <string>

#include "save/containers/error.hpp"

namespace kovel {

// Every path the library opens or writes passes here first. The system reads a path only up to its first
// NUL byte, so "w.brdb\0x" would open w.brdb, and an empty path names no file (SQLite would open a
// temporary database for it). Both are refused before anything is opened or written, with io_failure "the
// path is empty" or "<path> holds a NUL byte".
save_result<void> check_save_path(const std::string& path);

}  // namespace kovel
