#pragma once

#include <cstdint>

#include "save/containers/byte_order.hpp"
#include "save/containers/bytes.hpp"

namespace kovel {

// An append-only byte buffer; the owner takes `bytes` when done.
struct byte_writer {
  byte_vector bytes;

  void append(byte_view view) { bytes.insert(bytes.end(), view.begin(), view.end()); }
  void write_u32(std::uint32_t value, byte_order order);
};

}  // namespace kovel
