/*
 * Checks the chunk coordinate helpers. chunk_world_position maps a chunk and a position relative
 * to its centre into world space, wrapping in 32 bits, and split_chunk_position reverses it.
 * compare_chunk_coords and chunk_coord_less order chunks by x, then y, then z. Copies of a
 * shared_name reuse one string buffer.
 */
#include "save/world/chunk_coord.hpp"

#include <limits>

#include <gtest/gtest.h>

#include "save/world/shared_name.hpp"

namespace kovel {
namespace {

constexpr std::int32_t int32_max = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t int32_min = std::numeric_limits<std::int32_t>::min();

// Each expected axis is chunk * 2048 + 1024 + relative. For example, x = -32768 * 2048 + 1024 =
// -67107840 and z = 1 * 2048 + 1024 - 5 = 3067.
TEST(chunk_world_position, adds_the_chunk_corner_and_centre_and_wraps_in_32_bits) {
  const struct {
    chunk_coord chunk;
    grid_position relative;
    grid_position expected;
  } cases[] = {
      {{0, 0, 0}, {0, 0, 0}, {1024, 1024, 1024}},
      {{-1, 0, 0}, {-1024, 0, 0}, {-2048, 1024, 1024}},
      {{-32768, 32767, 1}, {0, 0, -5}, {-67107840, 67107840, 3067}},
      // Hostile relative positions wrap instead of overflowing.
      {{32767, -32768, 0}, {int32_max, int32_min, int32_max}, {-2080375809, 2080375808, -2147482625}},
  };
  for (const auto& c : cases) EXPECT_EQ(chunk_world_position(c.chunk, c.relative), c.expected);
}

TEST(compare_chunk_coords, orders_by_x_then_y_then_z) {
  EXPECT_EQ(compare_chunk_coords({0, 5, 0}, {0, -5, 9}), 1);
  EXPECT_EQ(compare_chunk_coords({0, -5, 9}, {0, 5, 0}), -1);
  EXPECT_EQ(compare_chunk_coords({-1, 9, 9}, {0, 0, 0}), -1);
  EXPECT_EQ(compare_chunk_coords({3, 3, -4}, {3, 3, -3}), -1);
  EXPECT_EQ(compare_chunk_coords({3, 3, 3}, {3, 3, 3}), 0);
  // The extreme chunk x values must compare as signed numbers, so -32768 sorts before 32767.
  EXPECT_TRUE(chunk_coord_less{}({-32768, 0, 0}, {32767, 0, 0}));
}

// The chunk is floor(position / 2048) and the relative part lands in -1024..1023. For example, x =
// -1 gives chunk -1 and relative -1 + 2048 - 1024 = 1023.
TEST(split_chunk_position, inverts_chunk_world_position) {
  const struct {
    grid_position position;
    chunk_coord chunk;
    grid_position relative;
  } cases[] = {
      {{-1, 0, 2048}, {-1, 0, 1}, {1023, -1024, -1024}},
      {{1024, 1024, 1024}, {0, 0, 0}, {0, 0, 0}},
      {{-2048, 4095, -2049}, {-1, 1, -2}, {-1024, 1023, 1023}},
  };
  for (const auto& c : cases) {
    const chunk_local_position split = split_chunk_position(c.position);
    EXPECT_EQ(split.chunk, c.chunk);
    EXPECT_EQ(split.relative, c.relative);
  }
  // Positions at the int32 extremes must still round-trip once chunk_world_position applies its
  // wrapping sum.
  for (const grid_position p :
       {grid_position{int32_max, int32_min, 0}, grid_position{-123456789, 987654321, 7}}) {
    const chunk_local_position split = split_chunk_position(p);
    EXPECT_EQ(chunk_world_position(split.chunk, split.relative), p);
  }
}

TEST(shared_name, copies_share_one_string) {
  const shared_name name(std::string("PB_DefaultBrick"));
  const shared_name copy = name;  // NOLINT(performance-unnecessary-copy-initialization)
  EXPECT_EQ(copy.text(), "PB_DefaultBrick");
  // Equal data pointers show that the copy shares the original's buffer.
  EXPECT_EQ(copy.text().data(), name.text().data());
  EXPECT_TRUE(shared_name().empty());
}

}  // namespace
}  // namespace kovel
