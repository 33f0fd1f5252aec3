#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "save/containers/error.hpp"
#include "save/containers/virtual_fs.hpp"
#include "save/schema/schema_decoder.hpp"
#include "save/schema/schema_registry.hpp"
#include "save/schema/schema_value.hpp"
#include "save/world/brick.hpp"
#include "save/world/chunk_coord.hpp"
#include "save/world/world_tables.hpp"

namespace kovel {

// The collision members of a brick chunk, each setting the bit of its position in a brick's flags.
inline constexpr std::array<std::string_view, 8> collision_columns = {
    "CollisionFlags_Player", "CollisionFlags_Player1",     "CollisionFlags_Player2", "CollisionFlags_Player3",
    "CollisionFlags_Weapon", "CollisionFlags_Interaction", "CollisionFlags_Tool",    "CollisionFlags_Physics",
};

// How many brick asset names of each kind the world has: a brick's asset is a number within them, the basic
// names first (world_tables::brick_asset_name).
struct brick_asset_names {
  std::uint64_t basic = 0;
  std::uint64_t procedural = 0;
};

brick_asset_names build_brick_asset_names(const world_tables& tables);

// One brick chunk file decoded down to its columns, before any brick is made: the brick count is known and
// every type index has been resolved once, so building the bricks cannot fail. It holds the decoded value
// the columns are read from; several chunks that share one file build from one of these.
class brick_chunk_columns {
 public:
  // The bytes as "BRSavedBrickChunkSoA", decoded out of `budget` (the file's); errors carry no
  // path. `procedural_start` is set as soon as it has been read, even when a later step fails.
  static save_result<brick_chunk_columns> decode(const schema_registry& registry, byte_view bytes,
                                                 const brick_asset_names& asset_names,
                                                 std::optional<std::int32_t>& procedural_start,
                                                 decode_budget& budget);

  std::uint64_t brick_count() const;
  // The bytes the columns hold until the bricks are built: the decoded value (unless no column reads from
  // it any more) and the columns gathered out of it.
  std::uint64_t held_bytes() const;
  // Writes the bricks lying in `chunk` over `out` (brick_count() bricks, written or not).
  void build(std::span<brick> out, chunk_coord chunk, const brick_asset_names& asset_names) const;

  brick_chunk_columns();
  brick_chunk_columns(brick_chunk_columns&&) noexcept;
  brick_chunk_columns& operator=(brick_chunk_columns&&) noexcept;
  ~brick_chunk_columns();

 private:
  struct parts;
  std::unique_ptr<parts> parts_;
};

// The bricks of one decoded "BRSavedBrickChunkSoA" value lying in `chunk`; `procedural_start` is set as
// soon as it has been read.
save_result<std::vector<brick>> decode_bricks(const schema_registry& registry,
                                              const schema_value& chunk_value, chunk_coord chunk,
                                              const brick_asset_names& asset_names,
                                              std::optional<std::int32_t>& procedural_start);

}  // namespace kovel
