// Host cost of recording one frame for generated worlds of 10k, 100k and 1M bricks, with the camera framing
// everything and turned away: the work is per draw record (one box test each, one push and one draw per
// merged run), never per instance; and zoomed all the way in (view 2), where many visible instances are cut
// by the picture's edges and each is measured. Then the plan of a frame of ten million visible instances
// (a solid block of plates at 1920 x 1080, framed and zoomed 1.5 and 2 times: zoomed twice it passes the
// frame's budget) in a moving view, on the planner's workers, settled by the batches' bound or with every
// instance measured, and in a still one, which takes the last plan over. Then whole headless frames on the CPU
// rasteriser at 1280 x 720 in each shading mode, for the sample world and the million-brick world.
#include <benchmark/benchmark.h>

#include <map>
#include <memory>
#include <string>

#include "save/world/world_loader.hpp"
#include "tests/support/scratch_folder.hpp"
#include "tools/save_builder/sample_world.hpp"
#include "tools/save_builder/save_placement.hpp"
#include "viewer/menu/shading_mode.hpp"
#include "viewer/render/frame_plan/draw_culling.hpp"
#include "viewer/render/frame_plan/fill_budget.hpp"
#include "viewer/render/frame_plan/fill_planner.hpp"
#include "viewer/render/gpu_context.hpp"
#include "viewer/render/renderer.hpp"
#include "viewer/scene/scene_builder.hpp"
#include "viewer/scene/shape_meshes.hpp"

