#pragma once

#include <cstdint>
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

// Decodes one value of the named type (built-in names first, then the registry's variants, structs and
// enums) from the start of `bytes`. The registry is only read, so any number of decodes may share it. An
// asset table, when given, bounds asset indexes. Nesting is limited to depth 128, and a decode builds at
// most a fixed multiple of the input's length in memory, so a hostile schema cannot make it run away.
save_result<decoded_root> decode_root(const schema_registry& registry, std::string_view type_name,
                                      byte_view bytes,
                                      const std::vector<asset_reference>* asset_table = nullptr);
save_result<schema_value> decode_value(const schema_registry& registry, std::string_view type_name,
                                       byte_view bytes,
                                       const std::vector<asset_reference>* asset_table = nullptr);

// Bytes of memory a decode may build per input byte (plus a small allowance) before it gives up with
// invalid_msgpack_length.
// The densest real data, arrays and maps of one-byte integers, take 48 bytes of value per input byte; a
// struct member 56. Values that take no input bytes at all (structs without members) count all the same,
// so that repeating them cannot multiply memory.
inline constexpr std::uint64_t decode_memory_per_byte = 128;
inline constexpr std::uint64_t decode_memory_allowance = 16 << 10;

// unknown_wire_variant_tag "tag <t>": a wire variant tag the flavour does not accept.
save_error wire_tag_error(std::uint64_t tag);

}  // namespace kovel
