/*
 * Forwards the budget's room check to its memory account.
 */
#include "save/containers/load_budget.hpp"

namespace kovel {

save_result<void> load_budget::check_room(std::uint64_t bytes, std::string_view what) const {
  return memory_.check_room(bytes, what);
}

}  // namespace kovel
