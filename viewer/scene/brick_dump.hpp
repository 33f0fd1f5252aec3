#pragma once

#include <cstdio>
#include <filesystem>

#include "save/world/world.hpp"

namespace zinta {

// One line per brick of every grid, hidden ones included, at its raw grid position:
// "ASSET X Y Z ORIENTATION SX SY SZ" (0 0 0 for a brick without a size of its own). Returns false when
// `out` is a pipe whose reader has gone, as text tools stop then without a message; any other failed
// write, the final flush included, throws std::system_error. It holds a few pieces of text of a bounded
// size, whatever the number of bricks or the length of a line; an allocation refused on any of its threads
// is thrown here as std::bad_alloc. Its helper threads charge their memory to the calling thread's account.
[[nodiscard]] bool write_brick_dump(const kovel::world& world, std::FILE* out);

// Loads the save (open_save; its load_error passes through) and dumps it to standard output, which it then
// closes, so that a failed write is never lost. Nothing is printed unless the whole world loaded. Returns
// false when the reader of standard output has gone.
[[nodiscard]] bool dump_bricks(const std::filesystem::path& path);

}  // namespace zinta
