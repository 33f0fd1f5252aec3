#pragma once

#include <cstdint>
#include <vector>

#include "save/containers/bytes.hpp"
#include "save/containers/error.hpp"
#include "save/schema/schema_registry.hpp"

namespace kovel {

// The registry as a `.schema` document of three tables (the variant table even when empty), its structs
// in dependency order.
save_result<byte_vector> write_schema(const schema_registry& registry);

// Every struct id once, each after the structs its members use (map keys before map values); independent
// structs keep the registry's order, and in a cycle the struct reached first comes after the others.
// Only struct member types count: enums and variants are not followed.
std::vector<std::uint64_t> structs_in_dependency_order(const schema_registry& registry);

}  // namespace kovel
