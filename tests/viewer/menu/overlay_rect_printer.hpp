#pragma once

#include <ostream>

#include "viewer/menu/overlay_batch.hpp"

namespace zinta {

// Failed comparisons show rectangles as {x, y, width, height, 0xcolour}.
inline void PrintTo(const overlay_rect& r, std::ostream* out) {
  *out << "{" << r.x << ", " << r.y << ", " << r.width << ", " << r.height << ", 0x" << std::hex << r.colour
       << std::dec << "}";
}

}  // namespace zinta
