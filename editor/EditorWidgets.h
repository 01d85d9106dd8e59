#pragma once
// The few controls the panels build on top of Dear ImGui's: edits that a value must pass before
// it reaches the game, a combo over a fixed list, and the note of where a control was drawn.
#include <string>

/// Remembers where the last drawn control is (under key), in the editor state's item rects.
void NoteItem(const std::string& key);

/// A number a size, scale or mass may be: finite and not negative.
bool IsUsableSize(float value);
/// A number a position or an angle may be: finite.
bool IsUsableNumber(float value);

enum class EditRule {
  /// Any finite value (positions, angles).
  kFinite,
  /// Finite and not negative (sizes, scales, masses).
  kSize,
};

/// A drag field over count (1 to 3) floats. The values are edited in a copy that replaces them
/// only when every value passes rule; otherwise the field keeps what it had. True when the
/// values changed.
bool CheckedDragFloats(const char* label, float* values, int count, float speed, float min,
                       float max, const char* format, EditRule rule);
/// A float input field (step, fast step) under the same rule.
bool CheckedInputFloat(const char* label, float* value, float step, float fastStep,
                       const char* format, EditRule rule);

/// A combo over count items, bound to current; each entry is noted as "label/item".
bool ItemCombo(const char* label, int* current, const char* const items[], int count);

/// A button that is also noted under its label.
bool NotedButton(const char* label);
