#pragma once

#include <cstdint>

#include "viewer/scene/scene.hpp"

namespace zinta {

// The most pictures' worth of area a scene's instances may cover where the camera frames it: a frame
// fills every pixel each instance covers, however many lie behind another, so instances as large as the
// scene, each a little apart from the next, would cost a full picture each.
inline constexpr double scene_cover_cap = 4096.0;

// How many pictures the instances of `shown` cover where it is framed, at most: each instance counts the
// square of its box's half diagonal over that of the scene's bounds, and never more than one picture.
double scene_cover(const scene& shown);

}  // namespace zinta
