#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "save/containers/byte_reader.hpp"
#include "save/containers/error.hpp"
#include "save/schema/msgpack_marker.hpp"

namespace kovel {

// Readers of the MessagePack subset a save uses. Each consumes the marker and its payload and accepts a
// fixed set of encodings; any other marker fails with unexpected_msgpack_marker "<what> expected, got
// <marker>". No reader takes nil, the reserved byte, ext or fixext. Nothing is restored on failure.
// Multi-byte payloads are big-endian.

// Reads and classifies one byte; a caller that only peeks seeks back by one.
save_result<msgpack_marker> msgpack_read_marker(byte_reader& reader);

// The forms one family of headers may come in; an empty slot matches no marker.
struct msgpack_header_forms {
  std::optional<marker_kind> fix_form;    // length is the marker's payload
  std::optional<marker_kind> len8_form;   // u8 length follows
  std::optional<marker_kind> len16_form;  // big-endian u16 length follows
  std::optional<marker_kind> len32_form;  // big-endian u32 length follows
};

save_result<std::uint32_t> msgpack_read_header(byte_reader& reader, const msgpack_header_forms& forms,
                                               std::string_view family);
save_result<std::uint32_t> msgpack_read_bin_header(byte_reader& reader);    // byte count
save_result<std::uint32_t> msgpack_read_map_header(byte_reader& reader);    // pair count
save_result<std::uint32_t> msgpack_read_str_header(byte_reader& reader);    // byte count
save_result<std::uint32_t> msgpack_read_array_header(byte_reader& reader);  // element count

// Numbers are converted without range checks: narrowing is the caller's business.
save_result<std::uint64_t> msgpack_read_uint(byte_reader& reader);
save_result<std::int64_t> msgpack_read_int(byte_reader& reader);
save_result<float> msgpack_read_f32(byte_reader& reader);
save_result<double> msgpack_read_f64(byte_reader& reader);
save_result<bool> msgpack_read_bool(byte_reader& reader);
save_result<std::string> msgpack_read_str(byte_reader& reader);  // strict UTF-8

// Guards a declared count before anything is reserved for it: every entry takes at least one byte, so a
// count above the bytes left in the reader fails with invalid_msgpack_length. The reader is not moved.
save_result<void> check_entry_count(const byte_reader& reader, std::uint64_t count, std::string_view label);

}  // namespace kovel
