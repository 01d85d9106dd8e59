#version 330 core
// Text: the glyph's coverage (red channel) times the text's own alpha becomes the alpha of the
// text colour.
in vec2 uv;

uniform sampler2D text;
uniform vec3 textColor;
uniform float textAlpha;

out vec4 fragColor;

void main() {
  fragColor = vec4(textColor, textAlpha * texture(text, uv).r);
}
