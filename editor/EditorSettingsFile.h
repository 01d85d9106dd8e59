#pragma once
// The editor's window layout file (imgui.ini), checked before Dear ImGui reads it. ImGui trusts
// its own file: other kinds of section make it allocate what a number in the file says. The
// editor keeps only window places, so only "[Window][name]" sections with whole-number "Pos",
// "Size" and "Collapsed" lines are handed on; every other line is left out, and a file with any
// such line says so in one line (the next save of the layout replaces it).
#include <string>

/// The lines of text that are the editor's window settings; skipped counts the rest.
std::string KeptEditorSettings(const std::string& text, int& skipped);

/// The kept settings of the file at path; empty, with one line, when it is not a readable file
/// or holds lines that are not window settings. A missing file is the first run: no line.
std::string ReadEditorSettings(const std::string& path);
