#pragma once

#include <cstddef>
#include <cstdint>

#include "viewer/render/gpu_buffer.hpp"

namespace zinta {

class gpu_context;

// What a frame past its fill budget draws from: copies of the instances it keeps and of the rotations of
// the turned ones, in mapped memory of the frame slot's own, room for `capacity` instances and
// `turned_capacity` rotations.
struct frame_selection {
  gpu_buffer instances;
  gpu_buffer rotations;
  std::uint32_t capacity = 0;
  std::uint32_t turned_capacity = 0;
  std::uint64_t plan = 0;  // the serial number of the plan whose instances it holds (0: none)
};

// Room for the instances a frame past its fill budget copies of a scene of `instances`: all of them, at
// most selection_capacity (and at least one, as a buffer is never empty).
std::uint32_t selection_room(std::size_t instances);
// The bytes of a selection of a scene of `instances`, `turned` of them turned each its own way: room for
// as many of each as it may copy.
std::uint64_t selection_bytes(std::size_t instances, std::size_t turned);

frame_selection create_frame_selection(const gpu_context& context, std::size_t instances, std::size_t turned);

}  // namespace zinta
