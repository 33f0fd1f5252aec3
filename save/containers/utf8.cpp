#include "save/containers/utf8.hpp"

#include <cstring>

namespace kovel {

namespace {

bool is_continuation(std::uint8_t b) { return (b & 0xC0) == 0x80; }

}  // namespace

bool is_valid_utf8(byte_view bytes) {
  const std::uint8_t* p = bytes.data();
  const std::size_t n = bytes.size();
  std::size_t i = 0;
  while (i < n) {
    // Names and text in saves are mostly ASCII: skip eight such bytes at a time.
    while (i + 8 <= n) {
      std::uint64_t word;
      std::memcpy(&word, p + i, 8);
      if (word & 0x8080808080808080ull) break;
      i += 8;
    }
    if (i >= n) break;
    const std::uint8_t lead = p[i];
    if (lead < 0x80) {
      i += 1;
    } else if (lead >= 0xC2 && lead <= 0xDF) {
      if (n - i < 2 || !is_continuation(p[i + 1])) return false;
      i += 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
      if (n - i < 3 || !is_continuation(p[i + 1]) || !is_continuation(p[i + 2])) return false;
      if (lead == 0xE0 && p[i + 1] <= 0x9F) return false;  // overlong
      if (lead == 0xED && p[i + 1] > 0x9F) return false;   // surrogate
      i += 3;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
      if (n - i < 4 || !is_continuation(p[i + 1]) || !is_continuation(p[i + 2]) || !is_continuation(p[i + 3]))
        return false;
      if (lead == 0xF0 && p[i + 1] <= 0x8F) return false;  // overlong
      if (lead == 0xF4 && p[i + 1] > 0x8F) return false;   // above U+10FFFF
      i += 4;
    } else {
      return false;  // C0, C1, a stray continuation byte, or F5 to FF
    }
  }
  return true;
}

}  // namespace kovel
