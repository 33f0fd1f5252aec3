#pragma once

#include <cstdint>

#include "save/containers/virtual_fs.hpp"
#include "tools/save_builder/test_save.hpp"

namespace kovel::support {

// Small saves whose few bytes ask a load for memory or work out of all proportion to their size, each scaled
// by its count so that tests try them at megabytes and benchmarks at gigabytes. Most are odd on purpose:
// the builder's typed columns would make them as large as what they ask for, so their bulk is written raw.

// Grid "1" with an index of no chunks and an uninterpreted member "Extra", a map of `pairs` pairs of structs
// without members (each pair takes no byte, so the map is followed by `pairs` bytes of padding to make its
// count plausible).
test_save index_with_extra_map(std::uint32_t pairs);

// One entity chunk whose PersistentIndices is a packed array of `entities` u8 and whose one type counter
// runs over as many entities.
test_save packed_entity_indices(std::uint32_t entities);

// One component chunk declaring `instances` components of one type without data structs, followed by as
// many bytes of padding.
test_save component_instance_count(std::uint32_t instances);

// A GlobalData.schema whose variant table holds one variant of `names` empty member names.
test_save schema_of_empty_names(std::uint32_t names);

// A GlobalData.mps of about `bytes` plain bytes, nearly all of them zero padding after its struct.
test_save padded_global_data(std::uint64_t bytes);

// Grid "1" with an index of one empty chunk followed by `padding` bytes of zeros.
test_save padded_index(std::uint64_t padding);

// The save placed as share_first_grid_index leaves it.
virtual_fs with_grid_index_shared(const test_save& save, int grids);

// Gives grid folders "2" to "<grids>" a chunk index whose file is grid "1"'s blob, as a writer storing one
// blob for equal files does, without a copy of its plain bytes per grid.
void share_first_grid_index(virtual_fs& fs, int grids);

}  // namespace kovel::support
