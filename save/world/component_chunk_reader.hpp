#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "save/containers/bytes.hpp"
#include "save/containers/error.hpp"
#include "save/schema/schema_decoder.hpp"
#include "save/schema/schema_registry.hpp"
#include "save/schema/schema_value.hpp"
#include "save/world/chunk_coord.hpp"
#include "save/world/extra_fields.hpp"
#include "save/world/shared_name.hpp"
#include "save/world/world_tables.hpp"

namespace kovel {

// A typed item attached to a brick of its chunk, with its optional data struct.
struct component {
  shared_name type_name;  // empty when the type index is outside the component type names
  std::uint32_t type_index = 0;
  std::int32_t brick_index = 0;  // the brick's index within the chunk
  std::optional<schema_value> data;

  friend bool operator==(const component&, const component&) = default;
};

// One component chunk file.
struct component_chunk {
  chunk_coord chunk;
  std::vector<component> components;
  std::uint8_t brick_indices_repeated = 0;  // the brick index list holds its first half twice
  std::int32_t schema_blob = -1;            // set by the grid reader
  field_map extra_fields;                   // chunk members the reader does not interpret
};

// The components of one decoded "BRSavedComponentChunkSoA" value. `data_bytes` are the file's bytes after
// the chunk struct (data structs back to back, used up exactly); `file_size` is the whole file's length,
// which bounds the number of components the counters may declare (each takes at least a byte of a sound
// file). The data structs are decoded out of `budget`, the file's.
save_result<component_chunk> read_component_chunk(const schema_registry& registry,
                                                  const schema_value& chunk_value, byte_view data_bytes,
                                                  const world_tables& tables, chunk_coord chunk_position,
                                                  std::uint64_t file_size, decode_budget& budget);
// The same, taking the value over: members no reader interprets move into the extra fields.
save_result<component_chunk> read_component_chunk(const schema_registry& registry, schema_value&& chunk_value,
                                                  byte_view data_bytes, const world_tables& tables,
                                                  chunk_coord chunk_position, std::uint64_t file_size,
                                                  decode_budget& budget);

}  // namespace kovel
