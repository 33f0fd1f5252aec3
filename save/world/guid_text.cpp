/*
 * Renders four 32-bit words as 8-4-4-4-12 hex text, with the second and third words each split
 * into two 16-bit groups.
 */
#include "save/world/guid_text.hpp"

#include <fmt/format.h>

namespace kovel {

std::string format_guid(const std::array<std::uint32_t, 4>& words) {
  const auto [a, b, c, d] = words;
  return fmt::format("{:08x}-{:04x}-{:04x}-{:04x}-{:04x}{:08x}", a, b >> 16, b & 0xffff, c >> 16, c & 0xffff,
                     d);
}

}  // namespace kovel
