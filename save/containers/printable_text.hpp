#pragma once

#include <string>
#include <string_view>

namespace kovel {

// Text from a save made safe for one line of a terminal: control characters (C0, DEL, C1) and bytes that
// are not UTF-8 become escapes ("\n", "\t", "\r", else "\x" and two hex digits); everything else, a
// backslash included, stays as it is, so printable text comes out unchanged.
std::string printable_text(std::string_view text);

}  // namespace kovel
