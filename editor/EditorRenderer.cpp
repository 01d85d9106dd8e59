/*
 * Puts Dear ImGui's draw lists on screen with plain OpenGL calls. A one-time set-up builds the
 * program, records the vertex layout in a vertex array and uploads the font atlas; until it has
 * finished, the per-frame pass returns at once. That pass refills the same vertex and index
 * buffers for each list, then walks the list's commands and issues one scissored draw for each
 * visible one. The atlas texture's GL name travels through ImGui as a texture id and comes back in
 * the commands that use it.
 */
#include "editor/EditorRenderer.h"

#include <imgui.h>

#include <cstddef>
#include <cstdint>

namespace {

// Positions arrive in ImGui's display coordinates and only ProjMtx turns them into clip space. The
// uniform and input names must stay equal to the strings CreateDeviceObjects looks up.
const GLchar* const kVertexShader =
    "#version 330\n"
    "uniform mat4 ProjMtx;\n"
    "in vec2 Position;\n"
    "in vec2 UV;\n"
    "in vec4 Color;\n"
    "out vec2 Frag_UV;\n"
    "out vec4 Frag_Color;\n"
    "void main()\n"
    "{\n"
    "\tFrag_UV = UV;\n"
    "\tFrag_Color = Color;\n"
    "\tgl_Position = ProjMtx * vec4(Position.xy,0,1);\n"
    "}\n";

// The texel is multiplied by the vertex colour. ImGui points untextured shapes at a white texel of
// the atlas, so text and solid fills share this one program.
const GLchar* const kFragmentShader =
    "#version 330\n"
    "uniform sampler2D Texture;\n"
    "in vec2 Frag_UV;\n"
    "in vec4 Frag_Color;\n"
    "out vec4 Out_Color;\n"
    "void main()\n"
    "{\n"
    "\tOut_Color = Frag_Color * texture( Texture, Frag_UV.st);\n"
    "}\n";

// 8 bytes of position, 8 of texture coordinates and 4 of packed colour. The attribute formats in
// CreateDeviceObjects are written for these types, so a vertex struct of another size stops the
// build here.
static_assert(sizeof(ImDrawVert) == 20, "the overlay uploads 20-byte vertices");

// With a buffer bound, OpenGL reads these pointer parameters as byte offsets into that buffer, so
// the number is passed in a pointer's clothing.
void* OffsetOf(std::size_t bytes) { return reinterpret_cast<void*>(bytes); }

void SetEnabled(GLenum capability, GLboolean on) {
  if (on) {
    glEnable(capability);
  } else {
    glDisable(capability);
  }
}

}  // namespace

void EditorRenderer::CreateDeviceObjects() {
  GLint lastTexture = 0, lastArrayBuffer = 0, lastVertexArray = 0;
  glGetIntegerv(GL_TEXTURE_BINDING_2D, &lastTexture);
  glGetIntegerv(GL_ARRAY_BUFFER_BINDING, &lastArrayBuffer);
  glGetIntegerv(GL_VERTEX_ARRAY_BINDING, &lastVertexArray);

  program = glCreateProgram();
  vertexShader = glCreateShader(GL_VERTEX_SHADER);
  fragmentShader = glCreateShader(GL_FRAGMENT_SHADER);
  glShaderSource(vertexShader, 1, &kVertexShader, nullptr);
  glShaderSource(fragmentShader, 1, &kFragmentShader, nullptr);
  glCompileShader(vertexShader);
  glCompileShader(fragmentShader);
  glAttachShader(program, vertexShader);
  glAttachShader(program, fragmentShader);
  glLinkProgram(program);

  // Locations exist only after linking. A uniform that was dropped gives -1 too, which the
  // glUniform calls ignore without an error.
  textureLocation = glGetUniformLocation(program, "Texture");
  projectionLocation = glGetUniformLocation(program, "ProjMtx");
  positionLocation = glGetAttribLocation(program, "Position");
  uvLocation = glGetAttribLocation(program, "UV");
  colorLocation = glGetAttribLocation(program, "Color");

  glGenBuffers(1, &vertexBuffer);
  glGenBuffers(1, &indexBuffer);
  glGenVertexArrays(1, &vertexArray);
  // The vertex array has to be bound first, because it records the attribute set-up that follows.
  // Each glVertexAttribPointer also captures the buffer bound at that moment, so vertexBuffer must
  // be bound before those calls.
  glBindVertexArray(vertexArray);
  glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
  // A driver that dropped an attribute gives -1: that one is left alone.
  const GLsizei stride = sizeof(ImDrawVert);
  if (positionLocation >= 0) {
    glEnableVertexAttribArray(static_cast<GLuint>(positionLocation));
    glVertexAttribPointer(static_cast<GLuint>(positionLocation), 2, GL_FLOAT, GL_FALSE, stride,
                          OffsetOf(offsetof(ImDrawVert, pos)));
  }
  if (uvLocation >= 0) {
    glEnableVertexAttribArray(static_cast<GLuint>(uvLocation));
    glVertexAttribPointer(static_cast<GLuint>(uvLocation), 2, GL_FLOAT, GL_FALSE, stride,
                          OffsetOf(offsetof(ImDrawVert, uv)));
  }
  if (colorLocation >= 0) {
    glEnableVertexAttribArray(static_cast<GLuint>(colorLocation));
    // GL_TRUE normalises the colour bytes to 0..1 for the shader: 255 becomes 1.0 and 51 becomes
    // 0.2.
    glVertexAttribPointer(static_cast<GLuint>(colorLocation), 4, GL_UNSIGNED_BYTE, GL_TRUE, stride,
                          OffsetOf(offsetof(ImDrawVert, col)));
  }

  // Leaves its own texture bound, so it has to run before the saved texture binding is put back.
  CreateFontTexture();

  glBindTexture(GL_TEXTURE_2D, static_cast<GLuint>(lastTexture));
  glBindBuffer(GL_ARRAY_BUFFER, static_cast<GLuint>(lastArrayBuffer));
  glBindVertexArray(static_cast<GLuint>(lastVertexArray));
  ready = true;
}

