// Writes saves that try the work after a load (scene building, culling and drawing) rather than the load,
// each beside its control: grids carried by entities of many rotations whose bricks each fall in a cell of
// their own (the same grids unturned), standalone entities each turned its own way (all unturned), bricks
// piled on a few spots or a unit apart, small or as large as a size may make them (a floor of as many), and
// one chunk of entities or bricks repeated into more than a world may hold.
//
//   after_load_saves FOLDER
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <string>

#include "bench/written_save.hpp"
#include "tools/save_builder/repeated_saves.hpp"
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

// `entities` standalone balls, in one chunk of `per_chunk` listed as often as it takes, each turned by its
// own angle (or all by none).
test_save turned_entities(int entities, bool turned, int per_chunk = 10'000) {
  test_save save;
  save.set_tables({.entity_type_names = {"Entity_Ball"}, .entity_data_class_names = {"None"}});
  entity_chunk chunk;
  for (int i = 0; i < per_chunk; ++i) {
    const float half = turned ? 1e-4f * static_cast<float>(i + 1) : 0.0f;
    chunk.add({.persistent_index = static_cast<std::uint32_t>(i),
               .location = {static_cast<float>(i % 100) * 30, static_cast<float>(i / 100) * 30, 0},
               .rotation = {0, 0, std::sin(half), std::cos(half)}});
  }
  save.add_entity_chunk({0, 0, 0}, chunk);
  save.entity_index_entries.resize(static_cast<std::size_t>(entities / per_chunk),
                                   save.entity_index_entries.front());
  return save;
}

// `entities` standalone balls, each turned its own way and at a place of its own, in chunks of 10,000 files
// of their own: none is a repeat of another.
test_save distinct_turned_entities(int entities) {
  test_save save;
  save.set_tables({.entity_type_names = {"Entity_Ball"}, .entity_data_class_names = {"None"}});
  for (int c = 0; c < entities / 10'000; ++c) {
    entity_chunk chunk;
    for (int i = 0; i < 10'000; ++i) {
      const int n = c * 10'000 + i;
      const float half = 1e-5f * static_cast<float>(n + 1);
      chunk.add({.persistent_index = static_cast<std::uint32_t>(n),
                 .location = {static_cast<float>(n % 400) * 30, static_cast<float>(n / 400) * 30, 0},
                 .rotation = {0, 0, std::sin(half), std::cos(half)}});
    }
    save.add_entity_chunk({static_cast<std::int16_t>(c), 0, 0}, chunk);
  }
  return save;
}

// `chunks` chunks of 10,000 bricks, each chunk's bricks piled on one spot (`apart` 0), or in rows of 100
// `apart` units apart (1: a pile of which none repeats another; 10: a floor), all of one procedural size.
test_save piled_bricks(int chunks, int apart, std::uint16_t half_size) {
  test_save save;
  save.set_tables(
      {.basic_brick_asset_names = {"B_1x1F"}, .procedural_brick_asset_names = {"PB_DefaultBrick"}});
  brick_chunk block;
  block.procedural_start = 1;
  for (int i = 0; i < 10'000; ++i) {
    const std::int32_t x = apart * (i % 100), y = apart * (i / 100);
    block.add_procedural(0, {half_size, half_size, half_size}, {.relative_position = {x, y, 0}});
  }
  for (int c = 0; c < chunks; ++c)
    save.grid("1").add_bricks({static_cast<std::int16_t>(c % 50), static_cast<std::int16_t>(c / 50), 0},
                              block);
  return save;
}

using zinta_bench::write_brdb_reporting;

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: after_load_saves FOLDER\n");
    return 2;
  }
  try {
    const std::filesystem::path folder = argv[1];
    std::filesystem::create_directories(folder);
    write_brdb_reporting(folder, "turned_grids_1k.brdb", turned_grids(1000, 1, true));
    write_brdb_reporting(folder, "unturned_grids_1k.brdb", turned_grids(1000, 1, false));
    write_brdb_reporting(folder, "turned_grids_250.brdb", turned_grids(250, 1, true));
    write_brdb_reporting(folder, "unturned_grids_250.brdb", turned_grids(250, 1, false));
    write_brdb_reporting(folder, "turned_entities_200k.brdb", turned_entities(200'000, true));
    write_brdb_reporting(folder, "piled_100k.brdb", piled_bricks(10, 0, 5));
    write_brdb_reporting(folder, "floor_100k.brdb", piled_bricks(10, 10, 5));
    write_brdb_reporting(folder, "piled_100k_huge.brdb", piled_bricks(10, 0, 30000));
    write_brdb_reporting(folder, "piled_1M_huge.brdb", piled_bricks(100, 0, 30000));
    write_brdb_reporting(folder, "floor_1M.brdb", piled_bricks(100, 10, 5));
    // Piles a unit apart, whose bricks repeat none of the others: the large ones cover the picture each.
    write_brdb_reporting(folder, "shifted_pile_100k_huge.brdb", piled_bricks(10, 1, 30000));
    write_brdb_reporting(folder, "shifted_pile_1M_huge.brdb", piled_bricks(100, 1, 30000));
    write_brdb_reporting(folder, "shifted_pile_5M_small.brdb", piled_bricks(500, 1, 5));
    // Just under the most pictures a scene may cover.
    write_brdb_reporting(folder, "largest_pile_4000.brdb", largest_brick_pile(4000, 1));
    write_brdb_reporting(folder, "unturned_entities_200k.brdb", turned_entities(200'000, false));
    write_brdb_reporting(folder, "distinct_turned_entities_200k.brdb", distinct_turned_entities(200'000));
    // A chunk of 1,000 listed thousands of times: millions of entities from a few dozen kilobytes.
    write_brdb_reporting(folder, "listed_turned_balls_6M.brdb", turned_entities(6'000'000, true, 1000));
    write_brdb_reporting(folder, "listed_turned_balls_3M.brdb", turned_entities(3'000'000, true, 1000));
    write_brdb_reporting(folder, "listed_balls_6M.brdb", turned_entities(6'000'000, false, 1000));
    // One block of 4,096 plates, each in a cell of its own, at 5,776 chunks (2,500 for the 10.24 M a world
    // may hold), and a floor of 72 x 72 chunks of one 64 x 64 block.
    write_brdb_reporting(folder, "scattered_23M.brdb", scattered_plates(5776));
    write_brdb_reporting(folder, "scattered_10M.brdb", scattered_plates(2500));
    write_brdb_reporting(folder, "floor_72x72.brdb", plate_floor(72, 64, false));
  } catch (const std::exception& e) {
    std::fprintf(stderr, "after_load_saves: %s\n", e.what());
    return 1;
  }
  return 0;
}
