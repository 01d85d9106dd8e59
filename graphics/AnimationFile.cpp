#include "graphics/AnimationFile.h"

#include <cctype>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <iostream>
#include <sstream>

#include "engine/FileBytes.h"
#include "engine/Printable.h"
#include "engine/ProblemReport.h"

namespace {

/// A sheet of a few hundred frames is a few kilobytes.
constexpr std::size_t kLargestAnimationFile = 1u << 20;

/// A decimal integer as atoi reads it (leading blanks and a sign, anything after the digits
/// ignored), but false when there are no digits, and clamped instead of overflowing.
bool ReadDecimal(const std::string& token, long& value) {
  const char* begin = token.c_str();
  char* end = nullptr;
  errno = 0;
  const long parsed = std::strtol(begin, &end, 10);
  if (end == begin) return false;
  value = parsed;
  if (value > INT_MAX / 2) value = INT_MAX / 2;
  if (value < INT_MIN / 2) value = INT_MIN / 2;
  return true;
}

}  // namespace

AnimationFrame WholeImageFrame() {
  AnimationFrame frame;
  const float uv[8] = {0.0f, 0.0f, 1.0f, 0.0f, 1.0f, 1.0f, 0.0f, 1.0f};
  for (int i = 0; i < 8; ++i) frame.uv[i] = uv[i];
  return frame;
}

bool ParseAnimationLine(const std::string& rawLine, int width, int height,
                        AnimationFrame& frame) {
  std::string line = rawLine;
  if (!line.empty() && line.back() == '\r') line.pop_back();
  if (line.empty()) return false;
  // The numbers begin two characters after the label's "=" ("label = x y w h"); a line without
  // "=" is read from its second character.
  std::size_t start = 1;
  const std::size_t equals = line.find('=', 1);
  if (equals != std::string::npos) start = equals + 2;
  if (start >= line.size()) return false;
  std::istringstream numbers(line.substr(start));
  long value[4] = {};
  for (long& v : value) {
    std::string token;
    if (!(numbers >> token) || !ReadDecimal(token, v)) return false;
  }
  // An image that failed to load has no size; its frames are meaningless but must stay finite.
  const float w = static_cast<float>(width > 0 ? width : 1);
  const float h = static_cast<float>(height > 0 ? height : 1);
  const float left = static_cast<float>(value[0]) / w;
  const float top = static_cast<float>(value[1]) / h;
  const float right = static_cast<float>(value[0] + value[2]) / w;
  const float bottom = static_cast<float>(value[1] + value[3]) / h;
  const float uv[8] = {left, top, right, top, right, bottom, left, bottom};
  for (int i = 0; i < 8; ++i) frame.uv[i] = uv[i];
  return true;
}

namespace {

std::vector<AnimationFrame> ReadFrames(std::istream& in, int width, int height,
                                       ProblemReport& report) {
  std::vector<AnimationFrame> frames;
  std::string line;
  int number = 0;
  while (std::getline(in, line)) {
    ++number;
    if (line.empty() || line == "\r") continue;
    AnimationFrame frame;
    if (ParseAnimationLine(line, width, height, frame)) {
      frames.push_back(frame);
    } else {
      report.Line("line " + std::to_string(number) +
                  " is not \"label = x y w h\" with four whole numbers; skipped");
    }
  }
  return frames;
}

}  // namespace

std::vector<AnimationFrame> ReadAnimation(std::istream& in, int width, int height,
                                          const std::string& where) {
  ProblemReport report(where);
  return ReadFrames(in, width, height, report);
}

bool ReadAnimationFile(const std::string& path, int width, int height,
                       std::vector<AnimationFrame>& frames) {
  frames.clear();
  std::string text;
  std::string reason;
  const FileRead read = ReadFileBytes(path, kLargestAnimationFile, text, reason);
  if (read != FileRead::kRead) {
    std::cout << "Animation file \"" << Printable(path) << "\" "
              << (read == FileRead::kMissing ? "cannot be opened" : reason) << "." << std::endl;
    return false;
  }
  std::istringstream in(text);
  ProblemReport report(path);
  frames = ReadFrames(in, width, height, report);
  if (frames.empty() && report.Count() == 0) {
    report.Line("holds no frames; the sprite shows its whole image");
  }
  return true;
}
