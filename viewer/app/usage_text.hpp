#pragma once

#include <string_view>

namespace zinta {

// What `-h` prints: the options, the control commands, the camera keys and the menu, one newline after
// each line.
std::string_view usage_text();

}  // namespace zinta
