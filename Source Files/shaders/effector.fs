#version 330 core
// Screen effects: a 3 x 3 blur of the scene with its edges darkened.
in vec2 uv;

uniform sampler2D scene;
uniform vec2 offsets[9];
uniform int edge_kernel[9];
uniform float blur_kernel[9];

out vec4 fragColor;

void main() {
  vec3 blurred = vec3(0.0);
  vec3 edges = vec3(0.0);
  for (int i = 0; i < 9; ++i) {
    vec3 texel = texture(scene, uv + offsets[i]).rgb;
    blurred += texel * blur_kernel[i];
    edges += texel * float(edge_kernel[i]);
  }
  float edge = clamp(dot(edges, vec3(0.333)), 0.0, 1.0);
  fragColor = vec4(blurred * (1.0 - 0.5 * edge), 1.0);
}
