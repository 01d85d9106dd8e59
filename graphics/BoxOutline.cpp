/*
 * Draws a rectangle's outline in immediate mode as four separate GL_LINES segments, eight vertices
 * in all, and returns false before any drawing call when no context is current.
 */
#include "graphics/BoxOutline.h"

#include <SDL.h>
#include <GL/gl.h>

bool DrawBoxOutline(const OutlineRect& r, float red, float green, float blue) {
  if (!SDL_GL_GetCurrentContext()) return false;
  glColor3f(red, green, blue);
  glBegin(GL_LINES);
  glVertex2f(r.left, r.bottom); glVertex2f(r.right, r.bottom);  // bottom
  glVertex2f(r.right, r.bottom); glVertex2f(r.right, r.top);    // right
  glVertex2f(r.right, r.top); glVertex2f(r.left, r.top);        // top
  glVertex2f(r.left, r.top); glVertex2f(r.left, r.bottom);      // left
  glEnd();
  return true;
}
