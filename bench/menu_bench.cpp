// The menu's two costs inside a frame: listing a large save folder (on a key press) and filling the
// overlay batch (every frame while open).
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "viewer/menu/menu_state.hpp"

namespace {

namespace fs = std::filesystem;
using namespace zinta;

// A downloads folder of `count` entries: mostly saves, some other files and sub-folders.
fs::path make_folder(std::size_t count) {
  const fs::path folder = fs::temp_directory_path() / ("zinta-menu-bench-" + std::to_string(::getpid()));
  fs::remove_all(folder);
  fs::create_directories(folder);
  for (std::size_t i = 0; i < count; ++i) {
    const std::string name = "Save " + std::to_string((i * 7919) % count);
    if (i % 10 == 0)
      fs::create_directory(folder / name);
    else
      std::ofstream(folder / (name + (i % 10 == 1 ? ".txt" : i % 2 ? ".brz" : ".BRDB")));
  }
  return folder;
}

void list_large_folder(benchmark::State& state) {
  const auto count = static_cast<std::size_t>(state.range(0));
  const fs::path folder = make_folder(count);
  menu_state menu;
  menu.source = 2;
  for (auto _ : state) {
    menu.list_folder(folder);
    benchmark::DoNotOptimize(menu.items.data());
  }
  state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * count));
  state.counters["items"] = static_cast<double>(menu.items.size());
  fs::remove_all(folder);
}
BENCHMARK(list_large_folder)->Arg(1000)->Arg(20000)->Unit(benchmark::kMillisecond);

void draw_browser_page(benchmark::State& state) {
  menu_state menu;
  menu.open();
  menu.page = menu_page::browser_page;
  menu.items.clear();
  for (int i = 0; i < 40; ++i)
    menu.items.push_back(
        make_menu_item("a rather long save name number " + std::to_string(i), menu_item_kind::save_file));
  overlay_batch batch;
  for (auto _ : state) {
    batch.rects.clear();
    menu.draw(batch, 1920, 1080, shading_mode::basic, 1.0f, false);
    benchmark::DoNotOptimize(batch.rects.data());
  }
  state.counters["rects"] = static_cast<double>(batch.rects.size());
}
BENCHMARK(draw_browser_page)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
