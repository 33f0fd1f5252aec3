#version 450

// The pipeline blends the colour over the picture.

layout(location = 0) in vec4 linear_colour;
layout(location = 0) out vec4 out_colour;

void main() { out_colour = linear_colour; }
