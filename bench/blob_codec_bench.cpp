// The floor of every load: zstd decompression plus BLAKE3 of the output, next to each alone.
#include <benchmark/benchmark.h>

#include <random>

#include "save/containers/blob_codec.hpp"

namespace {

using namespace kovel;

// Column-like data resembling a brick chunk: small ints, repeated names, slowly varying positions.
byte_vector typical_save_bytes(std::size_t size) {
  std::mt19937 rng(42);
  byte_vector out;
  out.reserve(size);
  std::int32_t x = 0;
  while (out.size() < size) {
    x += static_cast<std::int32_t>(rng() % 20) - 5;
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>(x >> (8 * i)));
    out.push_back(static_cast<std::uint8_t>(rng() % 24));      // orientation
    out.push_back(static_cast<std::uint8_t>(rng() % 6));       // asset index
    const std::uint8_t colour = static_cast<std::uint8_t>(rng() % 8 * 30);
    out.insert(out.end(), {colour, colour, 200, 255});
  }
  out.resize(size);
  return out;
}

struct fixture {
  byte_vector plain = typical_save_bytes(4 << 20);
  byte_vector frame = *compress_zstd(plain, 3);
  digest hash = blake3_digest(plain);
};

const fixture& data() {
  static const fixture f;
  return f;
}

void decompress_and_verify(benchmark::State& state) {
  const fixture& f = data();
  for (auto _ : state) {
    auto plain = decompress_zstd(f.frame, f.plain.size());
    if (!plain || blake3_digest(*plain) != f.hash) state.SkipWithError("verification failed");
    benchmark::DoNotOptimize(plain);
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * f.plain.size()));
  state.counters["ratio"] = static_cast<double>(f.plain.size()) / static_cast<double>(f.frame.size());
}

void zstd_only(benchmark::State& state) {
  const fixture& f = data();
  for (auto _ : state) {
    auto plain = decompress_zstd(f.frame, f.plain.size());
    benchmark::DoNotOptimize(plain);
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * f.plain.size()));
}

void blake3_only(benchmark::State& state) {
  const fixture& f = data();
  for (auto _ : state) {
    digest hash = blake3_digest(f.plain);
    benchmark::DoNotOptimize(hash);
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * f.plain.size()));
}

BENCHMARK(decompress_and_verify)->Unit(benchmark::kMillisecond);
BENCHMARK(zstd_only)->Unit(benchmark::kMillisecond);
BENCHMARK(blake3_only)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
