/*
 * Turns scene batches into flat draw records, pairing each batch's instances, rotation and box
 * with its shape's index range from the catalogue.
 */
#include "viewer/render/draw_record.hpp"

#include "viewer/scene/scene.hpp"
#include "viewer/scene/shape_meshes.hpp"

namespace zinta {

void fill_draw_records(std::vector<draw_record>& draws, std::span<const batch> batches,
                       const shape_catalogue& catalogue) {
  // Clearing makes each call a full refill; reserving the batch count is an upper bound, since
  // empty batches are skipped.
  draws.clear();
  draws.reserve(batches.size());
  for (const batch& b : batches) {
    if (b.instance_count == 0) continue;
    const shape_range& shape = catalogue.range(b.shape_kind);
    draws.push_back({shape.first_index,
                     shape.index_count,
                     static_cast<std::int32_t>(shape.vertex_offset),
                     b.first_instance,
                     b.instance_count,
                     {b.rotation.x, b.rotation.y, b.rotation.z, b.rotation.w},
                     b.bounds_min,
                     b.bounds_max});
  }
}

}  // namespace zinta
