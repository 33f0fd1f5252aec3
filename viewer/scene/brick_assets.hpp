#pragma once

#include <string>
#include <string_view>
#include <unordered_map>

#include "viewer/scene/shape_kind.hpp"
#include "viewer/scene/vector_math.hpp"

namespace zinta {

struct brick_asset_info {
  shape_kind kind = shape_kind::box;
  vec3 half_extents = {5.0f, 5.0f, 6.0f};  // a 1 x 1 brick, for names the basic table lacks
};

// Lets the tables be searched by string_view without building a string.
struct asset_name_hash {
  using is_transparent = void;
  std::size_t operator()(std::string_view name) const noexcept { return std::hash<std::string_view>{}(name); }
};

template <typename Value>
using asset_table = std::unordered_map<std::string, Value, asset_name_hash, std::equal_to<>>;

// Procedural assets drawn with a special shape; every other procedural brick is a box of its own size.
const asset_table<shape_kind>& procedural_brick_table();

// Half extents of basic bricks, which carry no size of their own.
const asset_table<vec3>& basic_brick_table();

// The kind comes from the procedural table, the extents from the basic table; names match exactly.
brick_asset_info lookup_brick_asset(std::string_view name);

}  // namespace zinta
