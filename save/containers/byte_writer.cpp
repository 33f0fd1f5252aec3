/*
 * Writes 32-bit values one byte at a time, so the output does not depend on the machine's byte
 * order.
 */
#include "save/containers/byte_writer.hpp"

namespace kovel {

void byte_writer::write_u32(std::uint32_t value, byte_order order) {
  std::uint8_t out[4];
  for (int i = 0; i < 4; ++i) {
    // Little-endian puts 0x01020304 out as 04 03 02 01; any other order gives 01 02 03 04.
    const int shift = order == byte_order::little ? 8 * i : 8 * (3 - i);
    out[i] = static_cast<std::uint8_t>(value >> shift);
  }
  append(out);
}

}  // namespace kovel
