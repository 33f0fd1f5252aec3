#version 450

// One triangle that covers the whole viewport: texture coordinate (0, 0) at the top-left corner and
// (1, 1) at the bottom-right.

layout(location = 0) out vec2 texture_coordinate;

void main() {
  const int i = gl_VertexIndex;
  texture_coordinate = vec2(float((i << 1) & 2), float(i & 2));
  gl_Position = vec4(texture_coordinate * 2.0 - 1.0, 0.0, 1.0);
}
