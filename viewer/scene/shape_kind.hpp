#pragma once

#include <cstdint>

namespace zinta {

// The unit shapes every brick and entity is drawn with. Kinds 1 to 19 are the procedural bricks with
// special shapes, named after their assets without the "PB_Default" prefix.
enum class shape_kind : std::uint8_t {
  box = 0,
  wedge = 1,
  micro_wedge = 2,
  ramp = 3,
  ramp_inverted = 4,
  ramp_crest = 5,
  ramp_crest_end = 6,
  ramp_crest_corner = 7,
  ramp_corner = 8,
  ramp_corner_inverted = 9,
  ramp_inner_corner = 10,
  ramp_inner_corner_inverted = 11,
  micro_ramp = 12,
  micro_wedge_corner = 13,
  micro_wedge_outer_corner = 14,
  micro_wedge_inner_corner = 15,
  micro_wedge_triangle_corner = 16,
  micro_wedge_half_outer_corner = 17,
  micro_wedge_half_inner_corner = 18,
  micro_wedge_half_inner_corner_inverted = 19,
  wheel = 20,
  ball = 21,
};

inline constexpr std::uint8_t shape_kind_count = 22;

}  // namespace zinta
