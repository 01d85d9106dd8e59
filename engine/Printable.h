#pragma once
// The one way a line shows text it did not write itself (a file's names, keys and lines, what a
// player typed, a path): bytes that are not printable ASCII, and the backslash, become \xNN, so the
// line stays one readable line and no file can drive the terminal.
#include <string>

std::string Printable(const std::string& text);
