#include "tools/save_builder/frame_budget_saves.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

namespace kovel::support {

namespace {

constexpr std::uint16_t stud_half = 5, plate_half = 2, brick_half = 6;
constexpr int entities_per_chunk = 10'000;

// The procedural assets of the first shapes: box, wedge, ramp, inverted ramp, micro wedge.
const std::vector<std::string> shape_assets = {"PB_DefaultBrick", "PB_DefaultWedge", "PB_DefaultRamp",
                                               "PB_DefaultRampInverted", "PB_DefaultMicroWedge"};

test_save procedural_save(int shapes = 1) {
  test_save save;
  save.set_tables({.entity_type_names = {"Entity_Ball"},
                   .entity_data_class_names = {"None"},
                   .basic_brick_asset_names = {"B_1x1F"},
                   .procedural_brick_asset_names = {shape_assets.begin(), shape_assets.begin() + shapes}});
  return save;
}

// Procedural bricks of asset 0 and `size`, one at each position (grid positions, split into chunks).
void add_boxes(test_grid& grid, xyz<std::uint16_t> size, const std::vector<xyz<std::int32_t>>& positions) {
  std::vector<placed_brick> placed;
  placed.reserve(positions.size());
  for (const xyz<std::int32_t>& p : positions) placed.push_back({.position = p, .size = size});
  grid.add_bricks_at(placed, 1);
}

// Carriers in entity chunks of 10,000: entity g carries grid "g + 1" (or is a ball of its own).
void add_entities(test_save& save, int count, auto&& location_of, auto&& rotation_of) {
  for (int first = 0; first < count; first += entities_per_chunk) {
    entity_chunk chunk;
    for (int g = first; g < std::min(count, first + entities_per_chunk); ++g) {
      chunk.add({.persistent_index = static_cast<std::uint32_t>(g + 1),
                 .location = location_of(g),
                 .rotation = rotation_of(g)});
    }
    save.add_entity_chunk({static_cast<std::int16_t>(first / entities_per_chunk), 0, 0}, chunk);
  }
}

// `grids` grids "1", "2", ... each holding `bricks` in `chunk`: one file for all.
void add_shared_grids(test_save& save, int grids, const brick_chunk& bricks, chunk_xyz chunk = {0, 0, 0}) {
  test_grid grid;
  grid.add_bricks(chunk, bricks);
  save.grids.reserve(static_cast<std::size_t>(grids));
  for (int g = 0; g < grids; ++g) {
    grid.name = std::to_string(g + 1);
    save.grids.push_back(grid);
  }
}

// Places in rows of `per_row`, `apart` units apart, on the ground.
auto in_rows(int per_row, float apart) {
  return [=](int i) {
    return xyz<float>{apart * static_cast<float>(i % per_row), apart * static_cast<float>(i / per_row), 0};
  };
}

std::array<float, 4> turned_about_z(float half_angle) {
  return {0, 0, std::sin(half_angle), std::cos(half_angle)};
}

}  // namespace

test_save pillar_block(int per_side, std::uint16_t half_height) {
  test_save save = procedural_save();
  std::vector<xyz<std::int32_t>> positions;
  for (int i = 0; i < per_side * per_side; ++i)
    positions.push_back({stud_half + 10 * (i % per_side), stud_half + 10 * (i / per_side), half_height});
  add_boxes(save.grid("1"), {stud_half, stud_half, half_height}, positions);
  return save;
}

test_save plate_block(std::uint16_t half_length, int across, int rows, int layers) {
  test_save save = procedural_save();
  std::vector<xyz<std::int32_t>> positions;
  positions.reserve(static_cast<std::size_t>(across) * rows * layers);
  for (int z = 0; z < layers; ++z) {
    for (int y = 0; y < rows; ++y) {
      for (int x = 0; x < across; ++x)
        positions.push_back({stud_half + 10 * x, half_length * (2 * y + 1), plate_half + 4 * z});
    }
  }
  add_boxes(save.grid("1"), {stud_half, half_length, plate_half}, positions);
  return save;
}

test_save filled_chunk_block(std::uint16_t half_length, std::int16_t side) {
  test_save save = procedural_save();
  const int across = 2048 / (2 * stud_half), rows = 2048 / (2 * half_length),
            layers = 2048 / (2 * plate_half);
  brick_chunk chunk;
  chunk.procedural_start = 1;
  for (int z = 0; z < layers; ++z) {
    for (int y = 0; y < rows; ++y) {
      for (int x = 0; x < across; ++x) {
        chunk.add_procedural(
            0, {stud_half, half_length, plate_half},
            {.relative_position = {-1024 + stud_half + 10 * x, -1024 + half_length * (2 * y + 1),
                                   -1024 + plate_half + 4 * z}});
      }
    }
  }
  for (std::int16_t cz = 0; cz < side; ++cz) {
    for (std::int16_t cy = 0; cy < side; ++cy) {
      for (std::int16_t cx = 0; cx < side; ++cx) save.grid("1").add_bricks({cx, cy, cz}, chunk);
    }
  }
  return save;
}

test_save turned_carried_grids(int grids, int bricks, int shapes) {
  test_save save = procedural_save(shapes);
  brick_chunk chunk;
  chunk.procedural_start = 1;
  for (int i = 0; i < bricks; ++i) {
    chunk.add_procedural(static_cast<std::uint32_t>(i * shapes / bricks), {stud_half, stud_half, brick_half},
                         {.relative_position = {10 * (i % 10), 10 * (i / 10), brick_half}});
  }
  add_shared_grids(save, grids, chunk);
  const int per_row = static_cast<int>(std::ceil(std::sqrt(grids)));
  add_entities(save, grids, in_rows(per_row, 400),
               [](int g) { return turned_about_z(1e-3f * static_cast<float>(g + 1)); });
  return save;
}

test_save grids_carried_as(int grids, int bricks, std::array<float, 4> rotation) {
  test_save save = procedural_save();
  brick_chunk chunk;
  chunk.procedural_start = 1;
  for (int i = 0; i < bricks; ++i) {
    chunk.add_procedural(0, {stud_half, stud_half, brick_half},
                         {.relative_position = {i % 10, i / 10 % 10, i / 100}});
  }
  // A carried grid turns about the centre of chunk (-1, -1, -1): the pile sits on its carrier.
  add_shared_grids(save, grids, chunk, {-1, -1, -1});
  add_entities(save, grids, in_rows(10, 300), [&](int) { return rotation; });
  return save;
}

test_save balls_turned_as(int count, std::array<float, 4> rotation) {
  test_save save = procedural_save();
  add_entities(save, count, in_rows(100, 30), [&](int) { return rotation; });
  return save;
}

test_save stepped_piles(int grids, int bricks, float step) {
  test_save save = procedural_save();
  brick_chunk pile;
  pile.procedural_start = 1;
  for (int i = 0; i < bricks; ++i)
    pile.add_procedural(0, {stud_half, stud_half, brick_half}, {.relative_position = {i, 0, brick_half}});
  add_shared_grids(save, grids, pile);
  add_entities(
      save, grids,
      [&](int g) {
        const float along = step * static_cast<float>(g);
        return xyz<float>{along, along, -along};
      },
      [](int) {
        return std::array<float, 4>{0, 0, 0, 1};
      });
  return save;
}

test_save nested_boxes(int count, std::uint16_t step) {
  test_save save = procedural_save();
  brick_chunk boxes;
  boxes.procedural_start = 1;
  for (int i = 0; i < count; ++i) {
    const auto half = static_cast<std::uint16_t>(step * (i + 1));
    boxes.add_procedural(0, {half, half, half}, {.relative_position = {0, 0, 0}});
  }
  save.grid("1").add_bricks({0, 0, 0}, boxes);
  return save;
}

namespace {

// Markers are pure red and lattices pure green, so that a picture's marker and lattice pixels are found by
// their colour (bench/picture_difference).
constexpr rgba marker_red{255, 0, 0, 255}, lattice_green{0, 255, 0, 255};

// A cube of `half` units at `at`.
placed_brick cube(xyz<std::int32_t> at, std::uint16_t half, rgba color = {255, 255, 255, 255}) {
  return {.position = at, .size = {half, half, half}, .fields = {.color = color}};
}

// The i-th of `per_side`^3 cubes of `half` units, each in a 4096-unit cell of its own.
placed_brick lattice_cube(int i, int per_side, std::uint16_t half) {
  return cube({4096 * (i % per_side), 4096 * (i / per_side % per_side), 4096 * (i / per_side / per_side)},
              half, lattice_green);
}

// `count` cubes of `half` units a unit apart around `at`, 10 x 10 a layer.
void add_pile(std::vector<placed_brick>& placed, xyz<std::int32_t> at, int count, std::uint16_t half) {
  for (int i = 0; i < count; ++i)
    placed.push_back(cube({at[0] + i % 10, at[1] + i / 10 % 10, at[2] + i / 100}, half));
}

// An entity carrying grid "2" at the origin, turned `degrees` about z.
void add_carrier(test_save& save, float degrees) {
  entity_chunk carrier;
  carrier.add({.persistent_index = 2,
               .location = {0, 0, 0},
               .rotation = turned_about_z(degrees * std::numbers::pi_v<float> / 360.0f)});
  save.add_entity_chunk({0, 0, 0}, carrier);
}

// A carried grid's bricks sit `pivot` units further along each axis than their grid positions.
constexpr std::int32_t pivot = 1024;

}  // namespace

test_save pile_beside_marker(int count, std::uint16_t half, std::uint16_t marker_half, int apart) {
  test_save save = procedural_save();
  std::vector<placed_brick> placed;
  add_pile(placed, {0, 0, half}, count, half);
  placed.push_back(cube({apart, 0, marker_half}, marker_half, marker_red));
  save.grid("1").add_bricks_at(placed, 1);
  return save;
}

test_save lattice_beside_pile(int per_side, std::uint16_t half, int piled, std::uint16_t pile_half) {
  test_save save = procedural_save();
  std::vector<placed_brick> placed;
  for (int i = 0; i < per_side * per_side * per_side; ++i) {
    placed.push_back(lattice_cube(i, per_side, half));
  }
  const std::int32_t middle = 4096 * (per_side - 1) / 2;
  add_pile(placed, {middle, middle, middle}, piled, pile_half);
  save.grid("1").add_bricks_at(placed, 1);
  return save;
}

test_save turned_pile_beside_marker(int count, std::uint16_t half, std::uint16_t marker_half, int apart,
                                    float degrees) {
  test_save save = procedural_save();
  std::vector<placed_brick> pile;
  add_pile(pile, {-pivot, -pivot, half - pivot}, count, half);
  save.grid("2").add_bricks_at(pile, 1);
  save.grid("1").add_bricks_at({cube({apart, 0, marker_half}, marker_half, marker_red)}, 1);
  add_carrier(save, degrees);
  return save;
}

test_save overlapping_cube_block(std::uint16_t half, int spacing, std::int16_t side, std::int16_t layers,
                                 float degrees) {
  test_save save = procedural_save();
  const int per_side = 2048 / spacing;
  brick_chunk chunk;
  chunk.procedural_start = 1;
  for (int z = 0; z < per_side; ++z) {
    for (int y = 0; y < per_side; ++y) {
      for (int x = 0; x < per_side; ++x) {
        const auto at = [&](int i) { return -1024 + spacing / 2 + spacing * i; };
        chunk.add_procedural(0, {half, half, half}, {.relative_position = {at(x), at(y), at(z)}});
      }
    }
  }
  test_grid& grid = save.grid(degrees == 0 ? "1" : "2");
  for (std::int16_t cz = 0; cz < layers; ++cz) {
    for (std::int16_t cy = 0; cy < side; ++cy) {
      for (std::int16_t cx = 0; cx < side; ++cx) grid.add_bricks({cx, cy, cz}, chunk);
    }
  }
  if (degrees != 0) add_carrier(save, degrees);
  return save;
}

test_save holed_stack(int layers, std::uint16_t half, int hole, std::uint16_t marker_half) {
  test_save save = procedural_save();
  // The framed view looks down (1, 1, -1): (1, -1, 0) runs across its picture and (1, 1, 2) up it, and a
  // cube's outline there reaches sqrt(2) half sizes across and sqrt(8 / 3) up. The cubes left and right
  // of the hole and above and below it leave it `hole` units wide and about as high.
  const double gap = 0.5 * hole;
  const auto k = static_cast<std::int32_t>(std::lround((gap + std::sqrt(2.0) * half) / std::sqrt(2.0)));
  const auto m = static_cast<std::int32_t>(std::lround((gap + std::sqrt(8.0 / 3.0) * half) / std::sqrt(6.0)));
  const std::vector<xyz<std::int32_t>> around = {{-k, k, 0}, {k, -k, 0}, {m, m, 2 * m}, {-m, -m, -2 * m}};
  std::vector<placed_brick> placed;
  placed.reserve(static_cast<std::size_t>(layers) * around.size() + 1);
  for (int i = 0; i < layers; ++i) {
    for (const xyz<std::int32_t>& a : around) placed.push_back(cube({a[0] - i, a[1] - i, a[2] + i}, half));
  }
  const std::int32_t behind = half + marker_half + 10;
  placed.push_back(cube({behind, behind, -behind}, marker_half, marker_red));
  save.grid("1").add_bricks_at(placed, 1);
  return save;
}

test_save lattice_before_pile(int per_side, std::uint16_t half, int piled, std::uint16_t pile_half,
                              int behind) {
  test_save save = procedural_save();
  std::vector<placed_brick> placed;
  for (int i = 0; i < per_side * per_side * per_side; ++i) {
    placed.push_back(lattice_cube(i, per_side, half));
  }
  // From the lattice's middle along the view, past its far corner.
  const std::int32_t middle = 4096 * (per_side - 1) / 2, along = middle + pile_half + behind;
  add_pile(placed, {middle + along, middle + along, middle - along}, piled, pile_half);
  save.grid("1").add_bricks_at(placed, 1);
  return save;
}

test_save piles_with_marker(const std::vector<xyz<std::int32_t>>& piles, int per_pile, std::uint16_t half,
                            xyz<std::int32_t> marker_at, xyz<std::uint16_t> marker_size) {
  test_save save = procedural_save();
  std::vector<placed_brick> placed;
  for (const xyz<std::int32_t>& at : piles) add_pile(placed, at, per_pile, half);
  placed.push_back({.position = marker_at, .size = marker_size, .fields = {.color = marker_red}});
  save.grid("1").add_bricks_at(placed, 1);
  return save;
}

test_save wedge_stack_before_marker(int layers, std::uint16_t half, std::uint16_t marker_half) {
  test_save save = procedural_save(2);
  std::vector<placed_brick> placed;
  placed.reserve(static_cast<std::size_t>(layers) + 1);
  // A wedge is a box whose top slopes down from its low x face to two units over its bottom at its high x
  // face: seen down (1, 1, -1) the slope lies edge on, and where the box would show its top face the
  // wedge shows nothing. The marker lies there, under the top face's middle, behind it.
  for (int i = 0; i < layers; ++i) {
    placed_brick wedge = cube({-i, -i, i}, half);
    wedge.procedural_asset = 1;
    placed.push_back(wedge);
  }
  const std::int32_t behind = marker_half + 10;
  placed.push_back(cube({behind, behind, half - behind}, marker_half, marker_red));
  save.grid("1").add_bricks_at(placed, 1);
  return save;
}

}  // namespace kovel::support
