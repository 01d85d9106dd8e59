#pragma once
// One segment of a sprite's debug outline, drawn with the fixed-function colour and no program.
#include <GL/glew.h>

#include <vector>

class DebugLine {
 public:
  DebugLine(float x0, float y0, float x1, float y1);
  ~DebugLine();
  DebugLine(const DebugLine&) = delete;
  DebugLine& operator=(const DebugLine&) = delete;
  DebugLine(DebugLine&& other) noexcept;
  DebugLine& operator=(DebugLine&&) = delete;

  /// Creates the vertex array and buffers and uploads the points.
  void Setup();
  /// Moves the segment: writes the first two points and re-uploads the point list.
  void SetEnds(float x0, float y0, float x1, float y1);
  /// A line strip of the first two points in the current glColor.
  void Draw() const;

  GLuint elementBuffer = 0;
  GLuint vertexBuffer = 0;
  GLuint vertexArray = 0;
  /// (p0, p1, p0, p1) as x, y pairs.
  std::vector<float> points;
  std::vector<unsigned int> indices{0, 1, 2, 2, 3, 0};
};
