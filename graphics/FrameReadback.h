#pragma once
// The graphics system's side of frame capture.
#include "graphics/FrameCapture.h"

/// Whether a capture has been requested.
bool FrameCapturePending();
/// Reads the window's framebuffer (width x height) into the requested target, or leaves the
/// target empty when glReady is false; the request is then done.
void FinishFrameCapture(int width, int height, bool glReady);
/// Reads the window's framebuffer into image.
void ReadWindowPixels(int width, int height, FrameImage& image);
