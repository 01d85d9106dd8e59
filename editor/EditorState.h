#pragma once
// The level editor's state: one record, reached through the engine's records. Whether the editor
// is on screen is told to the objects side (objects/EditorVisibility.h) and the debug outlines
// are graphics' own settings (graphics/DebugDrawSettings.h): the editor sets both.

struct EditorState {
  char textureNameBuffer[128] = {};
  bool selectionChanged = false;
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
  bool displayObjectNames = false;
};

/// The editor state of the running game (a fallback one while no engine exists).
EditorState& CurrentEditorState();
