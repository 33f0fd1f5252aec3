// The floor of every load: zstd decompression plus BLAKE3 of the output, next to each alone.
#include <benchmark/benchmark.h>

#include "bench/save_bytes.hpp"
#include "save/containers/blob_codec.hpp"

namespace {

using namespace kovel;
using zinta_bench::typical_save_bytes;

// Built once: 4 MiB (4 << 20) of typical save bytes, their zstd level-3 frame, and the BLAKE3
// digest of the plain bytes. The frame is dereferenced, so compression is expected to succeed.
struct fixture {
  byte_vector plain = typical_save_bytes(4 << 20);
  byte_vector frame = *compress_zstd(plain, 3);
  digest hash = blake3_digest(plain);
};

// A function-local static is built on the first benchmark's first call, before its timed loop, and
// all three benchmarks share it.
const fixture& data() {
  static const fixture f;
  return f;
}

void decompress_and_verify(benchmark::State& state) {
  const fixture& f = data();
  for (auto _ : state) {
    auto plain = decompress_zstd(f.frame, f.plain.size());
    // Either failure marks the run as an error, so a wrong frame cannot pass as fast.
    if (!plain || blake3_digest(*plain) != f.hash) state.SkipWithError("verification failed");
    benchmark::DoNotOptimize(plain);
  }
  // Throughput counts plain bytes in every benchmark, so the three rates compare directly.
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * f.plain.size()));
  // Compression ratio: 4 MiB plain in a 1 MiB frame would read 4.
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
