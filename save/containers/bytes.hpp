#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace kovel {

// A borrowed run of bytes and an owned one: the two shapes every layer of the save library passes around.
using byte_view = std::span<const std::uint8_t>;
using byte_vector = std::vector<std::uint8_t>;

}  // namespace kovel
