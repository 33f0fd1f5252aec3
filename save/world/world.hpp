#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "save/containers/bytes.hpp"
#include "save/containers/ordered_map.hpp"
#include "save/world/brick_grid.hpp"
#include "save/world/entity.hpp"
#include "save/world/extra_fields.hpp"
#include "save/world/shared_bytes.hpp"
#include "save/world/world_tables.hpp"

namespace kovel {

// One row of the owner table.
struct owner {
  std::array<std::uint32_t, 4> user_id{};  // words A, B, C, D
  std::string user_name;
  std::string display_name;
  std::int32_t entity_count = 0;
  std::int32_t brick_count = 0;
  std::int32_t component_count = 0;
  std::int32_t wire_count = 0;
};

// The box spanned by brick positions (not extents), grid-local; both corners zero when there is no brick.
struct brick_position_bounds {
  grid_position bounds_min{};
  grid_position bounds_max{};
  bool valid = false;
};

// A loaded save. It holds no reference into the opened container: every byte it keeps is its own.
struct world {
  world_tables tables;
  std::vector<owner> owners;
  std::vector<brick_grid> grids;
  std::vector<entity_chunk> entity_chunks;
  std::int32_t next_persistent_index = 0;
  field_map entity_index_extra;  // entity chunk index members no reader interprets
  std::int32_t components_schema_blob = -1;
  std::string bundle_json;                              // "Meta/Bundle.json" as text, unparsed
  std::string world_json;                               // "Meta/World.json" as text, unparsed
  ordered_map<std::string, shared_bytes> schema_files;  // every ".schema" document by path
  ordered_map<std::string, shared_bytes> other_files;   // every file no reader interprets, by path

  // Counts over every grid or entity chunk; hidden bricks count.
  std::uint64_t brick_count() const;
  std::uint64_t entity_count() const;
  std::uint64_t component_count() const;
  std::uint64_t wire_count() const;  // remote plus local wire sources
  // The first entity whose persistent index is the number `text` starts with (digits only, no sign);
  // null when there is none or the number does not fit 32 bits. It walks every entity: entity_lookup
  // answers many such questions.
  const entity* find_entity(std::string_view text) const;
  // Bit b set when the brick chunk schema declares collision column b ("CollisionFlags_Player" first).
  std::uint32_t declared_collision_columns() const;
  brick_position_bounds brick_bounds() const;

  world() = default;
  world(world&&) noexcept = default;
  world& operator=(world&&) noexcept = default;
  world(const world&) = delete;
  world& operator=(const world&) = delete;
};

}  // namespace kovel
