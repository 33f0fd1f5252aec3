#include "save/world/grid_reader.hpp"

#include <malloc.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <bit>
#include <map>
#include <memory>
#include <new>
#include <numeric>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>

#include <fmt/format.h>

#include "save/containers/huge_pages.hpp"
#include "save/containers/keyed_hash.hpp"
#include "save/containers/memory_account.hpp"
#include "save/containers/saturating.hpp"
#include "save/containers/work_meter.hpp"
#include "save/schema/schema_decoder.hpp"
#include "save/schema/value_access.hpp"
#include "save/world/brick_chunk_reader.hpp"
#include "save/world/chunk_index.hpp"
#include "save/world/worker_pool.hpp"

namespace kovel {

namespace {

constexpr std::string_view grids_folder = "World/0/Bricks/Grids";
constexpr std::string_view chunk_index_schema = "World/0/Bricks/ChunkIndexShared.schema";
constexpr std::string_view chunks_schema = "World/0/Bricks/ChunksShared.schema";
constexpr std::string_view components_schema = "World/0/Bricks/ComponentsShared.schema";
constexpr std::string_view wires_schema = "World/0/Bricks/WiresShared.schema";

// Work charged to a load, in units of about a nanosecond: per grid folder listed, per chunk listing and
// per distinct chunk of every grid (the listings copied and walked, each distinct chunk's files looked up by
// path in three folders), per listing of an index sorted into its distinct chunks, and per item and
// comparison of a sort. Measured where memory is touched for the first time, which dominates. A grid read
// costs about 30 microseconds beside its files (its paths made and looked up, its decodes planned and its
// records set up), even when every file it names was read for another grid.
constexpr std::uint64_t grid_folder_work = 256;
constexpr std::uint64_t grid_read_work = 32768;
constexpr std::uint64_t chunk_listing_work = 32;
constexpr std::uint64_t distinct_chunk_work = 512;
constexpr std::uint64_t distinct_work_per_listing = 32;
constexpr std::uint64_t sort_work_per_listing = 4;
constexpr std::uint64_t copy_work_per_byte = 4;

// A phase that frees or draws less than this leaves the heap as it is.
constexpr std::uint64_t large_phase_bytes = 64 << 20;

constexpr std::array<std::string_view, 4> interpreted_index_members = {"Chunk3DIndices", "NumBricks",
                                                                       "NumComponents", "NumWires"};

struct grid_folder {
  std::int32_t index = -1;
  std::string_view name;
};

// What sorting `count` items costs, `per_item` units for each comparison an item takes part in.
std::uint64_t sort_work(std::uint64_t count, std::uint64_t per_item) {
  return saturating_product(saturating_product(count, per_item), std::bit_width(count));
}

// The grid path a folder name gives: "World/0/Bricks/Grids/<name>".
std::string grid_prefix(std::string_view name) { return fmt::format("{}/{}", grids_folder, name); }

// The folders directly under the grids folder that their path leads to, by name in byte-wise order ("1" <
// "10" < "2"). Every file of a grid is found by its path, so a folder the lookup of its path does not reach
// is no grid of its own: of two folders of one name, the lookup takes the first in the table and the grid
// is read once; a name the lookup reads otherwise (one holding a '/', or "." or empty) leads elsewhere.
save_result<std::vector<grid_folder>> list_grid_folders(const virtual_fs& fs, std::int32_t grids) {
  KOVEL_CHECK(charge_load_work(fs.folders.size()));
  std::vector<grid_folder> found;
  std::uint64_t name_bytes = 0;
  for (std::size_t i = 0; i < fs.folders.size(); ++i) {
    if (fs.folders[i].parent != grids) continue;
    found.push_back({static_cast<std::int32_t>(i), fs.folders[i].name});
    name_bytes = saturating_sum(name_bytes, fs.folders[i].name.size() + grid_folder_work);
  }
  KOVEL_CHECK(charge_load_work(saturating_product(name_bytes, std::bit_width(found.size()))));
  std::stable_sort(found.begin(), found.end(),
                   [](const grid_folder& a, const grid_folder& b) { return a.name < b.name; });
  std::erase_if(found, [&](const grid_folder& folder) {
    return fs.resolve_folder(grid_prefix(folder.name)) != folder.index;
  });
  return found;
}

// A chunk's file in one of a grid's chunk folders: "<grid>/Chunks/-1_0_3.mps".
std::string chunk_file_path(std::string_view grid_prefix, std::string_view kind, chunk_coord chunk) {
  return fmt::format("{}/{}/{}_{}_{}.mps", grid_prefix, kind, chunk.x, chunk.y, chunk.z);
}

// A per-chunk count of the index; a member that is absent or unreadable counts 0 for every chunk.
std::vector<std::int64_t> read_chunk_counts(const name_table& names, const schema_value& index,
                                            std::string_view name) {
  if (!has_field(names, index, name)) return {};
  auto counts = get_integer_array_field(names, index, name);
  return counts ? std::move(*counts) : std::vector<std::int64_t>{};
}

std::int32_t count_at(const std::vector<std::int64_t>& counts, std::size_t i) {
  return i < counts.size() ? static_cast<std::int32_t>(counts[i]) : 0;
}

// The bytes a copy of a chunk's records takes: components keep their data in the stored bytes, which copies
// share, and ports are plain values.
std::uint64_t record_bytes(const component_chunk& chunk) {
  return saturating_product(chunk.components.size(), sizeof(component));
}

std::uint64_t record_bytes(const wire_chunk& chunk) {
  return saturating_product(chunk.remote_wire_sources.size(), sizeof(remote_wire_port)) +
         saturating_product(chunk.local_wire_sources.size() + chunk.remote_wire_targets.size() +
                                chunk.local_wire_targets.size(),
                            sizeof(wire_port));
}

// A chunk's records again, for another chunk whose file holds the same bytes.
component_chunk copy_at(const component_chunk& chunk, chunk_coord at) {
  return {at,
          chunk.components,
          chunk.brick_indices_repeated,
          chunk.schema_blob,
          chunk.extra_fields.copy(),
          chunk.data};
}

wire_chunk copy_at(const wire_chunk& chunk, chunk_coord at) {
  return {at,
          chunk.remote_wire_sources,
          chunk.local_wire_sources,
          chunk.remote_wire_targets,
          chunk.local_wire_targets,
          chunk.extra_fields.copy()};
}

// The bytes the heap holds freed, of every thread's arena; 0 where the heap cannot tell.
std::uint64_t heap_free_bytes() {
#if defined(__GLIBC__) && (__GLIBC__ > 2 || __GLIBC_MINOR__ >= 33)
  return mallinfo2().fordblks;
#else
  return 0;
#endif
}

// The chunk list with each coordinate once, in order of first listing: files are looked up, read and decoded
// per distinct chunk, whatever the number of listings. Its making is charged to the load by its caller.
struct distinct_chunks {
  std::vector<chunk_coord> coords;
  std::vector<std::uint32_t> of_entry;     // per chunk-list entry, its distinct chunk
  std::vector<std::uint32_t> first_entry;  // per distinct chunk, its first listing

