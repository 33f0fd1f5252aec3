#pragma once

#include <cstdint>

#include "viewer/scene/scene.hpp"
#include "viewer/scene/walked_instances.hpp"

namespace zinta {

// Leaves out of `out`'s batches every instance equal to one before it in its batch (the same bytes and,
// in a turned batch, the same rotation), keeping the others in order; returns how many it left out. An
// equal instance drawn later covers the same pixels at the same depth, which the depth test keeps from the
// first, so the picture is the same: a chunk a save lists again and again at one place is drawn once. The
// batches' boxes are left as they are.
std::uint64_t drop_repeats(scene& out);

// Before batching, the repeats a chunk listed again and again makes: leaves out of each grid's bricks
// every one equal (in shape too) to the brick a listing before it, keeping the others in order; returns
// how many. A listing of a chunk lists its bricks in the order the first did, so they are found by the
// period at which the grid's first brick of a run comes again, comparing neighbours in memory; what this
// leaves, drop_repeats finds. It runs before the costlier steps, which then see each brick once.
std::uint64_t drop_listed_repeats(walked_instances& walked);

}  // namespace zinta
