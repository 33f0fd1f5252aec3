/*
 * Out-of-line members of byte_reader: the short-input error, bounds-checked seeking and
 * UTF-8-checked string reads.
 */
#include "save/containers/byte_reader.hpp"

#include <fmt/format.h>

#include "save/containers/utf8.hpp"

namespace kovel {

save_error byte_reader::short_input(std::uint64_t wanted, std::uint64_t left) {
  // The message names both counts, for example "wanted 4 bytes, 1 remain".
  return make_error(error_code::unexpected_end_of_input,
                    fmt::format("wanted {} bytes, {} remain", wanted, left));
}

save_result<void> byte_reader::seek(std::uint64_t p) {
  // p equal to size is allowed and leaves remaining() at zero.
  if (p > size) return fail(error_code::out_of_range, "seek past end of buffer");
  position = p;
  return {};
}

save_result<std::string> byte_reader::read_string(std::uint64_t n) {
  auto bytes = take(n);
  if (!bytes) return std::unexpected(std::move(bytes.error()));
  if (!is_valid_utf8(*bytes)) return fail(error_code::invalid_utf8, "string field is not valid utf-8");
  return std::string(reinterpret_cast<const char*>(bytes->data()), bytes->size());
}

}  // namespace kovel
