#pragma once

#include <bit>

namespace kovel {

// 1234 little-endian, 4321 big-endian; every reader and writer treats any value other than 1234 as big.
enum class byte_order : int { little = 1234, big = 4321 };

}  // namespace kovel
