#pragma once

#include <cstdint>

#include "viewer/scene/scene.hpp"

namespace zinta {

// Leaves out of `out`'s batches every instance equal to one before it in its batch (the same bytes and,
// in a turned batch, the same rotation), keeping the others in order; returns how many it left out. An
// equal instance drawn later covers the same pixels at the same depth, which the depth test keeps from the
// first, so the picture is the same: a chunk a save lists again and again at one place is drawn once. The
// batches' boxes are left as they are.
std::uint64_t drop_repeats(scene& out);

}  // namespace zinta
