#pragma once
// The editor's state. EditorState is the record the Engine carries (the frame loop writes its
// profiler rows); EditorGlobals gathers the editor-wide switches that other subsystems read or
// reset (the factory clears the selection on a load, the model drawing reads the debug boxes).
#include <cstdint>
#include <string>
#include <vector>

struct ProfilerEntry {
  std::string label;
  float value = 0.0f;
};

struct EditorState {
  bool visible = false;
  std::uint64_t systemStartNs = 0;
  std::uint64_t systemEndNs = 0;
  double systemSeconds = 0.0;
  std::vector<ProfilerEntry> profiler;
  char textureNameBuffer[128] = {};
  bool selectionChanged = false;
};

struct EditorGlobals {
  int selectedObject = 0;
  int createKind = 0;
  bool entitiesOpen = true;
  bool profilerOpen = true;
  bool entityEditorOpen = true;
  bool createObjectOpen = false;
  bool createExplorerOpen = false;
  bool saveDialogOpen = false;
  bool loadDialogOpen = false;
  char levelNameBuffer[32] = {};
  bool modelDebugBox = false;
  bool collisionDebugBox = false;
  bool displayObjectNames = false;
};

/// The one editor-wide state record.
extern EditorGlobals gEditor;
