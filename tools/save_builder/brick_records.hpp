#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "tools/save_builder/record.hpp"
#include "tools/save_builder/saved_types.hpp"

namespace kovel::support {

struct size_counter {
  std::uint32_t asset_index = 0;
  std::uint32_t num_sizes = 0;
};

// What a brick carries besides its asset and size, for brick_chunk::add_basic and add_procedural.
struct brick_fields {
  xyz<std::int32_t> relative_position{};
  std::uint8_t orientation = 16;
  std::uint32_t owner = 0;
  std::optional<std::uint32_t> original_owner = {};  // the owner when empty
  std::uint32_t material = 0;
  rgba color{255, 255, 255, 255};
  bool visible = true;
  std::uint8_t collision = 0xff;  // bit b: the collision column of bit b sets this brick
};

// The columns of BRSavedBrickChunkSoA, one field per member. An empty optional leaves the member out of
// the struct (and its schema); a column shorter than type_indices is written short.
struct brick_chunk {
  std::uint32_t procedural_start = 0;
  std::vector<size_counter> size_counters;
  std::vector<xyz<std::uint16_t>> sizes;
  std::vector<std::uint32_t> type_indices;
  std::vector<std::uint32_t> owner_indices;
  std::optional<std::vector<std::uint32_t>> original_owner_indices;
  std::vector<std::uint8_t> orientations;
  std::vector<std::uint32_t> material_indices;
  std::vector<xyz<std::int32_t>> relative_positions;
  std::vector<rgba> colors;
  std::optional<bool> colors_are_linear;
  std::optional<std::vector<std::uint8_t>> visibility_flags;
  std::array<std::optional<std::vector<std::uint8_t>>, 8> collision_flags;  // Player .. Physics, by bit

  // Append one brick to every column, the optional ones included. Set procedural_start first: a
  // procedural brick's type index is procedural_start plus its size slot; consecutive procedural bricks of
  // one asset share a size counter.
  void add_basic(std::uint32_t basic_index, const brick_fields& fields);
  void add_procedural(std::uint32_t asset_index, xyz<std::uint16_t> size, const brick_fields& fields);
  std::size_t brick_count() const { return type_indices.size(); }

 private:
  void add_fields(const brick_fields& fields);
};

// A brick at a grid position (as a reader reports it), for laying out whole builds: basic when
// `basic_index` is set, else procedural of `procedural_asset` and `size`. Its relative_position is ignored.
struct placed_brick {
  xyz<std::int32_t> position{};
  std::optional<std::uint32_t> basic_index = {};
  std::uint32_t procedural_asset = 0;
  xyz<std::uint16_t> size{};
  brick_fields fields = {};
};

// The chunk holding a grid position, and the position relative to that chunk's centre: chunks are 2048
// units wide and a relative position counts from the chunk's centre, 1024 units in.
struct chunk_position {
  chunk_xyz chunk;
  xyz<std::int32_t> relative;
};
chunk_position split_position(xyz<std::int32_t> position);

// The collision members in bit order, "CollisionFlags_Player" to "CollisionFlags_Physics".
extern const std::array<const char*, 8> collision_column_names;

record brick_chunk_record(const brick_chunk& chunk, column_encoding encoding);

// One entry of a grid's chunk index.
struct grid_index_entry {
  chunk_xyz chunk;
  std::uint32_t num_bricks = 0;
  std::uint32_t num_components = 0;
  std::uint32_t num_wires = 0;
};

// BRSavedBrickChunkIndexSoA: Chunk3DIndices, NumBricks, NumComponents, NumWires.
record brick_chunk_index_record(const std::vector<grid_index_entry>& entries, column_encoding encoding);

}  // namespace kovel::support
