// Scene building of saved worlds with their shut-in bricks left out and kept: for each save, the world is
// loaded once, then built `rounds` times each way in turn; prints the least CPU time of the calling thread
// (all of it with one usable core, as under `taskset -c N`) and the least wall time on the process's cores,
// of each way, the instances each makes and the heap's peak during the build (the scene included).
//
//   interior_bricks_bench ROUNDS SAVE...
#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <ctime>
#include <exception>
#include <limits>
#include <string>

#include "save/containers/memory_account.hpp"
#include "viewer/scene/open_save.hpp"
#include "viewer/scene/scene_builder.hpp"

namespace {

double thread_seconds() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) / 1e9;
}

double wall_seconds() {
  return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

struct measured {
  double seconds = std::numeric_limits<double>::infinity();
  double wall = std::numeric_limits<double>::infinity();
  std::uint64_t instances = 0;
  std::uint64_t peak = 0;
};

void build_once(const kovel::world& world, zinta::interior_bricks interior, measured& m) {
  kovel::memory_account heap(0, UINT64_MAX);
  const kovel::memory_account_scope counted(&heap);
  const double start = thread_seconds(), wall_start = wall_seconds();
  const zinta::scene s = zinta::build_scene(world, interior);
  m.seconds = std::min(m.seconds, thread_seconds() - start);
  m.wall = std::min(m.wall, wall_seconds() - wall_start);
  m.instances = s.instances.size();
  m.peak = heap.peak();
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: interior_bricks_bench ROUNDS SAVE...\n");
    return 2;
  }
  try {
    const int rounds = std::max(1, std::stoi(argv[1]));
    fmt::print(
        "| save | bricks | instances kept / left out | thread CPU s kept / left out | wall s kept / left out "
        "| peak MB kept / left out |\n");
    fmt::print("|---|---|---|---|---|---|\n");
    for (int i = 2; i < argc; ++i) {
      const kovel::world world = zinta::open_save(argv[i]);
      measured kept, culled;
      for (int r = 0; r < rounds; ++r) {
        build_once(world, zinta::interior_bricks::kept, kept);
        build_once(world, zinta::interior_bricks::left_out, culled);
      }
      fmt::print("| {} | {} | {} / {} | {:.3f} / {:.3f} | {:.3f} / {:.3f} | {} / {} |\n", argv[i],
                 world.brick_count(), kept.instances, culled.instances, kept.seconds, culled.seconds,
                 kept.wall, culled.wall, kept.peak >> 20, culled.peak >> 20);
      std::fflush(stdout);
    }
  } catch (const std::exception& e) {
    std::fprintf(stderr, "interior_bricks_bench: %s\n", e.what());
    return 1;
  }
  return 0;
}
