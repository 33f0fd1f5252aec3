#pragma once

#include <algorithm>
#include <initializer_list>
#include <string_view>

#include "save/containers/bytes.hpp"

namespace kovel {

// Hand-written msgpack for tests, independent of the writer: pieces of bytes laid end to end.
inline byte_vector cat(std::initializer_list<byte_vector> pieces) {
  byte_vector bytes;
  for (const byte_vector& piece : pieces) bytes.insert(bytes.end(), piece.begin(), piece.end());
  return bytes;
}

// A fixstr (texts of up to 31 bytes).
inline byte_vector fixstr(std::string_view text) {
  byte_vector bytes(1 + text.size());
  bytes[0] = static_cast<std::uint8_t>(0xa0 | text.size());
  std::copy(text.begin(), text.end(), bytes.begin() + 1);
  return bytes;
}

}  // namespace kovel