namespace {

using zinta::renderer;

const zinta::scene& generated_scene(std::uint64_t bricks) {
  static std::map<std::uint64_t, zinta::scene> scenes;
  auto found = scenes.find(bricks);
  if (found == scenes.end()) {
    const kovel::support::test_save save =
        kovel::support::generate_world(kovel::support::benchmark_world_shape(bricks));
    const kovel::virtual_fs fs = kovel::support::place_save(save.files(), 0);
    found = scenes.emplace(bricks, zinta::build_scene(*kovel::load_world(fs))).first;
  }
  return found->second;
}

const zinta::scene& sample_scene() {
  static const zinta::scene scene = [] {
    kovel::support::scratch_folder folder;
    const std::string path = folder.file("sample.brdb");
    kovel::support::write_save_brdb(kovel::support::sample_world().files(), path);
    return zinta::build_scene(path);
  }();
  return scene;
}

zinta::gpu_context& context() {
  static const std::unique_ptr<zinta::gpu_context> instance = zinta::gpu_context::create_headless();
  return *instance;
}

void record_frame_host_time(benchmark::State& state) {
  const auto bricks = static_cast<std::uint64_t>(state.range(0));
  const auto view = state.range(1);
  const auto r = renderer::create_headless(context(), generated_scene(bricks), {1280, 720});
  if (view == 1) r->camera.target[0] += 1e7f;
  if (view == 2) r->camera.view_height = zinta::camera::min_view_height;
  vk::raii::CommandBuffers spare(
      context().device, vk::CommandBufferAllocateInfo(*r->command_pool, vk::CommandBufferLevel::ePrimary, 1));
  for (auto _ : state) {
    spare.front().reset();
    r->record_frame(spare.front(), std::nullopt);
  }
  const double records = static_cast<double>(r->draws.batches.size());
  state.counters["records"] = records;
  state.counters["draw_calls"] = r->draw_calls;
  state.counters["instances"] = static_cast<double>(r->drawn_instances);
  state.counters["ns_per_record"] = benchmark::Counter(
      records, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(record_frame_host_time)
    ->ArgNames({"bricks", "view"})
    ->ArgsProduct({{10'000, 100'000, 1'000'000}, {0, 1, 2}})
    ->Unit(benchmark::kMicrosecond);

// The box tests alone over the million-brick draw list, for comparison with the recording turned away.
void box_tests_only(benchmark::State& state) {
  const zinta::scene& shown = generated_scene(1'000'000);
  const zinta::draw_list draws{shown.batches, shown.rotations, zinta::build_shape_meshes().ranges};
  zinta::camera away = zinta::camera::frame_scene(shown);
  away.target[0] += 1e7f;
  const zinta::frustum_planes planes = zinta::frustum_planes_of(away.view_projection(1280, 720));
  for (auto _ : state) {
    const zinta::draw_totals totals =
        zinta::cull_and_merge(draws, planes, [](const zinta::batch&, std::uint32_t) {});
    benchmark::DoNotOptimize(totals);
  }
  state.counters["records"] = static_cast<double>(draws.batches.size());
  state.counters["ns_per_record"] =
      benchmark::Counter(static_cast<double>(draws.batches.size()),
                         benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(box_tests_only)->Unit(benchmark::kMicrosecond);

// Ten million plates of 20 x 20 x 8 units in a solid block 250 x 200 plates wide and 200 high, in batches
// of 1024 neighbours as scenes cut them, with the scene bounds that frame them.
struct plate_block {
  zinta::draw_list draws;
  zinta::scene bounds;
};
const plate_block& ten_million_plates() {
  static const plate_block block = [] {
    plate_block made;
    zinta::draw_list& draws = made.draws;
    draws.rotations.push_back({});
    draws.reaches = zinta::shape_reaches(zinta::build_shape_meshes());
    constexpr std::int32_t across = 250, rows = 200, layers = 200;
    draws.instances.reserve(std::size_t{across} * rows * layers);
    for (std::int32_t z = 0; z < layers; ++z)
      for (std::int32_t y = 0; y < rows; ++y)
        for (std::int32_t x = 0; x < across; ++x)
          draws.instances.push_back({{20 * x + 10, 20 * y + 10, 8 * z + 4}, {10, 10, 4}, 16, 0, {200, 200, 200, 255}});
    for (std::uint32_t first = 0; first < draws.instances.size(); first += 1024) {
      const auto count = static_cast<std::uint32_t>(std::min<std::size_t>(1024, draws.instances.size() - first));
      zinta::batch b{{1e30f, 1e30f, 1e30f}, {-1e30f, -1e30f, -1e30f}, first, count, 0, zinta::shape_kind::box};
      for (std::uint32_t i = first; i < first + count; ++i)
        for (std::size_t a = 0; a < 3; ++a) {
          const zinta::instance& item = draws.instances[i];
          b.bounds_min[a] = std::min(b.bounds_min[a], static_cast<float>(item.position[a] - item.half_extents[a]));
          b.bounds_max[a] = std::max(b.bounds_max[a], static_cast<float>(item.position[a] + item.half_extents[a]));
        }
      draws.batches.push_back(b);
    }
    draws.first_turned = static_cast<std::uint32_t>(draws.instances.size());
    draws.draw_cap = 16384;
    made.bounds.bounds_min = {0, 0, 0};
    made.bounds.bounds_max = {20 * across, 20 * rows, 8 * layers};
    return made;
  }();
  return block;
}

void plan_ten_million(benchmark::State& state) {
  const float zoom = static_cast<float>(state.range(0)) / 10.0f;
  const bool moving = state.range(1) != 0;
  // Within the frame's budget the batches' bound settles the plan; with a budget of four pictures every
  // visible instance is measured, ranked and kept or left out.
  const bool measured = state.range(2) != 0;
  const plate_block& block = ten_million_plates();
  zinta::camera view = zinta::camera::frame_scene(block.bounds);
  view.view_height /= zoom;
  constexpr std::uint32_t width = 1920, height = 1080;
  const double budget = measured ? 4.0 * width * height : zinta::frame_fill_budget(width, height);
  zinta::fill_planner planner;
  std::uint64_t frame = 0;
  // The first plan allocates what the later ones reuse.
  const zinta::fill_plan* plan = &planner.plan(block.draws, 1, view.view_projection(width, height), width,
                                               height, budget, zinta::selection_capacity);
  for (auto _ : state) {
    // A moving view turns a little each frame; a still one stays as the first frame left it.
    if (moving) view.yaw += (++frame % 2 == 0 ? 1e-4f : -1e-4f);
    plan = &planner.plan(block.draws, 1, view.view_projection(width, height), width, height, budget,
                         zinta::selection_capacity);
  }
  state.counters["kept"] = static_cast<double>(plan->within ? block.draws.instances.size() : plan->kept.size());
  state.counters["left_out"] = static_cast<double>(plan->left_out);
  state.counters["plans"] = static_cast<double>(planner.plans_made());
}
BENCHMARK(plan_ten_million)
    ->ArgNames({"zoom_tenths", "moving", "measured"})
    ->ArgsProduct({{10, 15, 20}, {1, 0}, {0, 1}})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(8);

// The whole frame whose plan plan_ten_million measures, drawn on the CPU rasteriser in the same moving
// view: what the plan's cost is set against.
void frame_ten_million(benchmark::State& state) {
  const float zoom = static_cast<float>(state.range(0)) / 10.0f;
  const bool measured = state.range(1) != 0;
  const plate_block& block = ten_million_plates();
  zinta::scene shown;
  shown.instances = block.draws.instances;
  shown.batches = block.draws.batches;
  shown.rotations = block.draws.rotations;
  shown.bounds_min = block.bounds.bounds_min;
  shown.bounds_max = block.bounds.bounds_max;
  constexpr std::uint32_t width = 1920, height = 1080;
  const auto r = renderer::create_headless(context(), std::move(shown), {width, height});
  r->camera = zinta::camera::frame_scene(block.bounds);
  r->camera.view_height /= zoom;
  if (measured) r->fill_budget = 4.0 * width * height;
  std::uint64_t frame = 0;
  r->draw_frame();
  context().device.waitIdle();
  for (auto _ : state) {
    r->camera.yaw += (++frame % 2 == 0 ? 1e-4f : -1e-4f);
    r->draw_frame();
    context().device.waitIdle();
  }
  state.counters["instances"] = static_cast<double>(r->drawn_instances);
  state.counters["left_out"] = static_cast<double>(r->left_out_instances);
}
BENCHMARK(frame_ten_million)
    ->ArgNames({"zoom_tenths", "measured"})
    ->ArgsProduct({{10, 15, 20}, {0, 1}})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(3);

// A whole frame on the CPU rasteriser: recorded, submitted and finished.
void headless_frame(benchmark::State& state) {
  const bool million = state.range(0) != 0;
  const auto mode = static_cast<zinta::shading_mode>(state.range(1));
  const auto r = renderer::create_headless(context(), million ? generated_scene(1'000'000) : sample_scene(),
                                           {1280, 720});
  r->set_shading_mode(mode);
  r->draw_frame();
  context().device.waitIdle();
  for (auto _ : state) {
    r->draw_frame();
    context().device.waitIdle();
  }
  state.SetLabel(std::string(million ? "1M bricks " : "sample world ") +
                 std::string(zinta::shading_mode_name(mode)));
  state.counters["instances"] = static_cast<double>(r->drawn_instances);
}
BENCHMARK(headless_frame)
    ->ArgNames({"million", "mode"})
    ->ArgsProduct({{0, 1}, {0, 1, 2, 3, 4}})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->MinTime(0.5);

}  // namespace

BENCHMARK_MAIN();
