#pragma once
// Capturing what the game shows: tests read pixels from a captured frame, players save one with
// F12.
#include <cstdint>
#include <string>
#include <vector>

struct FrameImage {
  int width = 0;
  int height = 0;
  /// Top row first, four bytes per pixel.
  std::vector<std::uint8_t> rgba;
};

/// The target is filled at the end of the next frame the graphics system draws, after the
/// multisample resolve and before the swap (left empty when there is no GL context).
void RequestFrameCapture(FrameImage* target);
/// Writes the image as PNG; false, with one printed line, when it cannot.
bool SaveFramePng(const FrameImage& image, const std::string& path);