  explicit distinct_chunks(const std::vector<chunk_coord>& list) : of_entry(list.size()) {
    // Listings sorted by coordinate, keeping listing order among equals, give each listing its coordinate's
    // first listing. A radix sort on the coordinate's six bytes keeps listing order by itself and takes
    // linear time: a few bytes and passes per listing, however many there are, and a table of 256 counts.
    std::vector<std::uint32_t> order(list.size()), sorted(list.size());
    std::iota(order.begin(), order.end(), 0u);
    const auto digit = [&](std::uint32_t k, int pass) {
      const chunk_coord c = list[k];
      const int axis = 2 - pass / 2;
      const std::int16_t v = axis == 0 ? c.x : axis == 1 ? c.y : c.z;
      const unsigned ordered = static_cast<std::uint16_t>(v) ^ 0x8000u;  // signed order
      return pass % 2 == 0 ? ordered & 0xffu : ordered >> 8;
    };
    std::array<std::uint32_t, 256> starts{};
    for (int pass = 0; pass < 6; ++pass) {
      starts.fill(0u);
      for (const std::uint32_t k : order) ++starts[digit(k, pass)];
      std::uint32_t sum = 0;
      for (std::uint32_t& start : starts) sum += std::exchange(start, sum);
      for (const std::uint32_t k : order) sorted[starts[digit(k, pass)]++] = k;
      order.swap(sorted);
    }
    for (std::size_t i = 0; i < order.size(); ++i) {
      const bool starts_run = i == 0 || !(list[order[i - 1]] == list[order[i]]);
      of_entry[order[i]] = starts_run ? order[i] : of_entry[order[i - 1]];
    }
    // First listings, in listing order, become the distinct chunks; every later listing takes its first's.
    for (std::size_t k = 0; k < list.size(); ++k) {
      if (of_entry[k] == k) {
        of_entry[k] = static_cast<std::uint32_t>(coords.size());
        coords.push_back(list[k]);
        first_entry.push_back(static_cast<std::uint32_t>(k));
      } else {
        of_entry[k] = of_entry[of_entry[k]];
      }
    }
  }
};

// One brick chunk file to decode: distinct chunks whose files hold one blob and were written under one
// schema version decode to the same columns.
struct brick_decode {
  std::int32_t blob = -1;
  const schema_registry* schema = nullptr;
  bool read = false;  // the blob was read and verified
  std::optional<std::int32_t> procedural_start;
  std::uint64_t brick_count = 0;
  save_result<brick_chunk_columns> columns = brick_chunk_columns{};
  std::atomic<std::uint32_t> builds_left{0};  // distinct chunks still to build from the columns

