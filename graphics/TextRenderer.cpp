/*
 * Turns the first 128 codes of a font into one single-channel texture each, then draws strings and
 * filled boxes in 1280 x 720 canvas pixels. Initialize has to run first, with a live context: it
 * fills the glyph map, the vertex buffer, the uniform locations and the projection that drawing
 * reads. RenderText lays out its quads on the CPU through Glyph, GlyphQuad and AdvancePen, uploads
 * them together and draws them by texture. RenderBox sends a single quad through the same program
 * and buffer, and BeginDraw sets the state both need. TextWidth moves the pen with the same
 * AdvancePen, so measured and drawn advances agree.
 */
#include "graphics/TextRenderer.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <iostream>
#include <vector>

#include "engine/FileBytes.h"
#include "engine/Printable.h"
#include "graphics/GLContext.h"

const char* const TextRenderer::kFontPath = "Source Files/Assets/font/OCRAEXT.TTF";

// The lower edge is raised by the difference between the two top bearings. With an H top of 34 and
// a 25 pixel glyph standing on the baseline (top 25), scale 1 gives edges at y + 9 and y + 34.
// Canvas y grows upwards while bitmap rows run from the top down, so v is 0 on the upper edge.
void GlyphQuad(const Character& ch, const Character& capitalH, float x, float y, float scale,
               float vertices[24]) {
  const float xpos = x + ch.bearing[0] * scale;
  const float ypos = y + (capitalH.bearing[1] - ch.bearing[1]) * scale;
  const float w = ch.size[0] * scale;
  const float h = ch.size[1] * scale;
  const float quad[24] = {xpos,     ypos + h, 0.0f, 0.0f, xpos,     ypos,     0.0f, 1.0f,
                          xpos + w, ypos,     1.0f, 1.0f, xpos,     ypos + h, 0.0f, 0.0f,
                          xpos + w, ypos,     1.0f, 1.0f, xpos + w, ypos + h, 1.0f, 0.0f};
  for (int i = 0; i < 24; ++i) vertices[i] = quad[i];
}

// The shift drops the fraction before scaling: an advance of 1850 is 28 whole pixels, which moves
// the pen by 14 at scale 0.5.
float AdvancePen(const Character& ch, float x, float scale) {
  return x + static_cast<float>(ch.advance >> 6) * scale;
}

namespace {

/// Whether the glyph's quad lies wholly outside the 1280 x 720 canvas (a pixel of slack).
bool OffCanvas(const float quad[24]) {
  float low[2] = {quad[0], quad[1]};
  float high[2] = {quad[0], quad[1]};
  // Vertices are four floats apart; only x and y of each are compared, u and v are passed over.
  for (int v = 1; v < 6; ++v) {
    for (int axis = 0; axis < 2; ++axis) {
      low[axis] = std::min(low[axis], quad[4 * v + axis]);
      high[axis] = std::max(high[axis], quad[4 * v + axis]);
    }
  }
  return high[0] < -1.0f || low[0] > 1281.0f || high[1] < -1.0f || low[1] > 721.0f;
}

}  // namespace

// The fallback is static so that the returned reference stays valid. Its textureId of 0 makes
// RenderText skip the character, and its advance of 0 leaves the pen in place. Bytes outside 0 to
// 127 end here too, since Initialize stores no such key.
const Character& TextRenderer::Glyph(char c) const {
  static const Character kNone;
  const auto found = characters.find(c);
  return found == characters.end() ? kNone : found->second;
}

