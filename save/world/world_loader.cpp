#include "save/world/world_loader.hpp"

#include <array>
#include <string>

#include <fmt/format.h>

#include "save/schema/schema_decoder.hpp"
#include "save/schema/value_access.hpp"
#include "save/world/chunk_index.hpp"
#include "save/world/entity_chunk_reader.hpp"
#include "save/world/grid_reader.hpp"
#include "save/world/schema_file.hpp"

namespace kovel {

namespace {

constexpr std::string_view grids_prefix = "World/0/Bricks/Grids/";
constexpr std::string_view owners_path = "World/0/Owners.mps";
constexpr std::string_view entity_index_path = "World/0/Entities/ChunkIndex.mps";
constexpr std::array<std::string_view, 3> interpreted_entity_index_members = {"NextPersistentIndex", "Chunk3DIndices",
                                                                               "NumEntities"};

bool ends_with_schema(std::string_view path) { return path.ends_with(".schema"); }

// "World/0/Bricks/Grids/<grid>/Chunks/<file>": the files the grid reader decodes on its workers.
bool is_brick_chunk_file(std::string_view path) {
  if (!path.starts_with(grids_prefix)) return false;
  const std::string_view rest = path.substr(grids_prefix.size());
  const std::size_t slash = rest.find('/');
  if (slash == std::string_view::npos) return false;
  const std::string_view in_grid = rest.substr(slash + 1);
  return in_grid.starts_with("Chunks/") && in_grid.find('/', 7) == std::string_view::npos;
}

std::string text_of(const byte_vector& bytes) { return std::string(bytes.begin(), bytes.end()); }

// Every file in path order, read and verified, so a damaged blob stops the load before anything decodes.
// Brick chunk files are kept for the grid reader, which would otherwise read them a second time.
save_result<void> read_every_file(const virtual_fs& fs, world& out, verified_files& brick_chunks) {
  for (std::string& path : fs.list_paths()) {
    auto bytes = fs.read_file(path);
    if (!bytes) return std::unexpected(error_with_context(bytes.error(), path));
    if (ends_with_schema(path)) {
      out.schema_files.insert_or_assign(std::move(path), std::move(*bytes));
    } else if (is_world_file(path)) {
      if (!is_brick_chunk_file(path)) continue;
      if (const auto file = fs.resolve_file(path)) brick_chunks.insert_or_assign(*file, std::move(*bytes));
    } else {
      out.other_files.insert_or_assign(std::move(path), std::move(*bytes));
    }
  }
  return {};
}

// One count field of every owner from an optional integer column; owners past a short column keep 0.
save_result<void> set_owner_count_column(const schema_registry& registry, const schema_value& table,
                                         std::vector<owner>& owners, std::string_view column,
                                         std::int32_t owner::*field) {
  const struct_value* members = as_struct(table);
  if (!members) return {};
  const auto id = registry.names().find_name_id(column);
  if (!id || !find_member(*members, *id)) return {};
  KOVEL_TRY(counts, get_integer_array_field(registry.names(), table, column));
  for (std::size_t i = 0; i < owners.size() && i < counts->size(); ++i) {
    owners[i].*field = static_cast<std::int32_t>((*counts)[i]);
  }
  return {};
}

save_result<std::vector<owner>> read_owners(const virtual_fs& fs) {
  std::vector<owner> owners;
  if (!fs.resolve_file(owners_path)) return owners;
  KOVEL_TRY(registry, load_schema_file(fs, "World/0/Owners.schema"));
  const name_table& names = registry->names();
  KOVEL_TRY(bytes, fs.read_file(owners_path));
  const auto table = decode_value(*registry, "BRSavedOwnerTableSoA", *bytes);
  if (!table) return std::unexpected(error_with_context(table.error(), "Owners.mps"));

  KOVEL_TRY(user_names, get_string_array_field(names, *table, "UserNames"));
  KOVEL_TRY(display_names, get_string_array_field(names, *table, "DisplayNames"));
  owners.resize(user_names->size());
  for (std::size_t i = 0; i < owners.size(); ++i) {
    owners[i].user_name = std::move((*user_names)[i]);
    if (i < display_names->size()) owners[i].display_name = std::move((*display_names)[i]);
  }

  KOVEL_TRY(user_ids, get_field(names, *table, "UserIds"));
  constexpr std::array<std::string_view, 4> words = {"A", "B", "C", "D"};
  for (std::size_t k = 0; k < words.size(); ++k) {
    KOVEL_TRY(column, unsigned_column(names, **user_ids, field_path(&words[k], 1)));
    for (std::size_t i = 0; i < owners.size() && i < column->size(); ++i) {
      owners[i].user_id[k] = static_cast<std::uint32_t>((*column)[i]);
    }
  }

  KOVEL_CHECK(set_owner_count_column(*registry, *table, owners, "EntityCounts", &owner::entity_count));
  KOVEL_CHECK(set_owner_count_column(*registry, *table, owners, "BrickCounts", &owner::brick_count));
  KOVEL_CHECK(set_owner_count_column(*registry, *table, owners, "ComponentCounts", &owner::component_count));
  KOVEL_CHECK(set_owner_count_column(*registry, *table, owners, "WireCounts", &owner::wire_count));
  return owners;
}

// The entity chunk index: fills the index fields of `out` and returns the chunks it lists, in order.
save_result<std::vector<chunk_coord>> read_entity_index(const virtual_fs& fs, world& out) {
  if (!fs.resolve_file(entity_index_path)) return std::vector<chunk_coord>{};
  KOVEL_TRY(registry, load_schema_file(fs, "World/0/Entities/ChunkIndex.schema"));
  const name_table& names = registry->names();
  KOVEL_TRY(bytes, fs.read_file(entity_index_path));
  const auto index = decode_value(*registry, "BRSavedEntityChunkIndexSoA", *bytes);
  if (!index) return std::unexpected(error_with_context(index.error(), "Entities/ChunkIndex.mps"));

  if (const auto next = get_integer_field(names, *index, "NextPersistentIndex")) {
    out.next_persistent_index = static_cast<std::int32_t>(*next);
  }
  collect_extra_fields(*registry, *index, interpreted_entity_index_members, out.entity_index_extra);

  return read_chunk_indices(names, *index, "malformed entity chunk index");
}

save_result<void> read_entity_chunks(const virtual_fs& fs, const std::vector<chunk_coord>& chunks, world& out) {
  if (chunks.empty()) return {};
  KOVEL_TRY(registry, load_schema_file(fs, "World/0/Entities/ChunksShared.schema"));
  for (const chunk_coord chunk : chunks) {
    const std::string path = fmt::format("World/0/Entities/Chunks/{}_{}_{}.mps", chunk.x, chunk.y, chunk.z);
    const auto bytes = fs.read_file(path);
    if (!bytes) continue;  // a listed chunk without a readable file is skipped
    const auto root = decode_root(*registry, "BRSavedEntityChunkSoA", *bytes);
    if (!root) return std::unexpected(error_with_context(root.error(), path));
    entity_chunk read{chunk, {}, {}};
    auto entities = read_entity_chunk(*registry, root->value, byte_view(*bytes).subspan(root->consumed), out.tables,
                                      nullptr, read.extra_fields);
    if (!entities) return std::unexpected(error_with_context(entities.error(), path));
    read.entities = std::move(*entities);
    out.entity_chunks.push_back(std::move(read));
  }
  return {};
}

}  // namespace

bool is_world_file(std::string_view path) {
  static constexpr std::array<std::string_view, 5> exact = {"Meta/Bundle.json", "Meta/World.json",
                                                            "World/0/GlobalData.mps", owners_path, entity_index_path};
  for (std::string_view known : exact) {
    if (path == known) return true;
  }
  if (path.starts_with("World/0/Entities/Chunks/")) return true;
  if (!path.starts_with(grids_prefix)) return false;
  return path.ends_with("/ChunkIndex.mps") || path.find("/Chunks/") != std::string_view::npos ||
         path.find("/Components/") != std::string_view::npos || path.find("/Wires/") != std::string_view::npos;
}

save_result<world> load_world(const virtual_fs& fs, unsigned hardware_threads) {
  world out;
  if (auto bundle = fs.read_file("Meta/Bundle.json")) out.bundle_json = text_of(*bundle);
  if (auto world_json = fs.read_file("Meta/World.json")) out.world_json = text_of(*world_json);

  verified_files brick_chunks;
  KOVEL_CHECK(read_every_file(fs, out, brick_chunks));
  KOVEL_TRY(tables, read_global_data(fs));
  out.tables = std::move(*tables);
  KOVEL_TRY(owners, read_owners(fs));
  out.owners = std::move(*owners);
  KOVEL_TRY(entity_chunks, read_entity_index(fs, out));
  KOVEL_CHECK(read_entity_chunks(fs, *entity_chunks, out));
  KOVEL_TRY(grids, read_grids(fs, out.tables, out.components_schema_blob, {hardware_threads, &brick_chunks}));
  out.grids = std::move(*grids);
  return out;
}

}  // namespace kovel
