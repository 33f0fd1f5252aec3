#pragma once

#include "viewer/window/key_code.hpp"

#include <cstddef>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace zinta {

// The keyboard as the camera, the menu and the control channel see it: which keys are held, and the
// presses the renderer has not taken yet.
struct input_state {
  // Presses beyond this many between two renderer updates are dropped (the key still counts as held).
  static constexpr std::size_t max_queued_presses = 64;

  std::set<key_code> held;
  std::vector<key_code> presses;  // oldest first

  // Marks the key held and queues a press; every call queues one, so repeats of a held key count.
  void key_down(key_code code);
  void key_up(key_code code);
  std::vector<key_code> take_presses();
  // The oldest queued press, taken off the queue; none when the queue is empty.
  std::optional<key_code> take_press();
  // The held keys' names in ascending code order, separated by single spaces.
  std::string held_key_names() const;
};

}  // namespace zinta
