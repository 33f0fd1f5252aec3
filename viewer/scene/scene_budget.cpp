/*
 * Charges memory the program does not allocate itself, such as GPU buffers, to the load's account.
 * A refusal becomes a load error naming the save.
 */
#include "viewer/scene/scene_budget.hpp"

namespace zinta {

void scene_budget::take(std::uint64_t bytes, std::string_view what) {
  kovel::memory_account& account = bound_.budget().memory();
  if (const auto room = account.check_room(bytes, what); !room) throw refused(room.error());
  // Room is checked first, and the draw may still be refused.
  if (!account.draw(bytes)) throw refused(account.refusal(what));
}

load_error scene_budget::refused(const kovel::save_error& error) const {
  return load_error("decoding " + shown_ + ": " + kovel::error_message(error));
}

}  // namespace zinta
