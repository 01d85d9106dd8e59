#pragma once
// The editor's panels, built every frame while the overlay shows, in this order: the main menu
// bar, the profiler, the entity list (which draws the create-object window), the entity editor.
// They change the world through messages to the factory, graphics and the window system, and by
// editing the selected object's fields and components directly.
#include <string>

#include "engine/Messages.h"

struct EditorState;
class GameComponent;

/// "File": save, load, full screen, exit; and the save and load popups.
void DrawMainMenuBar(EditorState& state);
/// "Edit": undo and redo, named after their steps, greyed when there is none.
void DrawEditMenu(EditorState& state);
/// The menu bar's snap switch and grid step.
void DrawSnapControls(EditorState& state);
/// Frame rate, the debug-draw switches, the frame time and every system's share of a frame.
void DrawProfiler(EditorState& state, float dt);
/// Every live object, picking in the world, create and delete, the names over the objects.
void DrawEntityList(EditorState& state, ObjectMap* objects);
/// The kind, sprite and transform of a new object, and "Create".
void DrawCreateObject(EditorState& state);
/// The selected object's name, transform and components; adding components.
void DrawEntityEditor(EditorState& state, ObjectMap* objects, ComponentMap* prototypes);
/// One component's own fields: the editor's panels for bodies and sprites, the component's
/// EditorUI for every other kind.
void DrawComponentPanel(EditorState& state, GameComponent& component);

/// Whether a level name can be saved or loaded; otherwise reason says why, in one line.
bool CheckLevelName(const char* name, bool mustExist, std::string& reason);

/// The create-object kinds, in combo order.
struct CreateKind {
  const char* item;
  const char* factory;
  int objectType;
};
extern const CreateKind kCreateKinds[7];

/// The component kinds the entity editor adds, in combo order.
struct ComponentKind {
  const char* item;
  const char* prototype;
  int componentType;
};
extern const ComponentKind kComponentKinds[5];
