#pragma once

#include <bit>
#include <cstdint>
#include <cstring>
#include <string>

#include "save/containers/byte_order.hpp"
#include "save/containers/bytes.hpp"
#include "save/containers/error.hpp"

namespace kovel {

// A cursor over borrowed bytes. Every read checks what is left first, so a short input becomes error
// unexpected_end_of_input instead of a read past the end; a failed read consumes nothing (except read_string,
// see there).
struct byte_reader {
  const std::uint8_t* data = nullptr;
  std::uint64_t size = 0;
  std::uint64_t position = 0;

  byte_reader() = default;
  explicit byte_reader(byte_view bytes) : data(bytes.data()), size(bytes.size()) {}

  std::uint64_t remaining() const { return size - position; }

  // The next n bytes, without copying.
  save_result<byte_view> take(std::uint64_t n) {
    const std::uint64_t left = size - position;
    if (left < n) return std::unexpected(short_input(n, left));
    byte_view view(data + position, static_cast<std::size_t>(n));
    position += n;
    return view;
  }

  save_result<void> seek(std::uint64_t p);

  // n bytes as a string; invalid UTF-8 fails with invalid_utf8 and leaves the position after the bytes.
  save_result<std::string> read_string(std::uint64_t n);

  save_result<std::uint8_t> read_u8() { return read_fixed<std::uint8_t>(byte_order::big); }
  save_result<std::int8_t> read_i8() { return read_fixed<std::int8_t>(byte_order::big); }
  save_result<std::uint16_t> read_u16(byte_order order) { return read_fixed<std::uint16_t>(order); }
  save_result<std::int16_t> read_i16(byte_order order) { return read_fixed<std::int16_t>(order); }
  save_result<std::uint32_t> read_u32(byte_order order) { return read_fixed<std::uint32_t>(order); }
  save_result<std::int32_t> read_i32(byte_order order) { return read_fixed<std::int32_t>(order); }
  save_result<float> read_f32(byte_order order) { return read_fixed<float>(order); }
  save_result<std::uint64_t> read_u64(byte_order order) { return read_fixed<std::uint64_t>(order); }

 private:
  static save_error short_input(std::uint64_t wanted, std::uint64_t left);

  template <typename T>
  save_result<T> read_fixed(byte_order order) {
    constexpr std::uint64_t width = sizeof(T);
    if (size - position < width) return std::unexpected(short_input(width, size - position));
    using bits_t =
        std::conditional_t<width == 1, std::uint8_t,
                           std::conditional_t<width == 2, std::uint16_t,
                                              std::conditional_t<width == 4, std::uint32_t, std::uint64_t>>>;
    bits_t bits;
    std::memcpy(&bits, data + position, width);
    position += width;
    const bool little = order == byte_order::little;
    if constexpr (width > 1) {
      if (little != (std::endian::native == std::endian::little)) bits = std::byteswap(bits);
    }
    return std::bit_cast<T>(bits);
  }
};

}  // namespace kovel
