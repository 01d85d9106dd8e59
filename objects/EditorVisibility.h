#pragma once
// Whether the level editor is on screen, as the editor last set it. The object manager reads it
// (paused menus are not updated while the editor shows); the objects side knows no editor.

struct EditorVisibility {
  bool visible = false;
};
