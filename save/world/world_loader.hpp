#pragma once

#include <string_view>

#include "save/containers/error.hpp"
#include "save/containers/virtual_fs.hpp"
#include "save/world/worker_pool.hpp"
#include "save/world/world.hpp"

namespace kovel {

class load_bound;

// Loads a whole save: every file read and verified, then the global tables, owners, entities and grids.
// All or nothing: a complete world, or the first error met, the same for every number of threads.
// `hardware_threads` is the number of cores the load may run on; brick chunk files are decoded on up to four.
save_result<world> load_world(const virtual_fs& fs, unsigned hardware_threads = usable_cores());
// The same within `allowance` bytes in place of what the save's stored bytes allow (load_limits.hpp): tests
// try the bound on small saves.
save_result<world> load_world(const virtual_fs& fs, unsigned hardware_threads, std::uint64_t allowance);
// The same doing at most `work_allowance` bytes of work (work_meter.hpp) in place of what the save's stored
// bytes allow.
save_result<world> load_world(const virtual_fs& fs, unsigned hardware_threads, std::uint64_t allowance,
                              std::uint64_t work_allowance);

// The same inside `bound`, which the caller made before opening the save and opened it inside
// (load_bound.hpp), so that one account and one meter cover the whole load from the save's first byte.
save_result<world> load_world(const virtual_fs& fs, unsigned hardware_threads, load_bound& bound);

// True for the paths whose contents one of the world readers interprets itself.
bool is_world_file(std::string_view path);

}  // namespace kovel
