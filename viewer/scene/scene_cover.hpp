#pragma once

#include "viewer/scene/scene.hpp"

namespace zinta {

// The most pictures' worth of area a scene's instances may cover where the camera frames it: a frame
// fills every pixel each instance covers, however many lie behind another, so instances as large as the
// view, each a little apart from the next, would cost a full picture each.
inline constexpr double scene_cover_cap = 4096.0;

// How many pictures the instances of `shown` cover at most, seen in a view `view_height` high: each
// instance counts the square of its box's diagonal over the view's height squared, and never more than one
// picture.
double scene_cover(const scene& shown, float view_height);

// Refuses a scene of a save (one with a budget) whose cover seen so passes scene_cover_cap, with a
// load_error naming the save.
void check_scene_cover(const scene& shown, float view_height);

}  // namespace zinta
