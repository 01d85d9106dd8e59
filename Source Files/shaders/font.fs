#version 330 core
// Text: the glyph's coverage (red channel) becomes the alpha of the text colour.
in vec2 uv;

uniform sampler2D text;
uniform vec3 textColor;

out vec4 fragColor;

void main() {
  fragColor = vec4(textColor, texture(text, uv).r);
}
