#include "viewer/scene/brick_dump.hpp"

#include <gtest/gtest.h>

#include <cstdio>
#include <limits>
#include <string>
#include <system_error>

#include <fmt/format.h>

namespace zinta {
namespace {

// What write_brick_dump gives for `world`, read back from a temporary file.
std::string dump_text(const kovel::world& world) {
  std::FILE* file = std::tmpfile();
  EXPECT_NE(file, nullptr);
  EXPECT_TRUE(write_brick_dump(world, file));
  std::string text(static_cast<std::size_t>(std::ftell(file)), '\0');
  std::rewind(file);
  EXPECT_EQ(std::fread(text.data(), 1, text.size(), file), text.size());
  std::fclose(file);
  return text;
}

// Enough bricks over several grids for the dump to format many blocks at once, with every kind of field:
// extreme and negative positions, sized and unsized bricks, names of any length and no name at all.
TEST(write_brick_dump, prints_every_brick_of_every_grid_in_order_one_line_each) {
  kovel::world world;
  world.tables.basic_brick_asset_names = {"B_1x1_Round", std::string(300, 'L')};
  world.tables.procedural_brick_asset_names = {"PB_DefaultBrick"};
  std::string expected;
  for (int g = 0; g < 3; ++g) {
    kovel::brick_grid& grid = world.grids.emplace_back();
    grid.name = std::to_string(g + 1);
    for (std::int32_t i = 0; i < 25000 * g; ++i) {
      kovel::brick b;
      b.asset = i % 5 == 4 ? kovel::no_brick_asset : static_cast<std::uint32_t>(i % 4);
      b.position = {i * 7919 - 100000, i % 3 ? std::numeric_limits<std::int32_t>::min() : -i, i};
      b.orientation = static_cast<std::uint8_t>(i % 24);
      b.has_size = static_cast<std::uint8_t>(i % 2);
      b.size = {static_cast<std::uint16_t>(i), 65535, 7};
      grid.bricks.push_back(b);
      const std::array<std::uint16_t, 3> size = b.has_size ? b.size : std::array<std::uint16_t, 3>{};
      expected +=
          fmt::format("{} {} {} {} {} {} {} {}\n", world.tables.brick_asset_name(b.asset), b.position[0],
                      b.position[1], b.position[2], unsigned{b.orientation}, size[0], size[1], size[2]);
    }
  }
  EXPECT_EQ(dump_text(world), expected);
  EXPECT_EQ(dump_text(kovel::world{}), "");

  // A stream that takes no bytes ends the dump with an error, the helper threads stopped.
  std::FILE* read_only = std::fopen("/dev/null", "r");
  ASSERT_NE(read_only, nullptr);
  EXPECT_THROW(static_cast<void>(write_brick_dump(world, read_only)), std::system_error);
  std::fclose(read_only);
}

}  // namespace
}  // namespace zinta
