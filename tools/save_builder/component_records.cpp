/*
 * Builds the component and wire chunk records of a grid. component_chunk::add appends components
 * one at a time and run-length counts consecutive type indices, and component_chunk_record turns
 * the gathered columns into a BRSavedComponentChunkSoA record. wire_chunk_record does the same for
 * BRSavedWireChunkSoA, writing each optional member that is set and leaving out the unset ones.
 * Both records are encoded with the requested column_encoding as their last step.
 */
#include "tools/save_builder/component_records.hpp"

namespace kovel::support {

void component_chunk::add(std::uint32_t type_index, std::uint32_t brick_index,
                          std::optional<record> data_struct) {
  // A new counter starts only when the type differs from the previous component's, so adding types
  // A, A, B, A gives counters (A,2), (B,1), (A,1) rather than one merged A.
  if (type_counters.empty() || type_counters.back().type_index != type_index) {
    type_counters.push_back({type_index, 0});
  }
  ++type_counters.back().count;
  // The first add creates the brick index column, so a chunk filled through add carries
  // ComponentBrickIndices with one entry per component.
  if (!brick_indices) brick_indices.emplace();
  brick_indices->push_back(brick_index);
  // A data struct is stored only when one is given, so data can hold fewer entries than there are
  // components.
  if (data_struct) data.push_back(std::move(*data_struct));
}

std::size_t component_chunk::component_count() const {
  std::size_t total = 0;
  // The count is the sum of the run lengths in the type counters.
  for (const type_counter& c : type_counters) total += c.count;
  return total;
}

record component_chunk_record(const component_chunk& chunk, column_encoding encoding) {
  record r("BRSavedComponentChunkSoA");
  r.column("ComponentTypeCounters", saved_types::component_type_counter(),
           number_rows<2>(chunk.type_counters, [](const type_counter& c) {
             return std::array<number, 2>{c.type_index, c.count};
           }));
  // An unset brick index column leaves the member out of the record.
  if (chunk.brick_indices) r.column("ComponentBrickIndices", "u32", number_column(*chunk.brick_indices));
  return r.encode_all_as(encoding);
}

std::size_t wire_chunk::wire_count() const {
  // Targets are not counted, and an unset source column counts as zero.
  return (remote_sources ? remote_sources->size() : 0) + (local_sources ? local_sources->size() : 0);
}

namespace {

void add_ports(record& r, const char* name, const std::optional<std::vector<wire_port>>& ports) {
  // An unset port column adds no member; each present port becomes a row of three numbers, brick
  // index, component type index and port index.
  if (!ports) return;
  r.column(name, saved_types::wire_port(), number_rows<3>(*ports, [](const wire_port& p) {
             return std::array<number, 3>{p.brick_index_in_chunk, p.component_type_index, p.port_index};
           }));
}

}  // namespace

record wire_chunk_record(const wire_chunk& chunk, column_encoding encoding) {
  record r("BRSavedWireChunkSoA");
  if (chunk.remote_sources) {
    r.column("RemoteWireSources", saved_types::remote_wire_port(),
             number_rows<7>(*chunk.remote_sources, [](const remote_wire_port& p) {
               // Each remote port becomes a row of seven cells: the grid index, the chunk's x, y
               // and z, then the three wire_port fields.
               return std::array<number, 7>{p.grid_persistent_index,
                                            p.chunk.x,
                                            p.chunk.y,
                                            p.chunk.z,
                                            p.port.brick_index_in_chunk,
                                            p.port.component_type_index,
                                            p.port.port_index};
             }));
  }
  add_ports(r, "LocalWireSources", chunk.local_sources);
  add_ports(r, "RemoteWireTargets", chunk.remote_targets);
  add_ports(r, "LocalWireTargets", chunk.local_targets);
  // Pending propagation flags are written as a single member, not a column, and their bit_flags
  // type depends on whether the encoding is packed.
  if (chunk.pending_propagation_flags) {
    r.member("PendingPropagationFlags", saved_types::bit_flags(encoding == column_encoding::packed),
             flags_value(*chunk.pending_propagation_flags));
  }
  return r.encode_all_as(encoding);
}

}  // namespace kovel::support
