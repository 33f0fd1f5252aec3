/*
 * Records which keys are held and queues their presses; a key-up clears only the held mark, and
 * the renderer drains the queue whole or one press at a time.
 */
#include "viewer/window/input_state.hpp"

#include <utility>

namespace zinta {

void input_state::key_down(key_code code) {
  if (code == keys::none) return;
  held.insert(code);
  if (presses.size() < max_queued_presses) presses.push_back(code);
}

void input_state::key_up(key_code code) { held.erase(code); }

std::vector<key_code> input_state::take_presses() { return std::exchange(presses, {}); }

std::optional<key_code> input_state::take_press() {
  if (presses.empty()) return std::nullopt;
  const key_code oldest = presses.front();
  // Erasing the front moves every later press down one, so the queue stays oldest first.
  presses.erase(presses.begin());
  return oldest;
}

std::string input_state::held_key_names() const {
  std::string names;
  for (key_code code : held) {
    if (!names.empty()) names += ' ';
    names += key_name(code);
  }
  return names;
}

}  // namespace zinta
