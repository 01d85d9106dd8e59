#version 330 core
// Screen effects: a full-screen quad in clip space.
layout (location = 0) in vec4 vertex;

out vec2 uv;

void main() {
  gl_Position = vec4(vertex.xy, 0.0, 1.0);
  uv = vertex.zw;
}
