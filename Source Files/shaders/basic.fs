#version 330 core
// Sprites: the texel, tinted (white leaves it as it is, red is the hit flash).
in vec2 uv;
flat in vec4 tint;

uniform sampler2D image;

out vec4 fragColor;

void main() {
  fragColor = texture(image, uv) * tint;
}
