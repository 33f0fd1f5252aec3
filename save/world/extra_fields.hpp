#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "save/containers/ordered_map.hpp"
#include "save/schema/schema_registry.hpp"
#include "save/schema/schema_value.hpp"

namespace kovel {

// Members a reader does not interpret, kept decoded under their names in member order.
using field_map = ordered_map<std::string, schema_value>;

// Copies every member of a struct value whose name is not one of `known` into `target` (insert or assign);
// a value that is not a struct adds nothing.
void collect_extra_fields(const schema_registry& registry, const schema_value& value,
                          std::span<const std::string_view> known, field_map& target);

// The same, but the members are moved out of `value` (its other members stay as they were), so that a
// large member no reader interprets is never held twice.
void take_extra_fields(const schema_registry& registry, schema_value& value,
                       std::span<const std::string_view> known, field_map& target);

// Readers that take a value over take its extra fields, the others copy them.
inline void gather_extra_fields(const schema_registry& registry, const schema_value& value,
                                std::span<const std::string_view> known, field_map& target) {
  collect_extra_fields(registry, value, known, target);
}
inline void gather_extra_fields(const schema_registry& registry, schema_value& value,
                                std::span<const std::string_view> known, field_map& target) {
  take_extra_fields(registry, value, known, target);
}

// The first member with that name id, to change in place; null when there is none.
schema_value* find_member(struct_value& value, std::uint64_t name_id);

}  // namespace kovel