  // Back to unread, its memory given back.
  void forget() {
    read = false;
    procedural_start.reset();
    brick_count = 0;
    columns = brick_chunk_columns{};
  }
};

// What a grid's chunk index says, decoded once for every grid whose index file holds the same blob and was
// written under the same schema, with what the grids derive from it alone.
struct decoded_index {
  std::vector<chunk_coord> chunk_list;
  std::shared_ptr<const field_map> extra_fields;
  distinct_chunks distinct;
  std::map<chunk_coord, chunk_info, chunk_coord_less> chunks;  // with the counts of each first listing
};

// A parallel pass's share of what the load has left, while it runs: half of its memory and three quarters of
// its work. A refused pass is made again on one thread, so what it spent is spent twice; within its share,
// what it leaves in the heap beside the pass made again, and the time it takes beside that pass on two
// workers, stay a fraction of the load's own. A world that fits its allowances with room to spare decodes in
// parallel as before.
class pass_share {
 public:
  pass_share(memory_account* account, work_meter* meter) : account_(account), meter_(meter) {
    if (account_) {
      const auto held = static_cast<std::uint64_t>(std::max<std::int64_t>(account_->held(), 0));
      const std::uint64_t left = account_->allowance() - std::min(held, account_->allowance());
      account_->limit_to(held + left / 2);
    }
    if (meter_) {
      const std::uint64_t done = meter_->done();
      const std::uint64_t left = meter_->allowance() - std::min(done, meter_->allowance());
      meter_->limit_to(done + left / 4 * 3);
    }
  }
  ~pass_share() {
    if (account_) account_->limit_to(account_->allowance());
    if (meter_) meter_->limit_to(meter_->allowance());
  }
  pass_share(const pass_share&) = delete;
  pass_share& operator=(const pass_share&) = delete;

 private:
  memory_account* account_;
  work_meter* meter_;
};

class grid_reader {
 public:
  grid_reader(const virtual_fs& fs, const world_tables& tables, const grid_read_options& options)
      : fs_(fs),
        tables_(tables),
        own_blobs_(options.blobs ? nullptr : std::make_unique<blob_checks>(fs)),
        blobs_(options.blobs ? *options.blobs : *own_blobs_),
        readers_(max_workers),
        own_schemas_{&blobs_, &schema_reader_},
        schemas_(options.schemas ? *options.schemas : own_schemas_),
        pool_(grid_worker_count(max_workers, options.hardware_threads)),
        asset_names_(build_brick_asset_names(tables)),
        has_components_(fs.resolve_file(components_schema).has_value()),
        has_wires_(fs.resolve_file(wires_schema).has_value()) {}

  // The grid, or none when its chunk index cannot be read.
  save_result<std::optional<brick_grid>> read(const grid_folder& folder) {
    KOVEL_CHECK(charge_load_work(grid_read_work));
    const std::string prefix = grid_prefix(folder.name);
    const std::string index_path = prefix + "/ChunkIndex.mps";
    const auto index_file = fs_.resolve_file(index_path);
    if (!index_file) return std::nullopt;
    const vfs_file& found = fs_.files[static_cast<std::size_t>(*index_file)];
    if (blobs_.of(found.blob) == blob_checks::state::failed) return std::nullopt;
    KOVEL_TRY(schema, schema_cache_get(schemas_, chunk_index_schema, found.created_at));
    KOVEL_TRY(index, decode_index(found.blob, **schema, index_path));
    if (!*index) return std::nullopt;
    const decoded_index& decoded = **index;
    const distinct_chunks& distinct = decoded.distinct;

    brick_grid grid;
    grid.name = folder.name;
    grid.index_extra_fields = decoded.extra_fields;
    KOVEL_CHECK(blobs_.budget().check_room(
        saturating_product(decoded.chunk_list.size(), chunk_listing_bytes),
        fmt::format("{} chunk listings of grid {}", decoded.chunk_list.size(), grid.name)));
    // Each grid passes over its listings and looks its distinct chunks' files up, however many grids share
    // the index.
    KOVEL_CHECK(charge_load_work(saturating_sum(saturating_product(decoded.chunk_list.size(), chunk_listing_work),
                                      saturating_product(distinct.coords.size(), distinct_chunk_work))));
    grid.chunk_list = decoded.chunk_list;
    grid.chunks = decoded.chunks;

    KOVEL_CHECK(read_bricks(prefix, distinct, grid));
    KOVEL_CHECK(read_components(prefix, distinct, grid));
    KOVEL_CHECK(read_wires(prefix, distinct, grid));
    return grid;
  }

