/*
 * Gathers sprites as ready-made vertices and replays them in the order they were queued. Begin
 * must come first, since its camera serves both the culling in Add and the drawing in Flush. Add
 * extends the last run or opens a new one, and Then hangs a callback on the last run, so the list
 * of runs is also the drawing order. Flush uploads everything through Prepare, walks the runs and
 * empties the queue for the next frame.
 */
#include "graphics/SpriteBatch.h"

#include <algorithm>
#include <utility>

#include "graphics/GLContext.h"

namespace {

// Per vertex: corner (2), texture coordinates (2), tint (4), the sprite's transform (9, by
// column). The shader places the corner exactly as a per-sprite uniform did.
constexpr int kFloatsPerVertex = 17;
// Offsets from the centre of the unit quad, in the same corner order as the uv pairs given to Add.
constexpr float kCorners[8] = {-0.5f, 0.5f, 0.5f, 0.5f, 0.5f, -0.5f, -0.5f, -0.5f};

}  // namespace

SpriteBatch::~SpriteBatch() {
  if (!GLReady()) return;
  if (vertexArray) glDeleteVertexArrays(1, &vertexArray);
  if (vertexBuffer) glDeleteBuffers(1, &vertexBuffer);
  if (indexBuffer) glDeleteBuffers(1, &indexBuffer);
}

// Compares the bounding box of the four placed corners with the -1 to 1 view. With an identity
// camera, a unit quad centred at x = 1.6 starts at 1.1 and is culled, while one at 1.5 starts at
// 1.0 and stays. A rotated quad's box can touch the view when the quad does not; such a quad is
// kept, which costs a little work but loses no picture.
bool SpriteBatch::Visible(const Mat3& camera, const Mat3& transform) {
  const Mat3 place = Product(camera, transform);
  // A little slack keeps a quad touching the edge: only what is surely outside goes.
  constexpr double kEdge = 1.001;
  double low[2] = {1e30, 1e30};
  double high[2] = {-1e30, -1e30};
  for (int i = 0; i < 4; ++i) {
    const double x = kCorners[2 * i];
    const double y = kCorners[2 * i + 1];
    for (int axis = 0; axis < 2; ++axis) {
      const double v = static_cast<double>(place.At(axis, 0)) * x +
                       static_cast<double>(place.At(axis, 1)) * y +
                       static_cast<double>(place.At(axis, 2));
      low[axis] = std::min(low[axis], v);
      high[axis] = std::max(high[axis], v);
    }
  }
  return low[0] <= kEdge && high[0] >= -kEdge && low[1] <= kEdge && high[1] >= -kEdge;
}

bool SpriteBatch::Add(GLuint program, GLuint texture, bool opaqueTexture, const Mat3& transform,
                      const float uv[8], const float tint[4]) {
  if (!oneByOne && !Visible(camera, transform)) return false;
  // The alpha must be exactly 1: a sprite fading at 0.99 still needs what lies beneath it.
  const bool opaque = !oneByOne && opaqueTexture && tint[3] == 1.0f;
  // Runs are not sorted, because overlapping sprites depend on their order: textures A, A, B, A
  // make three runs. A last run that already has callbacks is closed too; adding to it would draw
  // the new sprite before them.
  if (oneByOne || runs.empty() || runs.back().program != program ||
      runs.back().texture != texture || runs.back().opaque != opaque ||
      !runs.back().after.empty()) {
    Run run;
    run.program = program;
    run.texture = texture;
    run.opaque = opaque;
    run.first = quadCount;
    runs.push_back(std::move(run));
  }
  ++runs.back().count;
  ++quadCount;
  // Tint and transform are repeated for the four corners, 68 floats per quad, so sprites with
  // different placements can share one draw call.
  for (int corner = 0; corner < 4; ++corner) {
    vertices.push_back(kCorners[2 * corner]);
    vertices.push_back(kCorners[2 * corner + 1]);
    vertices.push_back(uv[2 * corner]);
    vertices.push_back(uv[2 * corner + 1]);
    vertices.insert(vertices.end(), tint, tint + 4);
    vertices.insert(vertices.end(), transform.m, transform.m + 9);
  }
  return true;
}

void SpriteBatch::Then(std::function<void()> draw) {
  // With no run to hang on, the callback goes ahead of the first sprite.
  if (runs.empty()) {
    before.push_back(std::move(draw));
  } else {
    runs.back().after.push_back(std::move(draw));
  }
}

