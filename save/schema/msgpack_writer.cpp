#include "save/schema/msgpack_writer.hpp"

#include <bit>
#include <cmath>
#include <limits>

#include <fmt/format.h>

namespace kovel {

namespace {

// A marker, then its payload most significant byte first.
template <typename T>
void put(byte_vector& bytes, std::uint8_t marker, T payload) {
  using bits_t = std::conditional_t<
      sizeof(T) == 1, std::uint8_t,
      std::conditional_t<sizeof(T) == 2, std::uint16_t,
                         std::conditional_t<sizeof(T) == 4, std::uint32_t, std::uint64_t>>>;
  const auto bits = std::bit_cast<bits_t>(payload);
  bytes.push_back(marker);
  for (int shift = 8 * static_cast<int>(sizeof(T)) - 8; shift >= 0; shift -= 8) {
    bytes.push_back(static_cast<std::uint8_t>(bits >> shift));
  }
}

// The header markers of one family; 0 marks a form the family does not have.
struct length_forms {
  std::uint8_t fix_base;
  std::uint64_t fix_max;
  std::uint8_t len8;
  std::uint8_t len16;
  std::uint8_t len32;
  std::string_view what;
};

constexpr length_forms str_markers{0xa0, 31, 0xd9, 0xda, 0xdb, "str length"};
constexpr length_forms bin_markers{0, 0, 0xc4, 0xc5, 0xc6, "bin length"};
constexpr length_forms array_markers{0x90, 15, 0, 0xdc, 0xdd, "array count"};
constexpr length_forms map_markers{0x80, 15, 0, 0xde, 0xdf, "map count"};

// The shared rule of str, bin, array and map headers: the fix form when the family has one and the length
// fits it, then the family's 8-, 16- and 32-bit forms. A length beyond 32 bits has no header: it is
// refused (the first refusal is kept) and false returned.
bool put_length(byte_vector& bytes, std::optional<save_error>& failure, std::uint64_t length,
                const length_forms& forms) {
  if (forms.fix_base != 0 && length <= forms.fix_max) {
    bytes.push_back(static_cast<std::uint8_t>(forms.fix_base + length));
  } else if (forms.len8 != 0 && length <= 0xff) {
    put(bytes, forms.len8, static_cast<std::uint8_t>(length));
  } else if (length <= 0xffff) {
    put(bytes, forms.len16, static_cast<std::uint16_t>(length));
  } else if (length <= 0xffffffff) {
    put(bytes, forms.len32, static_cast<std::uint32_t>(length));
  } else {
    if (!failure) {
      failure = make_error(error_code::invalid_msgpack_length,
                           fmt::format("{} {} does not fit a 32-bit msgpack length", forms.what, length));
    }
    return false;
  }
  return true;
}

}  // namespace

void msgpack_writer::write_nil() { bytes_.push_back(0xc0); }

void msgpack_writer::write_bool(bool value) { bytes_.push_back(value ? 0xc3 : 0xc2); }

void msgpack_writer::write_uint(std::uint64_t value) {
  if (value <= 0x7f) {
    bytes_.push_back(static_cast<std::uint8_t>(value));
  } else if (value <= 0xff) {
    put(bytes_, 0xcc, static_cast<std::uint8_t>(value));
  } else if (value <= 0xffff) {
    put(bytes_, 0xcd, static_cast<std::uint16_t>(value));
  } else if (value <= 0xffffffff) {
    put(bytes_, 0xce, static_cast<std::uint32_t>(value));
  } else {
    put(bytes_, 0xcf, value);
  }
}

void msgpack_writer::write_int(std::int64_t value) {
  if (value >= 0) {
    write_uint(static_cast<std::uint64_t>(value));
  } else if (value >= -31) {  // -32 is deliberately left to the int8 form
    bytes_.push_back(static_cast<std::uint8_t>(value));
  } else {
    write_negative(value);
  }
}

void msgpack_writer::write_negative(std::int64_t value) {
  if (value >= std::numeric_limits<std::int8_t>::min()) {
    put(bytes_, 0xd0, static_cast<std::int8_t>(value));
  } else if (value >= std::numeric_limits<std::int16_t>::min()) {
    put(bytes_, 0xd1, static_cast<std::int16_t>(value));
  } else if (value >= std::numeric_limits<std::int32_t>::min()) {
    put(bytes_, 0xd2, static_cast<std::int32_t>(value));
  } else {
    put(bytes_, 0xd3, value);
  }
}

void msgpack_writer::write_i8(std::int8_t value) {
  if (value <= -32) {
    put(bytes_, 0xd0, value);
  } else {
    bytes_.push_back(static_cast<std::uint8_t>(value));
  }
}

namespace {

// An integral float inside (negative_bound, positive_bound) becomes an integer; true when it was written.
template <typename Float>
bool write_float_as_integer(msgpack_writer& writer, Float value, Float positive_bound, Float negative_bound) {
  if (std::trunc(value) != value) return false;  // NaN and fractions; the infinities fail the bounds below
  if (value > 0 && value < positive_bound) {
    writer.write_uint(static_cast<std::uint64_t>(value));
    return true;
  }
  if (value <= 0 && value > negative_bound) {
    writer.write_int(static_cast<std::int64_t>(value));  // -0.0 gives 0
    return true;
  }
  return false;
}

}  // namespace

void msgpack_writer::write_f32(float value) {
  if (write_float_as_integer(*this, value, 65535.0f, -32768.0f)) return;
  put(bytes_, 0xca, value);
}

void msgpack_writer::write_f64(double value) {
  if (write_float_as_integer(*this, value, 4294967295.0, -2147483648.0)) return;
  put(bytes_, 0xcb, value);
}

void msgpack_writer::write_str(std::string_view text) {
  if (put_length(bytes_, failure_, text.size(), str_markers))
    bytes_.insert(bytes_.end(), text.begin(), text.end());
}

void msgpack_writer::write_bin_header(std::uint64_t length) {
  put_length(bytes_, failure_, length, bin_markers);
}

void msgpack_writer::write_array_header(std::uint64_t count) {
  put_length(bytes_, failure_, count, array_markers);
}

void msgpack_writer::write_map_header(std::uint64_t count) {
  put_length(bytes_, failure_, count, map_markers);
}

save_result<byte_vector> msgpack_writer::finish() && {
  if (failure_) return std::unexpected(std::move(*failure_));
  return std::move(bytes_);
}

}  // namespace kovel
