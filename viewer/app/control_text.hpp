#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace zinta {

// The words of a command line: separated by runs of spaces (byte 32 only), leading and trailing spaces
// ignored. Tabs and every other byte belong to words.
std::vector<std::string_view> split_words(std::string_view line);

// The shortest text that reads back as the same 32-bit float, plain or with an exponent, whichever is
// shorter, plain on a tie: 1, 0.25, 0.016666668, 4e+05.
std::string float_text(float value);

}  // namespace zinta
