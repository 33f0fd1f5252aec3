#pragma once

namespace zinta {

struct mouse_offset {
  float x = 0;
  float y = 0;

  friend bool operator==(const mouse_offset&, const mouse_offset&) = default;
};

// One frame's worth of mouse movement.
struct mouse_input {
  mouse_offset pan;    // cursor movement in window pixels while the left button was held
  mouse_offset orbit;  // cursor movement in window pixels while the right button was held
  float wheel = 0;     // vertical scroll in wheel steps, positive away from the user

  friend bool operator==(const mouse_input&, const mouse_input&) = default;
};

// Turns cursor, button and scroll events into drags and wheel steps accumulated between two frames.
class mouse_tracker {
 public:
  // The first position only records where the cursor is; later ones add their movement to the drag of
  // each held button.
  void cursor_moved(double x, double y);
  // Button 0 is the left button, 1 the right one; others are ignored.
  void button_changed(int button, bool pressed);
  void scrolled(double y_offset);
  // What has accumulated since the last call; starts the next frame from zero.
  mouse_input take();

 private:
  mouse_input accumulated_;
  mouse_offset last_cursor_;
  bool cursor_seen_ = false;
  bool left_down_ = false;
  bool right_down_ = false;
};

}  // namespace zinta
