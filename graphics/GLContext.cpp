#include "graphics/GLContext.h"

namespace {
bool gGLReady = false;
}

bool GLReady() { return gGLReady; }
void SetGLReady(bool ready) { gGLReady = ready; }
