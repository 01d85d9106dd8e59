/*
 * Draws the profiler window: the frame rate, the debug drawing switches and one row per system
 * timing. The switches write straight into the shared settings, while the timings are shown from a
 * copy kept in the editor state.
 */
#include <imgui.h>

#include "editor/EditorPanels.h"
#include "editor/EditorState.h"
#include "editor/EditorWidgets.h"
#include "engine/Engine.h"
#include "graphics/DebugDrawSettings.h"

void DrawProfiler(EditorState& state, float dt) {
  ImGui::SetNextWindowPos(ImVec2(10.0f, 30.0f), ImGuiCond_FirstUseEver);
  if (!ImGui::Begin("Profiler", &state.profilerOpen, ImGuiWindowFlags_AlwaysAutoResize)) {
    // ImGui needs End for every Begin, even when Begin returns false for a collapsed window.
    ImGui::End();
    return;
  }
  const Engine* engine = Engine::Instance;
  ImGui::Text("FPS: %.2f", engine ? static_cast<double>(engine->fps) : 0.0);
  ImGui::Separator();

  DebugDrawSettings& debug = CurrentDebugDrawSettings();
  ImGui::Checkbox("Model Debug Box", &debug.modelBoxes);
  NoteItem("Model Debug Box");
  ImGui::SameLine();
  ImGui::Checkbox("Collision Debug Box", &debug.collisionBoxes);
  NoteItem("Collision Debug Box");
  ImGui::Checkbox("Display object name", &state.displayObjectNames);
  NoteItem("Display object name");
  ImGui::Separator();

  ImGui::PushItemWidth(100.0f);
  // Shown afresh every frame: an edit has nothing to change.
  float frameTime = dt * 100.0f;
  ImGui::DragFloat(": GDT", &frameTime, 0.0f, 0.0f, 0.0f, "%.4f");

  // A copy refreshed once a second: the numbers would be unreadable changing every frame.
  state.profilerClock += dt;
  // The first call copies at once instead of showing no rows for a second. After that, steps of
  // 0.0167 reach 1.0 on the 60th frame. Without an engine the old rows stay.
  if (!state.profilerRowsTaken || state.profilerClock >= 1.0f) {
    if (engine) state.profilerRows = engine->timings.profiler;
    state.profilerRowsTaken = true;
    if (state.profilerClock >= 1.0f) state.profilerClock = 0.0f;
  }
  for (ProfilerEntry& row : state.profilerRows) {
    ImGui::DragFloat(row.label.c_str(), &row.value, 0.0f, 0.0f, 0.0f, "%.4f");
    NoteItem(row.label);
  }
  ImGui::PopItemWidth();
  ImGui::End();
}
