/*
 * Maps a type name to its built-in kind by a linear scan of a fixed table of eighteen names.
 * Several names share one kind: "bundle_path_ref" reads as str, and three names read as asset. Any
 * name missing from the table gives none, and is_asset_type is just a test on that result.
 */
#include "save/schema/builtin_types.hpp"

#include <array>
#include <utility>

namespace kovel {

namespace {

constexpr std::array<std::pair<std::string_view, builtin_type>, 18> builtin_names{{
    {"bool", builtin_type::boolean},
    {"str", builtin_type::str},
    {"bundle_path_ref", builtin_type::str},
    {"f32", builtin_type::f32},
    {"f64", builtin_type::f64},
    {"u8", builtin_type::u8},
    {"u16", builtin_type::u16},
    {"u32", builtin_type::u32},
    {"u64", builtin_type::u64},
    {"i8", builtin_type::i8},
    {"i16", builtin_type::i16},
    {"i32", builtin_type::i32},
    {"i64", builtin_type::i64},
    {"class", builtin_type::asset},
    {"object", builtin_type::asset},
    {"weak_object", builtin_type::asset},
    {"wire_graph_variant", builtin_type::wire_variant},
    {"wire_graph_prim_math_variant", builtin_type::prim_math_variant},
}};

}  // namespace

builtin_type builtin_type_of(std::string_view type_name) {
  // Exact, case-sensitive comparison; the names in the table are distinct, so at most one entry
  // matches.
  for (const auto& [name, type] : builtin_names) {
    if (name == type_name) return type;
  }
  return builtin_type::none;
}

bool is_asset_type(std::string_view type_name) { return builtin_type_of(type_name) == builtin_type::asset; }

}  // namespace kovel
