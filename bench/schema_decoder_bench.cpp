// The hot path of every load: one brick chunk decoded against its schema, as an array of structs and as
// packed struct arrays, on one thread and on four sharing one registry; beside it msgpack-c parsing the same
// bytes into its own object tree, as a yardstick for the msgpack work alone.
#define MSGPACK_NO_BOOST
#include <msgpack.hpp>

#include <benchmark/benchmark.h>

#include <malloc.h>

#include <cstdlib>
#include <random>
#include <string>
#include <vector>

#include "save/schema/schema_decoder.hpp"
#include "save/schema/schema_encoder.hpp"
#include "save/schema/value_access.hpp"

namespace {

using namespace kovel;

constexpr int brick_count = 5000;

const char* const collision_columns[] = {
    "CollisionFlags_Player", "CollisionFlags_Player1",     "CollisionFlags_Player2", "CollisionFlags_Player3",
    "CollisionFlags_Weapon", "CollisionFlags_Interaction", "CollisionFlags_Tool",    "CollisionFlags_Physics",
};

field_decl field(std::string name, std::string type, property_kind kind) {
  return {std::move(name), {kind, std::move(type), {}}};
}

// The brick chunk schema; `columns` is the form of every per-brick column (array or packed). Both forms
// intern the same names in the same order, so one value tree serves both.
schema_registry brick_chunk_schema(property_kind columns) {
  constexpr auto value = property_kind::value;
  schema_registry registry;
  const std::vector<field_decl> counter{field("AssetIndex", "u32", value), field("NumSizes", "u32", value)};
  registry.add_struct("BRSavedBrickSizeCounter", counter);
  const std::vector<field_decl> size{field("X", "u16", value), field("Y", "u16", value),
                                     field("Z", "u16", value)};
  registry.add_struct("BRSavedBrickSize", size);
  const std::vector<field_decl> position{field("X", "i16", value), field("Y", "i16", value),
                                         field("Z", "i16", value)};
  registry.add_struct("BRSavedRelativePosition", position);
  const std::vector<field_decl> colour{field("R", "u8", value), field("G", "u8", value),
                                       field("B", "u8", value), field("A", "u8", value)};
  registry.add_struct("BRSavedColor", colour);
  const std::vector<field_decl> flags{field("Flags", "u8", columns)};
  registry.add_struct("BRSavedBitFlags", flags);

  std::vector<field_decl> chunk{
      field("ProceduralBrickStartingIndex", "u32", value),
      field("BrickSizeCounters", "BRSavedBrickSizeCounter", columns),
      field("BrickSizes", "BRSavedBrickSize", columns),
      field("BrickTypeIndices", "u32", columns),
      field("OwnerIndices", "u32", columns),
      field("Orientations", "u8", columns),
      field("MaterialIndices", "u8", columns),
      field("RelativePositions", "BRSavedRelativePosition", columns),
      field("ColorsAndAlphas", "BRSavedColor", columns),
      field("bColorsAreLinear", "bool", value),
      field("VisibilityFlags", "BRSavedBitFlags", value),
  };
  for (const char* name : collision_columns) chunk.push_back(field(name, "BRSavedBitFlags", value));
  registry.add_struct("BRSavedBrickChunkSoA", chunk);
  return registry;
}

// A chunk of typical bricks: a few procedural sizes, small owner and material tables, positions within the
// chunk, a handful of colours.
schema_value brick_chunk(const name_table& names) {
  auto id = [&](std::string_view name) { return *names.find_name_id(name); };
  auto record = [&](std::string_view type, std::vector<member_value> members) {
    return schema_value(struct_value{id(type), std::move(members)});
  };
  std::mt19937 rng(5);
  std::vector<schema_value> counters, sizes, types, owners, orientations, materials, positions, colours;
  for (std::uint32_t i = 0; i < 16; ++i) {
    counters.push_back(
        record("BRSavedBrickSizeCounter", {{id("AssetIndex"), i}, {id("NumSizes"), std::uint32_t{4}}}));
  }
  for (int i = 0; i < 64; ++i) {
    auto extent = [&] { return static_cast<std::uint16_t>(5 + rng() % 200); };
    sizes.push_back(
        record("BRSavedBrickSize", {{id("X"), extent()}, {id("Y"), extent()}, {id("Z"), extent()}}));
  }
  for (int i = 0; i < brick_count; ++i) {
    types.emplace_back(static_cast<std::uint32_t>(rng() % 100));
    owners.emplace_back(static_cast<std::uint32_t>(rng() % 4));
    orientations.emplace_back(static_cast<std::uint8_t>(rng() % 24));
    materials.emplace_back(static_cast<std::uint8_t>(rng() % 6));
    auto coordinate = [&] { return static_cast<std::int16_t>(static_cast<int>(rng() % 4096) - 2048); };
    positions.push_back(record("BRSavedRelativePosition",
                               {{id("X"), coordinate()}, {id("Y"), coordinate()}, {id("Z"), coordinate()}}));
    const auto shade = static_cast<std::uint8_t>(rng() % 8 * 32);
    colours.push_back(record(
        "BRSavedColor",
        {{id("R"), shade}, {id("G"), shade}, {id("B"), std::uint8_t{200}}, {id("A"), std::uint8_t{255}}}));
  }
  auto flag_bytes = [&] {
    std::vector<schema_value> bytes;
    for (int i = 0; i < brick_count / 8; ++i) bytes.emplace_back(static_cast<std::uint8_t>(rng()));
    return record("BRSavedBitFlags", {{id("Flags"), std::move(bytes)}});
  };
  std::vector<member_value> members{
      {id("ProceduralBrickStartingIndex"), std::uint32_t{40}},
      {id("BrickSizeCounters"), std::move(counters)},
      {id("BrickSizes"), std::move(sizes)},
      {id("BrickTypeIndices"), std::move(types)},
      {id("OwnerIndices"), std::move(owners)},
      {id("Orientations"), std::move(orientations)},
      {id("MaterialIndices"), std::move(materials)},
      {id("RelativePositions"), std::move(positions)},
      {id("ColorsAndAlphas"), std::move(colours)},
      {id("bColorsAreLinear"), true},
      {id("VisibilityFlags"), flag_bytes()},
  };
  for (const char* name : collision_columns) members.push_back({id(name), flag_bytes()});
  return record("BRSavedBrickChunkSoA", std::move(members));
}

struct encoded_chunk {
  schema_registry registry;
  byte_vector bytes;
};

const encoded_chunk& chunk(property_kind columns) {
  static const encoded_chunk listed = [] {
    schema_registry registry = brick_chunk_schema(property_kind::array);
    byte_vector bytes = *encode_value(registry, "BRSavedBrickChunkSoA", brick_chunk(registry.names()));
    return encoded_chunk{std::move(registry), std::move(bytes)};
  }();
  static const encoded_chunk packed = [] {
    schema_registry registry = brick_chunk_schema(property_kind::flat_array);
    byte_vector bytes = *encode_value(registry, "BRSavedBrickChunkSoA", brick_chunk(registry.names()));
    return encoded_chunk{std::move(registry), std::move(bytes)};
  }();
  return columns == property_kind::array ? listed : packed;
}

void report(benchmark::State& state, const byte_vector& bytes) {
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes.size()));
  state.SetItemsProcessed(state.iterations() * brick_count);
  state.counters["chunk_bytes"] =
      benchmark::Counter(static_cast<double>(bytes.size()), benchmark::Counter::kAvgThreads);
}

