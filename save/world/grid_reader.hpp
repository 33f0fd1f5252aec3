#pragma once

#include <cstddef>
#include <cstdint>
#include <thread>
#include <unordered_map>
#include <vector>

#include "save/containers/bytes.hpp"
#include "save/containers/error.hpp"
#include "save/containers/virtual_fs.hpp"
#include "save/world/brick_grid.hpp"
#include "save/world/world_tables.hpp"

namespace kovel {

// Bytes of files already read and verified, by index in the save's file table: the grid reader takes a
// brick chunk file from here rather than decompressing and hashing its blob a second time.
using verified_files = std::unordered_map<std::int32_t, byte_vector>;

struct grid_read_options {
  // What the platform reports (0: cannot tell); tests set it to take every worker path on any machine.
  unsigned hardware_threads = std::thread::hardware_concurrency();
  // Brick chunk files read already; each grid's entries are released once its bricks are merged.
  verified_files* verified = nullptr;
};

// Threads decoding the brick chunk files of a grid of `items` files: min(items, clamp(hardware, 1, 4)).
std::size_t grid_worker_count(std::size_t items, unsigned hardware_threads);

// Every grid under "World/0/Bricks/Grids", in byte-wise folder name order; a grid without a readable chunk
// index is left out. Brick chunk files are decoded in parallel and merged in chunk-index order, so the
// first failing chunk in that order decides the error. `components_schema_blob` takes the live blob of
// "World/0/Bricks/ComponentsShared.schema" when the save has both it and the grids folder.
save_result<std::vector<brick_grid>> read_grids(const virtual_fs& fs, const world_tables& tables,
                                                std::int32_t& components_schema_blob,
                                                const grid_read_options& options = {});

}  // namespace kovel
