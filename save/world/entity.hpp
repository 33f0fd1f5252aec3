#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "save/schema/schema_value.hpp"
#include "save/world/chunk_coord.hpp"
#include "save/world/extra_fields.hpp"
#include "save/world/shared_name.hpp"

namespace kovel {

// One entity of an entity chunk: a typed object with a place, motion, flags, colours and optional data.
struct entity {
  shared_name type_name;  // empty when the type index is outside the entity type names
  std::uint32_t type_index = 0;
  std::uint32_t persistent_index = 0;
  std::int32_t owner_index = 0;
  std::int32_t original_owner_index = 0;
  std::array<float, 3> location{};
  std::array<float, 4> rotation{0, 0, 0, 1};  // x, y, z, w
  std::array<float, 3> linear_velocity{};
  std::array<float, 3> angular_velocity{};
  std::uint8_t physics_locked = 0;
  std::uint8_t physics_sleeping = 0;
  std::optional<std::int32_t> weld_parent_index;
  std::array<std::array<std::uint8_t, 4>, 8> colors{};  // eight r, g, b, a slots
  std::optional<schema_value> data;                     // the data struct of a type with a data class

  friend bool operator==(const entity&, const entity&) = default;
};

// One entity chunk file.
struct entity_chunk {
  chunk_coord chunk;
  std::vector<entity> entities;
  field_map extra_fields;  // chunk members the reader does not interpret
};

}  // namespace kovel
