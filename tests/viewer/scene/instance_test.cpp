#include "viewer/scene/instance.hpp"

#include <gtest/gtest.h>

#include <cstring>
#include <type_traits>

namespace zinta {
namespace {

// The pipeline reads three i32, four u16 (the fourth is orientation + 256 x material) and four bytes.
TEST(instance, is_the_24_byte_vertex_format) {
  static_assert(std::is_trivially_copyable_v<instance>);
  const instance value{{-2, 0x01020304, 7}, {10, 5, 0xfffe}, 23, 255, {1, 2, 3, 4}};
  std::uint8_t bytes[sizeof(instance)];
  std::memcpy(bytes, &value, sizeof bytes);
  std::int32_t position[3];
  std::uint16_t words[4];
  std::memcpy(position, bytes, 12);
  std::memcpy(words, bytes + 12, 8);
  EXPECT_EQ(position[0], -2);
  EXPECT_EQ(position[1], 0x01020304);
  EXPECT_EQ(position[2], 7);
  EXPECT_EQ(words[2], 0xfffe);
  EXPECT_EQ(words[3], 23 + 256 * 255);
  EXPECT_EQ(bytes[20], 1);
  EXPECT_EQ(bytes[23], 4);
}

}  // namespace
}  // namespace zinta
