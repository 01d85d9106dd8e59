#version 330 core
// Sprites: a unit quad placed by the model's world transform, then by the camera's view.
layout (location = 0) in vec2 corner;
layout (location = 1) in vec2 texCoord;

uniform mat3 trans;
uniform mat3 camera;

out vec2 uv;

void main() {
  vec3 world = trans * vec3(corner, 1.0);
  vec3 clip = camera * world;
  gl_Position = vec4(clip.xy, 0.0, 1.0);
  uv = texCoord;
}
