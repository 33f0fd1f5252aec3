/*
 * Turns a decoded wire chunk value into a wire_chunk: three port lists read from named members,
 * plus remote sources that also carry a grid and chunk coordinates. Each port list comes from
 * integer columns the decoder already gathered or, failing that, from the member's value through
 * read_wire_ports. Members are read in a fixed order and the first failure returns, with the
 * member's name added as context. A missing member gives an empty list, not an error.
 */
#include "save/world/wire_chunk_reader.hpp"

#include <array>
#include <optional>
#include <span>

#include "save/schema/integer_cells.hpp"
#include "save/schema/value_access.hpp"

namespace kovel {

namespace {

// This member is read apart from the other port lists, because each of its entries also names a
// grid and a chunk.
constexpr std::string_view remote_sources = "RemoteWireSources";
// These names are passed to gather_extra_fields; PendingPropagationFlags is listed here even
// though nothing in this file reads it as ports.
constexpr std::array<std::string_view, 5> known_wire_members = {
    remote_sources, "LocalWireSources", "RemoteWireTargets", "LocalWireTargets", "PendingPropagationFlags",
};

// Adds the member name as context to a failing port read; a success passes through unchanged.
save_result<std::vector<wire_port>> with_context(save_result<std::vector<wire_port>> ports,
                                                 std::string_view member) {
  if (!ports) return std::unexpected(error_with_context(ports.error(), member));
  return ports;
}

save_result<std::vector<remote_wire_port>> read_remote_sources(const schema_registry& registry,
                                                               const schema_value& chunk_value) {
  const name_table& names = registry.names();
  std::vector<remote_wire_port> remote;
  // An absent member is not an error: the chunk simply has no remote sources.
  if (!has_field(names, chunk_value, remote_sources)) return remote;
  KOVEL_TRY(member, get_field(names, chunk_value, remote_sources));
  // The grid index and the chunk's X, Y and Z come as parallel columns, with the coordinates
  // nested one level under ChunkIndex.
  const auto grids = unsigned_column_list(names, **member, {"GridPersistentIndex"});
  const auto x = integer_column_list(names, **member, {"ChunkIndex", "X"});
  const auto y = integer_column_list(names, **member, {"ChunkIndex", "Y"});
  const auto z = integer_column_list(names, **member, {"ChunkIndex", "Z"});
  // If any one column is missing or unreadable, the whole chunk fails before any port is read.
  if (!grids || !x || !y || !z) return fail(error_code::invalid_chunk, "malformed remote wire chunk index");
  KOVEL_TRY(ports, with_context(read_wire_ports(registry, **member), remote_sources));
  remote.reserve(ports->size());
  // Entry i pairs the i-th port with the i-th grid and coordinates, and each coordinate is
  // narrowed to chunk_coord's 16-bit fields.
  for (std::size_t i = 0; i < ports->size(); ++i) {
    const chunk_coord chunk{static_cast<std::int16_t>((*x)[i]), static_cast<std::int16_t>((*y)[i]),
                            static_cast<std::int16_t>((*z)[i])};
    remote.push_back({static_cast<std::uint32_t>((*grids)[i]), chunk, (*ports)[i]});
  }
  return remote;
}

}  // namespace

save_result<std::vector<wire_port>> read_wire_ports(const schema_registry& registry,
                                                    const schema_value& ports) {
  const name_table& names = registry.names();
  // There are three parallel columns, one per wire_port field, and the brick column's length sets
  // the number of ports.
  const auto bricks = unsigned_column_list(names, ports, {"BrickIndexInChunk"});
  const auto types = unsigned_column_list(names, ports, {"ComponentTypeIndex"});
  const auto indices = unsigned_column_list(names, ports, {"PortIndex"});
  if (!bricks || !types || !indices) return fail(error_code::invalid_chunk, "malformed wire port");
  std::vector<wire_port> result;
  result.reserve(bricks->size());
  for (std::size_t i = 0; i < bricks->size(); ++i) {
    result.push_back({static_cast<std::uint32_t>((*bricks)[i]), static_cast<std::uint16_t>((*types)[i]),
                      static_cast<std::uint16_t>((*indices)[i])});
  }
  return result;
}

save_result<std::vector<wire_port>> read_wire_port_field(const schema_registry& registry,
                                                         const schema_value& chunk_value,
                                                         std::string_view member) {
  // An absent member gives an empty list, not an error.
  if (!has_field(registry.names(), chunk_value, member)) return std::vector<wire_port>{};
  KOVEL_TRY(ports, get_field(registry.names(), chunk_value, member));
  return with_context(read_wire_ports(registry, **ports), member);
}

namespace {

using gathered_columns = std::span<const std::optional<std::vector<integer_cells>>>;

// The ports of one member from the columns of its leaves, as read_wire_ports reads them from its value.
std::vector<wire_port> gathered_ports(const std::vector<integer_cells>& columns) {
  // The columns come in the same order read_wire_ports uses: brick index, component type, port
  // index. The first column's length sets the port count.
  std::vector<wire_port> ports(columns[0].size());
  columns[0].for_each(ports.size(), [&](std::uint64_t i, std::int64_t cell) {
    ports[i].brick_index_in_chunk = static_cast<std::uint32_t>(cell);
  });
  columns[1].for_each(ports.size(), [&](std::uint64_t i, std::int64_t cell) {
    ports[i].component_type_index = static_cast<std::uint16_t>(cell);
  });
  columns[2].for_each(ports.size(), [&](std::uint64_t i, std::int64_t cell) {
    ports[i].port_index = static_cast<std::uint16_t>(cell);
  });
  return ports;
}

// The ports of wire_port_requests[k]: from its columns where the decode gathered them, else its value.
template <typename Value>
save_result<std::vector<wire_port>> port_member(const schema_registry& registry, const Value& chunk_value,
                                                gathered_columns gathered, std::size_t k) {
  // An index k past the gathered span, or a member that was not gathered, falls back to reading
  // the value; with the default empty span, every member does.
  if (k < gathered.size() && gathered[k]) return gathered_ports(*gathered[k]);
  return read_wire_port_field(registry, chunk_value, wire_port_requests[k].member);
}

template <typename Value>
save_result<wire_chunk> read_wires(const schema_registry& registry, Value& chunk_value,
                                   chunk_coord chunk_position, gathered_columns gathered = {}) {
  wire_chunk result;
  result.chunk = chunk_position;
  gather_extra_fields(registry, chunk_value, known_wire_members, result.extra_fields);
  // The order matters only for errors: the first failure among local sources, remote targets,
  // local targets and remote sources decides the result.
  KOVEL_TRY(local_sources, port_member(registry, chunk_value, gathered, 0));
  result.local_wire_sources = std::move(*local_sources);
  KOVEL_TRY(remote_targets, port_member(registry, chunk_value, gathered, 1));
  result.remote_wire_targets = std::move(*remote_targets);
  KOVEL_TRY(local_targets, port_member(registry, chunk_value, gathered, 2));
  result.local_wire_targets = std::move(*local_targets);
  // Remote sources are always read from the value, whatever columns were gathered.
  KOVEL_TRY(remote, read_remote_sources(registry, chunk_value));
  result.remote_wire_sources = std::move(*remote);
  return result;
}

}  // namespace

save_result<wire_chunk> read_wire_chunk(const schema_registry& registry, const schema_value& chunk_value,
                                        chunk_coord chunk_position) {
  return read_wires(registry, chunk_value, chunk_position);
}

// Inside this function the parameter is a named lvalue, so the shared template reads it just as
// the const overload does.
save_result<wire_chunk> read_wire_chunk(const schema_registry& registry, schema_value&& chunk_value,
                                        chunk_coord chunk_position) {
  return read_wires(registry, chunk_value, chunk_position);
}

// Only this overload supplies gathered columns, which let the port lists skip walking the value.
save_result<wire_chunk> read_wire_chunk(const schema_registry& registry, gathered_root&& root,
                                        chunk_coord chunk_position) {
  return read_wires(registry, root.value, chunk_position, root.columns);
}

}  // namespace kovel
