/*
 * Sums mouse events between frames: cursor moves go to pan or orbit depending on the held buttons,
 * wheel steps add up, and take hands over the sum and resets it.
 */
#include "viewer/window/mouse_input.hpp"

#include <utility>

namespace zinta {

void mouse_tracker::cursor_moved(double x, double y) {
  const mouse_offset now{static_cast<float>(x), static_cast<float>(y)};
  if (cursor_seen_) {
    // For example, moving from (100,50) to (103,48) with both buttons held adds (3,-2) to pan and
    // orbit alike.
    const mouse_offset delta{now.x - last_cursor_.x, now.y - last_cursor_.y};
    if (left_down_) {
      accumulated_.pan.x += delta.x;
      accumulated_.pan.y += delta.y;
    }
    if (right_down_) {
      accumulated_.orbit.x += delta.x;
      accumulated_.orbit.y += delta.y;
    }
  }
  cursor_seen_ = true;
  last_cursor_ = now;
}

void mouse_tracker::button_changed(int button, bool pressed) {
  if (button == 0) left_down_ = pressed;
  if (button == 1) right_down_ = pressed;
}

void mouse_tracker::scrolled(double y_offset) { accumulated_.wheel += static_cast<float>(y_offset); }

mouse_input mouse_tracker::take() { return std::exchange(accumulated_, {}); }

}  // namespace zinta
