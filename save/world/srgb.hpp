#pragma once

#include <array>
#include <cstdint>

namespace kovel {

// A brick colour stored as linear r, g, b, a bytes -> the same colour with r, g, b sRGB-encoded (the IEC
// 61966-2-1 curve, rounded to nearest), packed with r in the lowest byte and a, unchanged, in the highest.
std::uint32_t encode_srgb(std::array<std::uint8_t, 4> color);

}  // namespace kovel
