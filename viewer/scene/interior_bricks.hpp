#pragma once

#include <cstddef>
#include <cstdint>

#include "viewer/scene/walked_instances.hpp"

namespace zinta {

// Leaves out of `walked` every brick that no view can see, and returns how many: a box brick whose six faces
// each lie against faces of box bricks of the same grid that together cover all of it. Such a brick is shut
// in by opaque boxes however the camera looks (unless the eye is itself inside a brick). Each grid is tested
// in the integer space its bricks are placed in before it is turned (a turned grid's items still hold its
// own positions), as coverage within a grid does not depend on where the grid is put. Only what is drawn
// exactly is tested: box bricks of positive size whose coordinates are whole numbers a float holds exactly,
// so that faces meeting in the test meet on the screen; other shapes and hidden bricks cover nothing.
//
// A first filter sees a brick with a face where no face of the other side lies in its plane and coarse
// row, before any face is gathered. The faces of the rest are sorted by axis, plane and side into runs, and
// a face is tested against the faces across from it in its plane, row by row: a brick is seen as soon as one
// face is. The work is cut into slices of
// bricks and of planes run on `workers` threads, with the same outcome on any number of them; it is charged
// to the load running on this thread, and a grid whose test would not fit its memory or its share of the
// work is drawn whole rather than refused.
std::uint64_t leave_out_interior_bricks(walked_instances& walked, std::size_t workers);

}  // namespace zinta
