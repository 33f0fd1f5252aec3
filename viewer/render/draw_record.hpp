#pragma once

#include "viewer/scene/vector_math.hpp"

#include <array>
#include <cstdint>
#include <span>
#include <vector>

namespace zinta {

// One indexed, instanced draw of the scene: a non-empty batch with its shape's index range and its box.
struct draw_record {
  std::uint32_t first_index = 0;  // equal first indices draw the same shape
  std::uint32_t index_count = 0;
  std::int32_t vertex_offset = 0;
  std::uint32_t first_instance = 0;
  std::uint32_t instance_count = 0;
  std::array<float, 4> rotation{0, 0, 0, 1};  // quaternion x, y, z, w
  vec3 bounds_min{};
  vec3 bounds_max{};
};

struct batch;
struct shape_catalogue;

// Refills `draws` with one record per batch that has instances, in batch order; the shape's index range
// comes from the catalogue.
void fill_draw_records(std::vector<draw_record>& draws, std::span<const batch> batches,
                       const shape_catalogue& catalogue);

}  // namespace zinta
