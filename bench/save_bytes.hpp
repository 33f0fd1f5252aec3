#pragma once

#include <cstdint>
#include <random>

#include "save/containers/bytes.hpp"

namespace zinta_bench {

// Column-like data resembling a brick chunk: small ints, repeated names, slowly varying positions.
inline kovel::byte_vector typical_save_bytes(std::size_t size, std::uint32_t seed = 42) {
  std::mt19937 rng(seed);
  kovel::byte_vector out;
  out.reserve(size);
  std::int32_t x = 0;
  while (out.size() < size) {
    x += static_cast<std::int32_t>(rng() % 20) - 5;
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>(x >> (8 * i)));
    out.push_back(static_cast<std::uint8_t>(rng() % 24));  // orientation
    out.push_back(static_cast<std::uint8_t>(rng() % 6));   // asset index
    const std::uint8_t colour = static_cast<std::uint8_t>(rng() % 8 * 30);
    out.insert(out.end(), {colour, colour, 200, 255});
  }
  out.resize(size, 0);
  return out;
}

}  // namespace zinta_bench
