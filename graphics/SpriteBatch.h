#pragma once
// Collects the sprites of a frame in draw order and draws them with one buffer upload: each run
// of neighbours that share a texture, a program and opacity is one draw call. Other drawing that
// must sit between two sprites (a label, an outline) is queued in its place and runs in order.
#include <GL/glew.h>

#include <cstddef>
#include <functional>
#include <vector>

#include "graphics/Mat3.h"

class SpriteBatch {
 public:
  SpriteBatch() = default;
  /// Releases the buffers while the context lives.
  ~SpriteBatch();
  SpriteBatch(const SpriteBatch&) = delete;
  SpriteBatch& operator=(const SpriteBatch&) = delete;

  /// Starts a frame seen through camera: quads are culled against it and drawn with it.
  void Begin(const Mat3& camera_) { camera = camera_; }
  /// Queues the unit quad placed by transform with the frame's four (u, v) pairs (corner order
  /// top-left, top-right, bottom-right, bottom-left) and the tint. An opaque texture drawn with
  /// a tint of full alpha needs no blending. Returns false, queuing nothing, when the quad lies
  /// wholly outside the view.
  bool Add(GLuint program, GLuint texture, bool opaqueTexture, const Mat3& transform,
           const float uv[8], const float tint[4]);
  /// Queues other drawing to run after the sprites queued so far and before the next ones.
  void Then(std::function<void()> draw);
  /// Uploads the queued quads once and draws everything queued in order, then empties the
  /// queue.
  void Flush();

  /// Whether the quad placed by transform shows any part of itself through camera.
  static bool Visible(const Mat3& camera, const Mat3& transform);

  /// Quads queued and not yet drawn.
  std::size_t Pending() const { return quadCount; }
  /// Draw calls the queued quads will take.
  std::size_t PendingRuns() const { return runs.size(); }
  /// Draw calls the last flush issued for sprites.
  std::size_t LastDrawCalls() const { return lastDrawCalls; }

  /// Every sprite drawn in a call of its own, blended and never culled: the plain way, kept to
  /// check that batching leaves the frame as it was.
  bool oneByOne = false;

 private:
  struct Run {
    GLuint program = 0;
    GLuint texture = 0;
    bool opaque = false;
    std::size_t first = 0;
    std::size_t count = 0;
    /// Drawing queued after this run (none for most runs).
    std::vector<std::function<void()>> after;
  };

  void Prepare(std::size_t quads);
  void DrawRun(const Run& run, GLint& cameraAt, GLuint& boundProgram);

  std::vector<float> vertices;
  std::vector<Run> runs;
  std::vector<std::function<void()>> before;
  std::size_t quadCount = 0;
  std::size_t lastDrawCalls = 0;
  std::size_t indexCapacity = 0;
  GLuint vertexArray = 0;
  GLuint vertexBuffer = 0;
  GLuint indexBuffer = 0;
  Mat3 camera;
};
