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
// most a fixed multiple of the input's length in values, so a hostile schema cannot make it run away.
save_result<decoded_root> decode_root(const schema_registry& registry, std::string_view type_name, byte_view bytes,
                                      const std::vector<asset_reference>* asset_table = nullptr);
save_result<schema_value> decode_value(const schema_registry& registry, std::string_view type_name, byte_view bytes,
                                       const std::vector<asset_reference>* asset_table = nullptr);

// Values built per input byte (plus a small allowance) before a decode gives up with invalid_msgpack_length.
inline constexpr std::uint64_t decode_values_per_byte = 8;
inline constexpr std::uint64_t decode_values_allowance = 256;

// unknown_wire_variant_tag "tag <t>": a wire variant tag the flavour does not accept.
save_error wire_tag_error(std::uint64_t tag);

}  // namespace kovel
