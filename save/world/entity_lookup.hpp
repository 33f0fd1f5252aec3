#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "save/world/entity.hpp"

namespace kovel {

struct world;

// The persistent index a grid's name gives its carrier: the number the name starts with (digits only, no
// sign); none when it starts otherwise or the number does not fit 32 bits.
std::optional<std::uint32_t> persistent_index_named(std::string_view name);

// A world's entities by persistent index, sorted once, so that finding many carriers costs a binary search
// each rather than a walk over every entity. Of entities sharing an index, the first in chunk order is
// found, as world::find_entity finds it. It points into the world, which must outlive it unchanged.
class entity_lookup {
 public:
  explicit entity_lookup(const world& w);

  const entity* find(std::uint32_t persistent_index) const;
  // As world::find_entity(name).
  const entity* find(std::string_view name) const;

 private:
  std::vector<std::pair<std::uint32_t, const entity*>> by_index_;  // unique indices, ascending
};

}  // namespace kovel
