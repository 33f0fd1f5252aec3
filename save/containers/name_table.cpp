/*
 * Interns names as vector positions, with an ordered_map from name to id to find one already seen.
 */
#include "save/containers/name_table.hpp"

namespace kovel {

std::uint64_t name_table::intern(std::string_view name) {
  if (const std::uint64_t* id = ids_.find(name)) return *id;
  // The next id is the current count, so ids run 0, 1, 2 in first-seen order.
  const std::uint64_t id = names_.size();
  names_.emplace_back(name);
  ids_.insert_or_assign(names_.back(), id);
  return id;
}

std::optional<std::uint64_t> name_table::find_name_id(std::string_view name) const {
  if (ids_.empty()) return std::nullopt;
  if (const std::uint64_t* id = ids_.find(name)) return *id;
  return std::nullopt;
}

std::string_view name_table::name_of_id(std::uint64_t id) const {
  return id < names_.size() ? std::string_view(names_[id]) : std::string_view();
}

}  // namespace kovel
