#include "save/containers/sqlite_memory.hpp"

#include <sqlite3.h>

#include "save/containers/memory_account.hpp"

namespace kovel {

namespace {

void* sqlite_malloc(int size) { return counted_malloc(static_cast<std::size_t>(size)); }
void sqlite_free(void* memory) { counted_free(memory); }
void* sqlite_realloc(void* memory, int size) {
  return counted_realloc(memory, static_cast<std::size_t>(size));
}
int sqlite_size(void* memory) { return static_cast<int>(counted_size(memory)); }
int sqlite_roundup(int size) { return (size + 7) & ~7; }
int sqlite_init(void*) { return SQLITE_OK; }
void sqlite_shutdown(void*) {}

// SQLite marks the allocations it can do without (a page cache's bulk, a hash table's growth) as benign: one
// the load's account refuses there is no refusal of the load, which goes on as SQLite does. The hooks are
// SQLite's test interface, absent from builds without it, where such a refusal stays noted.
void begin_benign() { begin_unnoted_refusals(); }
void end_benign() { end_unnoted_refusals(); }

bool count_sqlite_memory() {
  const sqlite3_mem_methods methods{sqlite_malloc,  sqlite_free, sqlite_realloc,  sqlite_size,
                                    sqlite_roundup, sqlite_init, sqlite_shutdown, nullptr};
  if (sqlite3_config(SQLITE_CONFIG_MALLOC, &methods) != SQLITE_OK) return false;
  sqlite3_test_control(SQLITE_TESTCTRL_BENIGN_MALLOC_HOOKS, begin_benign, end_benign);
  return true;
}

// Set during static initialisation: no SQLite call can come before it, as no code here calls SQLite then.
const bool counted = count_sqlite_memory();

}  // namespace

bool sqlite_memory_is_counted() { return counted; }

}  // namespace kovel
