#include "save/containers/keyed_hash.hpp"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <string>

namespace kovel {
namespace {

// The reference vectors of SipHash-2-4 (key 00..0f, message 00 01 .. of each length); SipHash-1-3 is the
// same code with fewer rounds.
TEST(sip_hash, gives_the_reference_values) {
  const sip_key key{0x0706050403020100ull, 0x0f0e0d0c0b0a0908ull};
  std::array<std::uint8_t, 15> message{};
  for (std::size_t i = 0; i < message.size(); ++i) message[i] = static_cast<std::uint8_t>(i);
  EXPECT_EQ(sip_hash(key, message.data(), 0, 2, 4), 0x726fdb47dd0e0e31ull);
  EXPECT_EQ(sip_hash(key, message.data(), 15, 2, 4), 0xa129ca6149be45e5ull);
  EXPECT_NE(sip_hash(key, message.data(), 15, 1, 3), sip_hash({1, 0}, message.data(), 15, 1, 3));
}

TEST(keyed_hash, hashes_a_text_by_its_bytes_in_every_form) {
  const keyed_hash hash;
  const std::string text = "World/0/Bricks/Grids/1/ChunkIndex.mps";
  EXPECT_EQ(hash(text), hash(std::string_view(text)));
  EXPECT_EQ(hash(text), hash(text.c_str()));
  EXPECT_EQ(hash(text), keyed_hash_bytes(text.data(), text.size()));
  EXPECT_NE(hash(text), hash(text + "x"));
  // Integers hash as their 64-bit values, whatever their type.
  EXPECT_EQ(hash(std::int32_t{-1}), hash(~std::uint64_t{0}));
  EXPECT_EQ(hash(std::uint32_t{7}), hash(std::uint64_t{7}));
  EXPECT_NE(hash(std::uint64_t{0}), hash(std::uint64_t{85229}));
}

}  // namespace
}  // namespace kovel
