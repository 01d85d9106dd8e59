#pragma once
// Animation text files: one frame per line, "label = x y w h" in pixels of the image, with (x, y)
// the top-left corner of the frame's rectangle. Frames are kept as texture coordinates.
#include <istream>
#include <string>
#include <vector>

/// One frame: four (u, v) pairs in the quad's corner order top-left, top-right, bottom-right,
/// bottom-left (32 bytes, the layout of the texture-coordinate buffer).
struct AnimationFrame {
  float uv[8] = {};
};

/// The frame covering the whole image.
AnimationFrame WholeImageFrame();

/// Reads one line against an image of width x height pixels. Empty lines and lines whose four
/// numbers cannot be read give no frame (false).
bool ParseAnimationLine(const std::string& line, int width, int height, AnimationFrame& frame);

/// Reads every frame of the stream in order. A malformed line is skipped with one line on
/// standard output naming where (the file) and the line number, up to ProblemReport's limit.
std::vector<AnimationFrame> ReadAnimation(std::istream& in, int width, int height,
                                          const std::string& where);

/// Reads the file at path; false, with no frames and one printed line, when it cannot be read
/// (missing, a folder, far too large). A file without a single frame says so in one line.
bool ReadAnimationFile(const std::string& path, int width, int height,
                       std::vector<AnimationFrame>& frames);
