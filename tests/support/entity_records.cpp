/*
 * Builds the records that test saves use for entity chunks. entity_chunk::add spreads one
 * test_entity across optional column vectors and counts types in runs. entity_chunk_record writes
 * each column that exists as a BRSavedEntityChunkSoA member in the chosen encoding.
 * entity_chunk_index_record builds the matching index record from per-chunk entries. A column that
 * is never created is left out of the record entirely, and one add creates every column.
 */
#include "tests/support/entity_records.hpp"

namespace kovel::support {
namespace {

// Creates the optional column on first use, so a column that was touched is written even while it
// is empty.
template <typename T>
std::vector<T>& column(std::optional<std::vector<T>>& c) {
  if (!c) c.emplace();
  return *c;
}

// Writes the array only when the column exists; an absent column leaves the member out of the
// record.
template <typename T, typename Get>
void add_array(record& r, const char* name, const type_ref& type, const std::optional<std::vector<T>>& c, Get get) {
  if (c) r.array(name, type, values_of(*c, get));
}

// Wraps a value as a test_value; callers name the type, as in plain<std::uint32_t>.
test_value plain(auto v) { return test_value(v); }


}  // namespace

void entity_chunk::add(const test_entity& e) {
  // Position of the new entity, taken before any column grows; it picks the flag bit to set.
  const std::size_t i = entity_count();
  // Counters hold runs of equal types. Types 3, 3, 5, 3 give {3,2}, {5,1}, {3,1}.
  if (type_counters.empty() || type_counters.back().type_index != e.type_index) {
    type_counters.push_back({e.type_index, 0});
  }
  ++type_counters.back().count;
  column(persistent_indices).push_back(e.persistent_index);
  column(owner_indices).push_back(e.owner);
  column(original_owner_indices).push_back(e.original_owner);
  column(locations).push_back(e.location);
  column(rotations).push_back(e.rotation);
  column(linear_velocities).push_back(e.linear_velocity);
  column(angular_velocities).push_back(e.angular_velocity);
  set_flag(column(weld_parent_flags), i, e.weld_parent.has_value());
  set_flag(column(physics_locked_flags), i, e.physics_locked);
  set_flag(column(physics_sleeping_flags), i, e.physics_sleeping);
  // Only welded entities add a parent index, so this column can be shorter than the entity count.
  if (e.weld_parent) column(weld_parent_indices).push_back(*e.weld_parent);
  // Creates the column even when no entity is welded, so it is written as an empty array.
  column(weld_parent_indices);
  column(colors).push_back(e.colors);
  // Data is kept only for entities that have it.
  if (e.data) data.push_back(*e.data);
}

record entity_chunk_record(const entity_chunk& chunk, column_encoding encoding) {
  using namespace saved_types;
  const bool packed = encoding == column_encoding::packed;
  record r("BRSavedEntityChunkSoA");
  // TypeCounters is always written, even for a chunk with no entities.
  r.array("TypeCounters", entity_type_counter(), values_of(chunk.type_counters, [](const type_counter& c) {
            return test_value::of({c.type_index, c.count});
          }));
  add_array(r, "PersistentIndices", "u32", chunk.persistent_indices, plain<std::uint32_t>);
  add_array(r, "OwnerIndices", "u32", chunk.owner_indices, plain<std::uint32_t>);
  add_array(r, "OriginalOwnerIndices", "u32", chunk.original_owner_indices, plain<std::uint32_t>);
  add_array(r, "Locations", vector3(), chunk.locations, xyz_value<float>);
  add_array(r, "Rotations", quaternion(), chunk.rotations,
            [](const std::array<float, 4>& q) { return test_value::of({q[0], q[1], q[2], q[3]}); });
  add_array(r, "LinearVelocities", vector3(), chunk.linear_velocities, xyz_value<float>);
  add_array(r, "AngularVelocities", vector3(), chunk.angular_velocities, xyz_value<float>);
  // The flag columns use the packed or unpacked bit_flags type to match the encoding.
  if (chunk.weld_parent_flags) r.member("WeldParentFlags", bit_flags(packed), flags_value(*chunk.weld_parent_flags));
  if (chunk.physics_locked_flags) {
    r.member("PhysicsLockedFlags", bit_flags(packed), flags_value(*chunk.physics_locked_flags));
  }
  if (chunk.physics_sleeping_flags) {
    r.member("PhysicsSleepingFlags", bit_flags(packed), flags_value(*chunk.physics_sleeping_flags));
  }
  add_array(r, "WeldParentIndices", "u32", chunk.weld_parent_indices, plain<std::uint32_t>);
  add_array(r, "ColorsAndAlphas", entity_colors(), chunk.colors, [](const std::array<rgba, 8>& slots) {
    test_values out;
    for (const rgba& c : slots) out.push_back(color_value(c));
    return test_value::of(std::move(out));
  });
  // The chosen encoding is applied to every member of the record.
  return r.encode_all_as(encoding);
}

record entity_chunk_index_record(const std::vector<entity_index_entry>& entries, std::uint32_t next_persistent_index,
                                 column_encoding encoding) {
  record r("BRSavedEntityChunkIndexSoA");
  r.member("NextPersistentIndex", "u32", next_persistent_index);
  // Chunk3DIndices and NumEntities are parallel arrays in the order of entries.
  r.array("Chunk3DIndices", saved_types::chunk_3d_index(),
          values_of(entries, [](const entity_index_entry& e) { return chunk_value(e.chunk); }));
  r.array("NumEntities", "u32",
          values_of(entries, [](const entity_index_entry& e) { return test_value(e.num_entities); }));
  return r.encode_all_as(encoding);
}

}  // namespace kovel::support