void decode_chunk(benchmark::State& state, property_kind columns) {
  const encoded_chunk& data = chunk(columns);
  for (auto _ : state) {
    auto value = decode_value(data.registry, "BRSavedBrickChunkSoA", data.bytes);
    if (!value) state.SkipWithError(value.error().detail.c_str());
    benchmark::DoNotOptimize(value);
  }
  report(state, data.bytes);
}

// Decoding plus the columns the world model pulls out of every chunk.
void decode_chunk_columns(benchmark::State& state, property_kind columns) {
  const encoded_chunk& data = chunk(columns);
  const name_table& names = data.registry.names();
  for (auto _ : state) {
    auto value = decode_value(data.registry, "BRSavedBrickChunkSoA", data.bytes);
    const schema_value& positions = **get_field(names, *value, "RelativePositions");
    const schema_value& colours = **get_field(names, *value, "ColorsAndAlphas");
    benchmark::DoNotOptimize(get_integer_array_field(names, *value, "BrickTypeIndices"));
    benchmark::DoNotOptimize(get_integer_array_field(names, *value, "Orientations"));
    for (std::string_view axis : {"X", "Y", "Z"})
      benchmark::DoNotOptimize(integer_column_list(names, positions, {axis}));
    for (std::string_view channel : {"R", "G", "B", "A"}) {
      benchmark::DoNotOptimize(unsigned_column_list(names, colours, {channel}));
    }
    benchmark::DoNotOptimize(get_flags_field(names, *value, "VisibilityFlags"));
  }
  report(state, data.bytes);
}