 private:
  static constexpr std::size_t max_workers = 4;

  // The index in `blob` decoded under `registry`, once for every grid naming that blob; none when the blob
  // cannot be read. A decode error carries the path of the first index file that met it.
  save_result<const decoded_index*> decode_index(std::int32_t blob, const schema_registry& registry,
                                                 std::string_view path) {
    const auto key = std::pair(blob, &registry);
    if (const auto found = indexes_.find(key); found != indexes_.end()) return &found->second;
    const auto bytes = blobs_.read(blob, readers_[0]);
    if (!bytes) return nullptr;
    auto index = decode_value(registry, "BRSavedBrickChunkIndexSoA", *bytes);
    if (!index) return std::unexpected(error_with_context(index.error(), path));
    KOVEL_TRY(chunk_list, read_chunk_indices(registry.names(), *index, "malformed chunk index"));
    const auto num_components = read_chunk_counts(registry.names(), *index, "NumComponents");
    const auto num_wires = read_chunk_counts(registry.names(), *index, "NumWires");
    field_map extra;
    take_extra_fields(registry, *index, interpreted_index_members, extra);
    // The listings sorted out, and the chunks put in order, once for every grid of this index.
    KOVEL_CHECK(charge_load_work(saturating_product(chunk_list->size(), distinct_work_per_listing)));
    distinct_chunks distinct(*chunk_list);
    KOVEL_CHECK(charge_load_work(sort_work(distinct.coords.size(), sort_work_per_listing)));
    std::map<chunk_coord, chunk_info, chunk_coord_less> chunks;
    for (std::size_t d = 0; d < distinct.coords.size(); ++d) {
      const std::size_t first = distinct.first_entry[d];
      chunks.try_emplace(distinct.coords[d],
                         chunk_info{count_at(num_components, first), count_at(num_wires, first), {}});
    }
    decoded_index decoded{std::move(*chunk_list), std::make_shared<const field_map>(std::move(extra)),
                          std::move(distinct), std::move(chunks)};
    return &indexes_.try_emplace(key, std::move(decoded)).first->second;
  }

  // What decoding a grid's brick chunk files takes: the decode of each distinct chunk (none when no file has
  // its path), and the decodes grouped by blob, so that a blob is read once however many files name it.
  struct brick_plan {
    std::vector<std::optional<std::uint32_t>> decode_of;  // per distinct chunk
    std::vector<brick_decode> decodes;
    std::vector<std::vector<std::uint32_t>> by_blob;

    // The decode of chunk-list entry k when its file was read.
    brick_decode* read_decode(const distinct_chunks& distinct, std::size_t k) {
      const auto u = decode_of[distinct.of_entry[k]];
      return u && decodes[*u].read ? &decodes[*u] : nullptr;
    }
  };