// A font that fails to load does not stop the set-up: the program and vertex array are still
// built, but the glyph map stays empty and solidTexture stays 0, so neither text nor boxes appear.
void TextRenderer::Initialize(const std::string& fontPath) {
  FT_Library library = nullptr;
  FT_Face face = nullptr;
  if (FT_Init_FreeType(&library)) {
    std::cout << "ERROR::FREETYPE: Could not init FreeType Library" << std::endl;
    library = nullptr;
  }
  // FreeType would wait for ever on a pipe at the path.
  if (!library || !NotAFile(fontPath).empty() ||
      FT_New_Face(library, fontPath.c_str(), 0, &face)) {
    std::cout << "ERROR::FREETYPE: Failed to load font \"" << Printable(fontPath) << "\""
              << std::endl;
    // Both the glyph loop and the clean-up below test face, so it must be null after a failure.
    face = nullptr;
  }
  std::vector<int> failed;
  if (face && GLReady()) {
    // A width of 0 tells FreeType to use the height for both.
    FT_Set_Pixel_Sizes(face, 0, 48);
    // Glyph rows are one byte per pixel without padding; under the default alignment of 4, a glyph
    // whose width is no multiple of 4 would be read skewed.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    for (int code = 0; code < 128; ++code) {
      if (FT_Load_Char(face, static_cast<FT_ULong>(code), FT_LOAD_RENDER)) {
        failed.push_back(code);
        continue;
      }
      const FT_GlyphSlot glyph = face->glyph;
      GLuint texture = 0;
      // A blank glyph such as the space gets a texture name as well. RenderText skips textureId 0
      // before it moves the pen, so without a name the space would have no width.
      glGenTextures(1, &texture);
      glBindTexture(GL_TEXTURE_2D, texture);
      glTexImage2D(GL_TEXTURE_2D, 0, GL_RED, static_cast<GLsizei>(glyph->bitmap.width),
                   static_cast<GLsizei>(glyph->bitmap.rows), 0, GL_RED, GL_UNSIGNED_BYTE,
                   glyph->bitmap.buffer);
      glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
      glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
      glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
      glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
      Character ch;
      ch.textureId = texture;
      ch.size[0] = static_cast<float>(glyph->bitmap.width);
      ch.size[1] = static_cast<float>(glyph->bitmap.rows);
      ch.bearing[0] = static_cast<float>(glyph->bitmap_left);
      ch.bearing[1] = static_cast<float>(glyph->bitmap_top);
      ch.advance = static_cast<std::uint32_t>(glyph->advance.x);
      characters[static_cast<char>(code)] = ch;
    }
    const unsigned char covered = 255;
    glGenTextures(1, &solidTexture);
    glBindTexture(GL_TEXTURE_2D, solidTexture);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RED, 1, 1, 0, GL_RED, GL_UNSIGNED_BYTE, &covered);
    // The default minifying filter expects mipmaps; with none uploaded the texture would be
    // incomplete and could not be sampled.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glBindTexture(GL_TEXTURE_2D, 0);
    // Sprite textures are RGBA rows of whole words; put the default back.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
  }
  // The face goes before the library, because closing the library frees its faces as well.
  if (face) FT_Done_Face(face);
  if (library) FT_Done_FreeType(library);
  if (!failed.empty()) {
    // The game's own words, misspelling and all, once for the file rather than once a glyph: a
    // damaged font would otherwise print a hundred lines.
    std::cout << "ERROR::FREETYTPE: Failed to load Glyph (" << failed.size()
              << " of 128 in \"" << Printable(fontPath) << "\", codes";
    // Five failures print three codes and then "and 2 more".
    for (std::size_t i = 0; i < failed.size() && i < 3; ++i) {
      std::cout << (i ? ", " : " ") << failed[i];
    }
    if (failed.size() > 3) std::cout << " and " << failed.size() - 3 << " more";
    std::cout << "; those are not drawn)" << std::endl;
  }

  program = BuildProgram(shader, "Source Files/shaders/font.vs", "Source Files/shaders/font.fs");
  if (GLReady()) {
    glGenVertexArrays(1, &vertexArray);
    glGenBuffers(1, &vertexBuffer);
    glBindVertexArray(vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
    glBufferData(GL_ARRAY_BUFFER, sizeof(float) * 24, nullptr, GL_DYNAMIC_DRAW);
    glEnableVertexAttribArray(0);
    // The attribute records the buffer bound at this moment, so vertexBuffer must be bound first.
    // Later glBufferData calls replace its storage but keep its name, so the vertex array stays
    // valid.
    glVertexAttribPointer(0, 4, GL_FLOAT, GL_FALSE, 4 * sizeof(float), nullptr);
    glBindBuffer(GL_ARRAY_BUFFER, 0);
    glBindVertexArray(0);
    if (program != 0) {
      projectionAt = glGetUniformLocation(program, "projection");
      colorAt = glGetUniformLocation(program, "textColor");
      alphaAt = glGetUniformLocation(program, "textAlpha");
    }
  }
  // A column-major matrix from canvas pixels to clip space: x = 0 gives -1, x = 640 gives 0 and x
  // = 1280 gives 1; y does the same over 720.
  for (float& value : projection) value = 0.0f;
  projection[0] = 2.0f / 1280.0f;
  projection[5] = 2.0f / 720.0f;
  projection[10] = -1.0f;
  projection[12] = -1.0f;
  projection[13] = -1.0f;
  projection[15] = 1.0f;
}

