#pragma once
// The level editor's state: one record, reached through the engine's records. Whether the editor
// is on screen is told to the objects side (objects/EditorVisibility.h) and the debug outlines
// are graphics' own settings (graphics/DebugDrawSettings.h): the editor sets both.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "editor/EditorHistory.h"
#include "editor/FileExplorer.h"
#include "engine/SystemTimings.h"
#include "engine/Vec3.h"

class GameObject;

/// A screen rectangle in client pixels, edges included.
struct OverlayRect {
  float x0 = 0.0f;
  float y0 = 0.0f;
  float x1 = 0.0f;
  float y1 = 0.0f;
  bool Contains(float x, float y) const { return x >= x0 && x <= x1 && y >= y0 && y <= y1; }
  float CenterX() const { return (x0 + x1) * 0.5f; }
  float CenterY() const { return (y0 + y1) * 0.5f; }
};

/// An object being dragged with the left button.
struct ObjectDrag {
  bool active = false;
  ObjectId id = 0;
  /// Where the object stood and where the pointer was when the button went down (world units).
  Vec3 start;
  Vec3 grab;
  bool moved = false;
};

/// The selected object as its level text stood at the end of the last frame in which no control
/// was in use: a panel's edit is one step once its control lets go.
struct PanelWatch {
  bool valid = false;
  /// A control of the overlay was in use since the last look: only then is a change the
  /// designer's. Without it, a change is the running game's own (a cloud drifting, a player
  /// walking) and no step of the history.
  bool controlUsed = false;
  ObjectId id = 0;
  std::string text;
  Vec3 position;
  std::vector<std::string> components;
};

struct EditorState {
  // The level being edited: its name (empty before any load or save), and whether the overlay
  // changed it since it was last loaded or saved: every change the history records (done,
  // undone or redone) sets it, a save or load clears it.
  std::string levelName;
  bool unsavedChanges = false;

  // The create-object window.
  FileExplorer fileExplorer;
  char textureNameBuffer[128] = {};
  int createKind = 0;
  float createPosition[2] = {0.0f, 0.0f};
  int createZOrder = 0;
  float createScale[2] = {1.0f, 1.0f};
  float createRotation = 0.0f;

  // The entity list and the entity editor: every live object, rebuilt before each of the two.
  std::vector<GameObject*> editorObjects;
  int selectedObject = 0;
  bool selectionChanged = false;
  char objectNameBuffer[64] = {};
  int componentKind = 0;

  // Window-open flags (the windows' close boxes clear them).
  bool entitiesOpen = true;
  bool profilerOpen = true;
  bool entityEditorOpen = true;
  bool createObjectOpen = false;
  bool createExplorerOpen = false;

  // The save and load popups; a refused name keeps its popup open with the reason.
  bool saveDialogOpen = false;
  bool loadDialogOpen = false;
  char levelNameBuffer[32] = {};
  std::string levelNameProblem;

  // The edited level's files and the questions asked before edits are lost. The name follows
  // every load (the game's own too): seenLoads is the load count the editor last looked at.
  int seenLoads = 0;
  /// Game time since the last autosave (or since changes became unsaved).
  float autosaveClock = 0.0f;
  /// A test match on the edited level is running; the level waits in the scratch file.
  bool testPlaying = false;
  /// The test match was left: the editor takes the world back on its next update.
  bool testPlayEnded = false;
  /// Whether the level had unsaved changes when the test match started (edits made to the
  /// match itself are not the level's).
  bool unsavedBeforeTestPlay = false;
  /// The level objects' ids when the test match started, in the order the scratch file holds
  /// them: the reloaded level gets them back, so the history's steps still find their objects.
  std::vector<ObjectId> testPlayIds;
  /// What waits for the save / discard / cancel question, and the level it concerns.
  enum class Pending { kNothing, kQuit, kLoad, kNewLevel };
  Pending pending = Pending::kNothing;
  std::string pendingLevel;
  bool questionOpen = false;
  /// Set once the player chose to quit without (or after) saving: quitting is not asked again.
  bool quitAllowed = false;
  /// The level whose autosave is newer than its file, offered for restoring; empty for none.
  std::string restoreOffer;
  /// The new-level popup: its name (in levelNameBuffer) and the arena whose theme it takes.
  bool newLevelDialogOpen = false;
  int newLevelArena = 0;
  /// The menu bar's title as drawn last: the level name, with '*' while changes are unsaved.
  std::string menuTitle;

  // The profiler: its own copy of the engine's rows, refreshed once a second.
  bool displayObjectNames = false;
  std::vector<ProfilerEntry> profilerRows;
  bool profilerRowsTaken = false;
  float profilerClock = 0.0f;

  // The model panel's explorer, and which of its fields a choice goes to (0 sprite, 1 animation).
  FileExplorer modelExplorer;
  bool modelExplorerOpen = false;
  int modelExplorerTarget = 0;
  // The body panel's copies, loaded from the body they were taken from.
  const void* bodyPanelOf = nullptr;
  float bodyMass = 0.0f;
  float bodyDamping = 0.0f;
  float bodyFriction = 0.0f;

  // What the overlay covered in its last frame: the window procedure keeps presses over it, and
  // key presses while a text field has the keyboard, away from the game.
  std::vector<OverlayRect> windowRects;
  bool modalOpen = false;
  bool textFieldActive = false;
  /// Where each named control was drawn last frame, so a pointer can be aimed at it (the
  /// whole-game tests click the overlay as a player does).
  std::map<std::string, OverlayRect> itemRects;

  // Undo and redo, and moving objects with the mouse and the arrow keys, on a grid while
  // snapping is on.
  EditorHistory history;
  PanelWatch panelWatch;
  ObjectDrag drag;
  bool snapToGrid = false;
  /// Index into kGridSteps.
  int gridChoice = 2;
  /// What the Edit menu showed last ("Undo Move Platform_3") and whether each could be chosen.
  std::string undoShown;
  std::string redoShown;
  bool undoEnabled = false;
  bool redoEnabled = false;
  /// Key presses (virtual-key codes, repeats left out) that arrived since the last frame, and
  /// the modifiers as they stand.
  std::vector<int> keyPresses;
  bool controlDown = false;
  bool shiftDown = false;
};

/// The grid steps snapping can use, in world units, in the menu's order.
constexpr float kGridSteps[3] = {0.25f, 0.5f, 1.0f};

/// The editor state of the running game (a fallback one while no engine exists).
EditorState& CurrentEditorState();
