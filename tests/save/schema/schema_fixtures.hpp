#pragma once

#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include "save/schema/schema_registry.hpp"

namespace kovel {

// Field declarations for building registries in tests: T, [T], [T, nil] and {K: V}.
inline field_decl value_field(std::string name, std::string type) {
  return {std::move(name), {property_kind::value, std::move(type), {}}};
}
inline field_decl array_field(std::string name, std::string type) {
  return {std::move(name), {property_kind::array, std::move(type), {}}};
}
inline field_decl packed_field(std::string name, std::string type) {
  return {std::move(name), {property_kind::flat_array, std::move(type), {}}};
}
inline field_decl map_field(std::string name, std::string key, std::string value) {
  return {std::move(name), {property_kind::map, std::move(value), std::move(key)}};
}

inline void add_struct(schema_registry& registry, std::string_view name, std::vector<field_decl> fields) {
  registry.add_struct(name, fields);
}

// Struct k of a chain (the prefix and k, from 1) holds struct k + 1 as its member "next"; the last holds a
// u8 "v", which lies at depth `length` below the first.
inline schema_registry struct_chain(std::string_view prefix, int length) {
  schema_registry registry;
  for (int k = length; k >= 1; --k) {
    add_struct(
        registry, fmt::format("{}{}", prefix, k),
        {k == length ? value_field("v", "u8") : value_field("next", fmt::format("{}{}", prefix, k + 1))});
  }
  return registry;
}

// Failed expectations show the error's code and detail.
inline void PrintTo(const save_error& error, std::ostream* out) {
  *out << static_cast<int>(error.code) << " \"" << error.detail << '"';
}

}  // namespace kovel
