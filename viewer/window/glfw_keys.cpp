/*
 * Turns GLFW key numbers into the viewer's key_code and applies GLFW key actions to input_state.
 */
#include "viewer/window/glfw_keys.hpp"

#include <GLFW/glfw3.h>

namespace zinta {

namespace {

bool is_character_key(int glfw_key) {
  return glfw_key >= GLFW_KEY_SPACE && glfw_key <= GLFW_KEY_GRAVE_ACCENT;
}

}  // namespace

key_code key_from_glfw(int glfw_key) {
  if (is_character_key(glfw_key)) {
    // GLFW letter keys are the uppercase character codes, so 'G' becomes 'g'.
    if (glfw_key >= GLFW_KEY_A && glfw_key <= GLFW_KEY_Z) return static_cast<key_code>(glfw_key - 'A' + 'a');
    return static_cast<key_code>(glfw_key);
  }
  // GLFW numbers escape to up 256 to 265, as the viewer does.
  if (glfw_key >= GLFW_KEY_ESCAPE && glfw_key <= GLFW_KEY_UP) return static_cast<key_code>(glfw_key);
  // Only the left shift, control and alt are mapped. The right-hand ones and all other keys become
  // keys::none.
  switch (glfw_key) {
    case GLFW_KEY_LEFT_SHIFT: return keys::shift;
    case GLFW_KEY_LEFT_CONTROL: return keys::ctrl;
    case GLFW_KEY_LEFT_ALT: return keys::alt;
    default: return keys::none;
  }
}

void apply_glfw_key(input_state& input, int glfw_key, int glfw_action) {
  const key_code code = key_from_glfw(glfw_key);
  switch (glfw_action) {
    case GLFW_PRESS: input.key_down(code); break;
    case GLFW_RELEASE: input.key_up(code); break;
    case GLFW_REPEAT:
      // Held keys repeat only for up and down. Other keys ignore repeats.
      if (code == keys::down || code == keys::up) input.key_down(code);
      break;
    default: break;
  }
}

}  // namespace zinta
