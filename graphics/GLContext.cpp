/*
 * Keeps the ready flag in the graphics record and builds interleaved quad buffers.
 * CreateQuadBuffers makes its GL calls without testing the flag, so its caller needs a current
 * context.
 */
#include "graphics/GLContext.h"

#include "graphics/GraphicsState.h"

bool GLReady() { return GraphicsRecord().glReady; }
void SetGLReady(bool ready) { GraphicsRecord().glReady = ready; }

void CreateQuadBuffers(const float* vertices, GLsizeiptr bytes, GLuint& vertexArray,
                       GLuint& vertexBuffer) {
  glGenVertexArrays(1, &vertexArray);
  glGenBuffers(1, &vertexBuffer);
  glBindVertexArray(vertexArray);
  glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
  glBufferData(GL_ARRAY_BUFFER, bytes, vertices, GL_STATIC_DRAW);
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 4, GL_FLOAT, GL_FALSE, 4 * sizeof(float), nullptr);
  glBindVertexArray(0);
  glBindBuffer(GL_ARRAY_BUFFER, 0);
}
