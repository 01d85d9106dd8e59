#version 330 core
// Sprites: a unit quad placed by the sprite's world transform, then by the camera's view. The
// transform and the tint come with each vertex, so that a run of sprites is one draw.
layout (location = 0) in vec2 corner;
layout (location = 1) in vec2 texCoord;
layout (location = 2) in vec4 damage;
layout (location = 3) in vec3 trans0;
layout (location = 4) in vec3 trans1;
layout (location = 5) in vec3 trans2;

uniform mat3 camera;

out vec2 uv;
flat out vec4 tint;

void main() {
  mat3 trans = mat3(trans0, trans1, trans2);
  vec3 world = trans * vec3(corner, 1.0);
  vec3 clip = camera * world;
  gl_Position = vec4(clip.xy, 0.0, 1.0);
  uv = texCoord;
  tint = damage;
}
