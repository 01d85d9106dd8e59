#pragma once
// Whether the graphics system made a usable OpenGL context. Without one (no display, no GL
// driver) the game still runs: sprites are created and animated, but no GL call is made.
#include <GL/glew.h>

/// True once a context is current and its entry points are loaded.
bool GLReady();
void SetGLReady(bool ready);

/// One vertex array holding vertices of four floats each (x, y, u, v) as attribute 0: the quad
/// that the particles and the post-processing effect draw.
void CreateQuadBuffers(const float* vertices, GLsizeiptr bytes, GLuint& vertexArray,
                       GLuint& vertexBuffer);
