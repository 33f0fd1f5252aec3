#pragma once

#include <ostream>
#include <string>
#include <utility>
#include <vector>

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

// Failed expectations show the error's code and detail.
inline void PrintTo(const save_error& error, std::ostream* out) {
  *out << static_cast<int>(error.code) << " \"" << error.detail << '"';
}

}  // namespace kovel
