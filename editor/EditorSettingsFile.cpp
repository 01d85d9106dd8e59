/*
 * Rebuilds the layout text from only the lines that pass a strict check. KeptEditorSettings
 * remembers whether it is inside an accepted window section, so lines below a refused header are
 * refused with it. Blank lines vanish uncounted, and kept lines end in a plain newline even if
 * they came with a carriage return.
 */
#include "editor/EditorSettingsFile.h"

#include <cerrno>
#include <cstdlib>
#include <iostream>

#include "engine/FileBytes.h"
#include "engine/Printable.h"

namespace {

/// A layout of a few windows is a few hundred bytes.
constexpr std::size_t kLargestSettingsFile = 1u << 20;
/// Far beyond any screen, and far from overflowing ImGui's sums.
constexpr long kLargestCoordinate = 100000;

// Moves at past the number only on success. As strtol does the reading, leading spaces and a sign
// are accepted.
bool WholeNumber(const std::string& text, std::size_t& at, long& value) {
  const char* begin = text.c_str() + at;
  char* end = nullptr;
  // strtol sets errno on overflow but does not clear it on success, so an older error would refuse
  // a good number.
  errno = 0;
  value = std::strtol(begin, &end, 10);
  if (end == begin || errno != 0 || value < -kLargestCoordinate || value > kLargestCoordinate) {
    return false;
  }
  at += static_cast<std::size_t>(end - begin);
  return true;
}

/// "Key=a,b" (pair) or "Key=a" with small whole numbers and nothing after them.
bool NumbersLine(const std::string& line, const std::string& key, bool pair) {
  if (line.compare(0, key.size() + 1, key + "=") != 0) return false;
  std::size_t at = key.size() + 1;
  long value = 0;
  if (!WholeNumber(line, at, value)) return false;
  if (pair) {
    if (at >= line.size() || line[at] != ',') return false;
    ++at;
    if (!WholeNumber(line, at, value)) return false;
  }
  // "Pos=60,-20" ends at 10, its full length, and passes; "Pos=60,20x" stops at 9 of 10 and is
  // refused.
  return at == line.size();
}

bool WindowLine(const std::string& line) {
  return NumbersLine(line, "Pos", true) || NumbersLine(line, "Size", true) ||
         NumbersLine(line, "Collapsed", false);
}

// The name needs at least one character: "[Window][]" is 10 long and fails, "[Window][A]" is 11
// and passes.
bool WindowHeader(const std::string& line) {
  const std::string head = "[Window][";
  return line.size() > head.size() + 1 && line.compare(0, head.size(), head) == 0 &&
         line.back() == ']' && line.find('\0') == std::string::npos;
}

}  // namespace

std::string KeptEditorSettings(const std::string& text, int& skipped) {
  skipped = 0;
  std::string kept;
  bool inWindow = false;
  std::size_t at = 0;
  while (at < text.size()) {
    std::size_t end = text.find('\n', at);
    if (end == std::string::npos) end = text.size();
    std::string line = text.substr(at, end - at);
    at = end + 1;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.empty()) continue;
    if (line[0] == '[') {
      inWindow = WindowHeader(line);
      if (!inWindow) ++skipped;
    } else if (!inWindow || !WindowLine(line)) {
      ++skipped;
      continue;
    }
    // A refused header also gets this far, already counted, and is dropped here.
    if (inWindow) kept += line + "\n";
  }
  return kept;
}

std::string ReadEditorSettings(const std::string& path) {
  std::string text;
  std::string reason;
  switch (ReadFileBytes(path, kLargestSettingsFile, text, reason)) {
    case FileRead::kMissing:
      return {};
    case FileRead::kUnreadable:
      std::cout << Printable(path) << ": " << reason
                << "; the editor's windows take their first places" << std::endl;
      return {};
    case FileRead::kRead:
      break;
  }
  int skipped = 0;
  std::string kept = KeptEditorSettings(text, skipped);
  if (skipped > 0) {
    std::cout << Printable(path) << ": " << skipped << (skipped == 1 ? " line is" : " lines are")
              << " not the editor's window settings and " << (skipped == 1 ? "is" : "are")
              << " left out" << std::endl;
  }
  return kept;
}
