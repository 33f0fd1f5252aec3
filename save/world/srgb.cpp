/*
 * Encodes linear brick colour channels with the sRGB curve and packs them into one 32-bit word.
 */
#include "save/world/srgb.hpp"

#include <algorithm>
#include <cmath>

namespace kovel {

namespace {

std::uint32_t encode_channel(std::uint8_t linear) {
  const double c = linear / 255.0;
  // The exponent is 1/2.4; for example, linear 255 gives c = 1, so v = 1.055 - 0.055 = 1 and the
  // byte is 255.
  const double v = c <= 0.0031308 ? 12.92 * c : 1.055 * std::pow(c, 0.4166666666666667) - 0.055;
  return static_cast<std::uint32_t>(std::round(std::clamp(v, 0.0, 1.0) * 255.0));
}

}  // namespace

std::uint32_t encode_srgb(std::array<std::uint8_t, 4> color) {
  return encode_channel(color[0]) | encode_channel(color[1]) << 8 | encode_channel(color[2]) << 16 |
         std::uint32_t{color[3]} << 24;
}

}  // namespace kovel
