#pragma once

#include <string_view>

#include "save/containers/bytes.hpp"

namespace kovel::testing {

// Lower-case hex digits to bytes; spaces and line breaks between them are ignored.
inline byte_vector hex_bytes(std::string_view hex) {
  byte_vector out;
  int high = -1;
  for (char c : hex) {
    if (c == ' ' || c == '\n') continue;
    const int nibble = c <= '9' ? c - '0' : c - 'a' + 10;
    if (high < 0) {
      high = nibble;
    } else {
      out.push_back(static_cast<std::uint8_t>(high << 4 | nibble));
      high = -1;
    }
  }
  return out;
}

}  // namespace kovel::testing
