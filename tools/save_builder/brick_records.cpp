/*
 * Builds the brick chunk data of a generated save. brick_chunk gathers per-brick columns as bricks
 * are added. split_position splits a world position into a chunk coordinate and an offset within
 * that chunk. Two functions turn a chunk, and a chunk index, into records of named, typed columns,
 * encoded as packed columns or msgpack.
 */
#include "tools/save_builder/brick_records.hpp"

namespace kovel::support {

// The eight collision flag members in bit order: bit n of brick_fields::collision is written under
// the name at index n.
const std::array<const char*, 8> collision_column_names = {
    "CollisionFlags_Player",  "CollisionFlags_Player1", "CollisionFlags_Player2",
    "CollisionFlags_Player3", "CollisionFlags_Weapon",  "CollisionFlags_Interaction",
    "CollisionFlags_Tool",    "CollisionFlags_Physics"};

void brick_chunk::add_fields(const brick_fields& fields) {
  // i indexes the brick just added, because add_basic and add_procedural push its type index
  // before calling here.
  const std::size_t i = type_indices.size() - 1;
  owner_indices.push_back(fields.owner);
  // The original-owner column is created on first use by copying the owners of all earlier bricks,
  // so it stays as long as owner_indices. A brick with no original owner falls back to its owner.
  if (!original_owner_indices) original_owner_indices.emplace(owner_indices.begin(), owner_indices.end() - 1);
  original_owner_indices->push_back(fields.original_owner.value_or(fields.owner));
  orientations.push_back(fields.orientation);
  material_indices.push_back(fields.material);
  relative_positions.push_back(fields.relative_position);
  colors.push_back(fields.color);
  if (!visibility_flags) visibility_flags.emplace();
  set_flag(*visibility_flags, i, fields.visible);
  // With collision 5, bits 0 and 2 set this brick's CollisionFlags_Player and
  // CollisionFlags_Player2 and clear the other six.
  for (std::size_t bit = 0; bit < collision_flags.size(); ++bit) {
    if (!collision_flags[bit]) collision_flags[bit].emplace();
    set_flag(*collision_flags[bit], i, (fields.collision >> bit) & 1u);
  }
}

void brick_chunk::add_basic(std::uint32_t basic_index, const brick_fields& fields) {
  type_indices.push_back(basic_index);
  add_fields(fields);
}

void brick_chunk::add_procedural(std::uint32_t asset_index, xyz<std::uint16_t> size,
                                 const brick_fields& fields) {
  // Procedural bricks take type indices from procedural_start upward, one per size entry. With
  // procedural_start 100 and two sizes already added, this brick gets 102.
  type_indices.push_back(procedural_start + static_cast<std::uint32_t>(sizes.size()));
  sizes.push_back(size);
  // Consecutive bricks of the same asset share one counter. A different asset opens a new counter,
  // so an asset that comes back after another one gets a second counter.
  if (size_counters.empty() || size_counters.back().asset_index != asset_index) {
    size_counters.push_back({asset_index, 0});
  }
  ++size_counters.back().num_sizes;
  add_fields(fields);
}

namespace {

template <typename T>
test_values plain(const std::vector<T>& values) {
  return {values.begin(), values.end()};
}

}  // namespace

chunk_position split_position(xyz<std::int32_t> position) {
  chunk_position out;
  std::int16_t* chunk[3] = {&out.chunk.x, &out.chunk.y, &out.chunk.z};
  for (int axis = 0; axis < 3; ++axis) {
    const std::int64_t p = position[axis];
    // Rounds toward negative infinity in steps of 2048: position -1 falls in chunk -1, and
    // position 2047 in chunk 0.
    const std::int64_t c = p >= 0 ? p / 2048 : -((-p + 2047) / 2048);
    *chunk[axis] = static_cast<std::int16_t>(c);
    // The offset is measured from the chunk's centre. Position 0 gives relative -1024, and
    // position -1 gives -1 + 2048 - 1024 = 1023.
    out.relative[axis] = static_cast<std::int32_t>(p - c * 2048 - 1024);
  }
  return out;
}

record brick_chunk_record(const brick_chunk& chunk, column_encoding encoding) {
  using namespace saved_types;
  const bool packed = encoding == column_encoding::packed;
  record r("BRSavedBrickChunkSoA");
  r.member("ProceduralBrickStartingIndex", "u32", chunk.procedural_start);
  r.column("BrickSizeCounters", brick_size_counter(),
           number_rows<2>(chunk.size_counters, [](const size_counter& c) {
             return std::array<number, 2>{c.asset_index, c.num_sizes};
           }));
  r.column("BrickSizes", brick_size(), number_rows(chunk.sizes));
  r.column("BrickTypeIndices", "u32", number_column(chunk.type_indices));
  r.column("OwnerIndices", "u32", number_column(chunk.owner_indices));
  // Optional columns and flag members are written only when the chunk has them.
  if (chunk.original_owner_indices)
    r.column("OriginalOwnerIndices", "u32", number_column(*chunk.original_owner_indices));
  r.column("Orientations", "u8", number_column(chunk.orientations));
  r.column("MaterialIndices", "u32", number_column(chunk.material_indices));
  r.column("RelativePositions", relative_position(), number_rows(chunk.relative_positions));
  r.column("ColorsAndAlphas", color(), number_rows(chunk.colors));
  if (chunk.colors_are_linear) r.member("bColorsAreLinear", "bool", *chunk.colors_are_linear);
  if (chunk.visibility_flags)
    r.member("VisibilityFlags", bit_flags(packed), flags_value(*chunk.visibility_flags));
  for (std::size_t bit = 0; bit < chunk.collision_flags.size(); ++bit) {
    if (chunk.collision_flags[bit]) {
      r.member(collision_column_names[bit], bit_flags(packed), flags_value(*chunk.collision_flags[bit]));
    }
  }
  return r.encode_all_as(encoding);
}

// Writes the entries as four parallel columns: the chunk coordinates, then the counts of bricks,
// components and wires, with one row per entry.
record brick_chunk_index_record(const std::vector<grid_index_entry>& entries, column_encoding encoding) {
  record r("BRSavedBrickChunkIndexSoA");
  r.column("Chunk3DIndices", saved_types::chunk_3d_index(),
           number_rows<3>(entries, [](const grid_index_entry& e) { return chunk_numbers(e.chunk); }));
  r.column("NumBricks", "u32",
           number_column(entries, [](const grid_index_entry& e) { return number(e.num_bricks); }));
  r.column("NumComponents", "u32",
           number_column(entries, [](const grid_index_entry& e) { return number(e.num_components); }));
  r.column("NumWires", "u32",
           number_column(entries, [](const grid_index_entry& e) { return number(e.num_wires); }));
  return r.encode_all_as(encoding);
}

}  // namespace kovel::support
