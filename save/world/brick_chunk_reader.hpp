#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "save/containers/error.hpp"
#include "save/containers/virtual_fs.hpp"
#include "save/schema/schema_registry.hpp"
#include "save/schema/schema_value.hpp"
#include "save/world/brick.hpp"
#include "save/world/chunk_coord.hpp"
#include "save/world/shared_name.hpp"
#include "save/world/world_tables.hpp"

namespace kovel {

// The collision members of a brick chunk, each setting the bit of its position in a brick's flags.
inline constexpr std::array<std::string_view, 8> collision_columns = {
    "CollisionFlags_Player", "CollisionFlags_Player1",     "CollisionFlags_Player2", "CollisionFlags_Player3",
    "CollisionFlags_Weapon", "CollisionFlags_Interaction", "CollisionFlags_Tool",    "CollisionFlags_Physics",
};

// The outcome of one brick chunk file. All empty: the file had no schema or could not be read.
struct brick_chunk {
  std::optional<save_error> error;
  std::optional<std::int32_t> procedural_start;  // set once read, even when decoding fails later
  std::optional<std::vector<brick>> bricks;      // set when the whole file decoded
};

// Brick asset names shared by every brick that uses them, one string per table entry.
struct brick_asset_names {
  std::vector<shared_name> basic;
  std::vector<shared_name> procedural;
};

brick_asset_names build_brick_asset_names(const world_tables& tables);

// One brick chunk file of a grid and the schema it was written with (null when no file has the path).
struct grid_work_item {
  std::string path;
  const schema_registry* schema = nullptr;
  const byte_vector* bytes = nullptr;  // the file as read and verified already; null: read it from the save
};

// What the decoders of one grid share: item i decodes into slot i, in chunk `chunk_list[i]`. Only the
// slots are written, each by the one decoder that took its index.
struct grid_read_context {
  std::span<const grid_work_item> items;
  std::span<brick_chunk> slots;
  const virtual_fs* fs = nullptr;
  std::span<const chunk_coord> chunk_list;
  const brick_asset_names* asset_names = nullptr;
};

// Decodes item `index` into its slot; never fails otherwise. Errors carry the file's path as context.
void read_brick_chunk(const grid_read_context& context, std::size_t index);

// The bricks of one decoded "BRSavedBrickChunkSoA" value lying in `chunk`; `procedural_start` is set as
// soon as it has been read.
save_result<std::vector<brick>> decode_bricks(const schema_registry& registry, const schema_value& chunk_value,
                                              chunk_coord chunk, const brick_asset_names& asset_names,
                                              std::optional<std::int32_t>& procedural_start);

}  // namespace kovel