void TextRenderer::RenderText(std::string text, float x, float y, float scale, Vec3 color,
                              float alpha) {
  if (!GLReady() || vertexArray == 0 || program == 0) return;
  // Every glyph's quad goes into one buffer; a glyph then costs a texture bind and a draw, and
  // a run of equal glyphs one draw.
  vertices.clear();
  glyphTextures.clear();
  const Character& capitalH = Glyph('H');
  for (const char c : text) {
    const Character& ch = Glyph(c);
    if (ch.textureId == 0) continue;
    float quad[24];
    GlyphQuad(ch, capitalH, x, y, scale, quad);
    // The pen moves before the canvas test, so a glyph that is culled still pushes the following
    // ones along.
    x = AdvancePen(ch, x, scale);
    if (OffCanvas(quad)) continue;
    vertices.insert(vertices.end(), quad, quad + 24);
    glyphTextures.push_back(ch.textureId);
  }
  BeginDraw(color, alpha);
  if (!glyphTextures.empty()) {
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(float)),
                 vertices.data(), GL_STREAM_DRAW);
    glBindBuffer(GL_ARRAY_BUFFER, 0);
    std::size_t first = 0;
    while (first < glyphTextures.size()) {
      // For the textures A, A, B the first pass draws 12 vertices from 0, the second 6 vertices
      // from 12.
      std::size_t end = first + 1;
      while (end < glyphTextures.size() && glyphTextures[end] == glyphTextures[first]) ++end;
      glBindTexture(GL_TEXTURE_2D, glyphTextures[first]);
      glDrawArrays(GL_TRIANGLES, static_cast<GLint>(6 * first),
                   static_cast<GLsizei>(6 * (end - first)));
      first = end;
    }
  }
  glBindVertexArray(0);
  glBindTexture(GL_TEXTURE_2D, 0);
}

// The program is made current first because glUniform calls write to the program in use. Blending
// is switched on, but the blend function is left as found.
void TextRenderer::BeginDraw(Vec3 color, float alpha) {
  glUseProgram(program);
  glEnable(GL_BLEND);
  glUniformMatrix4fv(projectionAt, 1, GL_FALSE, projection);
  glUniform3f(colorAt, color.x, color.y, color.z);
  glUniform1f(alphaAt, alpha);
  glActiveTexture(GL_TEXTURE0);
  glBindVertexArray(vertexArray);
}

// The box replaces the contents of the shared buffer. All texture coordinates are 0, as the
// texture has the same value everywhere.
void TextRenderer::RenderBox(float x, float y, float width, float height, Vec3 color,
                             float alpha) {
  if (!GLReady() || vertexArray == 0 || program == 0 || solidTexture == 0) return;
  const float quad[24] = {x,         y + height, 0.0f, 0.0f, x,         y, 0.0f, 0.0f,
                          x + width, y,          0.0f, 0.0f, x,         y + height, 0.0f, 0.0f,
                          x + width, y,          0.0f, 0.0f, x + width, y + height, 0.0f, 0.0f};
  BeginDraw(color, alpha);
  glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
  glBufferData(GL_ARRAY_BUFFER, sizeof(quad), quad, GL_STREAM_DRAW);
  glBindBuffer(GL_ARRAY_BUFFER, 0);
  glBindTexture(GL_TEXTURE_2D, solidTexture);
  glDrawArrays(GL_TRIANGLES, 0, 6);
  glBindVertexArray(0);
  glBindTexture(GL_TEXTURE_2D, 0);
}

float TextRenderer::TextWidth(const std::string& text, float scale) const {
  float width = 0.0f;
  for (const char c : text) width = AdvancePen(Glyph(c), width, scale);
  return width;
}
