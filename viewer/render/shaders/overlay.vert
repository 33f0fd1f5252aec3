#version 450

// Expands one overlay rectangle, given in pixels from the top-left corner of the output, into two
// triangles.

layout(location = 0) in ivec4 rectangle;  // x, y, width, height
layout(location = 1) in vec4 colour;      // sRGB-coded

layout(push_constant) uniform overlay_push {
  vec2 inverse_size;  // 1 / output width, 1 / output height
} push;

layout(location = 0) out vec4 linear_colour;

const vec2 corners[6] = vec2[](vec2(0.0, 0.0), vec2(1.0, 0.0), vec2(0.0, 1.0), vec2(1.0, 0.0), vec2(1.0, 1.0),
                               vec2(0.0, 1.0));

void main() {
  const vec2 pixel = vec2(rectangle.xy) + corners[gl_VertexIndex] * vec2(rectangle.zw);
  gl_Position = vec4(pixel * push.inverse_size * 2.0 - 1.0, 0.0, 1.0);
  linear_colour = vec4(pow(colour.rgb, vec3(2.2)), colour.a);
}
