#version 450

// Darkens the scene picture by toon outlines or by ambient occlusion, both found from the depth and the
// normals of the scene pass. Background pixels pass through untouched.

layout(location = 0) in vec2 texture_coordinate;

layout(set = 0, binding = 0) uniform sampler2D scene_colour;
layout(set = 0, binding = 1) uniform sampler2D scene_depth;
layout(set = 0, binding = 2) uniform sampler2D scene_normals;

layout(push_constant) uniform post_push {
  mat4 inverse_view_projection;  // clip space (x, y in -1..1, depth 0..1) to world
  vec2 texel_size;
  float ao_radius;  // pixels
  float ao_strength;
  uint shading_mode;
} push;

layout(location = 0) out vec4 out_colour;

const uint mode_toon = 3u;
const float background_depth = 0.999999;  // the depth buffer is cleared to 1

const float h = 0.70710677;
const vec2 directions[8] =
    vec2[](vec2(1.0, 0.0), vec2(h, h), vec2(0.0, 1.0), vec2(-h, h), vec2(-1.0, 0.0), vec2(-h, -h), vec2(0.0, -1.0),
           vec2(h, -h));
// Sample distances in pixels for a radius of 30.
const float ao_steps[6] = float[](1.5, 3.0, 6.0, 11.0, 19.0, 30.0);

float depth_at(vec2 s) { return texture(scene_depth, s).r; }

bool is_background(float depth) { return depth >= background_depth; }

bool inside(vec2 s) { return all(greaterThanEqual(s, vec2(0.0))) && all(lessThanEqual(s, vec2(1.0))); }

vec3 unproject(vec2 s, float depth) {
  const vec4 world = push.inverse_view_projection * vec4(2.0 * s.x - 1.0, 2.0 * s.y - 1.0, depth, 1.0);
  return world.xyz / world.w;
}

// How strongly a sample differs from the centre pixel: its normal turns away (a crease) or it lies off the
// centre's tangent plane by a fraction of a pixel width (a step). The background is a full edge.
float edge(vec2 s, vec3 centre_normal, vec3 centre, float pixel_width) {
  const float depth = depth_at(s);
  if (is_background(depth)) return 1.0;
  const vec3 normal = normalize(texture(scene_normals, s).xyz);
  const float crease = smoothstep(0.01, 0.1, 1.0 - clamp(dot(centre_normal, normal), -1.0, 1.0));
  const float offset = abs(dot(centre_normal, unproject(s, depth) - centre)) / max(pixel_width, 0.0001);
  return max(crease, smoothstep(0.15, 0.75, offset));
}

// Toon: the strongest edge among the direct neighbours, applied only where enough directions are calm at
// two and four pixels, so that the outline stays thin.
float outline_factor(vec2 uv, vec3 normal, vec3 centre, float depth) {
  const vec2 texel = push.texel_size;
  const float pixel_width = length(unproject(uv + vec2(texel.x, 0.0), depth) - centre);
  float strongest = 0.0;
  float calm = 0.0;
  for (int i = 0; i < 8; ++i) {
    const vec2 dir = directions[i];
    const vec2 near = uv + dir * texel;
    if (inside(near)) strongest = max(strongest, edge(near, normal, centre, pixel_width));
    const vec2 two = uv + 2.0 * dir * texel;
    const vec2 four = uv + 4.0 * dir * texel;
    if (inside(two) && inside(four)) {
      calm += (1.0 - edge(two, normal, centre, pixel_width)) * (1.0 - edge(four, normal, centre, pixel_width));
    }
  }
  return 1.0 - strongest * smoothstep(2.5, 4.5, calm);
}

// Ambient occlusion: along eight directions turned by a per-pixel angle, the highest rise of the
// surroundings above the tangent plane, fading with distance.
float occlusion_factor(vec2 uv, vec3 normal, vec3 centre, float depth) {
  const vec2 texel = push.texel_size;
  const float radius = push.ao_radius;
  const float reach = length(unproject(uv + vec2(radius * texel.x, 0.0), depth) - centre);
  const float angle = fract(sin(dot(gl_FragCoord.xy, vec2(12.9898, 78.233))) * 43758.5453) * 6.2831855;
  const float ca = cos(angle);
  const float sa = sin(angle);
  float total = 0.0;
  for (int i = 0; i < 8; ++i) {
    const vec2 dir = vec2(ca * directions[i].x - sa * directions[i].y, sa * directions[i].x + ca * directions[i].y);
    float best = 0.0;
    for (int j = 0; j < 6; ++j) {
      const vec2 s = uv + dir * ao_steps[j] * (radius * 0.033333335) * texel;
      if (!inside(s)) continue;
      const float sample_depth = depth_at(s);
      if (is_background(sample_depth)) continue;
      const vec3 towards = unproject(s, sample_depth) - centre;
      const float dist = length(towards);
      if (dist <= 0.0001 || dist >= reach) continue;
      best = max(best, max(dot(normal, towards / dist) - 0.025, 0.0) * (1.0 - smoothstep(0.0, reach, dist)));
    }
    total += best;
  }
  return clamp(1.0 - push.ao_strength * total * 0.125, 0.3, 1.0);
}

void main() {
  const vec2 uv = texture_coordinate;
  const vec4 colour = texture(scene_colour, uv);
  const float depth = depth_at(uv);
  if (is_background(depth)) {
    out_colour = colour;
    return;
  }
  const vec3 centre = unproject(uv, depth);
  const vec3 normal = normalize(texture(scene_normals, uv).xyz);
  const float factor = push.shading_mode == mode_toon ? outline_factor(uv, normal, centre, depth)
                                                      : occlusion_factor(uv, normal, centre, depth);
  out_colour = vec4(colour.rgb * factor, colour.a);
}
