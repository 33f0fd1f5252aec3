// The msgpack readers under every decode: values per second for integers of mixed widths, floats, and
// short strings, written by the library's own writer.
#include <benchmark/benchmark.h>

#include <random>
#include <vector>

#include "save/schema/msgpack_reader.hpp"
#include "save/schema/msgpack_writer.hpp"

namespace {

using namespace kovel;

constexpr int value_count = 1 << 20;

// Integers below `bound`; with the bounds of several widths mixed, the marker changes at random.
byte_vector integers(std::vector<std::uint32_t> bounds) {
  std::mt19937 rng(7);
  msgpack_writer writer;
  for (int i = 0; i < value_count; ++i) writer.write_int(rng() % bounds[rng() % bounds.size()]);
  return *std::move(writer).finish();
}

byte_vector floats() {
  std::mt19937 rng(7);
  msgpack_writer writer;
  for (int i = 0; i < value_count; ++i) writer.write_f32(static_cast<float>(rng() % 100000) * 0.25f);
  return *std::move(writer).finish();
}

byte_vector short_strings() {
  msgpack_writer writer;
  for (int i = 0; i < value_count; ++i) writer.write_str(i % 2 ? "PB_DefaultBrick" : "BMC_Plastic");
  return *std::move(writer).finish();
}

template <typename Read>
void read_all(benchmark::State& state, const byte_vector& bytes, Read read) {
  for (auto _ : state) {
    byte_reader reader(bytes);
    for (int i = 0; i < value_count; ++i) benchmark::DoNotOptimize(*read(reader));
  }
  state.SetItemsProcessed(state.iterations() * value_count);
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes.size()));
}

// fixint, u8, u16 and u32 in equal shares, at random
void bm_read_int_mixed(benchmark::State& state) {
  read_all(state, integers({128, 256, 65536, 1u << 31}), msgpack_read_int);
}
void bm_read_uint_mixed(benchmark::State& state) {
  read_all(state, integers({128, 256, 65536, 1u << 31}), msgpack_read_uint);
}
// one width throughout, as in a column of counts
void bm_read_uint_u16(benchmark::State& state) { read_all(state, integers({65536}), msgpack_read_uint); }
void bm_read_f32(benchmark::State& state) { read_all(state, floats(), msgpack_read_f32); }
void bm_read_str(benchmark::State& state) { read_all(state, short_strings(), msgpack_read_str); }

BENCHMARK(bm_read_int_mixed);
BENCHMARK(bm_read_uint_mixed);
BENCHMARK(bm_read_uint_u16);
BENCHMARK(bm_read_f32);
BENCHMARK(bm_read_str);

}  // namespace

BENCHMARK_MAIN();
