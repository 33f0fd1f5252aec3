#pragma once

#include "viewer/window/input_state.hpp"

namespace zinta {

// The viewer's code for a GLFW key: 32 to 96 keep their code (letters lowered), the editing and arrow
// keys keep theirs, the left-hand modifiers become shift, ctrl and alt, and everything else (right-hand
// modifiers, keypad, function keys) is no key.
key_code key_from_glfw(int glfw_key);

// Feeds one GLFW key event into the key state. Repeats only count for the up and down arrows, so that
// holding one steps through a menu.
void apply_glfw_key(input_state& input, int glfw_key, int glfw_action);

}  // namespace zinta
