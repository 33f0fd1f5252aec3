#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "save/containers/error.hpp"
#include "save/schema/schema_registry.hpp"
#include "save/schema/schema_value.hpp"
#include "save/world/chunk_coord.hpp"

namespace kovel {

// The member "Chunk3DIndices" of a chunk index: one coordinate per element in file order, each cut to 16
// bits, repeats kept. A missing member keeps the getter's error; unreadable X, Y or Z columns give
// invalid_chunk with `malformed` as detail.
save_result<std::vector<chunk_coord>> read_chunk_indices(const name_table& names, const schema_value& index,
                                                         std::string_view malformed);

// What one listing of a chunk index costs a load, charged before the listings are sorted out: its
// coordinate, and the readers' bookkeeping for it (its distinct chunk, its counts, its place in the bricks).
inline constexpr std::uint64_t chunk_listing_bytes = 64;

}  // namespace kovel
