#version 450
#extension GL_GOOGLE_include_directive : require

// Places one vertex of one unit-shape instance in the world: scaled by the instance's half extents,
// turned by its axis orientation, then by the batch's rotation, and moved to the instance's position.

#include "scene_placement.glsl"

void main() { place(push.rotation); }
