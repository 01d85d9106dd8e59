#pragma once
// Short ASCII strings drawn with one textured quad per character, a string's quads in one
// buffer: the player labels, the power-up captions and the editor's object names. The first 128
// codes of the game font are rasterised once at start-up, one small texture per glyph.
#include <GL/glew.h>

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/Vec3.h"
#include "graphics/Shader.h"

struct Character {
  std::uint32_t textureId = 0;
  float size[2] = {0.0f, 0.0f};
  /// Left edge offset from the pen, top edge height above the baseline.
  float bearing[2] = {0.0f, 0.0f};
  /// Pen advance in 1/64 pixel.
  std::uint32_t advance = 0;
};

/// Where one glyph's quad goes: six (x, y, u, v) vertices on the canvas. Glyph tops line up
/// with the top of a capital 'H' drawn at the same y (not the usual baseline placement).
void GlyphQuad(const Character& ch, const Character& capitalH, float x, float y, float scale,
               float vertices[24]);
/// The pen after the glyph: advance in whole pixels, times the scale.
float AdvancePen(const Character& ch, float x, float scale);

class TextRenderer {
 public:
  /// The game font: "Source Files/Assets/font/OCRAEXT.TTF".
  static const char* const kFontPath;

  /// Rasterises the glyphs (from fontPath) and builds the program, the quad buffer and the
  /// projection. Needs a current context.
  void Initialize(const std::string& fontPath = kFontPath);
  /// Draws text at canvas pixel (x, y) (origin bottom left of the 1280 x 720 canvas); scale 1 is
  /// 48-pixel glyphs.
  void RenderText(std::string text, float x, float y, float scale, Vec3 color, float alpha = 1.0f);
  /// A filled rectangle with its lower left corner at canvas pixel (x, y).
  void RenderBox(float x, float y, float width, float height, Vec3 color, float alpha = 1.0f);
  /// The width of text drawn at that scale.
  float TextWidth(const std::string& text, float scale) const;

  /// The glyph of c, or an all-zero one when it has none.
  const Character& Glyph(char c) const;

  Shader shader;
  std::map<char, Character> characters;
  float projection[16] = {};
  GLuint vertexArray = 0;
  GLuint vertexBuffer = 0;
  GLuint program = 0;

 private:
  /// The program, its uniforms, texture unit 0 and the quad's vertex array, ready to draw.
  void BeginDraw(Vec3 color, float alpha);

  GLint projectionAt = -1;
  GLint colorAt = -1;
  GLint alphaAt = -1;
  /// One fully covered texel: a box is a glyph quad that samples only it.
  GLuint solidTexture = 0;
  /// The string being drawn: its quads and each quad's glyph texture (storage reused).
  std::vector<float> vertices;
  std::vector<std::uint32_t> glyphTextures;
};
