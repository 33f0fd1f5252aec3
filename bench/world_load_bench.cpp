// Loading whole generated worlds of about 10 thousand, 100 thousand and 1 million bricks from .brdb files:
// open_brdb + load_world beside the floor of the same file (open_brdb, then every live blob decompressed
// and hashed once), their ratio, bricks per second and the peak resident memory of the load.
//
// Prints two tables in one run: with glibc's malloc as configured, then with the heap kept between chunks.
// Peak memory is the high-water mark of the resident set over the loads of one world, reset through
// /proc/self/clear_refs after the previous world was freed.
#include <fmt/format.h>
#include <malloc.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <random>
#include <set>
#include <string>

#include "save/containers/brdb_reader.hpp"
#include "save/world/world_loader.hpp"
#include "tools/allocation_probe/peak_memory.hpp"
#include "tools/save_builder/save_placement.hpp"
#include "tools/save_builder/world_generator.hpp"

namespace {

using namespace kovel;
using seconds = std::chrono::duration<double>;

constexpr int repetitions = 5;  // the best of these is reported

struct world_size {
  const char* label;
  support::world_shape shape;
};

// Several grids, hundreds of chunks, packed columns, a few components and wires per chunk.
const world_size sizes[] = {
    {"10k",
     {.grids = 4,
      .chunks_per_grid = 25,
      .bricks_per_chunk = 100,
      .components_per_chunk = 4,
      .wires_per_chunk = 2}},
    {"100k",
     {.grids = 4,
      .chunks_per_grid = 50,
      .bricks_per_chunk = 500,
      .components_per_chunk = 8,
      .wires_per_chunk = 4}},
    {"1M",
     {.grids = 8,
      .chunks_per_grid = 50,
      .bricks_per_chunk = 2500,
      .components_per_chunk = 16,
      .wires_per_chunk = 8}},
};

[[noreturn]] void die(const std::string& what) {
  fmt::print(stderr, "{}\n", what);
  std::exit(1);
}

template <typename Work>
double best_time(Work work) {
  double best = 1e30;
  for (int i = 0; i < repetitions; ++i) {
    const auto start = std::chrono::steady_clock::now();
    work();
    best = std::min(best, seconds(std::chrono::steady_clock::now() - start).count());
  }
  return best;
}

// open_brdb, then every blob a live file refers to read once: decompressed and hashed.
void read_floor(const std::string& path) {
  auto fs = open_brdb(path);
  if (!fs) die(error_message(fs.error()));
  std::set<std::int32_t> blobs;
  for (const vfs_file& file : fs->files) blobs.insert(file.blob);
  for (const std::int32_t blob : blobs) {
    if (!fs->read_blob(blob)) die("floor: a blob does not read");
  }
}

std::uint64_t load(const std::string& path) {
  auto fs = open_brdb(path);
  if (!fs) die(error_message(fs.error()));
  auto loaded = load_world(*fs);
  if (!loaded) die(error_message(loaded.error()));
  return loaded->brick_count();
}

// One line per world size: the full load and the floor, each the best of a few runs.
void measure_all(const std::filesystem::path& folder) {
  fmt::print("{:>5} {:>9} {:>7} {:>9} {:>9} {:>6} {:>12} {:>9}\n", "world", "bricks", "chunks", "load ms",
             "floor ms", "ratio", "bricks/s", "peak MiB");
  for (const world_size& size : sizes) {
    const std::string path = (folder / fmt::format("{}.brdb", size.label)).string();
    reset_peak_memory();
    std::uint64_t bricks = 0;
    const double load_time = best_time([&] { bricks = load(path); });
    const std::uint64_t peak_kib = status_kib("VmHWM:");
    const double floor_time = best_time([&] { read_floor(path); });
    fmt::print("{:>5} {:>9} {:>7} {:>9.1f} {:>9.1f} {:>6.2f} {:>12.3g} {:>9.1f}\n", size.label, bricks,
               size.shape.grids * size.shape.chunks_per_grid, load_time * 1e3, floor_time * 1e3,
               load_time / floor_time, static_cast<double>(bricks) / load_time,
               static_cast<double>(peak_kib) / 1024.0);
  }
}

}  // namespace

int main() {
  const std::filesystem::path folder =
      std::filesystem::temp_directory_path() / fmt::format("zinta-world-load-{:08x}", std::random_device{}());
  std::filesystem::create_directories(folder);
  for (const world_size& size : sizes) {
    support::write_save_brdb(support::generate_world(size.shape).files(),
                             (folder / fmt::format("{}.brdb", size.label)).string());
  }

  fmt::print("glibc malloc as configured:\n");
  measure_all(folder);
  // glibc hands freed pages back to the kernel between chunks (top trimming, large blocks mapped apart), and
  // every chunk then faults fresh pages in again; a program may keep its heap instead.
  mallopt(M_MMAP_THRESHOLD, 32 << 20);
  mallopt(M_TRIM_THRESHOLD, 1 << 30);
  fmt::print("heap kept (M_MMAP_THRESHOLD 32 MiB, M_TRIM_THRESHOLD 1 GiB):\n");
  measure_all(folder);
  std::filesystem::remove_all(folder);
}
