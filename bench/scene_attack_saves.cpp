// Writes saves that attack what the viewer draws per instance rather than what it holds: bricks as large as
// a size may make them, each a unit apart so that none repeats another, piled where the camera looks
// (every one covers the picture); the same at a small size as a control.
//
//   scene_attack_saves FOLDER
#include <fmt/format.h>

#include <cstdint>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <string>

#include "tools/save_builder/save_placement.hpp"
#include "tools/save_builder/test_save.hpp"

namespace {

using namespace kovel::support;

// `chunks` listings of one chunk of 10,000 procedural bricks of half size `half`, the k-th brick of a chunk
// at x = k (a unit apart), the chunks listed at neighbouring chunk places.
test_save shifted_pile(int chunks, std::uint16_t half) {
  test_save save;
  save.set_tables(
      {.basic_brick_asset_names = {"B_1x1F"}, .procedural_brick_asset_names = {"PB_DefaultBrick"}});
  brick_chunk block;
  block.procedural_start = 1;
  for (int i = 0; i < 10'000; ++i)
    block.add_procedural(0, {half, half, half}, {.relative_position = {i % 100, i / 100, 0}});
  for (int c = 0; c < chunks; ++c)
    save.grid("1").add_bricks({static_cast<std::int16_t>(c % 50), static_cast<std::int16_t>(c / 50), 0},
                              block);
  return save;
}

// `count` bricks of the largest size in one chunk, each a unit along x from the one before.
test_save largest_pile(int count) {
  test_save save;
  save.set_tables(
      {.basic_brick_asset_names = {"B_1x1F"}, .procedural_brick_asset_names = {"PB_DefaultBrick"}});
  brick_chunk bricks;
  bricks.procedural_start = 1;
  for (int i = 0; i < count; ++i)
    bricks.add_procedural(0, {65535, 65535, 65535}, {.relative_position = {i, 0, 0}});
  save.grid("1").add_bricks({0, 0, 0}, bricks);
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
    std::fprintf(stderr, "usage: scene_attack_saves FOLDER\n");
    return 2;
  }
  try {
    const std::filesystem::path folder = argv[1];
    std::filesystem::create_directories(folder);
    write(folder, "shifted_pile_100k_huge.brdb", shifted_pile(10, 30000));
    write(folder, "shifted_pile_1M_huge.brdb", shifted_pile(100, 30000));
    write(folder, "shifted_pile_5M_huge.brdb", shifted_pile(500, 30000));
    write(folder, "shifted_pile_5M_small.brdb", shifted_pile(500, 5));
    // Just under the most pictures a scene may cover.
    write(folder, "largest_pile_4000.brdb", largest_pile(4000));
  } catch (const std::exception& e) {
    std::fprintf(stderr, "scene_attack_saves: %s\n", e.what());
    return 1;
  }
}