  // Looks up each distinct chunk's file and its schema version, in listing order (so the first schema error
  // in that order comes back, unchanged).
  save_result<brick_plan> plan_bricks(std::string_view prefix, const distinct_chunks& distinct) {
    brick_plan plan;
    plan.decode_of.resize(distinct.coords.size());
    std::map<std::pair<std::int32_t, const schema_registry*>, std::uint32_t> seen;
    std::vector<std::pair<std::int32_t, const schema_registry*>> keys;
    for (std::size_t d = 0; d < distinct.coords.size(); ++d) {
      const auto file = fs_.resolve_file(chunk_file_path(prefix, "Chunks", distinct.coords[d]));
      if (!file) continue;
      const vfs_file& found = fs_.files[static_cast<std::size_t>(*file)];
      KOVEL_TRY(schema, schema_cache_get(schemas_, chunks_schema, found.created_at));
      const auto [at, added] =
          seen.try_emplace({found.blob, *schema}, static_cast<std::uint32_t>(keys.size()));
      if (added) keys.emplace_back(found.blob, *schema);
      plan.decode_of[d] = at->second;
    }
    plan.decodes = std::vector<brick_decode>(keys.size());
    std::unordered_map<std::int32_t, std::uint32_t, keyed_hash> group_of_blob;
    for (std::size_t u = 0; u < keys.size(); ++u) {
      plan.decodes[u].blob = keys[u].first;
      plan.decodes[u].schema = keys[u].second;
      const auto [group, added] =
          group_of_blob.try_emplace(keys[u].first, static_cast<std::uint32_t>(plan.by_blob.size()));
      if (added) plan.by_blob.emplace_back();
      plan.by_blob[group->second].push_back(static_cast<std::uint32_t>(u));
    }
    return plan;
  }

  // Every brick chunk file of the index decoded once, in parallel; then the grid's array sized once and each
  // distinct chunk built into its slice by the workers, repeated listings copied from the first.
  save_result<void> read_bricks(std::string_view prefix, const distinct_chunks& distinct, brick_grid& grid) {
    KOVEL_TRY(plan, plan_bricks(prefix, distinct));
    decode_all(*plan);
    // What the decodes held the workers' buffers to goes, whichever worker read which blob.
    for (blob_reader& reader : readers_) reader.release();

    // In listing order: the first failing chunk decides. Each distinct chunk's bricks go where its first
    // listing puts them, and a later listing with bricks takes a copy at its own place; listings without
    // bricks take no room, so nothing here grows with the listings of chunks that have no file.
    std::vector<std::uint64_t> first_offset(distinct.coords.size());
    struct repeat {
      std::uint64_t offset;
      std::uint32_t chunk;  // its distinct chunk
    };
    std::vector<repeat> repeats;
    std::uint64_t total = 0;
    for (std::size_t k = 0; k < grid.chunk_list.size(); ++k) {
      brick_decode* decode = plan->read_decode(distinct, k);
      if (!decode) continue;  // a missing or unreadable file: no bricks
      if (!decode->columns) {
        return std::unexpected(error_with_context(decode->columns.error(),
                                                  chunk_file_path(prefix, "Chunks", grid.chunk_list[k])));
      }
      const std::uint32_t d = distinct.of_entry[k];
      if (distinct.first_entry[d] == k) {
        // Every listing of a chunk has its decode, so the first says what all would.
        if (decode->procedural_start) grid.chunks[distinct.coords[d]].procedural_start = decode->procedural_start;
        first_offset[d] = total;
      } else if (decode->brick_count != 0) {
        repeats.push_back({total, d});
      }
      total += decode->brick_count;
    }

    // Bricks are records the load builds from its files: a chunk listed many times, or packed tightly, gives
    // many more of them than bytes.
    KOVEL_CHECK(blobs_.budget().check_room(saturating_product(total, sizeof(brick)),
                                           fmt::format("{} bricks of grid {}", total, grid.name)));
    // A large array is mapped afresh: what the decodes freed goes back to the system first, or the process
    // would hold both.
    const std::uint64_t array_bytes = total * sizeof(brick);
    if (array_bytes >= large_phase_bytes && heap_free_bytes() >= large_phase_bytes) give_freed_memory_back();
    try {
      reserve_on_huge_pages(grid.bricks, total);
      const unwritten_bricks unwritten;  // the workers write every brick, each its own pages first
      grid.bricks.resize(total);
    } catch (const std::bad_alloc&) {
      return std::unexpected(failed_allocation(fmt::format("{} bricks of grid {}", total, grid.name)));
    }
    const auto slice = [&](std::uint64_t offset, const brick_decode& decode) {
      return std::span<brick>(grid.bricks).subspan(offset, decode.brick_count);
    };

    // Each distinct chunk built into the slice of its first listing; columns go once their last chunk is
    // built.
    for (std::size_t d = 0; d < distinct.coords.size(); ++d) {
      if (brick_decode* decode = plan->read_decode(distinct, distinct.first_entry[d])) ++decode->builds_left;
    }
    pool_.run(distinct.coords.size(), [&](std::size_t, std::size_t d) {
      brick_decode* decode = plan->read_decode(distinct, distinct.first_entry[d]);
      if (!decode) return;
      decode->columns->build(slice(first_offset[d], *decode), distinct.coords[d], asset_names_);
      if (decode->builds_left.fetch_sub(1, std::memory_order_acq_rel) == 1)
        *decode->columns = brick_chunk_columns{};
    });

    // Listings after the first take a copy of the first one's bricks.
    pool_.run(repeats.size(), [&](std::size_t, std::size_t r) {
      const std::uint32_t d = repeats[r].chunk;
      const brick_decode& decode = *plan->read_decode(distinct, distinct.first_entry[d]);
      std::ranges::copy(slice(first_offset[d], decode), slice(repeats[r].offset, decode).begin());
    });
    return {};
  }

