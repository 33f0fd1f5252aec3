// The placement of one vertex of one unit-shape instance, shared by the scene's two vertex shaders:
// scaled by the instance's half extents, turned by its axis orientation, then by a rotation, and moved to
// the instance's position.

layout(location = 0) in vec3 corner;         // unit-shape coordinates, scaled by the half extents
layout(location = 1) in vec3 corner_offset;  // world units, added after the scaling
layout(location = 2) in ivec3 position;
layout(location = 3) in uvec4 extents_and_orientation;  // half extents x, y, z; orientation in the low byte of w
layout(location = 4) in vec4 colour;                    // sRGB-coded

layout(push_constant) uniform scene_push {
  mat4 view_projection;
  vec3 light_direction;
  float reserved;
  vec4 rotation;  // unit quaternion (x, y, z, w)
  uint shading_mode;
} push;

layout(location = 0) out vec3 world_position;
layout(location = 1) out vec4 srgb_colour;

// For output axis i, the three bits at 3i hold the source axis (low two bits) and a negate flag (bit 2).
const uint orientation_codes[24] = uint[](42u, 354u, 266u, 66u, 14u, 326u, 302u, 102u, 17u, 336u, 277u, 84u, 53u,
                                          372u, 305u, 112u, 136u, 133u, 172u, 161u, 396u, 385u, 424u, 421u);

vec3 orient(vec3 v, uint orientation) {
  const uint code = orientation_codes[orientation % 24u];
  vec3 result;
  for (uint axis = 0u; axis < 3u; ++axis) {
    const uint source = (code >> (3u * axis)) & 7u;
    const float value = v[source & 3u];
    result[axis] = (source & 4u) != 0u ? -value : value;
  }
  return result;
}

vec3 rotate(vec3 v, vec4 q) {
  const vec3 t = 2.0 * cross(q.xyz, v);
  return v + q.w * t + cross(q.xyz, t);
}

// Places the vertex turned by `rotation`: the batch's or the instance's own.
void place(vec4 rotation) {
  const vec3 local = corner * vec3(extents_and_orientation.xyz) + corner_offset;
  const vec3 oriented = orient(local, extents_and_orientation.w & 0xffu);
  const vec3 world = vec3(position) + rotate(oriented, rotation);
  world_position = world;
  srgb_colour = colour;
  gl_Position = push.view_projection * vec4(world, 1.0);
}
