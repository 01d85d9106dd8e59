#pragma once
// The window system's settings from the parsed "windows" document.
#include "platform/WindowSettings.h"

class JsonSerializer;

/// Reads "Width", "Height", "Windows Title" and "Screen Mode" (a missing or mistyped key prints
/// one line and keeps its default) and closes the settings file.
WindowSettings ReadWindowSettings(JsonSerializer& settings);
