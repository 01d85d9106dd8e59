#version 330 core
// Text: one glyph quad on the 1280 x 720 canvas, (x, y) in pixels and (u, v) in the glyph.
layout (location = 0) in vec4 vertex;

uniform mat4 projection;

out vec2 uv;

void main() {
  gl_Position = projection * vec4(vertex.xy, 0.0, 1.0);
  uv = vertex.zw;
}
