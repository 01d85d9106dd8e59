#pragma once
// The edited level's files: saves and loads that keep the editor's name and unsaved flag, the
// autosave in the user's data folder, the scratch copy a test match plays, and new levels made
// from an arena's theme.
#include <string>

struct EditorState;

/// Game seconds between autosaves while changes are unsaved.
constexpr float kAutosaveSeconds = 60.0f;

/// The arenas a new level can take its theme from, in the popup's order.
extern const char* const kThemeArenas[4];

/// "<data folder>/<name>.autosave.json".
std::string AutosavePath(const std::string& name);
/// The scratch file a test match plays.
std::string TestPlayPath();
/// The name the edited level is saved under: the last loaded level's, or "Untitled".
std::string EditedLevelName(const EditorState& state);

/// Saves the world as level name; on success it is the edited level, saved, and its autosave
/// goes (and the autosave of the name it had). During test play the scratch copy is what gets saved (the world is the match).
bool SaveEditedLevel(EditorState& state, const std::string& name);
/// Replaces the world by level name (read from path when given), puts the players back at its
/// spawn points, and makes it the edited level with nothing unsaved. As a step of the history
/// (unless asStep is false), so that undo brings back the level that was there before.
bool LoadEditedLevel(EditorState& state, const std::string& name, const std::string& path = {},
                     bool asStep = true);
/// Loads level name, or first offers its autosave when that is newer than the level file.
void OpenEditedLevel(EditorState& state, const std::string& name);
/// Whether level name has an autosave written after its level file (or it has no file).
bool AutosaveIsNewer(const std::string& name);

/// Every frame: follows loads the game made under the editor, and writes the autosave once
/// kAutosaveSeconds of game time passed with unsaved changes.
void RunEditedLevel(EditorState& state, float dt);

/// Writes the level to the scratch file, hides the overlay and starts a match on it.
bool StartTestPlay(EditorState& state);
/// Takes the world back after a test match: the edited level from the scratch file, with its
/// name and unsaved flag as they were.
void EndTestPlay(EditorState& state);

/// Makes a new level: the arena's background and match screens, one floor across the arena
/// and both spawn points, as level name with unsaved changes. False with a reason on a bad or
/// taken name or an arena file that cannot be read.
bool MakeNewLevel(EditorState& state, const std::string& name, int arena, std::string& reason);
