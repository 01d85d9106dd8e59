// Colours of the art generator: straight (not premultiplied) RGBA in 0..1, sRGB values as written
// in the art direction, and the few tone rules every recipe shares.
#pragma once

#include <cstdint>

#include "Math.h"

namespace art {

struct Rgba {
  float r = 0.0f;
  float g = 0.0f;
  float b = 0.0f;
  float a = 1.0f;
};

// "#rrggbb" as an opaque colour; evaluated at compile time for the palette tables.
constexpr int hexDigit(char c) {
  return c >= '0' && c <= '9' ? c - '0' : c >= 'a' && c <= 'f' ? c - 'a' + 10 : c >= 'A' && c <= 'F' ? c - 'A' + 10 : 0;
}
constexpr Rgba hex(const char* s, float alpha = 1.0f) {
  return {static_cast<float>(hexDigit(s[1]) * 16 + hexDigit(s[2])) / 255.0f,
          static_cast<float>(hexDigit(s[3]) * 16 + hexDigit(s[4])) / 255.0f,
          static_cast<float>(hexDigit(s[5]) * 16 + hexDigit(s[6])) / 255.0f, alpha};
}
constexpr Rgba rgb8(int r, int g, int b, int a = 255) {
  return {static_cast<float>(r) / 255.0f, static_cast<float>(g) / 255.0f, static_cast<float>(b) / 255.0f,
          static_cast<float>(a) / 255.0f};
}

inline Rgba mix(Rgba x, Rgba y, float t) {
  return {art::mix(x.r, y.r, t), art::mix(x.g, y.g, t), art::mix(x.b, y.b, t), art::mix(x.a, y.a, t)};
}
inline Rgba withAlpha(Rgba c, float a) { return {c.r, c.g, c.b, a}; }

// The lit tone of a filled shape: its base colour moved toward a warm white.
inline Rgba lightTone(Rgba c, float amount = 0.30f) { return mix(c, Rgba{1.0f, 0.98f, 0.92f, c.a}, amount); }
// The shaded tone: darker and slightly cooler, never black (the art direction asks for two tones
// of the base colour).
inline Rgba darkTone(Rgba c, float amount = 0.24f) {
  const float k = 1.0f - amount;
  return {c.r * k * 0.96f, c.g * k * 0.97f, std::min(1.0f, c.b * k * 1.04f + 0.01f), c.a};
}

// Premultiplied colour, the form the canvas stores and composites.
struct Premul {
  float r = 0.0f;
  float g = 0.0f;
  float b = 0.0f;
  float a = 0.0f;
};
inline Premul premul(Rgba c, float coverage = 1.0f) {
  const float a = c.a * coverage;
  return {c.r * a, c.g * a, c.b * a, a};
}
// Porter-Duff "source over destination".
inline Premul over(Premul src, Premul dst) {
  const float k = 1.0f - src.a;
  return {src.r + dst.r * k, src.g + dst.g * k, src.b + dst.b * k, src.a + dst.a * k};
}

namespace palette {
constexpr Rgba ink = hex("#2b2233");  // the one outline colour of every foreground object
constexpr Rgba white = hex("#ffffff");
constexpr Rgba warningRed = hex("#e4483a");
constexpr Rgba warningOrange = hex("#f59b2f");
constexpr Rgba pickupGreen = hex("#5cc65a");
}  // namespace palette

}  // namespace art
