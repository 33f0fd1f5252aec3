#pragma once

namespace zinta {

// Lower case for ASCII letters only: names compare the same whatever the locale.
constexpr char ascii_lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

}  // namespace zinta
