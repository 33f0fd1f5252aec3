// Writes saves that try the work after a load (scene building, culling and drawing) rather than the load,
// each beside its control: grids carried by entities of many rotations whose bricks each fall in a cell of
// their own (the same grids unturned), standalone entities each turned its own way (all unturned), bricks
// piled on a few spots or a unit apart, small or as large as a size may make them (a floor of as many), and
// one chunk of entities or bricks repeated into more than a world may hold.
//
//   after_load_saves FOLDER [NAME...]   (a NAME with or without its extension; --help lists them)
#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <limits>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "bench/named_saves.hpp"
#include "tools/save_builder/repeated_saves.hpp"
#include "tools/save_builder/save_placement.hpp"
#include "tools/save_builder/test_save.hpp"

namespace {

using namespace kovel::support;

// `grids` grids ("1", "2", ...) of `chunks` chunks of 1x1 plates laid out by `block`, grid g carried by an
// entity at `location(g)` turned by `rotation(g)`.
template <class Place, class Turn>
test_save carried_grids(int grids, int chunks, const brick_chunk& block, Place&& location, Turn&& rotation) {
  test_save save;
  save.set_tables({.entity_type_names = {"Entity_Ball"},
                   .entity_data_class_names = {"None"},
                   .basic_brick_asset_names = {"B_1x1F"}});
  test_grid grid;
  for (int c = 0; c < chunks; ++c)
    grid.add_bricks({static_cast<std::int16_t>(32 * (c % 50)), static_cast<std::int16_t>(32 * (c / 50)), 0},
                    block);
  entity_chunk carriers;
  for (int g = 0; g < grids; ++g) {
    carriers.add({.persistent_index = static_cast<std::uint32_t>(g + 1),
                  .location = location(g),
                  .rotation = rotation(g)});
    grid.name = std::to_string(g + 1);
    save.grids.push_back(grid);
  }
  save.add_entity_chunk({0, 0, 0}, carriers);
  return save;
}

// `grids` grids of one shared chunk of 4096 bricks, each brick in a 4096-unit cell of its own, each grid
// carried by an entity turned by its own angle (or all by none).
test_save turned_grids(int grids, int chunks, bool turned) {
  brick_chunk block;
  block.procedural_start = 1;
  for (int i = 0; i < 16 * 16 * 16; ++i) {
    block.add_basic(
        0, {.relative_position = {4096 * (i % 16 - 8), 4096 * (i / 16 % 16 - 8), 4096 * (i / 256 - 8)}});
  }
  return carried_grids(
      grids, chunks, block,
      [](int) {
        return xyz<float>{0, 0, 0};
      },
      [&](int g) {
        const float half = turned ? 0.5f * 1e-3f * static_cast<float>(g + 1) : 0.0f;
        return std::array<float, 4>{0, 0, std::sin(half), std::cos(half)};
      });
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

// `count` procedural bricks of `asset` (one of the procedural names below) of one size, the i-th moved i
// units toward the framed view's eye along (-1, -1, 1): each lies over the one before on the screen and
// nearer, so that every pixel of each is shaded where the view is zoomed into them.
test_save stepped_toward_eye(int count, const char* asset, std::array<std::uint16_t, 3> size) {
  test_save save;
  save.set_tables({.basic_brick_asset_names = {"B_1x1F"}, .procedural_brick_asset_names = {asset}});
  brick_chunk bricks;
  bricks.procedural_start = 1;
  for (int i = 0; i < count; ++i)
    bricks.add_procedural(0, {size[0], size[1], size[2]}, {.relative_position = {-i, -i, i}});
  save.grid("1").add_bricks({0, 0, 0}, bricks);
  return save;
}

// `stepped_toward_eye(count, ...)` with its one chunk listed `listings` times: every listing draws at the
// same places, so that a few hundred kilobytes make millions of instances to measure.
test_save stepped_toward_eye_listed(int count, int listings, const char* asset,
                                    std::array<std::uint16_t, 3> size) {
  test_save save = stepped_toward_eye(count, asset, size);
  std::vector<grid_index_entry>& index = save.grid("1").index;
  index.resize(static_cast<std::size_t>(listings), index.front());
  return save;
}

// `count` boxes around one point, the smallest first: each box's faces lie nearer than the one's before.
test_save nested_boxes(int count) {
  test_save save;
  save.set_tables(
      {.basic_brick_asset_names = {"B_1x1F"}, .procedural_brick_asset_names = {"PB_DefaultBrick"}});
  brick_chunk bricks;
  bricks.procedural_start = 1;
  for (int i = 0; i < count; ++i) {
    const auto half = static_cast<std::uint16_t>(std::min(65535, 6 * (i + 1)));
    bricks.add_procedural(0, {half, half, half}, {.relative_position = {0, 0, 0}});
  }
  save.grid("1").add_bricks({0, 0, 0}, bricks);
  return save;
}

// `count` balls in rows 30 units apart, the i-th stored with rotations[i % size] as its rotation.
test_save balls_turned_by(int count, std::span<const std::array<float, 4>> rotations) {
  test_save save;
  save.set_tables({.entity_type_names = {"Entity_Ball"}, .entity_data_class_names = {"None"}});
  entity_chunk chunk;
  for (int i = 0; i < count; ++i) {
    chunk.add({.persistent_index = static_cast<std::uint32_t>(i),
               .location = {static_cast<float>(i % 100) * 30, static_cast<float>(i / 100) * 30, 0},
               .rotation = rotations[static_cast<std::size_t>(i) % rotations.size()]});
  }
  save.add_entity_chunk({0, 0, 0}, chunk);
  return save;
}

// `grids` grids of one chunk of 2,000 bricks 12 units apart, each carried by an entity stored with
// rotations[g % size].
test_save grids_turned_by(int grids, std::span<const std::array<float, 4>> rotations) {
  brick_chunk block;
  block.procedural_start = 1;
  for (int i = 0; i < 2000; ++i) block.add_basic(0, {.relative_position = {12 * (i % 50), 12 * (i / 50), 0}});
  return carried_grids(
      grids, 1, block,
      [](int g) {
        return xyz<float>{static_cast<float>(g % 10) * 1000, static_cast<float>(g / 10) * 1000, 0};
      },
      [&](int g) { return rotations[static_cast<std::size_t>(g) % rotations.size()]; });
}

// A floor of `side` x `side` chunks of 64 x 64 1x1 plates, and `large` of the largest bricks below it: with
// enough of them the framed view passes its budget, and the plates nearest are more than a frame copies.
test_save plates_over_large_bricks(std::int16_t side, int large) {
  test_save save = plate_floor(side, 64, false);
  save.set_tables(
      {.basic_brick_asset_names = {"B_1x1F"}, .procedural_brick_asset_names = {"PB_DefaultBrick"}});
  brick_chunk bricks;
  bricks.procedural_start = 1;
  for (int i = 0; i < large; ++i)
    bricks.add_procedural(0, {65535, 65535, 65535}, {.relative_position = {0, 0, -i}});
  save.grid("1").add_bricks({0, 0, -40}, bricks);
  return save;
}

// Rotations of every length a save may store: scaled, denormal, huge, negative, not finite, unit.
constexpr float nan = std::numeric_limits<float>::quiet_NaN();
constexpr float infinity = std::numeric_limits<float>::infinity();
constexpr std::array<std::array<float, 4>, 9> every_rotation_length{{{0, 0, 224, 0},
                                                                     {1e-40f, 0, 0, 0},
                                                                     {3e38f, 3e38f, 0, 0},
                                                                     {0, 0, 0, -5},
                                                                     {nan, 0, 0, 1},
                                                                     {infinity, 0, 0, 1},
                                                                     {0, 0, 0, 0},
                                                                     {0, 0, 0.38268343f, 0.92387953f},
                                                                     {0, 0, 0, 1.0000001f}}};

using zinta_bench::save_file;

const std::vector<zinta_bench::named_save> saves = {
    {"turned_grids_1k.brdb", save_file([] { return turned_grids(1000, 1, true); })},
    {"unturned_grids_1k.brdb", save_file([] { return turned_grids(1000, 1, false); })},
    {"turned_grids_250.brdb", save_file([] { return turned_grids(250, 1, true); })},
    {"unturned_grids_250.brdb", save_file([] { return turned_grids(250, 1, false); })},
    {"turned_entities_200k.brdb", save_file([] { return turned_entities(200'000, true); })},
    {"piled_100k.brdb", save_file([] { return piled_bricks(10, 0, 5); })},
    {"floor_100k.brdb", save_file([] { return piled_bricks(10, 10, 5); })},
    {"piled_100k_huge.brdb", save_file([] { return piled_bricks(10, 0, 30000); })},
    {"piled_1M_huge.brdb", save_file([] { return piled_bricks(100, 0, 30000); })},
    {"floor_1M.brdb", save_file([] { return piled_bricks(100, 10, 5); })},
    // Piles a unit apart, whose bricks repeat none of the others: the large ones cover the picture each.
    {"shifted_pile_100k_huge.brdb", save_file([] { return piled_bricks(10, 1, 30000); })},
    {"shifted_pile_1M_huge.brdb", save_file([] { return piled_bricks(100, 1, 30000); })},
    {"shifted_pile_5M_small.brdb", save_file([] { return piled_bricks(500, 1, 5); })},
    // Just under the most pictures a scene may cover.
    {"largest_pile_4000.brdb", save_file([] { return largest_brick_pile(4000, 1); })},
    {"unturned_entities_200k.brdb", save_file([] { return turned_entities(200'000, false); })},
    {"distinct_turned_entities_200k.brdb", save_file([] { return distinct_turned_entities(200'000); })},
    // A chunk of 1,000 listed thousands of times: millions of entities from a few dozen kilobytes.
    {"listed_turned_balls_6M.brdb", save_file([] { return turned_entities(6'000'000, true, 1000); })},
    {"listed_turned_balls_3M.brdb", save_file([] { return turned_entities(3'000'000, true, 1000); })},
    {"listed_balls_6M.brdb", save_file([] { return turned_entities(6'000'000, false, 1000); })},
    // One block of 4,096 plates, each in a cell of its own, at 5,776 chunks (2,500 for the 10.24 M a world
    // may hold), and a floor of 72 x 72 chunks of one 64 x 64 block.
    {"scattered_23M.brdb", save_file([] { return scattered_plates(5776); })},
    {"scattered_10M.brdb", save_file([] { return scattered_plates(2500); })},
    {"floor_72x72.brdb", save_file([] { return plate_floor(72, 64, false); })},
    // What the frame fill measure may underestimate: ramps whose sloped face reaches past a box of no
    // depth, and bars crossing the picture diagonally when zoomed into, both stepped toward the eye.
    {"stretched_ramps_100k.brdb", save_file([] {
       return stepped_toward_eye(100'000, "PB_DefaultRamp", {0, 65535, 0});
     })},
    {"diagonal_bars_100k.brdb", save_file([] {
       return stepped_toward_eye(100'000, "PB_DefaultBrick", {65535, 1, 1});
     })},
    {"diagonal_bars_listed_10M.brdb", save_file([] {
       return stepped_toward_eye_listed(10'000, 1000, "PB_DefaultBrick", {65535, 1, 1});
     })},
    {"nested_boxes_far_to_near_10k.brdb", save_file([] { return nested_boxes(10'000); })},
    {"balls_of_every_rotation_20k.brdb",
     save_file([] { return balls_turned_by(20'000, every_rotation_length); })},
    {"grids_of_every_rotation_90.brdb", save_file([] { return grids_turned_by(90, every_rotation_length); })},
    {"plates_over_large_bricks.brdb", save_file([] { return plates_over_large_bricks(18, 4000); })},
    {"plates_over_12k_large_bricks.brdb", save_file([] { return plates_over_large_bricks(18, 12'000); })},
};

}  // namespace

int main(int argc, char** argv) {
  return zinta_bench::write_named_saves(argc, argv, "after_load_saves", saves);
}