// msgpack-c unpacking the chunk's values one after another into an object tree in one zone per chunk.
void msgpack_c_unpack(benchmark::State& state, property_kind columns) {
  const encoded_chunk& data = chunk(columns);
  const char* text = reinterpret_cast<const char*>(data.bytes.data());
  for (auto _ : state) {
    msgpack::zone zone;
    std::size_t offset = 0;
    while (offset < data.bytes.size())
      benchmark::DoNotOptimize(msgpack::unpack(zone, text, data.bytes.size(), offset));
  }
  report(state, data.bytes);
}

// msgpack-c's parser alone, building nothing: the floor of reading these bytes.
void msgpack_c_visit(benchmark::State& state, property_kind columns) {
  const encoded_chunk& data = chunk(columns);
  const char* text = reinterpret_cast<const char*>(data.bytes.data());
  for (auto _ : state) {
    std::size_t offset = 0;
    msgpack::null_visitor visitor;
    while (offset < data.bytes.size()) {
      if (!msgpack::parse(text, data.bytes.size(), offset, visitor))
        state.SkipWithError("msgpack-c parse failed");
    }
  }
  report(state, data.bytes);
}

BENCHMARK_CAPTURE(decode_chunk, array_of_structs, property_kind::array)
    ->Threads(1)
    ->Threads(4)
    ->UseRealTime();
BENCHMARK_CAPTURE(decode_chunk, packed, property_kind::flat_array)->Threads(1)->Threads(4)->UseRealTime();
BENCHMARK_CAPTURE(decode_chunk_columns, array_of_structs, property_kind::array);
BENCHMARK_CAPTURE(decode_chunk_columns, packed, property_kind::flat_array);
BENCHMARK_CAPTURE(msgpack_c_unpack, array_of_structs, property_kind::array);
BENCHMARK_CAPTURE(msgpack_c_unpack, packed, property_kind::flat_array);
BENCHMARK_CAPTURE(msgpack_c_visit, array_of_structs, property_kind::array);
BENCHMARK_CAPTURE(msgpack_c_visit, packed, property_kind::flat_array);

}  // namespace

// A loader keeps its heap between chunks. Without this, glibc gives the pages of each freed chunk's values
// back to the kernel and faults them in again for the next one, which on a virtual machine costs several
// times the decode itself; ZINTA_BENCH_DEFAULT_MALLOC=1 measures that case.
int main(int argc, char** argv) {
  if (!std::getenv("ZINTA_BENCH_DEFAULT_MALLOC")) {
    mallopt(M_TRIM_THRESHOLD, 256 << 20);
    mallopt(M_MMAP_THRESHOLD, 32 << 20);
  }
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
}
