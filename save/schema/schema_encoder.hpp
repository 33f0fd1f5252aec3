#pragma once

#include <string_view>
#include <vector>

#include "save/containers/bytes.hpp"
#include "save/containers/error.hpp"
#include "save/schema/builtin_types.hpp"
#include "save/schema/schema_registry.hpp"
#include "save/schema/schema_value.hpp"

namespace kovel {

// Encodes a value as the named type, the write side of decode_value: the same type names in the same order,
// the same wire layouts and the same depth limit. Numbers are converted to the declared type without range
// checks. Output the decoder would refuse (a wire tag above 4, a packed struct array with a partial element)
// is refused here with the decoder's code. On failure no bytes are returned.
save_result<byte_vector> encode_value(const schema_registry& registry, std::string_view type_name,
                                      const schema_value& value,
                                      const std::vector<asset_reference>* asset_table = nullptr);

// unexpected_type "expected <type>, got <kind>".
save_error type_mismatch_error(std::string_view type_name, const schema_value& value);

}  // namespace kovel
