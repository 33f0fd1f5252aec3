#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "save/containers/bytes.hpp"
#include "save/containers/error.hpp"
#include "save/containers/virtual_fs.hpp"
#include "save/schema/builtin_types.hpp"
#include "save/schema/schema_registry.hpp"
#include "save/schema/schema_value.hpp"
#include "save/world/extra_fields.hpp"

namespace kovel {

// The global tables of "World/0/GlobalData.mps". Chunk files refer to their entries by position; a list
// whose member is absent is empty.
struct world_tables {
  std::vector<std::string> entity_type_names;
  std::vector<std::string> entity_data_class_names;
  std::vector<std::string> basic_brick_asset_names;
  std::vector<std::string> procedural_brick_asset_names;
  std::vector<std::string> material_asset_names;
  std::vector<std::string> component_type_names;
  std::vector<std::string> component_data_struct_names;
  std::vector<std::string> component_wire_port_names;
  std::vector<asset_reference> external_asset_references;
  field_map other_fields;  // every other member, in member order

  // The name of brick asset `asset`: the basic names are numbered first, the procedural ones after them.
  // Empty for no_brick_asset and any other number past both lists.
  std::string_view brick_asset_name(std::uint32_t asset) const {
    if (asset < basic_brick_asset_names.size()) return basic_brick_asset_names[asset];
    const std::uint64_t procedural = std::uint64_t{asset} - basic_brick_asset_names.size();
    if (procedural < procedural_brick_asset_names.size()) return procedural_brick_asset_names[procedural];
    return {};
  }
};

// The tables of the document `bytes`, decoded with the schema `registry`. A name of any table longer than
// max_name_length (load_limits.hpp) is refused, out_of_range "<member> <index>: name of <length> bytes is
// longer than 1024 bytes"; an asset reference's type or name counts under "ExternalAssetReferences".
save_result<world_tables> read_global_data(const schema_registry& registry, byte_view bytes);
// The same, read from the save on their own.
save_result<world_tables> read_global_data(const virtual_fs& fs);

// Replaces `target` with the texts of the member when the struct has it; leaves it alone otherwise. A text
// longer than max_name_length is refused as above, before any is copied.
save_result<void> read_name_list(const schema_registry& registry, const schema_value& value,
                                 std::string_view name, std::vector<std::string>& target);

}  // namespace kovel
