#include "save/world/entity_lookup.hpp"

#include <algorithm>
#include <charconv>

#include "save/world/world.hpp"

namespace kovel {

std::optional<std::uint32_t> persistent_index_named(std::string_view name) {
  // from_chars reads the leading digits alone here: a sign or any other first character matches nothing.
  if (name.empty() || name.front() < '0' || name.front() > '9') return std::nullopt;
  std::uint32_t index = 0;
  const auto [end, status] = std::from_chars(name.data(), name.data() + name.size(), index);
  if (status != std::errc()) return std::nullopt;  // above 4294967295
  return index;
}

entity_lookup::entity_lookup(const world& w) {
  by_index_.reserve(w.entity_count());
  for (const entity_chunk& chunk : w.entity_chunks) {
    for (const entity& e : chunk.entities) by_index_.emplace_back(e.persistent_index, &e);
  }
  // Stable, so that the first of equal indices stays first and is the one kept.
  std::stable_sort(by_index_.begin(), by_index_.end(),
                   [](const auto& a, const auto& b) { return a.first < b.first; });
  const auto last = std::unique(by_index_.begin(), by_index_.end(),
                                [](const auto& a, const auto& b) { return a.first == b.first; });
  by_index_.erase(last, by_index_.end());
}

const entity* entity_lookup::find(std::uint32_t persistent_index) const {
  const auto at =
      std::lower_bound(by_index_.begin(), by_index_.end(), persistent_index,
                       [](const auto& item, std::uint32_t wanted) { return item.first < wanted; });
  return at != by_index_.end() && at->first == persistent_index ? at->second : nullptr;
}

const entity* entity_lookup::find(std::string_view name) const {
  const std::optional<std::uint32_t> index = persistent_index_named(name);
  return index ? find(*index) : nullptr;
}

}  // namespace kovel
