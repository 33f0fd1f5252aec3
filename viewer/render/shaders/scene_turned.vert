#version 450
#extension GL_GOOGLE_include_directive : require

// Places one vertex of one instance that carries its own rotation (a standalone entity or a brick of a
// turned grid): as scene.vert does, turned by the instance's rotation in place of the batch's.

#include "scene_placement.glsl"

layout(location = 5) in vec4 instance_rotation;  // unit quaternion (x, y, z, w)

void main() { place(instance_rotation); }