  // Whether the load's bound refused a blob of `group` or one of its decodes: the load's memory or work ran
  // out, and the grid's decodes stop there.
  bool refused(const brick_plan& plan, const std::vector<std::uint32_t>& group) const {
    const std::int32_t blob = plan.decodes[group.front()].blob;
    if (blobs_.of(blob) == blob_checks::state::failed &&
        blobs_.error_of(blob).code == error_code::too_large_to_load) {
      return true;
    }
    return std::ranges::any_of(group, [&](std::uint32_t u) {
      const brick_decode& decode = plan.decodes[u];
      return !decode.columns && decode.columns.error().code == error_code::too_large_to_load;
    });
  }

  // Decodes every blob of the plan. The outcome is that of decoding them on this thread in listing order,
  // up to the first the bound refuses: what the bound refuses depends on what the load held and did before,
  // which on several workers depends on how they interleaved. So the decodes run in parallel, and when none
  // was refused, which is then the outcome on one thread too, they stand; otherwise the parallel pass is
  // dropped without a trace and made again on this thread. This thread's unused credit is settled in a scope
  // of the phase's own, so that what the load holds afterwards does not depend on which thread freed what.
  void decode_all(brick_plan& plan) {
    const memory_account_scope settled(current_memory_account());
    if (decode_in_parallel(plan)) return;

    for (const std::vector<std::uint32_t>& group : plan.by_blob) {
      decode_blob(group, plan.decodes, 0);
      if (refused(plan, group)) return;
    }
  }

  // Decodes the plan's blobs on the workers; false when that takes one worker, or when the bound refused
  // anything meanwhile (a blob, a decode, any allocation, SQLite's included, or a work charge): then the
  // pass is dropped, its work given back to the meter, its refusals and the blobs it read forgotten and its
  // memory given back to the system, everything it held freed in its own scope. A dropped pass costs a
  // bounded share: it runs within part of what the load has left (pass_share), it stops at its first
  // refusal, and once one is dropped the load's later grids decode on this thread alone.
  bool decode_in_parallel(brick_plan& plan) {
    const std::size_t groups = plan.by_blob.size();
    work_meter* const meter = work_meter::current();
    memory_account* const account = current_memory_account();
    if (std::min(groups, pool_.size()) <= 1 || dropped_a_pass_ || (meter && meter->spent()) ||
        (account && account->refused()))
      return false;
    const memory_account_scope settled(account);
    const auto blob_of = [&](std::size_t g) { return plan.decodes[plan.by_blob[g].front()].blob; };
    std::vector<blob_checks::state> before(groups);
    for (std::size_t g = 0; g < groups; ++g) before[g] = blobs_.of(blob_of(g));
    const std::uint64_t done_before = meter ? meter->done() : 0;
    // Any allocation that failed counts, whether the account refused it or the machine ran short: either
    // may not fail on one thread.
    allocation_failed_.store(false, std::memory_order_relaxed);
    const auto refused_anything = [&] {
      return (account && account->refused()) || (meter && meter->spent()) ||
             allocation_failed_.load(std::memory_order_relaxed);
    };
    bool any_refused = false;
    {
      const pass_share share(account, meter);
      std::atomic<bool> stop{false};
      try {
        pool_.run(groups, [&](std::size_t worker, std::size_t g) {
          if (stop.load(std::memory_order_relaxed)) return;
          decode_blob(plan.by_blob[g], plan.decodes, worker);
          if (refused(plan, plan.by_blob[g]) || refused_anything()) {
            // The pass will be dropped: the other workers stop at their next charge of work.
            stop.store(true, std::memory_order_relaxed);
            if (meter) meter->halt();
          }
        });
        // Every group decoded was looked at as it ended, and one refused set `stop`.
        any_refused = stop.load(std::memory_order_relaxed) || refused_anything();
      } catch (const std::bad_alloc&) {
        any_refused = true;  // even the record of a refusal did not fit beside what the other workers held
      }
    }
    if (!any_refused) return true;
    dropped_a_pass_ = true;
    for (brick_decode& decode : plan.decodes) decode.forget();
    for (std::size_t g = 0; g < groups; ++g) blobs_.restore(blob_of(g), before[g]);
    if (meter) meter->rewind(done_before);
    if (account) account->forget_refusal();
    for (blob_reader& reader : readers_) reader.release();
    // What the workers freed stays in their heaps unless given back, and the decodes on this thread would
    // take as much again from the system.
    give_freed_memory_back();
    return false;
  }

