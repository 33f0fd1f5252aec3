/*
 * Builds the entity chunk and entity chunk index records. entity_chunk::add appends one
 * test_entity to every column, creating each optional column on first use and run-length counting
 * consecutive type indices. entity_chunk_record writes the columns and flag members that are set
 * into a BRSavedEntityChunkSoA record, and entity_chunk_index_record writes one index row per
 * chunk. Both records are encoded with the given column_encoding as their last step.
 */
#include "tools/save_builder/entity_records.hpp"

#include <type_traits>

namespace kovel::support {
namespace {

template <typename T>
std::vector<T>& column(std::optional<std::vector<T>>& c) {
  // Creates the column on first touch, so every column add writes to exists afterwards.
  if (!c) c.emplace();
  return *c;
}

template <typename T>
void add_column(record& r, const char* name, const type_ref& type, const std::optional<std::vector<T>>& c) {
  if (!c) return;
  // Arithmetic element types become a one-number column; aggregates such as xyz or four-float
  // rotations become rows through number_rows.
  if constexpr (std::is_arithmetic_v<T>)
    r.column(name, type, number_column(*c));
  else
    r.column(name, type, number_rows(*c));
}

}  // namespace

void entity_chunk::add(const test_entity& e) {
  // Taken before any push, this is the entity's position and so the bit to set in each flags
  // column.
  const std::size_t i = entity_count();
  if (type_counters.empty() || type_counters.back().type_index != e.type_index) {
    type_counters.push_back({e.type_index, 0});
  }
  ++type_counters.back().count;
  column(persistent_indices).push_back(e.persistent_index);
  column(owner_indices).push_back(e.owner);
  // An entity with no original owner records its owner, so the column gets one entry per entity.
  column(original_owner_indices).push_back(e.original_owner.value_or(e.owner));
  column(locations).push_back(e.location);
  column(rotations).push_back(e.rotation);
  column(linear_velocities).push_back(e.linear_velocity);
  column(angular_velocities).push_back(e.angular_velocity);
  // Flags are bit columns indexed by entity position, set with set_flag rather than appended.
  set_flag(column(weld_parent_flags), i, e.weld_parent.has_value());
  set_flag(column(physics_locked_flags), i, e.physics_locked);
  set_flag(column(physics_sleeping_flags), i, e.physics_sleeping);
  column(weld_parent_indices);  // present, if empty, once the flags are
  // Only welded entities add an index, so weld_parent_indices holds one entry per set
  // WeldParentFlags bit, in entity order.
  if (e.weld_parent) weld_parent_indices->push_back(*e.weld_parent);
  column(colors).push_back(e.colors);
  // Data is stored only when given, so data can be shorter than the entity count.
  if (e.data) data.push_back(*e.data);
}

record entity_chunk_record(const entity_chunk& chunk, column_encoding encoding) {
  using namespace saved_types;
  const bool packed = encoding == column_encoding::packed;
  record r("BRSavedEntityChunkSoA");
  r.column("TypeCounters", entity_type_counter(),
           number_rows<2>(chunk.type_counters, [](const type_counter& c) {
             return std::array<number, 2>{c.type_index, c.count};
           }));
  add_column(r, "PersistentIndices", "u32", chunk.persistent_indices);
  add_column(r, "OwnerIndices", "u32", chunk.owner_indices);
  add_column(r, "OriginalOwnerIndices", "u32", chunk.original_owner_indices);
  add_column(r, "Locations", vector3(), chunk.locations);
  add_column(r, "Rotations", quaternion(), chunk.rotations);
  add_column(r, "LinearVelocities", vector3(), chunk.linear_velocities);
  add_column(r, "AngularVelocities", vector3(), chunk.angular_velocities);
  // The three flag sets are members, not columns, and their bit_flags type depends on whether the
  // encoding is packed.
  if (chunk.weld_parent_flags)
    r.member("WeldParentFlags", bit_flags(packed), flags_value(*chunk.weld_parent_flags));
  if (chunk.physics_locked_flags) {
    r.member("PhysicsLockedFlags", bit_flags(packed), flags_value(*chunk.physics_locked_flags));
  }
  if (chunk.physics_sleeping_flags) {
    r.member("PhysicsSleepingFlags", bit_flags(packed), flags_value(*chunk.physics_sleeping_flags));
  }
  add_column(r, "WeldParentIndices", "u32", chunk.weld_parent_indices);
  if (chunk.colors) {
    r.column("ColorsAndAlphas", entity_colors(),
             number_rows<32>(*chunk.colors, [](const std::array<rgba, 8>& slots) {
               std::array<number, 32> leaves;
               for (std::size_t i = 0; i < 32; ++i) leaves[i] = slots[i / 4][i % 4];
               return leaves;
             }));
  }
  return r.encode_all_as(encoding);
}

record entity_chunk_index_record(const std::vector<entity_index_entry>& entries,
                                 std::uint32_t next_persistent_index, column_encoding encoding) {
  record r("BRSavedEntityChunkIndexSoA");
  // The next persistent index is a single member written ahead of the per-chunk columns.
  r.member("NextPersistentIndex", "u32", next_persistent_index);
  r.column("Chunk3DIndices", saved_types::chunk_3d_index(),
           number_rows<3>(entries, [](const entity_index_entry& e) { return chunk_numbers(e.chunk); }));
  r.column("NumEntities", "u32",
           number_column(entries, [](const entity_index_entry& e) { return number(e.num_entities); }));
  return r.encode_all_as(encoding);
}

}  // namespace kovel::support
