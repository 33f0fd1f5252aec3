#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace zinta {

// One drawn brick or entity. The renderer copies instances byte for byte into its instance buffer and the
// scene pipeline reads them as per-instance vertex data, so this layout is an interface format.
struct instance {
  std::array<std::int32_t, 3> position;       // world units, centre of the drawn box
  std::array<std::uint16_t, 3> half_extents;  // along the shape's own axes
  std::uint8_t orientation;                   // 0 to 23; 16 is the identity
  std::uint8_t material;                      // material index clamped to 255
  std::array<std::uint8_t, 4> color;          // sRGB-encoded r, g, b and alpha as stored
};
static_assert(sizeof(instance) == 24);
static_assert(offsetof(instance, half_extents) == 12);
static_assert(offsetof(instance, orientation) == 18);
static_assert(offsetof(instance, material) == 19);
static_assert(offsetof(instance, color) == 20);

}  // namespace zinta