  // Reads one blob and decodes it for every schema version its files were written under. A blob that
  // cannot be read leaves its decodes unread (the load learns of it through the blob record); memory that
  // runs out is an error of the decode, never a file passed over.
  void decode_blob(const std::vector<std::uint32_t>& group, std::vector<brick_decode>& decodes,
                   std::size_t worker) {
    try {
      const auto bytes = blobs_.read(decodes[group.front()].blob, readers_[worker]);
      if (!bytes) return;
      for (const std::uint32_t u : group) {
        brick_decode& decode = decodes[u];
        decode.read = true;
        decode_budget budget(bytes->size());
        decode.columns = brick_chunk_columns::decode(*decode.schema, *bytes, asset_names_,
                                                     decode.procedural_start, budget);
        if (decode.columns) decode.brick_count = decode.columns->brick_count();
      }
    } catch (const std::bad_alloc&) {
      allocation_failed_.store(true, std::memory_order_relaxed);
      for (const std::uint32_t u : group) {
        decodes[u].read = true;
        decodes[u].columns = std::unexpected(failed_allocation("the values and columns of the brick chunk"));
      }
    }
  }

  struct chunk_file {
    chunk_coord chunk;
    byte_view bytes;
    std::int64_t created_at = 0;
    const schema_registry& registry;  // the schema as of the file's creation time
    decode_budget& budget;            // what its decodes may build between them
  };

  // Each readable file of one chunk folder of the grid, in chunk-list order; a chunk listed again shares
  // what `read` made of it the first time, and files that cannot be read are passed over. Files of chunks
  // holding a blob already read under the same schema are decoded once and get copies; the room for all the
  // copies is looked for before any is made. A schema error comes back unchanged, one of `read` (memory
  // refused included) with the file's path as context.
  template <typename Chunk, typename Read>
  save_result<void> read_chunk_files(std::string_view prefix, const distinct_chunks& distinct,
                                     std::string_view kind, std::string_view schema_path,
                                     std::vector<std::shared_ptr<const Chunk>>& out, Read read) {
    std::vector<std::optional<std::size_t>> made_of(distinct.coords.size());  // per distinct chunk
    std::vector<std::shared_ptr<const Chunk>> decoded;                        // one per blob and schema
    std::map<std::pair<std::int32_t, const schema_registry*>, std::size_t> by_blob;
    std::uint64_t copies = 0, files = 0;
    for (std::size_t d = 0; d < distinct.coords.size(); ++d) {
      const std::string path = chunk_file_path(prefix, kind, distinct.coords[d]);
      const auto file = fs_.resolve_file(path);
      if (!file) continue;
      const vfs_file& found = fs_.files[static_cast<std::size_t>(*file)];
      // A blob read before is known to verify: it is read again only to be decoded under another schema.
      std::optional<byte_view> bytes;
      const auto read_bytes = [&] {
        if (auto got = blobs_.read(found.blob, readers_[0])) bytes = *got;
        return bytes.has_value();
      };
      if (blobs_.of(found.blob) != blob_checks::state::verified && !read_bytes()) continue;
      KOVEL_TRY(schema, schema_cache_get(schemas_, schema_path, found.created_at));
      const auto key = std::pair(found.blob, *schema);
      auto same = by_blob.find(key);
      if (same != by_blob.end()) {
        copies = saturating_sum(copies, record_bytes(*decoded[same->second]));
      } else {
        if (!bytes && !read_bytes()) continue;
        try {
          decode_budget budget(bytes->size());
          auto chunk = read(chunk_file{distinct.coords[d], *bytes, found.created_at, **schema, budget});
          if (!chunk) return std::unexpected(error_with_context(chunk.error(), path));
          decoded.push_back(std::make_shared<const Chunk>(std::move(*chunk)));
        } catch (const std::bad_alloc&) {
          return std::unexpected(error_with_context(
              failed_allocation(fmt::format("the values and records of the {} chunk", kind)), path));
        }
        same = by_blob.try_emplace(key, decoded.size() - 1).first;
      }
      made_of[d] = same->second;
      ++files;
    }
    KOVEL_CHECK(blobs_.budget().check_room(
        copies, fmt::format("the records of {} {} chunk files of {}", files, kind, prefix)));
    // Copies are made record by record into memory touched for the first time.
    KOVEL_CHECK(charge_load_work(saturating_product(copies, copy_work_per_byte)));

    // The chunk a file was decoded for takes the decoded chunk; other chunks of the same bytes take copies.
    std::vector<std::shared_ptr<const Chunk>> made(distinct.coords.size());
    try {
      for (std::size_t d = 0; d < distinct.coords.size(); ++d) {
        if (!made_of[d]) continue;
        const std::shared_ptr<const Chunk>& source = decoded[*made_of[d]];
        made[d] = source->chunk == distinct.coords[d]
                      ? source
                      : std::make_shared<const Chunk>(copy_at(*source, distinct.coords[d]));
      }
    } catch (const std::bad_alloc&) {
      return std::unexpected(failed_allocation(fmt::format("the {} chunks of {}", kind, prefix)));
    }
    for (const std::uint32_t d : distinct.of_entry) {
      if (made[d]) out.push_back(made[d]);
    }
    return {};
  }

