#include "save/world/grid_reader.hpp"

#include <algorithm>
#include <array>
#include <atomic>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>

#include <fmt/format.h>

#include "save/schema/schema_decoder.hpp"
#include "save/schema/value_access.hpp"
#include "save/world/brick_chunk_reader.hpp"
#include "save/world/chunk_index.hpp"
#include "save/world/schema_cache.hpp"

namespace kovel {

namespace {

constexpr std::string_view grids_folder = "World/0/Bricks/Grids";
constexpr std::string_view chunk_index_schema = "World/0/Bricks/ChunkIndexShared.schema";
constexpr std::string_view chunks_schema = "World/0/Bricks/ChunksShared.schema";
constexpr std::string_view components_schema = "World/0/Bricks/ComponentsShared.schema";
constexpr std::string_view wires_schema = "World/0/Bricks/WiresShared.schema";

constexpr std::array<std::string_view, 4> interpreted_index_members = {"Chunk3DIndices", "NumBricks",
                                                                        "NumComponents", "NumWires"};

struct grid_folder {
  std::int32_t index = -1;
  std::string_view name;
};

// The folders directly under the grids folder, by name in byte-wise order ("1" < "10" < "2"); folders
// of one name keep their table order.
std::vector<grid_folder> list_grid_folders(const virtual_fs& fs, std::int32_t grids) {
  std::vector<grid_folder> found;
  for (std::size_t i = 0; i < fs.folders.size(); ++i) {
    if (fs.folders[i].parent == grids) found.push_back({static_cast<std::int32_t>(i), fs.folders[i].name});
  }
  std::stable_sort(found.begin(), found.end(),
                   [](const grid_folder& a, const grid_folder& b) { return a.name < b.name; });
  return found;
}

// A chunk's file in one of a grid's chunk folders: "<grid>/Chunks/-1_0_3.mps".
std::string chunk_file_path(std::string_view grid_prefix, std::string_view kind, chunk_coord chunk) {
  return fmt::format("{}/{}/{}_{}_{}.mps", grid_prefix, kind, chunk.x, chunk.y, chunk.z);
}

// When the file at `path` was written; 0 when no file has the path.
std::int64_t creation_time(const virtual_fs& fs, std::string_view path) {
  const auto file = fs.resolve_file(path);
  return file ? fs.files[static_cast<std::size_t>(*file)].created_at : 0;
}

// A per-chunk count of the index; a member that is absent or unreadable counts 0 for every chunk.
std::vector<std::int64_t> read_chunk_counts(const name_table& names, const schema_value& index, std::string_view name) {
  if (!has_field(names, index, name)) return {};
  auto counts = get_integer_array_field(names, index, name);
  return counts ? std::move(*counts) : std::vector<std::int64_t>{};
}

std::int32_t count_at(const std::vector<std::int64_t>& counts, std::size_t i) {
  return i < counts.size() ? static_cast<std::int32_t>(counts[i]) : 0;
}

void read_grids_worker(std::atomic<std::uint64_t>* counter, const grid_read_context* context) {
  for (std::uint64_t i = counter->fetch_add(1); i < context->items.size(); i = counter->fetch_add(1)) {
    read_brick_chunk(*context, i);
  }
}

// Worker threads joined on every way out, a failed start included (std::jthread is missing from some
// standard libraries, libc++ 16 among them).
struct joined_threads {
  std::vector<std::thread> list;
  ~joined_threads() {
    for (std::thread& thread : list) thread.join();
  }
};

// Decodes every item into its slot: on this thread when one worker is enough, else on joining threads fed
// by one counter, so a thread done with a small chunk takes the next file at once. A thread that cannot be
// started throws, after the ones already running were joined.
void decode_brick_chunks(const grid_read_context& context, std::size_t workers) {
  if (workers <= 1) {
    for (std::size_t i = 0; i < context.items.size(); ++i) read_brick_chunk(context, i);
    return;
  }
  std::atomic<std::uint64_t> counter{0};
  joined_threads threads;
  threads.list.reserve(workers);
  for (std::size_t k = 0; k < workers; ++k) threads.list.emplace_back(read_grids_worker, &counter, &context);
}  // the threads are joined here, before any slot is read

class grid_reader {
 public:
  grid_reader(const virtual_fs& fs, const world_tables& tables, const grid_read_options& options)
      : fs_(fs), tables_(tables), options_(options), cache_{&fs, {}}, asset_names_(build_brick_asset_names(tables)),
        has_components_(fs.resolve_file(components_schema).has_value()),
        has_wires_(fs.resolve_file(wires_schema).has_value()) {}

