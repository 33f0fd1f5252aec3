#pragma once

#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

#include "save/containers/error.hpp"
#include "save/schema/schema_decoder.hpp"
#include "save/schema/schema_registry.hpp"
#include "save/schema/schema_value.hpp"
#include "save/world/chunk_coord.hpp"
#include "save/world/extra_fields.hpp"

namespace kovel {

// A component port within a chunk.
struct wire_port {
  std::uint32_t brick_index_in_chunk = 0;
  std::uint16_t component_type_index = 0;
  std::uint16_t port_index = 0;
  friend bool operator==(const wire_port&, const wire_port&) = default;
};

static_assert(sizeof(wire_port) == 8, "a million wires: keep the record as small as it is stored");

// A port in another chunk or grid.
struct remote_wire_port {
  std::uint32_t grid_persistent_index = 0;
  chunk_coord chunk;
  wire_port port;
  friend bool operator==(const remote_wire_port&, const remote_wire_port&) = default;
};

static_assert(sizeof(remote_wire_port) == 20, "a million wires: keep the record near its stored 18 bytes");

// The wire ends of one wire chunk file, as stored; the lists' lengths are not compared.
struct wire_chunk {
  chunk_coord chunk;
  std::vector<remote_wire_port> remote_wire_sources;
  std::vector<wire_port> local_wire_sources;
  std::vector<wire_port> remote_wire_targets;
  std::vector<wire_port> local_wire_targets;
  field_map
      extra_fields;  // chunk members the reader does not interpret ("PendingPropagationFlags" is dropped)
};

save_result<wire_chunk> read_wire_chunk(const schema_registry& registry, const schema_value& chunk_value,
                                        chunk_coord chunk_position);
// The same, taking the value over: members no reader interprets move into the extra fields.
save_result<wire_chunk> read_wire_chunk(const schema_registry& registry, schema_value&& chunk_value,
                                        chunk_coord chunk_position);
// The port members a decode gathers straight into columns (decode_gathering) where they are msgpack arrays
// of structs, in this order: a million wires then take their records alone, not a tree of values each.
inline constexpr std::array<std::string_view, 3> wire_port_leaves = {"BrickIndexInChunk", "ComponentTypeIndex",
                                                                     "PortIndex"};
inline constexpr std::array<column_request, 3> wire_port_requests = {{
    {"LocalWireSources", {}, wire_port_leaves},
    {"RemoteWireTargets", {}, wire_port_leaves},
    {"LocalWireTargets", {}, wire_port_leaves},
}};
// The same from a decode that gathered wire_port_requests: the same chunk, the same errors.
save_result<wire_chunk> read_wire_chunk(const schema_registry& registry, gathered_root&& root,
                                        chunk_coord chunk_position);
// The ports of the member; empty when absent; a malformed one names the member as context.
save_result<std::vector<wire_port>> read_wire_port_field(const schema_registry& registry,
                                                         const schema_value& chunk_value,
                                                         std::string_view member);
// The ports of one port member's value: invalid_chunk "malformed wire port" when a column cannot be read.
save_result<std::vector<wire_port>> read_wire_ports(const schema_registry& registry,
                                                    const schema_value& ports);

}  // namespace kovel
