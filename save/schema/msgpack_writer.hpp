#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "save/containers/bytes.hpp"
#include "save/containers/error.hpp"

namespace kovel {

// Appends MessagePack values with one fixed choice of encoding per value (not always the shortest the
// format allows); every value it writes is accepted back by the matching msgpack reader.
//
// Writes do not fail one by one: a length of 2^32 or more has no header in the format, so it is refused
// when written (nothing is appended for it) and finish() returns that first refusal instead of the bytes.
class msgpack_writer {
 public:
  void write_nil();
  void write_bool(bool value);
  void write_uint(std::uint64_t value);
  void write_int(std::int64_t value);
  void write_negative(std::int64_t value);  // value <= -32
  void write_i8(std::int8_t value);         // the low 8 bits of a "u8" field, taken as signed
  void write_f32(float value);              // integral values in range are written as integers
  void write_f64(double value);
  void write_str(std::string_view text);  // written as it is, without a UTF-8 test
  void write_bin_header(std::uint64_t length);
  void write_array_header(std::uint64_t count);
  void write_map_header(std::uint64_t count);

  // Raw bytes, such as the packed payload that follows a bin header.
  void append_raw(byte_view raw) { bytes_.insert(bytes_.end(), raw.begin(), raw.end()); }

  byte_view bytes() const { return bytes_; }
  const std::optional<save_error>& failure() const { return failure_; }

  // The document, or the first refusal.
  save_result<byte_vector> finish() &&;

 private:
  byte_vector bytes_;
  std::optional<save_error> failure_;
};

}  // namespace kovel
