#include "tools/save_builder/solid_builds.hpp"

#include <algorithm>
#include <utility>

namespace kovel::support {

namespace {

using size3 = xyz<std::uint16_t>;
using position = xyz<std::int32_t>;

constexpr size3 brick{5, 5, 6}, plate{5, 5, 2};
constexpr std::uint32_t box_asset = 0, ramp_asset = 1;
constexpr std::uint8_t quarter_turn = 17;  // the identity turned a quarter about z

test_save save_of(const std::vector<placed_brick>& bricks) {
  test_save save;
  save.set_tables({.basic_brick_asset_names = {"B_1x1F"},
                   .procedural_brick_asset_names = {"PB_DefaultBrick", "PB_DefaultRamp"}});
  save.grid("1").add_bricks_at(bricks, 1);
  return save;
}

// A colour of its own for every brick, so that a brick shown in place of another shows.
rgba colour_of(std::size_t i) {
  return {static_cast<std::uint8_t>(40 + i * 37 % 200), static_cast<std::uint8_t>(40 + i * 91 % 200),
          static_cast<std::uint8_t>(40 + i * 53 % 200), 255};
}

placed_brick box(position at, size3 size, std::uint8_t orientation = 16) {
  return {
      .position = at, .procedural_asset = box_asset, .size = size, .fields = {.orientation = orientation}};
}

// Bricks of `size` filling nx x ny x nz cells from the origin, but for the cells `missing`.
std::vector<placed_brick> block(size3 size, int nx, int ny, int nz,
                                const std::vector<position>& missing = {}) {
  std::vector<placed_brick> bricks;
  for (int z = 0; z < nz; ++z) {
    for (int y = 0; y < ny; ++y) {
      for (int x = 0; x < nx; ++x) {
        if (std::find(missing.begin(), missing.end(), position{x, y, z}) != missing.end()) continue;
        bricks.push_back(box({size[0] * (2 * x + 1), size[1] * (2 * y + 1), size[2] * (2 * z + 1)}, size));
      }
    }
  }
  return bricks;
}

// Four layers of 1x4 bricks along y, four rows across, every other layer shifted half a brick with 1x2
// bricks closing its ends: each inner brick's top and bottom lie against two bricks each.
std::vector<placed_brick> staggered_rows() {
  std::vector<placed_brick> bricks;
  for (int z = 0; z < 4; ++z) {
    for (int x = 0; x < 4; ++x) {
      const int cx = 5 + 10 * x, cz = 6 + 12 * z;
      if (z % 2 == 0) {
        for (int k = 0; k < 4; ++k) bricks.push_back(box({cx, 20 + 40 * k, cz}, {5, 20, 6}));
      } else {
        bricks.push_back(box({cx, 10, cz}, {5, 10, 6}));
        for (int k = 0; k < 3; ++k) bricks.push_back(box({cx, 40 + 40 * k, cz}, {5, 20, 6}));
        bricks.push_back(box({cx, 150, cz}, {5, 10, 6}));
      }
    }
  }
  return bricks;
}

// A 2x2 brick two bricks high, shut in by larger and smaller bricks: a large plate below, four 2x2 plates
// above (each over a quarter of it and beyond), and a ring of 1x1 bricks around it, four to a side.
std::vector<placed_brick> mixed_sizes() {
  std::vector<placed_brick> bricks{box({20, 20, 2}, {20, 20, 2}), box({20, 20, 16}, {10, 10, 12})};
  for (const int x : {10, 30})
    for (const int y : {10, 30}) bricks.push_back(box({x, y, 30}, {10, 10, 2}));
  for (int z = 0; z < 2; ++z) {
    for (int y = 0; y < 4; ++y) {
      for (int x = 0; x < 4; ++x) {
        if (x > 0 && x < 3 && y > 0 && y < 3) continue;
        bricks.push_back(box({5 + 10 * x, 5 + 10 * y, 10 + 12 * z}, brick));
      }
    }
  }
  return bricks;
}

// 1x2 bricks turned a quarter, so that each lies 10 units along x and 20 along y: 4 x 3 x 3 of them.
std::vector<placed_brick> turned_bricks() {
  std::vector<placed_brick> bricks;
  for (int z = 0; z < 3; ++z)
    for (int y = 0; y < 3; ++y)
      for (int x = 0; x < 4; ++x)
        bricks.push_back(box({5 + 10 * x, 10 + 20 * y, 6 + 12 * z}, {10, 5, 6}, quarter_turn));
  return bricks;
}

// A 5 x 5 x 4 block of bricks with a pit two bricks long in its top and a 1x2 ramp at the pit's bottom,
// sloping down along x: the brick on the ramp's low side shows above the slope.
std::vector<placed_brick> ramp_in_a_pit() {
  std::vector<placed_brick> bricks = block(brick, 5, 5, 4, {{1, 2, 3}, {2, 2, 3}, {1, 2, 2}, {2, 2, 2}});
  placed_brick ramp = box({20, 25, 30}, {10, 5, 6});
  ramp.procedural_asset = ramp_asset;
  bricks.push_back(ramp);
  return bricks;
}

// Rows of 1x1 plates or bricks along x, every other row shifted half of one along x with one more; every
// other layer shifting the other rows when `layers_staggered`.
std::vector<placed_brick> staggered(int across, int rows, int layers, bool bricks, bool layers_staggered) {
  const size3 size = bricks ? brick : plate;
  std::vector<placed_brick> placed;
  for (int z = 0; z < layers; ++z) {
    for (int y = 0; y < rows; ++y) {
      const bool shifted = (y + (layers_staggered ? z : 0)) % 2 != 0;
      for (int x = 0; x < across + shifted; ++x) {
        placed.push_back(box({10 * x + (shifted ? 0 : 5), 10 * y + 5, size[2] * (2 * z + 1)}, size));
      }
    }
  }
  return placed;
}

std::vector<placed_brick> coloured(std::vector<placed_brick> bricks) {
  for (std::size_t i = 0; i < bricks.size(); ++i) bricks[i].fields.color = colour_of(i);
  return bricks;
}

}  // namespace

std::vector<solid_build> solid_builds() {
  std::vector<solid_build> builds;
  const auto add = [&](std::string name, std::vector<placed_brick> bricks, std::uint64_t shut_in) {
    builds.push_back({std::move(name), save_of(coloured(std::move(bricks))), shut_in});
  };
  add("cube of bricks", block(brick, 4, 4, 4), 8);
  add("slab of plates", block(plate, 6, 6, 3), 16);
  add("cube missing a brick of a face", block(brick, 5, 5, 5, {{2, 2, 4}}), 26);
  add("cube missing an edge and a corner brick", block(brick, 5, 5, 5, {{4, 4, 2}, {0, 0, 0}}), 27);
  add("staggered rows", staggered_rows(), 10);
  add("mixed sizes", mixed_sizes(), 1);
  add("turned bricks", turned_bricks(), 2);
  add("ramp in a pit", ramp_in_a_pit(), 9);
  add("staggered block of plates", staggered(6, 6, 5, false, false), 54);
  add("staggered wall of bricks", staggered(8, 4, 6, true, true), 52);
  std::vector<placed_brick> floor = block(plate, 6, 6, 1);
  for (placed_brick& b : floor) b.position[2] += 4;
  floor.push_back(box({30, 30, 2}, {30, 30, 2}));
  add("a floor of plates on a large plate", std::move(floor), 0);
  return builds;
}

test_save carried_block(xyz<float> location, std::array<float, 4> rotation) {
  test_save save;
  save.set_tables({.entity_type_names = {"Entity_Ball"},
                   .entity_data_class_names = {"None"},
                   .basic_brick_asset_names = {"B_1x1F"},
                   .procedural_brick_asset_names = {"PB_DefaultBrick"}});
  save.grid("2").add_bricks_at(coloured(block(brick, 3, 3, 3)), 1);
  entity_chunk carrier;
  carrier.add({.persistent_index = 2, .location = location, .rotation = rotation});
  save.add_entity_chunk({0, 0, 0}, carrier);
  return save;
}

test_save plate_cube(int across, int rows, int layers) { return save_of(block(plate, across, rows, layers)); }

test_save staggered_block(int across, int rows, int layers, bool bricks, bool layers_staggered) {
  return save_of(staggered(across, rows, layers, bricks, layers_staggered));
}

test_save carried_plate_cube(int across, int rows, int layers, std::array<float, 4> rotation) {
  test_save save;
  save.set_tables({.entity_type_names = {"Entity_Ball"},
                   .entity_data_class_names = {"None"},
                   .basic_brick_asset_names = {"B_1x1F"},
                   .procedural_brick_asset_names = {"PB_DefaultBrick"}});
  save.grid("2").add_bricks_at(block(plate, across, rows, layers), 1);
  entity_chunk carrier;
  carrier.add({.persistent_index = 2, .location = {0, 0, 0}, .rotation = rotation});
  save.add_entity_chunk({0, 0, 0}, carrier);
  return save;
}

test_save town(int houses) {
  constexpr int side = 8, storeys = 10, spacing = 120;
  std::vector<placed_brick> placed;
  for (int hy = 0; hy < houses; ++hy) {
    for (int hx = 0; hx < houses; ++hx) {
      const int ox = spacing * hx, oy = spacing * hy;
      for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x) placed.push_back(box({ox + 10 * x + 5, oy + 10 * y + 5, 2}, plate));
      for (int z = 0; z < storeys; ++z) {
        for (int y = 0; y < side; ++y) {
          for (int x = 0; x < side; ++x) {
            const bool wall = x == 0 || y == 0 || x == side - 1 || y == side - 1;
            const bool door = y == 0 && (x == 3 || x == 4) && z < 3;
            if (wall && !door) placed.push_back(box({ox + 10 * x + 5, oy + 10 * y + 5, 10 + 12 * z}, brick));
          }
        }
      }
      for (int y = 1; y < side - 1; ++y)
        for (int x = 1; x < side - 1; ++x)
          placed.push_back(box({ox + 10 * x + 5, oy + 10 * y + 5, 4 + 12 * storeys + 2}, plate));
    }
  }
  return save_of(coloured(std::move(placed)));
}

test_save random_chunk_listed(int count, int listings) {
  std::vector<placed_brick> placed;
  std::vector<position> taken;
  std::uint64_t state = 1;
  const auto below = [&](std::uint32_t bound) {
    std::uint64_t z = (state += 0x9e3779b97f4a7c15ULL);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
    return static_cast<std::int32_t>((z ^ (z >> 31)) % bound);
  };
  while (static_cast<int>(placed.size()) < count) {
    const position at{below(2038) + 5, below(2038) + 5, below(2036) + 6};
    if (std::find(taken.begin(), taken.end(), at) != taken.end()) continue;
    taken.push_back(at);
    placed.push_back(box(at, brick));
  }
  test_save save = save_of(coloured(std::move(placed)));
  std::vector<grid_index_entry>& index = save.grid("1").index;
  index.resize(static_cast<std::size_t>(listings), index.front());
  return save;
}

}  // namespace kovel::support
