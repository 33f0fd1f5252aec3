#version 450

// Lights a scene pixel by its flat face normal and quantises it for the retro and dithered modes. Writes
// the linear colour and, for the post pass, the normal.

layout(location = 0) in vec3 world_position;
layout(location = 1) in vec4 srgb_colour;

layout(push_constant) uniform scene_push {
  mat4 view_projection;
  vec3 light_direction;  // the direction the light travels
  float reserved;
  vec4 rotation;
  uint shading_mode;
} push;

layout(location = 0) out vec4 out_colour;
layout(location = 1) out vec4 out_normal;

const uint mode_retro = 1u;
const uint mode_dithered = 2u;
const uint mode_toon = 3u;

// The 4 x 4 Bayer matrix divided by 16, row by row.
const float dither_thresholds[16] = float[](0.0, 0.5, 0.125, 0.625, 0.75, 0.25, 0.875, 0.375, 0.1875, 0.6875,
                                            0.0625, 0.5625, 0.9375, 0.4375, 0.8125, 0.3125);

const float gamma = 2.2;

void main() {
  const vec3 normal = normalize(cross(dFdx(world_position), dFdy(world_position)));
  out_normal = vec4(normal, 1.0);

  const float facing = max(dot(normal, -push.light_direction), 0.0);
  float light = 0.5 + 0.1 * normal.z + 0.4 * facing;
  if (push.shading_mode == mode_toon) light = 0.55 + round(3.0 * facing) * 0.15;  // four bands
  vec3 colour = pow(srgb_colour.rgb, vec3(gamma)) * light;

  // Five levels per channel, spaced evenly in the 2.2-power space.
  if (push.shading_mode == mode_retro || push.shading_mode == mode_dithered) {
    const vec3 coded = pow(colour, vec3(1.0 / gamma));
    vec3 levels;
    if (push.shading_mode == mode_retro) {
      levels = round(4.0 * coded) * 0.25;
    } else {
      const ivec2 pixel = ivec2(gl_FragCoord.xy);
      const float threshold = dither_thresholds[(pixel.y & 3) * 4 + (pixel.x & 3)];
      levels = floor(4.0 * coded + (0.5 + (threshold - 0.5) * 1.75)) * 0.25;
    }
    colour = pow(clamp(levels, 0.0, 1.0), vec3(gamma));
  }
  out_colour = vec4(colour, 1.0);
}