void SpriteBatch::Prepare(std::size_t quads) {
  if (vertexArray == 0) {
    glGenVertexArrays(1, &vertexArray);
    glGenBuffers(1, &vertexBuffer);
    glGenBuffers(1, &indexBuffer);
    glBindVertexArray(vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
    const GLsizei stride = kFloatsPerVertex * sizeof(float);
    const auto at = [](int floats) {
      return reinterpret_cast<const void*>(static_cast<std::size_t>(floats) * sizeof(float));
    };
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, stride, at(0));
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride, at(2));
    glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, stride, at(4));
    for (int column = 0; column < 3; ++column) {
      glVertexAttribPointer(static_cast<GLuint>(3 + column), 3, GL_FLOAT, GL_FALSE, stride,
                            at(8 + 3 * column));
    }
    for (GLuint i = 0; i < 6; ++i) glEnableVertexAttribArray(i);
    // The vertex array remembers this element buffer binding, so later frames get it back with the
    // array. The GL_ARRAY_BUFFER binding is not remembered, hence its rebinding in the other
    // branch.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer);
  } else {
    glBindVertexArray(vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
  }
  if (quads > indexCapacity) {
    // Every quad is the same two triangles; the list only grows.
    indexCapacity = std::max<std::size_t>(quads, std::max<std::size_t>(2 * indexCapacity, 256));
    std::vector<GLuint> indices;
    indices.reserve(indexCapacity * 6);
    for (std::size_t q = 0; q < indexCapacity; ++q) {
      const GLuint base = static_cast<GLuint>(4 * q);
      for (const GLuint i : {0u, 1u, 2u, 2u, 3u, 0u}) indices.push_back(base + i);
    }
    glBufferData(GL_ELEMENT_ARRAY_BUFFER,
                 static_cast<GLsizeiptr>(indices.size() * sizeof(GLuint)), indices.data(),
                 GL_STATIC_DRAW);
  }
  // A fresh store each frame: the driver need not wait for the last frame's draws.
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(float)),
               vertices.data(), GL_STREAM_DRAW);
}

void SpriteBatch::DrawRun(const Run& run, GLint& cameraAt, GLuint& boundProgram) {
  // cameraAt and boundProgram belong to Flush and carry over between runs, so the camera is sent
  // again only when the program changes.
  if (run.program != boundProgram) {
    glUseProgram(run.program);
    boundProgram = run.program;
    cameraAt = glGetUniformLocation(run.program, "camera");
    glUniformMatrix3fv(cameraAt, 1, GL_FALSE, camera.m);
  }
  glBindTexture(GL_TEXTURE_2D, run.texture);
  // An opaque sprite replaces what lies under it; blending would read the target for nothing.
  if (run.opaque) glDisable(GL_BLEND);
  // The offset is in bytes: a run starting at quad 10 skips 60 indices, or 240 bytes.
  glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(6 * run.count), GL_UNSIGNED_INT,
                 reinterpret_cast<const void*>(run.first * 6 * sizeof(GLuint)));
  if (run.opaque) glEnable(GL_BLEND);
  ++lastDrawCalls;
}

// Without a context or any quads the callbacks still run, in their queued order.
void SpriteBatch::Flush() {
  lastDrawCalls = 0;
  const bool drawing = GLReady() && quadCount > 0;
  for (auto& draw : before) draw();
  if (drawing) {
    GLint cameraAt = -1;
    GLuint boundProgram = 0;
    bool bound = false;
    Prepare(quadCount);
    for (const Run& run : runs) {
      if (!bound) {
        glBindVertexArray(vertexArray);
        glActiveTexture(GL_TEXTURE0);
        glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
        // Callbacks may leave another program in use, as TextRenderer does; 0 makes DrawRun select
        // its program and send the camera again.
        boundProgram = 0;
        bound = true;
      }
      DrawRun(run, cameraAt, boundProgram);
      if (!run.after.empty()) {
        glUseProgram(0);
        glBindVertexArray(0);
        glBindTexture(GL_TEXTURE_2D, 0);
        // A callback must not add to this batch, since growing runs would invalidate the loop
        // walking it.
        for (const auto& draw : run.after) draw();
        bound = false;
      }
    }
    if (bound) {
      glUseProgram(0);
      glBindVertexArray(0);
      glBindBuffer(GL_ARRAY_BUFFER, 0);
      glBindTexture(GL_TEXTURE_2D, 0);
    }
  } else {
    for (const Run& run : runs) {
      for (const auto& draw : run.after) draw();
    }
  }
  vertices.clear();
  runs.clear();
  before.clear();
  quadCount = 0;
}
