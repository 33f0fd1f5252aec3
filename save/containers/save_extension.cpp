/*
 * Matches extensions by folding ASCII capitals one character at a time, independent of the locale.
 */
#include "save/containers/save_extension.hpp"

#include <algorithm>

namespace kovel {
namespace {

bool equals_ignoring_ascii_case(std::string_view text, std::string_view lower_case) {
  return std::ranges::equal(text, lower_case, [](char a, char b) {
    // Only the text side is folded, so the expected spelling must already be lower case.
    return (a >= 'A' && a <= 'Z' ? static_cast<char>(a - 'A' + 'a') : a) == b;
  });
}

}  // namespace

bool is_brz_extension(std::string_view extension) { return equals_ignoring_ascii_case(extension, ".brz"); }

bool is_brdb_extension(std::string_view extension) { return equals_ignoring_ascii_case(extension, ".brdb"); }

}  // namespace kovel
