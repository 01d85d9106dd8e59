/*
 * Draws a frame into an off-screen multisampled colour buffer and copies it to the window at the
 * end. Initialize settles whether that buffer exists, and the later calls branch on framebuffer
 * being nonzero, so a refused setup falls through to the window. BeginFrame has to come before the
 * scene and EndFrame after it, because the blit is what puts the picture in the window.
 */
#include "graphics/PostProcessor.h"

#include <SDL.h>

#include <algorithm>
#include <iostream>

#include "graphics/GLContext.h"

PostProcessor::PostProcessor(unsigned int width_, unsigned int height_)
    : width(width_), height(height_) {}

void PostProcessor::Initialize() {
  if (!GLReady()) return;

  GLint maxSamples = 0;
  glGetIntegerv(GL_MAX_SAMPLES, &maxSamples);
  // Asking for 8 where the driver allows 4 gives 4; a result of 0 or 1 builds no target.
  samples = std::min(requestedSamples, maxSamples);
  if (samples < 2) {
    samples = 0;
    return;
  }
  glGenFramebuffers(1, &framebuffer);
  glGenRenderbuffers(1, &renderbuffer);
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
  glBindRenderbuffer(GL_RENDERBUFFER, renderbuffer);
  glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_RGB8,
                                   static_cast<GLsizei>(width), static_cast<GLsizei>(height));
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, renderbuffer);
  // The check looks at the bound framebuffer, so it has to run before the unbinding below.
  const GLenum status = glCheckFramebufferStatus(GL_FRAMEBUFFER);
  glBindRenderbuffer(GL_RENDERBUFFER, 0);
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  if (status != GL_FRAMEBUFFER_COMPLETE) {
    std::cout << "ERROR::POSTPROCESSOR: Failed to initialize MSFBO" << std::endl;
    glDeleteFramebuffers(1, &framebuffer);
    glDeleteRenderbuffers(1, &renderbuffer);
    framebuffer = 0;
    renderbuffer = 0;
    samples = 0;
  }
}

void PostProcessor::WindowSize(int& w, int& h) const {
  w = static_cast<int>(width);
  h = static_cast<int>(height);
  // The drawable size is in pixels, which can exceed the window's own units on a high-density
  // display; without a current window the canvas size stands.
  if (SDL_Window* window = SDL_GL_GetCurrentWindow()) SDL_GL_GetDrawableSize(window, &w, &h);
}

void PostProcessor::BeginFrame() {
  if (!GLReady()) return;
  if (framebuffer) {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glViewport(0, 0, static_cast<GLsizei>(width), static_cast<GLsizei>(height));
  } else {
    int w = 0;
    int h = 0;
    WindowSize(w, h);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, w, h);
  }
}

// Made on the first frame whose window differs from the canvas, then kept: it has the canvas size,
// so later window resizes do not outdate it.
void PostProcessor::EnsureResolveTarget() {
  if (resolveFramebuffer) return;
  glGenFramebuffers(1, &resolveFramebuffer);
  glGenRenderbuffers(1, &resolveRenderbuffer);
  glBindRenderbuffer(GL_RENDERBUFFER, resolveRenderbuffer);
  glRenderbufferStorage(GL_RENDERBUFFER, GL_RGB8, static_cast<GLsizei>(width),
                        static_cast<GLsizei>(height));
  glBindRenderbuffer(GL_RENDERBUFFER, 0);
  glBindFramebuffer(GL_FRAMEBUFFER, resolveFramebuffer);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER,
                            resolveRenderbuffer);
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

void PostProcessor::EndFrame() {
  if (!GLReady()) return;
  int w = 0;
  int h = 0;
  WindowSize(w, h);
  if (framebuffer) {
    const GLint fw = static_cast<GLint>(width);
    const GLint fh = static_cast<GLint>(height);
    const bool sameSize = w == fw && h == fh;
    if (!sameSize) EnsureResolveTarget();
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer);
    if (sameSize) {
      glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
      glBlitFramebuffer(0, 0, fw, fh, 0, 0, fw, fh, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    } else {
      glBindFramebuffer(GL_DRAW_FRAMEBUFFER, resolveFramebuffer);
      glBlitFramebuffer(0, 0, fw, fh, 0, 0, fw, fh, GL_COLOR_BUFFER_BIT, GL_NEAREST);
      // The blit above merges samples at equal size; the next one stretches the result, say 1280 x
      // 720 to 1920 x 1080, with linear filtering.
      glBindFramebuffer(GL_READ_FRAMEBUFFER, resolveFramebuffer);
      glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
      glBlitFramebuffer(0, 0, fw, fh, 0, 0, w, h, GL_COLOR_BUFFER_BIT, GL_LINEAR);
    }
  }
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  glViewport(0, 0, w, h);
}