  // The grid, or none when its chunk index cannot be read.
  save_result<std::optional<brick_grid>> read(const grid_folder& folder) {
    const std::string prefix = fmt::format("{}/{}", grids_folder, folder.name);
    const std::string index_path = prefix + "/ChunkIndex.mps";
    const auto index_bytes = fs_.read_file(index_path);
    if (!index_bytes) return std::nullopt;
    KOVEL_TRY(schema, schema_cache_get(cache_, chunk_index_schema, creation_time(fs_, index_path)));
    const schema_registry& registry = **schema;
    const auto index = decode_value(registry, "BRSavedBrickChunkIndexSoA", *index_bytes);
    if (!index) return std::unexpected(error_with_context(index.error(), index_path));

    brick_grid grid;
    grid.name = folder.name;
    collect_extra_fields(registry, *index, interpreted_index_members, grid.index_extra_fields);
    KOVEL_TRY(chunk_list, read_chunk_indices(registry.names(), *index, "malformed chunk index"));
    grid.chunk_list = std::move(*chunk_list);
    const auto num_components = read_chunk_counts(registry.names(), *index, "NumComponents");
    const auto num_wires = read_chunk_counts(registry.names(), *index, "NumWires");
    for (std::size_t i = 0; i < grid.chunk_list.size(); ++i) {
      grid.chunks.try_emplace(grid.chunk_list[i],
                              chunk_info{count_at(num_components, i), count_at(num_wires, i), {}});
    }

    KOVEL_CHECK(read_bricks(prefix, grid));
    KOVEL_CHECK(read_components(prefix, grid));
    KOVEL_CHECK(read_wires(prefix, grid));
    return grid;
  }

 private:
  // Every brick chunk file of the index, repeats included, decoded in parallel and merged in index order.
  save_result<void> read_bricks(std::string_view prefix, brick_grid& grid) {
    std::vector<grid_work_item> items(grid.chunk_list.size());
    std::vector<std::int32_t> kept_files;
    for (std::size_t i = 0; i < items.size(); ++i) {
      grid_work_item& item = items[i];
      item.path = chunk_file_path(prefix, "Chunks", grid.chunk_list[i]);
      const auto file = fs_.resolve_file(item.path);
      if (!file) continue;
      const std::int64_t created_at = fs_.files[static_cast<std::size_t>(*file)].created_at;
      KOVEL_TRY(schema, schema_cache_get(cache_, chunks_schema, created_at));
      item.schema = *schema;
      if (options_.verified) {
        if (auto kept = options_.verified->find(*file); kept != options_.verified->end()) {
          item.bytes = &kept->second;
          kept_files.push_back(*file);
        }
      }
    }

    std::vector<brick_chunk> slots(items.size());
    const grid_read_context context{items, slots, &fs_, grid.chunk_list, &asset_names_};
    decode_brick_chunks(context, grid_worker_count(items.size(), options_.hardware_threads));
    for (std::int32_t file : kept_files) options_.verified->erase(file);

    std::size_t total = 0;
    for (const brick_chunk& slot : slots) {
      if (slot.error) return std::unexpected(*slot.error);  // the first failing chunk in index order
      if (slot.bricks) total += slot.bricks->size();
    }
    grid.bricks.reserve(total);
    for (std::size_t k = 0; k < slots.size(); ++k) {
      brick_chunk& slot = slots[k];
      if (!slot.bricks) continue;
      if (slot.procedural_start) grid.chunks[grid.chunk_list[k]].procedural_start = slot.procedural_start;
      grid.bricks.insert(grid.bricks.end(), std::make_move_iterator(slot.bricks->begin()),
                         std::make_move_iterator(slot.bricks->end()));
      slot.bricks.reset();
    }
    return {};
  }

