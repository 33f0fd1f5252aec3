/*
 * Summarises a loaded world by walking its brick grids and entity chunks. The counts add up
 * container sizes, find_entity turns a name into a persistent index before scanning, and
 * brick_bounds folds every brick position into one box. declared_collision_columns reads the brick
 * chunk schema among the save's schema files and reports, as a bit mask, which collision columns
 * its chunk struct declares.
 */
#include <algorithm>
#include <limits>

#include "save/world/brick_chunk_reader.hpp"
#include "save/world/entity_lookup.hpp"
#include "save/world/world.hpp"

namespace kovel {

std::uint64_t world::brick_count() const {
  std::uint64_t count = 0;
  for (const brick_grid& grid : grids) count += grid.bricks.size();
  return count;
}

std::uint64_t world::entity_count() const {
  std::uint64_t count = 0;
  for (const entity_chunk& chunk : entity_chunks) count += chunk.entities.size();
  return count;
}

std::uint64_t world::component_count() const {
  std::uint64_t count = 0;
  for (const brick_grid& grid : grids) {
    // Component chunks are held through pointers, so each one is dereferenced to reach its
    // components.
    for (const auto& chunk : grid.component_chunks) count += chunk->components.size();
  }
  return count;
}

std::uint64_t world::wire_count() const {
  std::uint64_t count = 0;
  for (const brick_grid& grid : grids) {
    for (const auto& chunk : grid.wire_chunks) {
      // Each chunk's wires are its remote sources plus its local sources.
      count += chunk->remote_wire_sources.size() + chunk->local_wire_sources.size();
    }
  }
  return count;
}

const entity* world::find_entity(std::string_view text) const {
  const std::optional<std::uint32_t> wanted = persistent_index_named(text);
  // A name with no persistent index returns null without scanning any chunk.
  if (!wanted) return nullptr;
  for (const entity_chunk& chunk : entity_chunks) {
    for (const entity& e : chunk.entities) {
      if (e.persistent_index == *wanted) return &e;
    }
  }
  return nullptr;
}

std::uint32_t world::declared_collision_columns() const {
  const shared_bytes* document = schema_files.find("World/0/Bricks/ChunksShared.schema");
  // A missing schema file, a schema that fails to load or a missing chunk struct all give 0, the
  // same as declaring no columns.
  if (!document) return 0;
  const auto registry = load_schema(document->bytes());
  if (!registry) return 0;
  const struct_def* chunk = registry->find_struct("BRSavedBrickChunkSoA");
  if (!chunk) return 0;
  std::uint32_t mask = 0;
  for (std::size_t bit = 0; bit < collision_columns.size(); ++bit) {
    const auto id = registry->names().find_name_id(collision_columns[bit]);
    // Bit i is set when collision_columns[i] is a field of the chunk struct; if only columns 0 and
    // 2 are declared, the mask is 0b101 = 5.
    if (id && chunk->find(*id)) mask |= 1u << bit;
  }
  return mask;
}

brick_position_bounds world::brick_bounds() const {
  brick_position_bounds bounds;
  for (const brick_grid& grid : grids) {
    for (const brick& b : grid.bricks) {
      if (!bounds.valid) {
        // The first brick seeds both corners and marks the box valid; with no bricks the
        // default-constructed bounds are returned.
        bounds = {b.position, b.position, true};
        continue;
      }
      for (std::size_t axis = 0; axis < 3; ++axis) {
        bounds.bounds_min[axis] = std::min(bounds.bounds_min[axis], b.position[axis]);
        bounds.bounds_max[axis] = std::max(bounds.bounds_max[axis], b.position[axis]);
      }
    }
  }
  return bounds;
}

}  // namespace kovel
