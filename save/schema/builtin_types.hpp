#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace kovel {

// The type names that decoding and encoding recognise before consulting a registry; a registry type of the
// same name is never used. The order of the enumerators is the order in which names are tested.
enum class builtin_type : std::uint8_t {
  none,  // not built in: the registry decides
  boolean,
  str,
  f32,
  f64,
  u8,
  u16,
  u32,
  u64,
  i8,
  i16,
  i32,
  i64,
  asset,              // "class", "object", "weak_object"
  wire_variant,       // "wire_graph_variant"
  prim_math_variant,  // "wire_graph_prim_math_variant"
};

// "bundle_path_ref" is a str.
builtin_type builtin_type_of(std::string_view type_name);

bool is_asset_type(std::string_view type_name);

// One entry of the world's external asset references; data files index them, only the count bounds indexes.
struct asset_reference {
  std::string asset_type;
  std::string asset_name;
};

}  // namespace kovel