// Has ImGui rasterise the atlas, copies it into a texture and hands the texture's name back to the
// atlas. ImGui owns the pixel memory; nothing is freed here by hand.
void EditorRenderer::CreateFontTexture() {
  ImGuiIO& io = ImGui::GetIO();
  unsigned char* pixels = nullptr;
  int width = 0, height = 0;
  io.Fonts->GetTexDataAsRGBA32(&pixels, &width, &height);
  glGenTextures(1, &fontTexture);
  glBindTexture(GL_TEXTURE_2D, fontTexture);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
  io.Fonts->SetTexID(reinterpret_cast<ImTextureID>(static_cast<std::uintptr_t>(fontTexture)));
  // glTexImage2D has already copied the pixels, so ImGui's copy and the font source data can go.
  // The pixels pointer is dead after these calls.
  io.Fonts->ClearInputData();
  io.Fonts->ClearTexData();
}

void EditorRenderer::RenderDrawLists(ImDrawData* drawData) {
  if (!ready || !drawData) return;
  const ImGuiIO& io = ImGui::GetIO();
  // Display size times scale gives framebuffer pixels: 1280 x 720 at a scale of 2 is 2560 x 1440.
  // A minimised window can give 0, and returning then also keeps the projection from dividing by
  // zero.
  const int fbWidth = static_cast<int>(io.DisplaySize.x * io.DisplayFramebufferScale.x);
  const int fbHeight = static_cast<int>(io.DisplaySize.y * io.DisplayFramebufferScale.y);
  if (fbWidth <= 0 || fbHeight <= 0) return;
  // Clip rectangles come in display units while glScissor wants framebuffer pixels. The scaling is
  // done in place, so the same draw data must not pass through here twice.
  drawData->ScaleClipRects(io.DisplayFramebufferScale);

  GLint lastProgram = 0, lastTexture = 0, lastArrayBuffer = 0;
  GLint lastVertexArray = 0, lastActiveTexture = 0, lastDrawFramebuffer = 0;
  GLint lastBlendSrcRgb = 0, lastBlendDstRgb = 0, lastBlendSrcAlpha = 0, lastBlendDstAlpha = 0;
  GLint lastBlendEquationRgb = 0, lastBlendEquationAlpha = 0;
  glGetIntegerv(GL_CURRENT_PROGRAM, &lastProgram);
  // The active unit is read before unit 0 is selected, and the texture binding after it, so
  // lastTexture is the binding of unit 0.
  glGetIntegerv(GL_ACTIVE_TEXTURE, &lastActiveTexture);
  glActiveTexture(GL_TEXTURE0);
  glGetIntegerv(GL_TEXTURE_BINDING_2D, &lastTexture);
  glGetIntegerv(GL_ARRAY_BUFFER_BINDING, &lastArrayBuffer);
  glGetIntegerv(GL_VERTEX_ARRAY_BINDING, &lastVertexArray);
  glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &lastDrawFramebuffer);
  glGetIntegerv(GL_BLEND_SRC_RGB, &lastBlendSrcRgb);
  glGetIntegerv(GL_BLEND_DST_RGB, &lastBlendDstRgb);
  glGetIntegerv(GL_BLEND_SRC_ALPHA, &lastBlendSrcAlpha);
  glGetIntegerv(GL_BLEND_DST_ALPHA, &lastBlendDstAlpha);
  glGetIntegerv(GL_BLEND_EQUATION_RGB, &lastBlendEquationRgb);
  glGetIntegerv(GL_BLEND_EQUATION_ALPHA, &lastBlendEquationAlpha);
  const GLboolean lastBlend = glIsEnabled(GL_BLEND);
  const GLboolean lastCullFace = glIsEnabled(GL_CULL_FACE);
  const GLboolean lastDepthTest = glIsEnabled(GL_DEPTH_TEST);
  const GLboolean lastScissorTest = glIsEnabled(GL_SCISSOR_TEST);

  // Over the window itself, whatever off-screen target the game's frame went through.
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
  glEnable(GL_BLEND);
  glBlendEquation(GL_FUNC_ADD);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  glDisable(GL_CULL_FACE);
  glDisable(GL_DEPTH_TEST);
  glEnable(GL_SCISSOR_TEST);
  glViewport(0, 0, fbWidth, fbHeight);

  // Pixels with the origin top left and y down, to clip space.
  const float w = io.DisplaySize.x;
  const float h = io.DisplaySize.y;
  // Column by column, this gives x' = 2x/w - 1 and y' = 1 - 2y/h. On a 1280 x 720 display, (0, 0)
  // goes to (-1, 1), (640, 360) to (0, 0) and (1280, 720) to (1, -1). It uses the display size,
  // not the framebuffer size, because the vertices are not scaled.
  const float projection[16] = {2.0f / w, 0.0f, 0.0f, 0.0f,  0.0f, -2.0f / h, 0.0f, 0.0f,
                                0.0f,     0.0f, -1.0f, 0.0f, -1.0f, 1.0f,     0.0f, 1.0f};
  glUseProgram(program);
  // The sampler reads texture unit 0, the unit made active above and the one each command's
  // texture is bound to.
  glUniform1i(textureLocation, 0);
  glUniformMatrix4fv(projectionLocation, 1, GL_FALSE, projection);
  glBindVertexArray(vertexArray);

  // ImGui can be built with 16-bit or 32-bit indices; the size of ImDrawIdx picks the matching
  // type.
  const GLenum indexType = sizeof(ImDrawIdx) == 2 ? GL_UNSIGNED_SHORT : GL_UNSIGNED_INT;
  for (int n = 0; n < drawData->CmdListsCount; ++n) {
    const ImDrawList* list = drawData->CmdLists[n];
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
    // A fresh glBufferData for each list replaces the whole storage, so draws already queued from
    // the previous list keep the data they were issued with.
    glBufferData(GL_ARRAY_BUFFER,
                 static_cast<GLsizeiptr>(list->VtxBuffer.Size) * sizeof(ImDrawVert),
                 list->VtxBuffer.Data, GL_STREAM_DRAW);
    // This binding is stored in the bound vertex array, which is why the overlay's own array must
    // be bound before the loop.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER,
                 static_cast<GLsizeiptr>(list->IdxBuffer.Size) * sizeof(ImDrawIdx),
                 list->IdxBuffer.Data, GL_STREAM_DRAW);
    for (int c = 0; c < list->CmdBuffer.Size; ++c) {
      const ImDrawCmd& command = list->CmdBuffer[c];
      if (command.UserCallback) {
        command.UserCallback(list, &command);
        continue;
      }
      const ImVec4& clip = command.ClipRect;
      // An empty or inverted rectangle shows nothing, and glScissor rejects a negative width or
      // height.
      if (clip.z <= clip.x || clip.w <= clip.y) continue;
      glBindTexture(GL_TEXTURE_2D,
                    static_cast<GLuint>(reinterpret_cast<std::uintptr_t>(command.TextureId)));
      // ImGui measures from the top, glScissor from the bottom. With a framebuffer 720 high, a
      // clip from y 100 to 300 starts at 720 - 300 = 420 and is 200 high.
      glScissor(static_cast<GLint>(clip.x), static_cast<GLint>(fbHeight - clip.w),
                static_cast<GLsizei>(clip.z - clip.x), static_cast<GLsizei>(clip.w - clip.y));
      // Long lists (the entity list of a big level) pass 65536 vertices: each command then
      // counts its indices from its own first vertex.
      glDrawElementsBaseVertex(GL_TRIANGLES, static_cast<GLsizei>(command.ElemCount), indexType,
                               OffsetOf(command.IdxOffset * sizeof(ImDrawIdx)),
                               static_cast<GLint>(command.VtxOffset));
    }
  }

  glUseProgram(static_cast<GLuint>(lastProgram));
  // Unit 0 is still active here, so its texture goes back before the active unit is switched to
  // the saved one.
  glBindTexture(GL_TEXTURE_2D, static_cast<GLuint>(lastTexture));
  glActiveTexture(static_cast<GLenum>(lastActiveTexture));
  glBindVertexArray(static_cast<GLuint>(lastVertexArray));
  glBindBuffer(GL_ARRAY_BUFFER, static_cast<GLuint>(lastArrayBuffer));
  // The element buffer belongs to the vertex array, which is restored above.
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, static_cast<GLuint>(lastDrawFramebuffer));
  // Colour and alpha were saved apart and may differ, so the separate forms are needed to restore
  // both.
  glBlendEquationSeparate(static_cast<GLenum>(lastBlendEquationRgb),
                          static_cast<GLenum>(lastBlendEquationAlpha));
  glBlendFuncSeparate(static_cast<GLenum>(lastBlendSrcRgb), static_cast<GLenum>(lastBlendDstRgb),
                      static_cast<GLenum>(lastBlendSrcAlpha), static_cast<GLenum>(lastBlendDstAlpha));
  SetEnabled(GL_BLEND, lastBlend);
  SetEnabled(GL_CULL_FACE, lastCullFace);
  SetEnabled(GL_DEPTH_TEST, lastDepthTest);
  SetEnabled(GL_SCISSOR_TEST, lastScissorTest);
}