  save_result<void> read_components(std::string_view prefix, const distinct_chunks& distinct,
                                    brick_grid& grid) {
    if (!has_components_) return {};
    const auto read = [&](const chunk_file& file) -> save_result<component_chunk> {
      KOVEL_TRY(root, decode_root(file.registry, "BRSavedComponentChunkSoA", file.bytes, file.budget));
      // The file's registry is the cache's parse of this blob, which the chunk shares to decode its data.
      KOVEL_TRY(schema_blob, schema_blob_as_of(schemas_, components_schema, file.created_at));
      const std::int32_t blob = schema_blob->value_or(-1);
      const auto registry = schemas_.entries.find(blob);
      if (registry == schemas_.entries.end() || registry->second.get() != &file.registry)
        return fail(error_code::path_not_found, std::string(components_schema));
      KOVEL_TRY(components, read_component_chunk(registry->second, std::move(root->value),
                                                 file.bytes.subspan(root->consumed), tables_, file.chunk,
                                                 file.bytes.size(), file.budget));
      components->schema_blob = blob;
      return components;
    };
    return read_chunk_files(prefix, distinct, "Components", components_schema, grid.component_chunks, read);
  }

  save_result<void> read_wires(std::string_view prefix, const distinct_chunks& distinct, brick_grid& grid) {
    if (!has_wires_) return {};
    const auto read = [&](const chunk_file& file) -> save_result<wire_chunk> {
      KOVEL_TRY(root, decode_gathering(file.registry, "BRSavedWireChunkSoA", file.bytes, file.budget,
                                       wire_port_requests));
      return read_wire_chunk(file.registry, std::move(*root), file.chunk);
    };
    return read_chunk_files(prefix, distinct, "Wires", wires_schema, grid.wire_chunks, read);
  }

  const virtual_fs& fs_;
  const world_tables& tables_;
  std::unique_ptr<blob_checks> own_blobs_;
  blob_checks& blobs_;
  std::vector<blob_reader> readers_;  // one per worker; the first also serves this thread
  blob_reader schema_reader_;         // its own, so that reading a schema leaves the bytes read before valid
  schema_cache own_schemas_;
  schema_cache& schemas_;
  worker_pool pool_;  // after the readers and schemas its tasks use, so that it ends first
  std::map<std::pair<std::int32_t, const schema_registry*>, decoded_index> indexes_;
  brick_asset_names asset_names_;
  bool has_components_;
  bool has_wires_;
  bool dropped_a_pass_ = false;  // a parallel pass was refused: the rest of the load decodes on this thread
  std::atomic<bool> allocation_failed_{false};  // a decode met std::bad_alloc during the parallel pass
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
  KOVEL_TRY(folders, list_grid_folders(fs, *grids));
  std::vector<brick_grid> result;
  for (const grid_folder& folder : *folders) {
    KOVEL_TRY(grid, reader.read(folder));
    if (*grid) result.push_back(std::move(**grid));
  }
  return result;
}

}  // namespace kovel
