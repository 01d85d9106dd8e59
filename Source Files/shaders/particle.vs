#version 330 core
// Trail specks: a unit quad scaled to a few pixels and centred on the particle's position; one
// instance per particle.
layout (location = 0) in vec4 vertex;
layout (location = 1) in vec2 offset;
layout (location = 2) in vec4 color;

uniform mat4 projection;

out vec2 uv;
out vec4 tint;

const float kSize = 8.0;

void main() {
  uv = vertex.zw;
  tint = color;
  vec2 corner = (vertex.xy - vec2(0.5)) * kSize;
  gl_Position = projection * vec4(corner + offset, 0.0, 1.0);
}
