#version 330 core
// Trail specks: a unit quad scaled to a few pixels and centred on the particle's position.
layout (location = 0) in vec4 vertex;

uniform mat4 projection;
uniform vec2 offset;
uniform vec4 color;

out vec2 uv;
out vec4 tint;

const float kSize = 8.0;

void main() {
  uv = vertex.zw;
  tint = color;
  vec2 corner = (vertex.xy - vec2(0.5)) * kSize;
  gl_Position = projection * vec4(corner + offset, 0.0, 1.0);
}
