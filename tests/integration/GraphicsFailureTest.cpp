// What the game does when its graphics files are missing or broken: one line names the file and
// the frame is drawn on.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>

#include "GraphicsScene.h"
#include "graphics/GLContext.h"
#include "graphics/Shader.h"
#include "graphics/TextRenderer.h"

namespace {

using namespace scene;

// Feeds missing or damaged textures, animation files, shaders and a font to the graphics code,
// capturing stdout around each load so the printed message can be searched. A frame is then
// captured and read at world positions. Except in the missing animation test, a good red sprite at
// x = 3 shows that drawing goes on.
class GraphicsFailureTest : public GraphicsScene {
 protected:
  static std::string WriteFile(const std::string& name, const std::string& text) {
    const std::string path = testing::TempDir() + name;
    // The unnamed stream dies at the end of this statement, which flushes and closes the file
    // before the path reaches a loader. An earlier file of the same name is overwritten.
    std::ofstream(path) << text;
    return path;
  }
};

TEST_F(GraphicsFailureTest, AMissingTextureIsNamedAndTheRestIsDrawn) {
  testing::internal::CaptureStdout();
  Sprite("LvlObjFactory", "Gone", {-3, 0, 0}, {2, 2, 1}, 2,
         "Source Files/Assets/Textures/Test/NoSuchTexture.png");
  const std::string out = testing::internal::GetCapturedStdout();
  EXPECT_NE(out.find("NoSuchTexture.png"), std::string::npos) << out;
  Sprite("LvlObjFactory", "Red", {3, 0, 0}, {2, 2, 1}, 1, kRed);
  const FrameImage image = Capture();
  EXPECT_TRUE(IsClearColour(WorldPixel(image, -3, 0))) << "the missing texture shows nothing";
  EXPECT_EQ(Dominant(WorldPixel(image, 3, 0)), 'r');
}

TEST_F(GraphicsFailureTest, AMissingAnimationFileIsNamedAndTheWholeImageIsDrawn) {
  testing::internal::CaptureStdout();
  // At 3 units wide, each of the sheet's three frames covers one unit, so x = -1 and x = 1 below
  // are the centres of the outer two. A sprite showing a single frame would have one colour at
  // both.
  GameObject* sheet = Sprite("LvlObjFactory", "JLoop", {0, 0, 0}, {3, 1, 1}, 1, kSheet,
                             "Source Files/Assets/Animations/NoSuchSheet.txt");
  const std::string out = testing::internal::GetCapturedStdout();
  EXPECT_NE(out.find("NoSuchSheet.txt"), std::string::npos) << out;
  EXPECT_TRUE(ModelOf(sheet)->frames.empty());
  harness->Step(30);  // a looping name with nothing to loop through
  const FrameImage image = Capture();
  // The three frames side by side: yellow, cyan, magenta.
  const Rgb left = WorldPixel(image, -1, 0);
  const Rgb right = WorldPixel(image, 1, 0);
  EXPECT_TRUE(left.r > 100 && left.g > 100 && left.b < 60) << left;
  EXPECT_TRUE(right.r > 100 && right.g < 60 && right.b > 100) << right;
}

TEST_F(GraphicsFailureTest, ABrokenImageOrAnimationFileIsNamedAndTheRestIsDrawn) {
  std::ifstream real(kRed, std::ios::binary);
  // The extra parentheses around the first iterator keep this from being parsed as a function
  // declaration.
  const std::string png((std::istreambuf_iterator<char>(real)), std::istreambuf_iterator<char>());
  // The "cut" case keeps the first 100 bytes, so the real file has to be longer for anything to be
  // lost.
  ASSERT_GT(png.size(), 100u);
  // A PNG header claiming 2^31 - 1 pixels a side, checksum and all left as they are.
  std::string huge = png;
  // In a PNG the 8-byte signature and the 8 bytes of chunk length and type come first, so the
  // big-endian width is at 16 and the height at 20.
  for (std::size_t at : {16u, 20u}) huge.replace(at, 4, std::string("\x7f\xff\xff\xff", 4));
  const struct {
    const char* name;
    std::string image;
    std::string frames;
  } cases[] = {
      {"empty", "", ""},
      {"text", "not a picture at all\n", "a = x y w h\n=\n==\n"},
      {"cut", png.substr(0, 100), std::string("\0\xff\n\x01= 1 2", 8)},
      {"huge", huge, "a = 2147483647 -2147483648 99999999999999999999 -0\n"},
  };
  int n = 0;
  for (const auto& c : cases) {
    const std::string image = WriteFile(std::string(c.name) + ".png", c.image);
    const std::string frames = WriteFile(std::string(c.name) + ".txt", c.frames);
    testing::internal::CaptureStdout();
    GameObject* broken = Sprite("LvlObjFactory", "JBroken" + std::to_string(n++), {-3, 0, 0},
                                {2, 2, 1}, 2, image, frames.c_str());
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_NE(out.find(image), std::string::npos) << c.name << ": " << out;
    ASSERT_NE(broken, nullptr);
    Sprite("LvlObjFactory", "Red", {3, 0, 0}, {2, 2, 1}, 1, kRed);
    // Several frames pass before the capture, so the broken sprite goes through repeated updates
    // and not just its first.
    harness->Step(15);
    const FrameImage frame = Capture();
    EXPECT_EQ(Dominant(WorldPixel(frame, 3, 0)), 'r') << c.name;
    EXPECT_TRUE(IsClearColour(WorldPixel(frame, -3, 0))) << c.name;
    // Empties the world so the next case's pixels cannot come from this case's sprites.
    ClearWorld();
  }
}

TEST_F(GraphicsFailureTest, ShaderFailuresPrintTheirLogsAndDrawingGoesOn) {
  const std::string good = "Source Files/shaders/basic.fs";
  const std::string broken = WriteFile("broken.vs", "#version 330 core\nvoid main() { oops }\n");
  // Valid when compiled alone, so this one gets past the compile step and the failure is expected
  // at the link with the good fragment shader.
  const std::string mismatched = WriteFile(
      "mismatched.vs",
      "#version 330 core\nlayout (location = 0) in vec2 corner;\nout vec3 uv;\n"
      "void main() { uv = vec3(corner, 1.0); gl_Position = vec4(corner, 0.0, 1.0); }\n");
  // The missing file is listed twice because its build must print two messages, and each row
  // searches for one.
  const struct {
    std::string vertex;
    const char* printed;
  } cases[] = {
      {"Source Files/shaders/no-such.vs", "no-such.vs\" cannot be opened"},
      {"Source Files/shaders/no-such.vs",
       "vertex shader \"Source Files/shaders/no-such.vs\" missing; the program is not linked"},
      {broken, "Compile log for "},
      {mismatched, "Link log : \n "},
  };
  Sprite("LvlObjFactory", "Red", {3, 0, 0}, {2, 2, 1}, 1, kRed);
  for (const auto& c : cases) {
    // A fresh Shader for each case, so no ids carry over from the build before.
    Shader shader;
    testing::internal::CaptureStdout();
    const GLuint program = BuildProgram(shader, c.vertex, good);
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_NE(out.find(c.printed), std::string::npos) << c.vertex << ": " << out;
    if (c.vertex == broken) {
      EXPECT_EQ(shader.vertexShaderId, 0u);
    }
    EXPECT_EQ(program, 0u);
    EXPECT_EQ(shader.programId, 0u);
    // A sprite given what the failed build left is not drawn; everything else is.
    GameObject* odd = Sprite("LvlObjFactory", "Odd", {-3, 0, 0}, {2, 2, 1}, 2, kGreen);
    ModelOf(odd)->program = program;
    const FrameImage image = Capture();
    EXPECT_EQ(Dominant(WorldPixel(image, 3, 0)), 'r') << c.vertex;
    EXPECT_TRUE(IsClearColour(WorldPixel(image, 0, 0))) << c.vertex;
    // OpenGL keeps an error flag until it is read, so reading it here ties an error to the case
    // that raised it.
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR)) << c.vertex;
  }
}

TEST_F(GraphicsFailureTest, AMissingFontIsNamedAndTextDrawsNothing) {
  // A separate renderer, so the failed load leaves the graphics system's own glyph table alone.
  TextRenderer text;
  testing::internal::CaptureStdout();
  text.Initialize("Source Files/Assets/font/NoSuchFont.ttf");
  const std::string out = testing::internal::GetCapturedStdout();
  EXPECT_NE(out.find("ERROR::FREETYPE: Failed to load font"), std::string::npos) << out;
  EXPECT_TRUE(text.characters.empty());
  Sprite("LvlObjFactory", "Red", {3, 0, 0}, {2, 2, 1}, 1, kRed);
  harness->Step(1);
  // With the table empty no code in this string has a glyph, so the call must get through the
  // whole text without one.
  text.RenderText("P1 Speed x2", 100, 100, 1.0f, Vec3{0, 0, 0});
  const FrameImage image = Capture();
  EXPECT_EQ(Dominant(WorldPixel(image, 3, 0)), 'r');
}

}  // namespace
