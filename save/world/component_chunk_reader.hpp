#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "save/containers/bytes.hpp"
#include "save/containers/error.hpp"
#include "save/containers/load_limits.hpp"
#include "save/schema/schema_decoder.hpp"
#include "save/schema/schema_registry.hpp"
#include "save/schema/schema_value.hpp"
#include "save/world/chunk_coord.hpp"
#include "save/world/extra_fields.hpp"
#include "save/world/shared_name.hpp"
#include "save/world/world_tables.hpp"

namespace kovel {

// Where a component without a data struct has its data: nowhere. A chunk file's plain bytes never reach it.
inline constexpr std::uint32_t no_component_data = 0xffffffff;
static_assert(max_plain_blob_size < no_component_data, "every data offset of a chunk file fits 32 bits");

// A typed item attached to a brick of its chunk. Its data struct stays encoded in its chunk's data bytes, as
// stored, and is decoded on demand (component_chunk::data_of): millions of components cost their records
// and their stored bytes, not a tree of values each.
struct component {
  shared_name type_name;  // empty when the type index is outside the component type names
  std::uint32_t type_index = 0;
  std::int32_t brick_index = 0;                   // the brick's index within the chunk
  std::uint32_t data_offset = no_component_data;  // where its data struct starts in the chunk's data bytes
  std::uint32_t data_struct = 0;                  // its struct's name: an entry of the data's struct names

  bool has_data() const { return data_offset != no_component_data; }
  friend bool operator==(const component&, const component&) = default;
};

static_assert(sizeof(component) == 24, "a million components: keep the record compact");

// The data structs of a chunk's components as the file stores them, back to back, with the schema that
// decodes them; shared by every chunk made from the same file.
struct component_data {
  std::shared_ptr<const schema_registry> registry;
  byte_vector bytes;
  std::vector<std::string> struct_names;  // one per data struct type the chunk uses
};

// One component chunk file.
struct component_chunk {
  chunk_coord chunk;
  std::vector<component> components;
  std::uint8_t brick_indices_repeated = 0;     // the brick index list holds its first half twice
  std::int32_t schema_blob = -1;               // set by the grid reader
  field_map extra_fields;                      // chunk members the reader does not interpret
  std::shared_ptr<const component_data> data;  // null when no component has a data struct

  // The component's data struct decoded from the stored bytes; none when its type has no data struct.
  save_result<std::optional<schema_value>> data_of(const component& item) const;
};

// The components of one decoded "BRSavedComponentChunkSoA" value. `data_bytes` are the file's bytes after
// the chunk struct (data structs back to back, used up exactly); `file_size` is the whole file's length,
// which bounds the number of components the counters may declare (each takes at least a byte of a sound
// file). Each data struct is decoded once out of `budget`, the file's, to check it, and kept as its bytes;
// the chunk keeps `registry` to decode them again.
save_result<component_chunk> read_component_chunk(const std::shared_ptr<const schema_registry>& registry,
                                                  const schema_value& chunk_value, byte_view data_bytes,
                                                  const world_tables& tables, chunk_coord chunk_position,
                                                  std::uint64_t file_size, decode_budget& budget);
// The same, taking the value over: members no reader interprets move into the extra fields.
save_result<component_chunk> read_component_chunk(const std::shared_ptr<const schema_registry>& registry,
                                                  schema_value&& chunk_value, byte_view data_bytes,
                                                  const world_tables& tables, chunk_coord chunk_position,
                                                  std::uint64_t file_size, decode_budget& budget);

}  // namespace kovel
