/*
 * Keeps four line segments as one box: the constructor makes them, Setup gives them GL buffers,
 * and Update moves them by index, so their order must stay bottom, right, top, left.
 */
#include "graphics/DebugBox.h"

#include "graphics/GLContext.h"

DebugBox::DebugBox() {
  // Room for four up front, so no segment is moved while the vector grows.
  lines.reserve(4);
  lines.emplace_back(-0.5f, -0.5f, 0.5f, -0.5f);
  lines.emplace_back(0.5f, -0.5f, 0.5f, 0.5f);
  lines.emplace_back(0.5f, 0.5f, -0.5f, 0.5f);
  lines.emplace_back(-0.5f, 0.5f, -0.5f, -0.5f);
}

void DebugBox::Setup() {
  for (DebugLine& line : lines) line.Setup();
}

void DebugBox::Update(float cx, float cy, float w, float h) {
  halfWidth = w / 2.0f;
  halfHeight = h / 2.0f;
  const float left = cx - halfWidth;
  const float right = cx + halfWidth;
  const float bottom = cy - halfHeight;
  const float top = cy + halfHeight;
  lines[0].SetEnds(left, bottom, right, bottom);
  lines[1].SetEnds(right, bottom, right, top);
  lines[2].SetEnds(right, top, left, top);
  lines[3].SetEnds(left, top, left, bottom);
}

void DebugBox::Draw(float r, float g, float b) const {
  if (!GLReady()) return;
  glColor3f(r, g, b);
  for (const DebugLine& line : lines) line.Draw();
}
