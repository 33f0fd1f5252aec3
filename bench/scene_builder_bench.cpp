// Scene building over the generated world of a million bricks (the main grid and three grids carried by
// entities), on one thread: bricks per second, and the heap's peak during the build against the size of
// the instances it produces.
#include <benchmark/benchmark.h>

#include <cstdint>

#include "save/containers/memory_account.hpp"
#include "save/world/world_loader.hpp"
#include "tools/save_builder/sample_world.hpp"
#include "tools/save_builder/save_placement.hpp"
#include "viewer/scene/scene_builder.hpp"

namespace {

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
    // The build's own heap, counted by the library's allocation functions as a load's is.
    kovel::memory_account heap(0, UINT64_MAX);
    const kovel::memory_account_scope counted(&heap);
    const zinta::scene s = zinta::build_scene(world);
    peak_over_base = heap.peak();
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

BENCHMARK_MAIN();
