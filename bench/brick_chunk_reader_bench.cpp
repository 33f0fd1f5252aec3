// Brick chunk decoding as a grid load does it: the column pass that turns decoded chunk values into bricks,
// and whole chunk files decoded to their columns and built into one array, on one thread and on four
// sharing one registry, in both column encodings.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "save/schema/schema_decoder.hpp"
#include "save/world/brick_chunk_reader.hpp"
#include "save/world/schema_file.hpp"
#include "tools/save_builder/save_placement.hpp"
#include "tools/save_builder/world_generator.hpp"

namespace {

using namespace kovel;

constexpr int chunk_count = 16;
constexpr int bricks_per_chunk = 20000;

// One generated grid, opened as a load would open it, with its files' bytes ready.
struct grid_under_test {
  explicit grid_under_test(support::column_encoding encoding) {
    const support::test_save save = support::generate_world(
        {.chunks_per_grid = chunk_count, .bricks_per_chunk = bricks_per_chunk, .encoding = encoding});
    fs = support::place_save(save.files(), 0);
    registry = *load_schema_file(fs, "World/0/Bricks/ChunksShared.schema");
    world_tables tables;
    tables.basic_brick_asset_names.assign(64, "B_Basic");
    tables.procedural_brick_asset_names.assign(64, "PB_Procedural");
    names = build_brick_asset_names(tables);
    for (const auto& [chunk, file] : save.grids.at(0).bricks) {
      files.push_back(
          *fs.read_file("World/0/Bricks/Grids/1/Chunks/" + support::chunk_file_stem(chunk) + ".mps"));
      chunks.push_back({chunk.x, chunk.y, chunk.z});
      values.push_back(*decode_value(registry, "BRSavedBrickChunkSoA", files.back()));
    }
  }

  virtual_fs fs;
  schema_registry registry;
  brick_asset_names names;
  std::vector<byte_vector> files;
  std::vector<chunk_coord> chunks;
  std::vector<schema_value> values;
};

const grid_under_test& grid(support::column_encoding encoding) {
  static const grid_under_test packed(support::column_encoding::packed);
  static const grid_under_test msgpack(support::column_encoding::msgpack);
  return encoding == support::column_encoding::packed ? packed : msgpack;
}

support::column_encoding encoding_of(const benchmark::State& state) {
  return state.range(0) ? support::column_encoding::packed : support::column_encoding::msgpack;
}

// The column pass alone, over values decoded beforehand.
void decode_bricks_columns(benchmark::State& state) {
  const grid_under_test& g = grid(encoding_of(state));
  std::size_t bricks = 0;
  for (auto _ : state) {
    for (std::size_t i = 0; i < g.values.size(); ++i) {
      std::optional<std::int32_t> start;
      auto decoded = decode_bricks(g.registry, g.values[i], g.chunks[i], g.names, start);
      bricks += decoded->size();
      benchmark::DoNotOptimize(decoded);
    }
  }
  state.SetItemsProcessed(static_cast<std::int64_t>(bricks));
}
BENCHMARK(decode_bricks_columns)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// Whole files: decoded to columns, counted, then built into one array as the grid reader does. Each thread
// takes the whole grid, so four threads share the registry as the grid reader's workers do.
void read_brick_chunks(benchmark::State& state) {
  const grid_under_test& g = grid(encoding_of(state));
  std::size_t bricks = 0;
  for (auto _ : state) {
    std::vector<brick_chunk_columns> decoded;
    std::uint64_t total = 0;
    for (const byte_vector& file : g.files) {
      std::optional<std::int32_t> start;
      decode_budget budget(file.size());
      decoded.push_back(*brick_chunk_columns::decode(g.registry, file, g.names, start, budget));
      total += decoded.back().brick_count();
    }
    std::vector<brick> all(total);
    std::uint64_t offset = 0;
    for (std::size_t i = 0; i < decoded.size(); ++i) {
      decoded[i].build(std::span(all).subspan(offset, decoded[i].brick_count()), g.chunks[i], g.names);
      offset += decoded[i].brick_count();
    }
    bricks += all.size();
    benchmark::DoNotOptimize(all);
  }
  state.SetItemsProcessed(static_cast<std::int64_t>(bricks));
}
BENCHMARK(read_brick_chunks)
    ->Arg(0)
    ->Arg(1)
    ->Threads(1)
    ->Threads(4)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
