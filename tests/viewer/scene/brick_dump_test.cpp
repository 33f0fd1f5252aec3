#include "viewer/scene/brick_dump.hpp"

#include <gtest/gtest.h>

#include <cstdio>
#include <limits>
#include <new>
#include <string>
#include <system_error>

#include <fmt/format.h>

#include "save/containers/memory_account.hpp"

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

// A world of `bricks` bricks in one grid, at positions 0 to bricks - 1 along x, whose every `every`th brick
// has the asset name `long_name` and every other one "B". Its dump, read back in lines, is `expected`.
kovel::world world_with_names(int bricks, int every, const std::string& long_name, std::string& expected) {
  kovel::world world;
  world.tables.basic_brick_asset_names = {"B", long_name};
  kovel::brick_grid& grid = world.grids.emplace_back();
  for (int i = 0; i < bricks; ++i) {
    kovel::brick b;
    b.asset = i % every == 0 ? 1 : 0;
    b.position = {i, 0, 0};
    grid.bricks.push_back(b);
    expected += fmt::format("{} {} 0 0 0 0 0 0\n", world.tables.basic_brick_asset_names[b.asset], i);
  }
  return world;
}

// A line whose asset name alone is longer than the pieces the dump formats in is written whole all the same,
// among short lines on either side.
TEST(write_brick_dump, writes_lines_of_any_length) {
  std::string expected;
  const kovel::world world = world_with_names(6000, 1000, std::string(1 << 20, 'L'), expected);
  EXPECT_EQ(dump_text(world), expected);
}

// An allocation refused to a helper thread reaches the caller as std::bad_alloc, for the program to report
// it, and does not end the process. The helpers charge their memory where the caller charges its own.
TEST(write_brick_dump, an_allocation_failing_on_a_helper_thread_is_thrown_to_the_caller) {
  std::string expected;
  const kovel::world world = world_with_names(20000, 7, "B_1x1", expected);
  std::FILE* file = std::tmpfile();
  ASSERT_NE(file, nullptr);
  {
    kovel::memory_account account(0, 16 << 10);
    const kovel::memory_account_scope charged(&account);
    EXPECT_THROW(static_cast<void>(write_brick_dump(world, file)), std::bad_alloc);
  }
  std::fclose(file);
  EXPECT_EQ(dump_text(world), expected);
}

}  // namespace
}  // namespace zinta
