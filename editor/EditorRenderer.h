#pragma once
// The overlay's own OpenGL 3.3 drawing of Dear ImGui's draw lists: one GLSL 330 program, one
// vertex array over a stream buffer of ImGui's 20-byte vertices, and the font atlas texture.
// Everything the game's own drawing set up is saved before and restored after, so the overlay
// changes nothing of the frame beneath it.
#include <GL/glew.h>

struct ImDrawData;

class EditorRenderer {
 public:
  /// Builds the program, the buffers and the font texture (ImGui's context must exist) and
  /// gives the atlas its texture id. Needs a current context.
  void CreateDeviceObjects();
  /// Draws the lists over the current frame, for a display of width x height pixels.
  void RenderDrawLists(ImDrawData* drawData);
  /// Whether CreateDeviceObjects ran.
  bool Ready() const { return ready; }

 private:
  void CreateFontTexture();

  bool ready = false;
  GLuint program = 0;
  GLuint vertexShader = 0;
  GLuint fragmentShader = 0;
  GLuint vertexBuffer = 0;
  GLuint indexBuffer = 0;
  GLuint vertexArray = 0;
  GLuint fontTexture = 0;
  GLint textureLocation = -1;
  GLint projectionLocation = -1;
  GLint positionLocation = -1;
  GLint uvLocation = -1;
  GLint colorLocation = -1;
};
