/*
 * Wraps ImGui controls so that a value reaches the caller only after passing its rule, and so that
 * each control's rectangle is stored in the editor state under its label. The number fields share
 * one path: edit a local copy, note the control, test the copy, then write it back.
 */
#include "editor/EditorWidgets.h"

#include <imgui.h>

#include <algorithm>
#include <cmath>

#include "editor/EditorState.h"

// ImGui reports the rectangle of the last item submitted, so this must directly follow the control
// it notes. A repeated key overwrites the earlier rectangle.
void NoteItem(const std::string& key) {
  const ImVec2 min = ImGui::GetItemRectMin();
  const ImVec2 max = ImGui::GetItemRectMax();
  CurrentEditorState().itemRects[key] = OverlayRect{min.x, min.y, max.x, max.y};
}

bool IsUsableSize(float value) { return std::isfinite(value) && value >= 0.0f; }

bool IsUsableNumber(float value) { return std::isfinite(value); }

namespace {

bool Passes(const float* values, int count, EditRule rule) {
  for (int i = 0; i < count; ++i) {
    const bool ok = rule == EditRule::kSize ? IsUsableSize(values[i]) : IsUsableNumber(values[i]);
    if (!ok) return false;
  }
  return true;
}

}  // namespace

bool CheckedDragFloats(const char* label, float* values, int count, float speed, float min,
                       float max, const char* format, EditRule rule) {
  // The local copy has three slots, so a count outside 1 to 3 is pulled into that range before
  // anything is copied.
  count = std::clamp(count, 1, 3);
  float copy[3] = {0.0f, 0.0f, 0.0f};
  std::copy(values, values + count, copy);
  bool edited = false;
  switch (count) {
    case 1: edited = ImGui::DragFloat(label, copy, speed, min, max, format); break;
    case 2: edited = ImGui::DragFloat2(label, copy, speed, min, max, format); break;
    default: edited = ImGui::DragFloat3(label, copy, speed, min, max, format); break;
  }
  NoteItem(label);
  // One bad component refuses the whole edit: under kSize, typing (2, -1) over (2, 3) leaves (2,
  // 3) in place.
  if (!edited || !Passes(copy, count, rule)) return false;
  std::copy(copy, copy + count, values);
  return true;
}

bool CheckedInputFloat(const char* label, float* value, float step, float fastStep,
                       const char* format, EditRule rule) {
  float copy = *value;
  const bool edited = ImGui::InputFloat(label, &copy, step, fastStep, format);
  NoteItem(label);
  if (!edited || !Passes(&copy, 1, rule)) return false;
  *value = copy;
  return true;
}

bool ItemCombo(const char* label, int* current, const char* const items[], int count) {
  if (count <= 0) return false;
  *current = std::clamp(*current, 0, count - 1);
  bool changed = false;
  const bool open = ImGui::BeginCombo(label, items[*current]);
  NoteItem(label);
  if (open) {
    for (int i = 0; i < count; ++i) {
      const bool selected = i == *current;
      if (ImGui::Selectable(items[i], selected)) {
        *current = i;
        // Also set when the entry already selected is clicked again, so true means a choice was
        // made, not that the index differs.
        changed = true;
      }
      NoteItem(std::string(label) + "/" + items[i]);
      if (selected) ImGui::SetItemDefaultFocus();
    }
    ImGui::EndCombo();
  }
  return changed;
}

bool NotedButton(const char* label) {
  const bool pressed = ImGui::Button(label);
  NoteItem(label);
  return pressed;
}
