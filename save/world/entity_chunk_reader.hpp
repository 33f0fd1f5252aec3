#pragma once

#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

#include "save/containers/bytes.hpp"
#include "save/containers/error.hpp"
#include "save/schema/builtin_types.hpp"
#include "save/schema/schema_decoder.hpp"
#include "save/schema/schema_registry.hpp"
#include "save/schema/schema_value.hpp"
#include "save/world/entity.hpp"
#include "save/world/extra_fields.hpp"
#include "save/world/world_tables.hpp"

namespace kovel {

// The entities of one decoded "BRSavedEntityChunkSoA" value. `data_bytes` are the file's bytes after the
// chunk struct: the data structs of the entities whose type has a data class, back to back, which must use
// them up exactly. Members not interpreted go into `extra_fields` (they stay there when the read fails). The
// data structs are decoded out of `budget`, the file's.
save_result<std::vector<entity>> read_entity_chunk(const schema_registry& registry,
                                                   const schema_value& chunk_value, byte_view data_bytes,
                                                   const world_tables& tables,
                                                   const std::vector<asset_reference>* asset_table,
                                                   field_map& extra_fields, decode_budget& budget);
// The same, taking the value over: members no reader interprets move into the extra fields.
save_result<std::vector<entity>> read_entity_chunk(const schema_registry& registry,
                                                   schema_value&& chunk_value, byte_view data_bytes,
                                                   const world_tables& tables,
                                                   const std::vector<asset_reference>* asset_table,
                                                   field_map& extra_fields, decode_budget& budget);

// "X", "Y", "Z" of every element of the member as floats; empty when absent, invalid_chunk naming the member
// when a column cannot be read.
save_result<std::vector<std::array<float, 3>>> read_vector_column(const schema_registry& registry,
                                                                  const schema_value& chunk_value,
                                                                  std::string_view member);

}  // namespace kovel
