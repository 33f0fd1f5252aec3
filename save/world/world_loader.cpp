#include "save/world/world_loader.hpp"

#include <array>
#include <new>
#include <string>
#include <unordered_map>

#include <fmt/format.h>

#include "save/containers/keyed_hash.hpp"
#include "save/containers/load_bound.hpp"
#include "save/containers/memory_account.hpp"
#include "save/containers/saturating.hpp"
#include "save/containers/work_meter.hpp"
#include "save/schema/schema_decoder.hpp"
#include "save/schema/value_access.hpp"
#include "save/world/blob_reader.hpp"
#include "save/world/chunk_index.hpp"
#include "save/world/entity_chunk_reader.hpp"
#include "save/world/grid_reader.hpp"
#include "save/world/schema_cache.hpp"

namespace kovel {

namespace {

constexpr std::string_view grids_prefix = "World/0/Bricks/Grids/";
constexpr std::string_view owners_path = "World/0/Owners.mps";
constexpr std::string_view entity_index_path = "World/0/Entities/ChunkIndex.mps";
constexpr std::array<std::string_view, 3> interpreted_entity_index_members = {
    "NextPersistentIndex", "Chunk3DIndices", "NumEntities"};

bool ends_with_schema(std::string_view path) { return path.ends_with(".schema"); }

std::string text_of(byte_view bytes) { return std::string(bytes.begin(), bytes.end()); }

struct deferred_file {
  std::string path;
  std::int32_t blob = -1;
};

// What a load knows of its files: every blob read through one record, so that it is verified once, from the
// bytes it is decoded from, whoever reads it first.
struct file_checks {
  file_checks(const virtual_fs& fs, load_budget& budget) : blobs(fs, budget) {}
  file_checks(const file_checks&) = delete;
  file_checks& operator=(const file_checks&) = delete;

  // The verified bytes of the file at `path`, valid until the next read; errors as virtual_fs::read_file.
  save_result<byte_view> read(std::string_view path) { return blobs.read_file(path, reader); }
  save_result<byte_view> read_blob(std::int32_t blob) { return blobs.read(blob, reader); }

  // The first of `files` (in path order) whose blob does not verify, reading those no one has read yet.
  save_result<void> first_failure(const std::vector<deferred_file>& files) {
    for (const deferred_file& file : files) {
      if (blobs.of(file.blob) == blob_checks::state::unread) (void)blobs.read(file.blob, reader);
      if (blobs.of(file.blob) == blob_checks::state::failed) {
        return std::unexpected(error_with_context(blobs.error_of(file.blob), file.path));
      }
    }
    return {};
  }

