#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "tools/save_builder/entity_records.hpp"
#include "tools/save_builder/record.hpp"
#include "tools/save_builder/saved_types.hpp"

namespace kovel::support {

// The columns of BRSavedComponentChunkSoA and the data structs that follow it in the file.
struct component_chunk {
  std::vector<type_counter> type_counters;
  std::optional<std::vector<std::uint32_t>> brick_indices;
  std::vector<record> data;  // in component order

  // Appends one component; consecutive components of one type share a type counter.
  void add(std::uint32_t type_index, std::uint32_t brick_index, std::optional<record> data_struct = {});
  std::size_t component_count() const;
};

record component_chunk_record(const component_chunk& chunk, column_encoding encoding);

struct wire_port {
  std::uint32_t brick_index_in_chunk = 0;
  std::uint16_t component_type_index = 0;
  std::uint16_t port_index = 0;
};

struct remote_wire_port {
  std::uint32_t grid_persistent_index = 0;
  chunk_xyz chunk;
  wire_port port;
};

// The members of BRSavedWireChunkSoA; an empty optional leaves the member out.
struct wire_chunk {
  std::optional<std::vector<remote_wire_port>> remote_sources;
  std::optional<std::vector<wire_port>> local_sources;
  std::optional<std::vector<wire_port>> remote_targets;
  std::optional<std::vector<wire_port>> local_targets;
  std::optional<std::vector<std::uint8_t>> pending_propagation_flags;

  std::size_t wire_count() const;  // remote plus local sources
};

record wire_chunk_record(const wire_chunk& chunk, column_encoding encoding);

}  // namespace kovel::support
