#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "save/containers/bytes.hpp"
#include "save/containers/error.hpp"
#include "save/schema/flat_elem_type.hpp"
#include "save/schema/schema_registry.hpp"
#include "save/schema/schema_value.hpp"

namespace kovel {

// A packable type: a primitive leaf, or a struct with one child per member in declaration order.
struct flat_node {
  flat_elem_type elem = flat_elem_type::none;
  std::uint64_t type_id = 0;
  std::vector<std::uint64_t> member_ids;
  std::vector<flat_node> children;
};

// Where a primitive member lies inside one packed element.
struct flat_leaf {
  std::uint64_t offset = 0;
  flat_elem_type elem = flat_elem_type::none;
  friend bool operator==(const flat_leaf&, const flat_leaf&) = default;
};

// Layout trees are bounded by nodes as well as by depth: a schema is outside input, and doubling struct
// members would otherwise describe more nodes than any file could justify.
inline constexpr std::uint64_t default_flat_node_limit = 1u << 20;

std::string_view flat_type_name_of(const flat_array& array);

// Packed bytes of one element of the type, 0 when it cannot be packed (not a primitive or a non-empty struct
// of packable value members, a struct containing itself, or a size beyond 64 bits).
std::uint64_t flat_size(const schema_registry& registry, std::string_view type_name);

// Fails with out_of_range above depth 128, invalid_flat_array_type for an unpackable type,
// invalid_msgpack_length past `node_limit` nodes.
save_result<flat_node> build_flat_tree(const schema_registry& registry, std::string_view type_name,
                                       std::int32_t depth,
                                       std::uint64_t node_limit = default_flat_node_limit);
// The same, drawing nodes from a running budget that it lowers by the nodes it builds.
save_result<flat_node> build_flat_tree_within(const schema_registry& registry, std::string_view type_name,
                                              std::int32_t depth, std::uint64_t& nodes_left);
// Lays out a struct node's members from `offset`, advancing it past every primitive.
std::vector<flat_field> layout_flat_tree(const flat_node& node, std::uint64_t& offset);
// Whether the layout still describes the struct as the registry defines it (offsets and type ids aside).
bool flat_layout_matches(const schema_registry& registry, std::string_view type_name,
                         std::span<const flat_field> layout);

// The value of a packed member's payload whose length is a multiple of the root's element size.
schema_value flat_value_from_payload(const flat_node& root, byte_view payload, std::uint64_t element_size);

// Reads of element `index` at `offset` within it. Out of the bytes (or of 64 bits) gives 0; a NaN gives 0
// and a float beyond the integer range the nearest end of it.
double read_flat_f64(byte_view bytes, std::uint64_t size, std::uint64_t offset, flat_elem_type type,
                     std::uint64_t index);
std::int64_t read_flat_i64(byte_view bytes, std::uint64_t size, std::uint64_t offset, flat_elem_type type,
                           std::uint64_t index);
std::uint64_t read_flat_u64(byte_view bytes, std::uint64_t size, std::uint64_t offset, flat_elem_type type,
                            std::uint64_t index);

// Whole elements as values; an index past the end gives nil.
schema_value flat_struct_at(byte_view bytes, std::uint64_t size, std::uint64_t index, std::uint64_t type_id,
                            std::span<const flat_field> layout);
schema_value flat_element_value(const flat_array& array, std::uint64_t index);
schema_value flat_struct_element(const flat_struct_array& array, std::uint64_t index);

// Columns: find the leaf once, then read it from every element. Integer reads of a float leaf give 0.
std::optional<flat_leaf> find_flat_field(const flat_struct_array& array, std::span<const std::uint64_t> path);
std::int64_t flat_field_i64(const flat_struct_array& array, flat_leaf leaf, std::uint64_t index);
std::uint64_t flat_field_u64(const flat_struct_array& array, flat_leaf leaf, std::uint64_t index);
double flat_field_f64(const flat_struct_array& array, flat_leaf leaf, std::uint64_t index);

}  // namespace kovel
