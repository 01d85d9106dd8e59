/*
 * Holds one segment both as points in memory and as GL objects. Setup creates the vertex array and
 * buffers, SetEnds rewrites the ends and uploads the points again, and Draw strokes the first two.
 * Their GL work is skipped without a usable context, so a line can be built and moved with no
 * window.
 */
#include "graphics/DebugLine.h"

#include <utility>

#include "graphics/GLContext.h"

DebugLine::DebugLine(float x0, float y0, float x1, float y1)
    : points{x0, y0, x1, y1, x0, y0, x1, y1} {}

// The handles are exchanged for 0, so the destructor of the moved-from line deletes nothing and
// each GL object keeps one owner.
DebugLine::DebugLine(DebugLine&& other) noexcept
    : elementBuffer(std::exchange(other.elementBuffer, 0u)),
      vertexBuffer(std::exchange(other.vertexBuffer, 0u)),
      vertexArray(std::exchange(other.vertexArray, 0u)),
      points(std::move(other.points)),
      indices(std::move(other.indices)) {}

DebugLine::~DebugLine() {
  if (!GLReady()) return;
  if (vertexArray) glDeleteVertexArrays(1, &vertexArray);
  if (vertexBuffer) glDeleteBuffers(1, &vertexBuffer);
  if (elementBuffer) glDeleteBuffers(1, &elementBuffer);
}

void DebugLine::Setup() {
  if (!GLReady()) return;
  glGenVertexArrays(1, &vertexArray);
  glGenBuffers(1, &vertexBuffer);
  glGenBuffers(1, &elementBuffer);
  glBindVertexArray(vertexArray);
  glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(points.size() * sizeof(float)),
               points.data(), GL_STATIC_DRAW);
  glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 2 * sizeof(float), nullptr);
  glEnableVertexAttribArray(0);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, elementBuffer);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER,
               static_cast<GLsizeiptr>(indices.size() * sizeof(unsigned int)), indices.data(),
               GL_STATIC_DRAW);
  // The vertex array is unbound first: unbinding the element buffer while the array was still
  // bound would drop that buffer from the array's state.
  glBindVertexArray(0);
  glBindBuffer(GL_ARRAY_BUFFER, 0);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, 0);
}

void DebugLine::SetEnds(float x0, float y0, float x1, float y1) {
  points[0] = x0;
  points[1] = y0;
  points[2] = x1;
  points[3] = y1;
  // The new ends are already stored at this point, so a line moved before Setup is uploaded at its
  // latest place.
  if (!GLReady() || vertexArray == 0) return;
  glBindVertexArray(vertexArray);
  glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(points.size() * sizeof(float)),
               points.data(), GL_STATIC_DRAW);
  glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 2 * sizeof(float), nullptr);
  glEnableVertexAttribArray(0);
  glBindVertexArray(0);
  glBindBuffer(GL_ARRAY_BUFFER, 0);
}

void DebugLine::Draw() const {
  if (!GLReady() || vertexArray == 0) return;
  glUseProgram(0);
  glBindVertexArray(vertexArray);
  glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, elementBuffer);
  glEnable(GL_LINE_SMOOTH);
  glHint(GL_LINE_SMOOTH_HINT, GL_NICEST);
  glDrawArrays(GL_LINE_STRIP, 0, 2);
  glBindVertexArray(0);
  glBindBuffer(GL_ARRAY_BUFFER, 0);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, 0);
}
