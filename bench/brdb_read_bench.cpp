// Opening a generated .brdb world and reading every file, next to the floor of the same blobs: zstd
// decompression plus BLAKE3. The ratio of the two is printed at the end.
#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include <filesystem>
#include <map>
#include <random>
#include <vector>

#include "bench/save_bytes.hpp"
#include "save/containers/brdb_reader.hpp"
#include "save/containers/brdb_writer.hpp"

namespace {

using namespace kovel;

// Files are added until their stored size reaches 100 << 20 = 104,857,600 bytes. Each file has 128
// KiB of plain bytes.
constexpr std::uint64_t target_stored_bytes = 100ull << 20;
constexpr std::size_t file_size = 128 << 10;

// A world of brick-chunk-like files, zstd level 3, until the stored blobs reach about 100 MB.
struct world_file {
  // A random eight-hex-digit name in the temporary folder, so separate runs are unlikely to share
  // a file.
  std::string path = (std::filesystem::temp_directory_path() /
                      fmt::format("zinta-bench-{:08x}.brdb", std::random_device{}()))
                         .string();
  std::uint64_t plain_bytes = 0;
  std::uint64_t stored_bytes = 0;
  std::size_t files = 0;

  world_file() {
    virtual_fs fs;
    // The loop stops at the first file that takes stored_bytes to the target or past it. Seeding
    // each file with i + 1 gives the files different contents.
    for (std::uint32_t i = 0; stored_bytes < target_stored_bytes; ++i) {
      const byte_vector plain = zinta_bench::typical_save_bytes(file_size, i + 1);
      // Paths spread over 16 grid folders by i % 16, so file 17 goes under grid 1.
      if (!fs.write_file(fmt::format("World/0/Bricks/Grids/{}/Chunks/{}.mps", i % 16, i), plain, 0))
        std::abort();
      plain_bytes += plain.size();
      // Compressing each file again at the same level only measures its stored size for the
      // stopping test and the printed totals.
      stored_bytes += compress_blob(plain, 3)->bytes.size();
      ++files;
    }
    // On a failed write, the error is printed and the process aborts, so no benchmark runs without
    // a world.
    if (auto written = write_brdb(path, fs, {3, "bench", 1}); !written) {
      fmt::print(stderr, "{}\n", error_message(written.error()));
      std::abort();
    }
    fmt::print("world: {} files, {:.1f} MB stored, {:.1f} MB plain, file {:.1f} MB\n", files,
               static_cast<double>(stored_bytes) / 1e6, static_cast<double>(plain_bytes) / 1e6,
               static_cast<double>(std::filesystem::file_size(path)) / 1e6);
  }
  // The world is a static, so this destructor runs at program exit and deletes the temporary file.
  ~world_file() { std::filesystem::remove(path); }
};

const world_file& world() {
  static const world_file w;
  return w;
}

// Opened once and shared by read_all_opened and the floor, so neither times the open.
const virtual_fs& opened() {
  static const virtual_fs fs = *open_brdb(world().path);
  return fs;
}

void read_every_file(benchmark::State& state, const virtual_fs& fs) {
  for (const std::string& path : fs.list_paths()) {
    auto bytes = fs.read_file(path);
    if (!bytes) state.SkipWithError("read failed");
    benchmark::DoNotOptimize(bytes);
  }
}

// Each iteration pays for opening the world and reading it, and throughput is measured against the
// plain bytes produced.
void open_and_read_all(benchmark::State& state) {
  const world_file& w = world();
  for (auto _ : state) {
    auto fs = open_brdb(w.path);
    if (!fs) state.SkipWithError("open failed");
    read_every_file(state, *fs);
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * w.plain_bytes));
}

void open_only(benchmark::State& state) {
  const world_file& w = world();
  for (auto _ : state) {
    auto fs = open_brdb(w.path);
    if (!fs) state.SkipWithError("open failed");
    benchmark::DoNotOptimize(fs);
  }
  // No file is read here, so throughput is measured against stored bytes instead.
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * w.stored_bytes));
}

void read_all_opened(benchmark::State& state) {
  const virtual_fs& fs = opened();
  for (auto _ : state) read_every_file(state, fs);
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * world().plain_bytes));
}

// The floor: the same blobs, their stored bytes already in memory, decompressed and hashed with nothing
// around them.
void decompress_and_verify_floor(benchmark::State& state) {
  const virtual_fs& fs = opened();
  // Stored bytes are copied out before the timed loop, so the floor times no file access. The
  // scratch buffer is reused for each blob.
  std::vector<byte_vector> stored(fs.blobs.size());
  byte_vector scratch;
  for (std::size_t i = 0; i < fs.blobs.size(); ++i) {
    const auto bytes = fs.stored_bytes(static_cast<std::int32_t>(i), scratch);
    if (!bytes) state.SkipWithError("read failed");
    if (bytes) stored[i].assign(bytes->begin(), bytes->end());
  }
  for (auto _ : state) {
    for (std::size_t i = 0; i < fs.blobs.size(); ++i) {
      const vfs_blob& blob = fs.blobs[i];
      // Each blob's recorded size and hash check the output, as a read would.
      auto plain = decompress_zstd(stored[i], blob.size);
      if (!plain || blake3_digest(*plain) != blob.hash) state.SkipWithError("verification failed");
      benchmark::DoNotOptimize(plain);
    }
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * world().plain_bytes));
}

// MinTime(2.0) adds "/min_time:2.000" to each name, and main looks runs up by that full name.
BENCHMARK(decompress_and_verify_floor)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(read_all_opened)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(open_only)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(open_and_read_all)->Unit(benchmark::kMillisecond)->MinTime(2.0);

// Keeps each benchmark's time per iteration so the ratios can be printed after the table.
class ratio_reporter : public benchmark::ConsoleReporter {
 public:
  // The console table prints first, then the time of each run without an error is recorded under
  // its name.
  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs)
      if (!run.error_occurred) times[run.benchmark_name()] = run.GetAdjustedRealTime();
  }
  std::map<std::string, double> times;
};

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  // Building the world here, before any benchmark runs, keeps its cost and its printed line out of
  // every timing.
  world();
  ratio_reporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  const auto& t = reporter.times;
  const auto floor = t.find("decompress_and_verify_floor/min_time:2.000");
  if (floor != t.end()) {
    for (const char* name : {"read_all_opened/min_time:2.000", "open_and_read_all/min_time:2.000"}) {
      // Times are in milliseconds, so dividing by 1e3 gives seconds. For example, 400 MB plain
      // read in 200 ms gives 400 / 0.2 = 2000 MB/s, and 200 ms against a 100 ms floor prints
      // 2.000x.
      if (auto found = t.find(name); found != t.end())
        fmt::print("{}: {:.3f}x the time of the decompress+verify floor ({:.0f} MB/s vs {:.0f} MB/s)\n", name,
                   found->second / floor->second,
                   static_cast<double>(world().plain_bytes) / 1e6 / (found->second / 1e3),
                   static_cast<double>(world().plain_bytes) / 1e6 / (floor->second / 1e3));
    }
  }
  benchmark::Shutdown();
  return 0;
}