  struct chunk_file {
    chunk_coord chunk;
    byte_view bytes;
    std::int64_t created_at = 0;
    const schema_registry& registry;  // the schema as of the file's creation time
  };

  // Each readable file of one chunk folder of the grid, in chunk-list order (repeats read again); files
  // that cannot be read are passed over. A schema error comes back unchanged, one of `read` with the
  // file's path as context.
  template <typename Read>
  save_result<void> for_each_chunk_file(std::string_view prefix, const brick_grid& grid, std::string_view kind,
                                        std::string_view schema_path, Read read) {
    for (const chunk_coord chunk : grid.chunk_list) {
      const std::string path = chunk_file_path(prefix, kind, chunk);
      const auto bytes = fs_.read_file(path);
      if (!bytes) continue;
      const std::int64_t created_at = creation_time(fs_, path);
      KOVEL_TRY(schema, schema_cache_get(cache_, schema_path, created_at));
      if (auto done = read(chunk_file{chunk, *bytes, created_at, **schema}); !done) {
        return std::unexpected(error_with_context(done.error(), path));
      }
    }
    return {};
  }

  save_result<void> read_components(std::string_view prefix, brick_grid& grid) {
    if (!has_components_) return {};
    const auto read = [&](const chunk_file& file) -> save_result<void> {
      KOVEL_TRY(root, decode_root(file.registry, "BRSavedComponentChunkSoA", file.bytes));
      KOVEL_TRY(components, read_component_chunk(file.registry, root->value, file.bytes.subspan(root->consumed),
                                                 tables_, file.chunk, file.bytes.size()));
      components->schema_blob = fs_.blob_as_of(components_schema, file.created_at).value_or(-1);
      grid.component_chunks.push_back(std::move(*components));
      return {};
    };
    return for_each_chunk_file(prefix, grid, "Components", components_schema, read);
  }

  save_result<void> read_wires(std::string_view prefix, brick_grid& grid) {
    if (!has_wires_) return {};
    const auto read = [&](const chunk_file& file) -> save_result<void> {
      KOVEL_TRY(value, decode_value(file.registry, "BRSavedWireChunkSoA", file.bytes));
      KOVEL_TRY(wires, read_wire_chunk(file.registry, *value, file.chunk));
      grid.wire_chunks.push_back(std::move(*wires));
      return {};
    };
    return for_each_chunk_file(prefix, grid, "Wires", wires_schema, read);
  }

  const virtual_fs& fs_;
  const world_tables& tables_;
  const grid_read_options& options_;
  schema_cache cache_;
  brick_asset_names asset_names_;
  bool has_components_;
  bool has_wires_;
};

}  // namespace

std::size_t grid_worker_count(std::size_t items, unsigned hardware_threads) {
  return std::min<std::size_t>(items, std::clamp(hardware_threads, 1u, 4u));
}

save_result<std::vector<brick_grid>> read_grids(const virtual_fs& fs, const world_tables& tables,
                                                std::int32_t& components_schema_blob,
                                                const grid_read_options& options) {
  const auto grids = fs.resolve_folder(grids_folder);
  if (!grids) return std::vector<brick_grid>{};
  if (const auto schema_file = fs.resolve_file(components_schema)) {
    components_schema_blob = fs.files[static_cast<std::size_t>(*schema_file)].blob;
  }
  grid_reader reader(fs, tables, options);
  std::vector<brick_grid> result;
  for (const grid_folder& folder : list_grid_folders(fs, *grids)) {
    KOVEL_TRY(grid, reader.read(folder));
    if (*grid) result.push_back(std::move(**grid));
  }
  return result;
}

}  // namespace kovel
