// Scene building over the generated world of a million bricks (the main grid and three grids carried by
// entities), on one thread: bricks per second, and the heap's peak during the build against the size of
// the instances it produces.
#include <benchmark/benchmark.h>

#include <malloc.h>
#include <atomic>
#include <cstdlib>
#include <new>

#include "save/world/world_loader.hpp"
#include "tools/save_builder/sample_world.hpp"
#include "tools/save_builder/save_placement.hpp"
#include "viewer/scene/scene_builder.hpp"

namespace {

// Live and peak bytes of every allocation made through operator new.
std::atomic<std::size_t> live_bytes{0};
std::atomic<std::size_t> peak_bytes{0};

void note_allocation(std::size_t size) {
  const std::size_t now = live_bytes.fetch_add(size) + size;
  std::size_t peak = peak_bytes.load();
  while (now > peak && !peak_bytes.compare_exchange_weak(peak, now)) {
  }
}

const kovel::world& million_brick_world() {
  static const kovel::world world = [] {
    const kovel::support::test_save save =
        kovel::support::generate_world(kovel::support::benchmark_world_shape(1'000'000));
    const kovel::virtual_fs fs = kovel::support::place_save(save.files(), 0);
    return std::move(*kovel::load_world(fs));
  }();
  return world;
}

void build_scene_million_bricks(benchmark::State& state) {
  const kovel::world& world = million_brick_world();
  std::size_t instance_bytes = 0;
  std::size_t peak_over_base = 0;
  for (auto _ : state) {
    const std::size_t base = live_bytes.load();
    peak_bytes.store(base);
    const zinta::scene s = zinta::build_scene(world);
    peak_over_base = peak_bytes.load() - base;
    instance_bytes = s.instances.size() * sizeof(zinta::instance);
    benchmark::DoNotOptimize(s.instances.data());
  }
  state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * world.brick_count()));
  state.counters["instances_MB"] = static_cast<double>(instance_bytes) / 1e6;
  state.counters["peak_MB"] = static_cast<double>(peak_over_base) / 1e6;
  state.counters["peak_per_instance_bytes"] =
      static_cast<double>(peak_over_base) / static_cast<double>(instance_bytes);
}
BENCHMARK(build_scene_million_bricks)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

// Blocks are counted by the size the allocator really gave them, so that delete can count them off again.
void* operator new(std::size_t size) {
  void* block = std::malloc(size);
  if (block == nullptr) throw std::bad_alloc();
  note_allocation(malloc_usable_size(block));
  return block;
}
// This is the replacement of the global delete: free is the right partner of the malloc in new above,
// which GCC cannot see through its own knowledge of operator new.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void operator delete(void* p) noexcept {
  if (p == nullptr) return;
  live_bytes.fetch_sub(malloc_usable_size(p));
  std::free(p);
}
#pragma GCC diagnostic pop
void operator delete(void* p, std::size_t) noexcept { operator delete(p); }

BENCHMARK_MAIN();
