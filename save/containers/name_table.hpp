#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "save/containers/ordered_map.hpp"

namespace kovel {

// Interns names as dense ids in first-seen order; definitions refer to names by id.
class name_table {
 public:
  std::uint64_t intern(std::string_view name);
  std::optional<std::uint64_t> find_name_id(std::string_view name) const;
  // The name with this id, or an empty view for an id that was never handed out.
  std::string_view name_of_id(std::uint64_t id) const;
  std::size_t size() const { return names_.size(); }

 private:
  std::vector<std::string> names_;
  ordered_map<std::string, std::uint64_t> ids_;
};

}  // namespace kovel
