/*
 * Turns a decoded entity chunk value into entity records. Every column is read in full before any
 * entity is built: type runs, integer lists, vectors, rotations, colours, three flag sets and weld
 * parents; an absent optional member is an empty list. Entities are made in run order, one per
 * count, up to the number of persistent indices; a column too short for an entity leaves that
 * field at its default. Data class structs are decoded in that same order from the data bytes,
 * with the asset table, kept on the entity, and then checked for trailing bytes. Two overloads
 * share the template.
 */
#include "save/world/entity_chunk_reader.hpp"

#include <fmt/format.h>

#include "save/schema/value_access.hpp"
#include "save/world/chunk_items.hpp"

namespace kovel {

namespace {

// Passed to gather_extra_fields, so every other member ends up in the extra fields.
constexpr std::array<std::string_view, 13> known_entity_members = {
    "TypeCounters",    "PersistentIndices",  "OwnerIndices",         "OriginalOwnerIndices",
    "Locations",       "Rotations",          "LinearVelocities",     "AngularVelocities",
    "WeldParentFlags", "PhysicsLockedFlags", "PhysicsSleepingFlags", "WeldParentIndices",
    "ColorsAndAlphas",
};

using colour_slots = std::array<std::array<std::uint8_t, 4>, 8>;

save_result<std::vector<std::array<float, 4>>> read_rotations(const name_table& names,
                                                              const schema_value& chunk) {
  std::vector<std::array<float, 4>> rotations;
  // Without the member, entities keep the default rotation {0, 0, 0, 1}.
  if (!has_field(names, chunk, "Rotations")) return rotations;
  KOVEL_TRY(member, get_field(names, chunk, "Rotations"));
  const auto x = number_column_list(names, **member, {"X"});
  const auto y = number_column_list(names, **member, {"Y"});
  const auto z = number_column_list(names, **member, {"Z"});
  const auto w = number_column_list(names, **member, {"W"});
  // One unreadable axis fails the whole chunk.
  if (!x || !y || !z || !w) return fail(error_code::invalid_chunk, "malformed rotation");
  rotations.reserve(x->size());
  for (std::size_t i = 0; i < x->size(); ++i) {
    rotations.push_back({static_cast<float>((*x)[i]), static_cast<float>((*y)[i]),
                         static_cast<float>((*z)[i]), static_cast<float>((*w)[i])});
  }
  return rotations;
}

// Eight colour slots per element; every slot must be there whenever the member is.
save_result<std::vector<colour_slots>> read_colours(const name_table& names, const schema_value& chunk) {
  std::vector<colour_slots> colours;
  if (!has_field(names, chunk, "ColorsAndAlphas")) return colours;
  KOVEL_TRY(member, get_field(names, chunk, "ColorsAndAlphas"));
  // The element count of the member sets the list length, not the channel columns.
  colours.resize(element_count(**member));
  for (std::size_t slot = 0; slot < 8; ++slot) {
    // Slot names run "Color0" to "Color7", each read through the channel paths R, G, B and A.
    const std::string slot_name = fmt::format("Color{}", slot);
    std::array<save_result<std::vector<std::uint64_t>>, 4> channels;
    constexpr std::array<std::string_view, 4> channel_names = {"R", "G", "B", "A"};
    for (std::size_t c = 0; c < 4; ++c) {
      channels[c] = unsigned_column_list(names, **member, {slot_name, channel_names[c]});
      if (!channels[c]) return fail(error_code::invalid_chunk, "malformed entity colour");
    }
    // Stops at the shorter of the element count and the R column; elements past it keep zero
    // channels.
    for (std::size_t j = 0; j < colours.size() && j < channels[0]->size(); ++j) {
      // Only the low 8 bits are kept: 300 becomes 44.
      for (std::size_t c = 0; c < 4; ++c) colours[j][slot][c] = static_cast<std::uint8_t>((*channels[c])[j]);
    }
  }
  return colours;
}

template <typename T>
const T* entry(const std::vector<T>& list, std::size_t i) {
  // A null return lets a caller leave the field at its default when the list is too short.
  return i < list.size() ? &list[i] : nullptr;
}

}  // namespace

// An absent member gives an empty list; an unreadable axis fails with the member name itself, such
// as "Locations", as detail.
save_result<std::vector<std::array<float, 3>>> read_vector_column(const schema_registry& registry,
                                                                  const schema_value& chunk_value,
                                                                  std::string_view member) {
  const name_table& names = registry.names();
  std::vector<std::array<float, 3>> vectors;
  if (!has_field(names, chunk_value, member)) return vectors;
  KOVEL_TRY(value, get_field(names, chunk_value, member));
  const auto x = number_column_list(names, **value, {"X"});
  const auto y = number_column_list(names, **value, {"Y"});
  const auto z = number_column_list(names, **value, {"Z"});
  if (!x || !y || !z) return fail(error_code::invalid_chunk, std::string(member));
  vectors.reserve(x->size());
  for (std::size_t i = 0; i < x->size(); ++i) {
    vectors.push_back(
        {static_cast<float>((*x)[i]), static_cast<float>((*y)[i]), static_cast<float>((*z)[i])});
  }
  return vectors;
}

namespace {

template <typename Value>
save_result<std::vector<entity>> read_entities(const schema_registry& registry, Value& chunk_value,
                                               byte_view data_bytes, const world_tables& tables,
                                               const std::vector<asset_reference>* asset_table,
                                               field_map& extra_fields, decode_budget& budget) {
  const name_table& names = registry.names();
  gather_extra_fields(registry, chunk_value, known_entity_members, extra_fields);
  // The counts come from "NumEntities", one run per type counter.
  KOVEL_TRY(runs, read_type_runs(registry, chunk_value, "TypeCounters", "NumEntities",
                                 "malformed entity type counter"));
  KOVEL_TRY(persistent, read_optional_int_array(registry, chunk_value, "PersistentIndices"));
  KOVEL_TRY(owners, read_optional_int_array(registry, chunk_value, "OwnerIndices"));
  KOVEL_TRY(original_owners, read_optional_int_array(registry, chunk_value, "OriginalOwnerIndices"));
  KOVEL_TRY(locations, read_vector_column(registry, chunk_value, "Locations"));
  KOVEL_TRY(linear_velocities, read_vector_column(registry, chunk_value, "LinearVelocities"));
  KOVEL_TRY(angular_velocities, read_vector_column(registry, chunk_value, "AngularVelocities"));
  KOVEL_TRY(rotations, read_rotations(names, chunk_value));
  KOVEL_TRY(colours, read_colours(names, chunk_value));
  KOVEL_TRY(locked, get_flags_field(names, chunk_value, "PhysicsLockedFlags"));
  KOVEL_TRY(sleeping, get_flags_field(names, chunk_value, "PhysicsSleepingFlags"));
  KOVEL_TRY(welded, get_flags_field(names, chunk_value, "WeldParentFlags"));
  KOVEL_TRY(weld_parents, read_optional_int_array(registry, chunk_value, "WeldParentIndices"));

  // The persistent indices bound the entity count, whatever the counters claim.
  const std::size_t limit = persistent->size();
  std::vector<entity> entities;
  entities.reserve(limit);
  item_types types(tables.entity_type_names, tables.entity_data_class_names);
  data_struct_reader data(registry, data_bytes, asset_table, budget);
  // Weld parents are packed, one per entity whose weld flag is set: flags 0, 1, 0, 1 with parents
  // {12, 30} give entity 1 parent 12 and entity 3 parent 30.
  std::size_t weld_cursor = 0;
  for (const type_run& run : *runs) {
    const auto data_class = types.data_struct_of(run.type_index);
    for (std::uint32_t k = 0; k < run.count && entities.size() < limit; ++k) {
      const std::size_t i = entities.size();
      entity e;
      e.type_index = run.type_index;
      e.type_name = types.name_of(run.type_index);
      // i is below limit, so this index is in range.
      e.persistent_index = static_cast<std::uint32_t>((*persistent)[i]);
      if (const auto* owner = entry(*owners, i)) e.owner_index = static_cast<std::int32_t>(*owner);
      const auto* original = entry(*original_owners, i);
      // Without its own entry, the original owner is the owner index just set, itself 0 when the
      // owner list is short.
      e.original_owner_index = original ? static_cast<std::int32_t>(*original) : e.owner_index;
      if (const auto* at = entry(*locations, i)) e.location = *at;
      if (const auto* at = entry(*rotations, i)) e.rotation = *at;
      if (const auto* at = entry(*linear_velocities, i)) e.linear_velocity = *at;
      if (const auto* at = entry(*angular_velocities, i)) e.angular_velocity = *at;
      if (const auto* at = entry(*colours, i)) e.colors = *at;
      e.physics_locked = test_flag_bit(*locked, i, false) ? 1 : 0;
      e.physics_sleeping = test_flag_bit(*sleeping, i, false) ? 1 : 0;
      if (test_flag_bit(*welded, i, false)) {
        if (const auto* parent = entry(*weld_parents, weld_cursor))
          e.weld_parent_index = static_cast<std::int32_t>(*parent);
        // The cursor advances even past the end of the parent list, so every later welded entity
        // also gets no parent.
        ++weld_cursor;
      }
      if (data_class) {
        // Decoded in entity order, which must match storage order; a failure names the persistent
        // index and the struct, as in "entity 12 data Foo".
        KOVEL_TRY(value, data.next(*data_class, fmt::format("entity {} data", e.persistent_index)));
        e.data = std::move(*value);
      }
      entities.push_back(std::move(e));
    }
  }
  // Runs after all entities, so leftover data bytes fail the chunk.
  KOVEL_CHECK(data.finish("entity"));
  return entities;
}

}  // namespace

save_result<std::vector<entity>> read_entity_chunk(const schema_registry& registry,
                                                   const schema_value& chunk_value, byte_view data_bytes,
                                                   const world_tables& tables,
                                                   const std::vector<asset_reference>* asset_table,
                                                   field_map& extra_fields, decode_budget& budget) {
  return read_entities(registry, chunk_value, data_bytes, tables, asset_table, extra_fields, budget);
}

save_result<std::vector<entity>> read_entity_chunk(const schema_registry& registry,
                                                   schema_value&& chunk_value, byte_view data_bytes,
                                                   const world_tables& tables,
                                                   const std::vector<asset_reference>* asset_table,
                                                   field_map& extra_fields, decode_budget& budget) {
  // chunk_value is named here, so the template gets the non-const schema_value.
  return read_entities(registry, chunk_value, data_bytes, tables, asset_table, extra_fields, budget);
}

}  // namespace kovel
