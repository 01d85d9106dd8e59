#pragma once
// The frame's target. With more than one sample asked for, the scene is drawn into a
// multisampled framebuffer of 1280 x 720 and resolved into the window at the end of the frame;
// otherwise it is drawn straight into the window, which costs no extra pass over the frame.
#include <GL/glew.h>

class PostProcessor {
 public:
  PostProcessor(unsigned int width_ = 1280, unsigned int height_ = 720);

  /// Builds the multisampled target when more than one sample is asked for and the driver can
  /// take more than one; when it cannot be made complete, prints why and the frame is drawn
  /// straight into the window.
  void Initialize();
  /// Start of a frame: the scene goes into the target (or the window), over the whole canvas.
  void BeginFrame();
  /// Resolves the target (if any) into the window's framebuffer and binds the window for reading
  /// and drawing, so whatever draws after the scene (the editor) goes straight to the window.
  void EndFrame();
  /// Whether the scene is drawn off-screen.
  bool Multisampled() const { return framebuffer != 0; }

  unsigned int width;
  unsigned int height;
  GLuint framebuffer = 0;
  GLuint renderbuffer = 0;
  /// Samples asked for (the "Anti-aliasing" setting); 0 or 1 means no multisampled target.
  GLint requestedSamples = 0;
  /// Samples of the target: min(requestedSamples, GL_MAX_SAMPLES); 0 without a target.
  GLint samples = 0;

 private:
  void WindowSize(int& w, int& h) const;
  /// A single-sample copy for windows of another size (a multisampled blit cannot scale).
  void EnsureResolveTarget();
  GLuint resolveFramebuffer = 0;
  GLuint resolveRenderbuffer = 0;
};
