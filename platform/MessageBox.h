#pragma once
// A message box for failures the player must see (a missing OpenGL context, a missing sound
// list). The text is always printed on standard output too. Tests switch the boxes off so that a
// missing file can never hang a run.
#include <string>

/// Whether boxes are shown (true by default); printing happens either way.
extern bool gMessageBoxesEnabled;

void ShowMessageBox(const std::string& caption, const std::string& text);
