#pragma once

namespace kovel {

// Whether SQLite takes its memory through the counting layer (memory_account.hpp), so that what it allocates
// for a thread working for a load (its page cache, a sorter, a temporary table) is charged to that load's
// account. SQLite accepts new memory methods only before it initialises, so they are set as the program
// starts, before any code can call it; true unless SQLite was initialised first.
bool sqlite_memory_is_counted();

}  // namespace kovel
