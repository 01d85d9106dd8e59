#pragma once
// The window system's settings from the parsed "windows" document.
#include "platform/WindowSettings.h"

class JsonSerializer;

/// Reads "Width", "Height", "Windows Title", "Screen Mode" and "Anti-aliasing" (a missing or
/// mistyped key, or a sample count out of range, prints one line and keeps its default) and
/// closes the settings file.
WindowSettings ReadWindowSettings(JsonSerializer& settings);
