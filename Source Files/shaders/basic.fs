#version 330 core
// Sprites: the texel, tinted by "damage" (white leaves it as it is, red is the hit flash).
in vec2 uv;

uniform sampler2D image;
uniform vec4 damage;

out vec4 fragColor;

void main() {
  fragColor = texture(image, uv) * damage;
}
