#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "tools/save_builder/record.hpp"
#include "tools/save_builder/saved_types.hpp"

namespace kovel::support {

struct type_counter {
  std::uint32_t type_index = 0;
  std::uint32_t count = 0;
};

// One entity for entity_chunk::add.
struct test_entity {
  std::uint32_t type_index = 0;
  std::uint32_t persistent_index = 0;
  std::uint32_t owner = 0;
  std::optional<std::uint32_t> original_owner = {};  // the owner when empty
  xyz<float> location{};
  std::array<float, 4> rotation{0, 0, 0, 1};
  xyz<float> linear_velocity{};
  xyz<float> angular_velocity{};
  bool physics_locked = false;
  bool physics_sleeping = false;
  std::optional<std::uint32_t> weld_parent = {};
  std::array<rgba, 8> colors{};
  std::optional<record> data = {};  // the data struct written after the chunk struct
};

// The columns of BRSavedEntityChunkSoA and the data structs that follow it in the file. An empty optional
// leaves the member out.
struct entity_chunk {
  std::vector<type_counter> type_counters;
  std::optional<std::vector<std::uint32_t>> persistent_indices;
  std::optional<std::vector<std::uint32_t>> owner_indices;
  std::optional<std::vector<std::uint32_t>> original_owner_indices;
  std::optional<std::vector<xyz<float>>> locations;
  std::optional<std::vector<std::array<float, 4>>> rotations;
  std::optional<std::vector<xyz<float>>> linear_velocities;
  std::optional<std::vector<xyz<float>>> angular_velocities;
  std::optional<std::vector<std::uint8_t>> weld_parent_flags;
  std::optional<std::vector<std::uint8_t>> physics_locked_flags;
  std::optional<std::vector<std::uint8_t>> physics_sleeping_flags;
  std::optional<std::vector<std::uint32_t>> weld_parent_indices;
  std::optional<std::vector<std::array<rgba, 8>>> colors;
  std::vector<record> data;  // in entity order

  // Appends one entity to every column; consecutive entities of one type share a type counter.
  void add(const test_entity& entity);
  std::size_t entity_count() const { return persistent_indices ? persistent_indices->size() : 0; }
};

record entity_chunk_record(const entity_chunk& chunk, column_encoding encoding);

// BRSavedEntityChunkIndexSoA: NextPersistentIndex, Chunk3DIndices and NumEntities (one per chunk).
struct entity_index_entry {
  chunk_xyz chunk;
  std::uint32_t num_entities = 0;
};
record entity_chunk_index_record(const std::vector<entity_index_entry>& entries,
                                 std::uint32_t next_persistent_index, column_encoding encoding);

}  // namespace kovel::support
