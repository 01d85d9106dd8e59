/*
 * Outlines a box in immediate mode under the caller's current matrices and leaves the given colour
 * set.
 */
#include "physics/BoxOutline.h"

#include <SDL.h>
#include <GL/gl.h>

bool DrawBoxOutline(const Bounds& b, float red, float green, float blue) {
  if (!SDL_GL_GetCurrentContext()) return false;
  glColor3f(red, green, blue);
  // GL_LINES consumes vertices in pairs, so each corner is sent twice: eight vertices for four
  // edges.
  glBegin(GL_LINES);
  glVertex2f(b.min.x, b.min.y); glVertex2f(b.max.x, b.min.y);  // bottom
  glVertex2f(b.max.x, b.min.y); glVertex2f(b.max.x, b.max.y);  // right
  glVertex2f(b.max.x, b.max.y); glVertex2f(b.min.x, b.max.y);  // top
  glVertex2f(b.min.x, b.max.y); glVertex2f(b.min.x, b.min.y);  // left
  glEnd();
  return true;
}
