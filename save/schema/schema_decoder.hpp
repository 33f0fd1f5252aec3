#pragma once

#include <cstdint>
#include <limits>
#include <string_view>
#include <vector>

#include "save/containers/bytes.hpp"
#include "save/containers/error.hpp"
#include "save/schema/builtin_types.hpp"
#include "save/schema/schema_registry.hpp"
#include "save/schema/schema_value.hpp"

namespace kovel {

struct decoded_root {
  schema_value value;
  std::uint64_t consumed = 0;  // input bytes the value took; bytes after it are not looked at
};

// Bytes of memory a decode may build per input byte (plus a small allowance) before it gives up with
// invalid_msgpack_length.
// The densest real data, arrays and maps of one-byte integers, take 48 bytes of value per input byte; a
// struct member 56. Values that take no input bytes at all (structs without members) count all the same,
// so that repeating them cannot multiply memory.
inline constexpr std::uint64_t decode_memory_per_byte = 128;
inline constexpr std::uint64_t decode_memory_allowance = 16 << 10;
// A save stores its documents compressed, and a few kilobytes of zstd frame can hold many megabytes of
// repeated bytes: the values of a compressed document are also bounded by a multiple of its stored length,
// but never below a floor. The documents of real saves need a few kilobytes of values each, under 120 bytes
// per stored byte, and compress a few times, not thousands: they reach neither bound. Fuzzing builds lower
// both so that their per-allocation limit catches any other amplification.
#ifdef FUZZING_BUILD_MODE_UNSAFE_FOR_PRODUCTION
inline constexpr std::uint64_t decode_memory_per_stored_byte = 32;
inline constexpr std::uint64_t decode_memory_floor = ZINTA_FUZZ_ALLOCATION_LIMIT / 4;
#else
inline constexpr std::uint64_t decode_memory_per_stored_byte = 16 << 10;
inline constexpr std::uint64_t decode_memory_floor = 64 << 20;
#endif

// Within a save, one document's values are also bounded by a multiple of what the whole save stores, but
// never below the floor, so that no document takes more memory than the size of its file justifies.
inline constexpr std::uint64_t decode_memory_per_save_byte = 32;

// The memory the decodes of one document may build between them: the chunk struct of a file and the
// data structs after it share their file's budget, so many small decodes cannot multiply it.
class decode_budget {
 public:
  // A document of `plain_size` bytes, stored in the save as `stored_size` bytes (a compressed blob's
  // frame; the plain size for bytes stored as they are), in a save storing `save_stored` bytes in all.
  decode_budget(std::uint64_t plain_size, std::uint64_t stored_size,
                std::uint64_t save_stored = std::numeric_limits<std::uint64_t>::max());
  explicit decode_budget(std::uint64_t plain_size) : decode_budget(plain_size, plain_size) {}

  // Takes `count` rooms of `size` bytes, or nothing when they do not fit.
  bool take(std::uint64_t count, std::uint64_t size);
  std::uint64_t left() const { return left_; }
  // invalid_msgpack_length naming the document's sizes and the limit.
  save_error exceeded() const;

 private:
  std::uint64_t plain_size_;
  std::uint64_t stored_size_;
  std::uint64_t limit_;
  std::uint64_t left_;
};

// Decodes one value of the named type (built-in names first, then the registry's variants, structs and
// enums) from the start of `bytes`. The registry is only read, so any number of decodes may share it. An
// asset table, when given, bounds asset indexes. Nesting is limited to depth 128, and a decode builds at
// most what its budget allows (without one, a budget of its own for `bytes` as stored as they are), so a
// hostile schema or a highly compressed document cannot make it run away.
save_result<decoded_root> decode_root(const schema_registry& registry, std::string_view type_name,
                                      byte_view bytes,
                                      const std::vector<asset_reference>* asset_table = nullptr,
                                      decode_budget* budget = nullptr);
save_result<schema_value> decode_value(const schema_registry& registry, std::string_view type_name,
                                       byte_view bytes,
                                       const std::vector<asset_reference>* asset_table = nullptr,
                                       decode_budget* budget = nullptr);

// unknown_wire_variant_tag "tag <t>": a wire variant tag the flavour does not accept.
save_error wire_tag_error(std::uint64_t tag);

}  // namespace kovel
