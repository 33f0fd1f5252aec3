#pragma once

#include <cstdint>
#include <string_view>

#include "save/containers/bytes.hpp"

namespace kovel::support {

// How an integer is written: the shortest form that holds it, or one marker chosen by a test (the value
// is then cut to that form's width, so a test can also write deliberately odd bytes).
enum class int_form : std::uint8_t { shortest, fixint, u8, u16, u32, u64, i8, i16, i32, i64 };

// How the length of a str, bin, array or map header is written: shortest, or a chosen width.
enum class length_form : std::uint8_t { shortest, fix, len8, len16, len32 };

// The tests' own MessagePack writer. It shares no code with the library's writer, so that a fault in the
// library's encoder and the same fault in its decoder cannot cancel out in a test. By default it writes
// the shortest form of every value (the library writes some values differently: -32 is the single byte
// 0xe0 here), and floats always with their float marker.
class msgpack_emitter {
 public:
  msgpack_emitter& nil();
  msgpack_emitter& boolean(bool value);
  msgpack_emitter& uint(std::uint64_t value, int_form form = int_form::shortest);
  msgpack_emitter& sint(std::int64_t value, int_form form = int_form::shortest);
  msgpack_emitter& f32(float value);
  msgpack_emitter& f64(double value);
  msgpack_emitter& str(std::string_view text, length_form form = length_form::shortest);
  msgpack_emitter& bin(byte_view payload, length_form form = length_form::shortest);
  msgpack_emitter& array_header(std::uint32_t count, length_form form = length_form::shortest);
  msgpack_emitter& map_header(std::uint32_t count, length_form form = length_form::shortest);
  msgpack_emitter& raw(byte_view bytes);

  const byte_vector& bytes() const { return bytes_; }
  byte_vector take() { return std::move(bytes_); }

 private:
  void put(std::uint8_t byte) { bytes_.push_back(byte); }
  void put_big_endian(std::uint64_t value, int width);
  void put_int(std::uint64_t bits, int_form form);
  void put_header(std::uint32_t length, length_form form, int fix_base, int fix_limit,
                  const std::uint8_t* markers);

  byte_vector bytes_;
};

// Little-endian bytes of an integer or float, as packed arrays hold them.
void append_little_endian(byte_vector& out, std::uint64_t bits, int width);

}  // namespace kovel::support
