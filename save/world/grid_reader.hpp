#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "save/containers/error.hpp"
#include "save/containers/virtual_fs.hpp"
#include "save/world/blob_reader.hpp"
#include "save/world/brick_grid.hpp"
#include "save/world/schema_cache.hpp"
#include "save/world/worker_pool.hpp"
#include "save/world/world_tables.hpp"

namespace kovel {

struct grid_read_options {
  // The cores the load may run on (0: cannot tell); tests set it to take every worker path on any machine.
  unsigned hardware_threads = usable_cores();
  // The load's record of verified blobs, which learns of every chunk file that fails to read; null: the grid
  // reader keeps one of its own.
  blob_checks* blobs = nullptr;
  // The load's parsed schemas, read through `blobs`; null: the grid reader keeps its own.
  schema_cache* schemas = nullptr;
};

// Workers decoding the brick chunk files of a grid of `items` files: min(items, clamp(hardware, 1, 4)).
std::size_t grid_worker_count(std::size_t items, unsigned hardware_threads);

// Every grid under "World/0/Bricks/Grids", in byte-wise folder name order, each name once (the folder its
// path leads to); a grid without a readable chunk index is left out. Brick chunk files are decoded in
// parallel, on one set of workers for every grid, straight into the grid's brick array, in chunk-index order; the first failing chunk in that order decides the error. A chunk listed more than once
// is decoded once: its bricks are copied to each listing, its component and wire chunks shared.
// `components_schema_blob` takes the live blob of "World/0/Bricks/ComponentsShared.schema" when the save has
// both it and the grids folder.
save_result<std::vector<brick_grid>> read_grids(const virtual_fs& fs, const world_tables& tables,
                                                std::int32_t& components_schema_blob,
                                                const grid_read_options& options = {});

}  // namespace kovel