  blob_checks blobs;
  blob_reader reader;
  schema_cache schemas{&blobs, &reader};
  std::vector<deferred_file> deferred;  // in path order
};

// Every file in path order: the files the world keeps read and verified into buffers of their own (files
// sharing a blob share one), so a damaged one stops the load before anything decodes. Files a reader
// interprets are verified as they are read to be decoded, so that their bytes are decompressed once;
// load_world settles those no reader read at its end.
save_result<void> read_every_file(const virtual_fs& fs, world& out, file_checks& checks) {
  std::vector<std::string> paths = fs.list_paths();
  if (const work_meter* meter = work_meter::current(); meter && meter->spent())
    return std::unexpected(meter->refusal());
  for (std::string& path : paths) {
    const bool schema = ends_with_schema(path);
    const auto failure = [&](const save_error& error) -> save_result<void> {
      KOVEL_CHECK(checks.first_failure(checks.deferred));
      return std::unexpected(error_with_context(error, path));
    };
    // A name that no path can reach (one holding a '/') is listed but does not resolve.
    const auto file = fs.resolve_file(path);
    if (!file) return failure(make_error(error_code::path_not_found, path));
    const std::int32_t blob = fs.files[static_cast<std::size_t>(*file)].blob;
    if (!schema && is_world_file(path)) {
      checks.deferred.push_back({path, blob});
      continue;
    }
    auto bytes = checks.blobs.keep(blob, checks.reader);
    if (!bytes) return failure(bytes.error());
    (schema ? out.schema_files : out.other_files).insert_or_assign(std::move(path), std::move(*bytes));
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

save_result<std::vector<owner>> read_owners(file_checks& checks) {
  std::vector<owner> owners;
  if (!checks.blobs.fs().resolve_file(owners_path)) return owners;
  KOVEL_TRY(schema, schema_cache_live(checks.schemas, "World/0/Owners.schema"));
  const schema_registry& registry = **schema;
  const name_table& names = registry.names();
  KOVEL_TRY(bytes, checks.read(owners_path));
  const auto table = decode_value(registry, "BRSavedOwnerTableSoA", *bytes);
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

  KOVEL_CHECK(set_owner_count_column(registry, *table, owners, "EntityCounts", &owner::entity_count));
  KOVEL_CHECK(set_owner_count_column(registry, *table, owners, "BrickCounts", &owner::brick_count));
  KOVEL_CHECK(set_owner_count_column(registry, *table, owners, "ComponentCounts", &owner::component_count));
  KOVEL_CHECK(set_owner_count_column(registry, *table, owners, "WireCounts", &owner::wire_count));
  return owners;
}

// The entity chunk index: fills the index fields of `out` and returns the chunks it lists, in order.
save_result<std::vector<chunk_coord>> read_entity_index(file_checks& checks, world& out) {
  if (!checks.blobs.fs().resolve_file(entity_index_path)) return std::vector<chunk_coord>{};
  KOVEL_TRY(schema, schema_cache_live(checks.schemas, "World/0/Entities/ChunkIndex.schema"));
  const schema_registry& registry = **schema;
  const name_table& names = registry.names();
  KOVEL_TRY(bytes, checks.read(entity_index_path));
  auto index = decode_value(registry, "BRSavedEntityChunkIndexSoA", *bytes);
  if (!index) return std::unexpected(error_with_context(index.error(), "Entities/ChunkIndex.mps"));

  if (const auto next = get_integer_field(names, *index, "NextPersistentIndex")) {
    out.next_persistent_index = static_cast<std::int32_t>(*next);
  }
  take_extra_fields(registry, *index, interpreted_entity_index_members, out.entity_index_extra);

  return read_chunk_indices(names, *index, "malformed entity chunk index");
}

// The entities of one entity chunk file; memory the load's bound refuses is an error of the file.
save_result<entity_chunk> read_entity_chunk_file(const schema_registry& registry, chunk_coord chunk,
                                                 byte_view bytes, const world_tables& tables) {
  try {
    decode_budget values(bytes.size());
    KOVEL_TRY(root, decode_root(registry, "BRSavedEntityChunkSoA", bytes, values));
    entity_chunk read{chunk, {}, {}};
    KOVEL_TRY(entities, read_entity_chunk(registry, std::move(root->value), bytes.subspan(root->consumed),
                                          tables, nullptr, read.extra_fields, values));
    read.entities = std::move(*entities);
    return read;
  } catch (const std::bad_alloc&) {
    return std::unexpected(failed_allocation("the values and entities of the chunk"));
  }
}

// Entity chunks in listing order. Listings whose files hold one blob (a chunk listed again, or chunks sharing
// a file's bytes) decode it once and copy its entities; the room for every copy is looked for before any is
// made.
save_result<void> read_entity_chunks(file_checks& checks, const std::vector<chunk_coord>& chunks, world& out,
                                     const load_budget& budget) {
  if (chunks.empty()) return {};
  const virtual_fs& fs = checks.blobs.fs();
  KOVEL_CHECK(budget.check_room(saturating_product(chunks.size(), chunk_listing_bytes),
                                fmt::format("{} entity chunk listings", chunks.size())));
  KOVEL_TRY(schema, schema_cache_live(checks.schemas, "World/0/Entities/ChunksShared.schema"));
  const schema_registry& registry = **schema;
  std::vector<entity_chunk> by_first_listing;
  std::unordered_map<std::int32_t, std::size_t, keyed_hash> of_blob;
  std::vector<std::optional<std::size_t>> of_listing(chunks.size());
  std::uint64_t copies = 0;
  for (std::size_t k = 0; k < chunks.size(); ++k) {
    const chunk_coord chunk = chunks[k];
    const std::string path = fmt::format("World/0/Entities/Chunks/{}_{}_{}.mps", chunk.x, chunk.y, chunk.z);
    const auto file = fs.resolve_file(path);
    if (!file) continue;  // a listed chunk without a readable file is skipped
    const std::int32_t blob = fs.files[static_cast<std::size_t>(*file)].blob;
    auto same = of_blob.find(blob);
    if (same != of_blob.end()) {
      const std::uint64_t records = by_first_listing[same->second].entities.size();
      copies = saturating_sum(copies, saturating_product(records, sizeof(entity)));
    } else {
      const auto bytes = checks.read_blob(blob);
      if (!bytes) continue;
      auto read = read_entity_chunk_file(registry, chunk, *bytes, out.tables);
      if (!read) return std::unexpected(error_with_context(read.error(), path));
      same = of_blob.try_emplace(blob, by_first_listing.size()).first;
      by_first_listing.push_back(std::move(*read));
    }
    of_listing[k] = same->second;
  }
  KOVEL_CHECK(
      budget.check_room(copies, fmt::format("the entities of {} listed entity chunks", chunks.size())));
  for (std::size_t k = 0; k < chunks.size(); ++k) {
    if (!of_listing[k]) continue;
    const entity_chunk& first = by_first_listing[*of_listing[k]];
    out.entity_chunks.push_back({chunks[k], first.entities, first.extra_fields.copy()});
  }
  return {};
}

}  // namespace

bool is_world_file(std::string_view path) {
  static constexpr std::array<std::string_view, 5> exact = {
      "Meta/Bundle.json", "Meta/World.json", "World/0/GlobalData.mps", owners_path, entity_index_path};
  for (std::string_view known : exact) {
    if (path == known) return true;
  }
  if (path.starts_with("World/0/Entities/Chunks/")) return true;
  if (!path.starts_with(grids_prefix)) return false;
  return path.ends_with("/ChunkIndex.mps") || path.find("/Chunks/") != std::string_view::npos ||
         path.find("/Components/") != std::string_view::npos ||
         path.find("/Wires/") != std::string_view::npos;
}

namespace {

// The global tables, decoded from the bytes their file was verified from.
save_result<world_tables> read_tables(file_checks& checks) {
  KOVEL_TRY(schema, schema_cache_live(checks.schemas, "World/0/GlobalData.schema"));
  KOVEL_TRY(bytes, checks.read("World/0/GlobalData.mps"));
  return read_global_data(**schema, *bytes);
}

// Steps after every file was read: the tables, owners, entities and grids.
save_result<void> load_contents(const virtual_fs& fs, world& out, file_checks& checks,
                                unsigned hardware_threads) {
  KOVEL_TRY(tables, read_tables(checks));
  out.tables = std::move(*tables);
  KOVEL_TRY(owners, read_owners(checks));
  out.owners = std::move(*owners);
  KOVEL_TRY(entity_chunks, read_entity_index(checks, out));
  KOVEL_CHECK(read_entity_chunks(checks, *entity_chunks, out, checks.blobs.budget()));
  KOVEL_TRY(grids, read_grids(fs, out.tables, out.components_schema_blob,
                              {hardware_threads, &checks.blobs, &checks.schemas}));
  out.grids = std::move(*grids);
  return {};
}

// The load itself, with the record of verified blobs that holds its budget.
save_result<world> load_checked(const virtual_fs& fs, unsigned hardware_threads, file_checks& checks) {
  world out;
  if (auto bundle = checks.read("Meta/Bundle.json")) out.bundle_json = text_of(*bundle);
  if (auto world_json = checks.read("Meta/World.json")) out.world_json = text_of(*world_json);

  KOVEL_CHECK(read_every_file(fs, out, checks));
  const auto loaded = load_contents(fs, out, checks, hardware_threads);
  // A file that fails to verify fails the load as it would have while every file was read first, whatever
  // happened after: the readers have tried those they read, the rest are tried now.
  KOVEL_CHECK(checks.first_failure(checks.deferred));
  if (!loaded) return std::unexpected(loaded.error());
  return out;
}

}  // namespace

save_result<world> load_world(const virtual_fs& fs, unsigned hardware_threads) {
  const std::uint64_t stored = fs.stored_total();
  return load_world(fs, hardware_threads, load_allowance(stored), work_allowance(stored));
}

save_result<world> load_world(const virtual_fs& fs, unsigned hardware_threads, std::uint64_t allowance) {
  return load_world(fs, hardware_threads, allowance, work_allowance(fs.stored_total()));
}

save_result<world> load_world(const virtual_fs& fs, unsigned hardware_threads, std::uint64_t allowance,
                              std::uint64_t work_allowance) {
  load_bound bound(fs.stored_total(), allowance, work_allowance);
  return load_world(fs, hardware_threads, bound);
}

save_result<world> load_world(const virtual_fs& fs, unsigned hardware_threads, load_bound& bound) {
  // Every allocation, on this thread and its workers, is charged to the bound's account, and one it refuses,
  // wherever it was made, fails the load with too_large_to_load. A refused work charge may have left a file
  // unread or a grid out, and a refusal met on a worker names whatever that worker read: once the meter
  // refuses, its one refusal is the outcome.
  constexpr std::string_view what = "the records and buffers of the load";
  return bound.run(what, [&]() -> save_result<world> {
    try {
      file_checks checks(fs, bound.budget());
      return load_checked(fs, hardware_threads, checks);
    } catch (const std::bad_alloc&) {
      return std::unexpected(failed_allocation(what));
    }
  });
}

}  // namespace kovel
