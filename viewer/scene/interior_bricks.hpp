#pragma once

#include <cstdint>

#include "viewer/scene/walked_instances.hpp"

namespace zinta {

// Leaves out of `walked` every brick that no view can see, and returns how many: a box brick of the main
// grid or of an unturned grid whose six faces each lie against box bricks of the same grid that cover all
// of it from the other side. Such a brick is shut in by opaque boxes however the camera looks (unless the
// eye is itself inside a brick). Only what is drawn exactly is tested: box bricks of positive size whose
// drawn coordinates are whole numbers a float holds exactly, so that faces meeting in the test meet on the
// screen. A face is covered either by the neighbour of the same size one step along the lattice, or by up
// to a few bricks of any size lying in its plane; a face that would take more than that counts as seen.
// The work is charged to the load running on this thread, at most a fixed amount a brick; the memory is
// charged as allocated, at most a fixed amount a brick.
std::uint64_t leave_out_interior_bricks(walked_instances& walked);

}  // namespace zinta
