#pragma once
// Whether the graphics system made a usable OpenGL context. Without one (no display, no GL
// driver) the game still runs: sprites are created and animated, but no GL call is made.
#include <GL/glew.h>

/// True once a context is current and its entry points are loaded.
bool GLReady();
void SetGLReady(bool ready);
