#include "save/containers/load_budget.hpp"

#include <algorithm>

namespace kovel {

save_result<void> load_budget::check_room(std::uint64_t bytes, std::string_view what) const {
  const std::uint64_t held = static_cast<std::uint64_t>(std::max<std::int64_t>(memory_.held(), 0));
  if (held <= allowance() && bytes <= allowance() - held) return {};
  return std::unexpected(too_large_to_load(what, bytes, stored(), allowance()));
}

}  // namespace kovel
