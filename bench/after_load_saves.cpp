// Writes saves that try the work after a load (scene building, culling and drawing) rather than the load:
// grids carried by entities of many rotations whose bricks each fall in a cell of their own, and the same
// worlds with one rotation, as their control.
//
//   after_load_saves FOLDER
#include <fmt/format.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <string>

#include "tools/save_builder/repeated_saves.hpp"
#include "tools/save_builder/save_placement.hpp"
#include "tools/save_builder/test_save.hpp"

namespace {

using namespace kovel::support;

// `grids` grids of one shared chunk of 4096 bricks, each brick in a 4096-unit cell of its own, each grid
// carried by an entity turned by its own angle (or all by none).
test_save turned_grids(int grids, int chunks, bool turned) {
  test_save save;
  save.set_tables({.entity_type_names = {"Entity_Ball"},
                   .entity_data_class_names = {"None"},
                   .basic_brick_asset_names = {"B_1x1F"}});
  brick_chunk block;
  block.procedural_start = 1;
  for (int i = 0; i < 16 * 16 * 16; ++i) {
    block.add_basic(
        0, {.relative_position = {4096 * (i % 16 - 8), 4096 * (i / 16 % 16 - 8), 4096 * (i / 256 - 8)}});
  }
  test_grid grid;
  for (int c = 0; c < chunks; ++c)
    grid.add_bricks({static_cast<std::int16_t>(32 * (c % 50)), static_cast<std::int16_t>(32 * (c / 50)), 0},
                    block);
  entity_chunk carriers;
  for (int g = 0; g < grids; ++g) {
    const float half = turned ? 0.5f * 1e-3f * static_cast<float>(g + 1) : 0.0f;
    carriers.add({.persistent_index = static_cast<std::uint32_t>(g + 1),
                  .location = {0, 0, 0},
                  .rotation = {0, 0, std::sin(half), std::cos(half)}});
    grid.name = std::to_string(g + 1);
    save.grids.push_back(grid);
  }
  save.add_entity_chunk({0, 0, 0}, carriers);
  return save;
}

void write(const std::filesystem::path& folder, const std::string& name, const test_save& save) {
  const std::string path = (folder / name).string();
  std::filesystem::remove(path);
  write_save_brdb(save.files(), path);
  fmt::print("{:<30} {:>10} bytes\n", name, std::filesystem::file_size(path));
  std::fflush(stdout);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: after_load_saves FOLDER\n");
    return 2;
  }
  try {
    const std::filesystem::path folder = argv[1];
    std::filesystem::create_directories(folder);
    write(folder, "turned_grids_1k.brdb", turned_grids(1000, 1, true));
    write(folder, "unturned_grids_1k.brdb", turned_grids(1000, 1, false));
    write(folder, "turned_grids_250.brdb", turned_grids(250, 1, true));
    write(folder, "unturned_grids_250.brdb", turned_grids(250, 1, false));
  } catch (const std::exception& e) {
    std::fprintf(stderr, "after_load_saves: %s\n", e.what());
    return 1;
  }
  return 0;
}
