/*
 * Carries the edited level between the live world and its files. World saves and loads are
 * messages delivered to "Factory", while EditorState holds the name, unsaved flag and autosave
 * clock that belong to that world. RunEditedLevel compares the load counter with seenLoads each
 * frame, so LoadEditedLevel updates seenLoads itself to keep its own loads from passing for the
 * game's. A test match runs from StartTestPlay, which writes the scratch file, to EndTestPlay,
 * which loads it back. New levels are built as JSON, written to a file and loaded through the same
 * path.
 */
#include "editor/EditorLevels.h"

#include <filesystem>
#include <iostream>
#include <system_error>

#include <rapidjson/document.h>

#include "data/JsonSerializer.h"
#include "data/LevelFolders.h"
#include "data/Settings.h"
#include "data/UserFolders.h"
#include "editor/EditorEdits.h"
#include "editor/EditorState.h"
#include "editor/EditorWorld.h"
#include "editor/LevelStep.h"
#include "engine/Engine.h"
#include "engine/Messages.h"
#include "objects/EditorVisibility.h"
#include "objects/GameObject.h"
#include "objects/GameObjectFactory.h"
#include "objects/LevelTheme.h"
#include "objects/LoadedLevel.h"

const char* const kThemeArenas[4] = {"NewLevel1", "JumpingLevel", "Underwaterlevel", "Winterlevel"};

namespace {

namespace fs = std::filesystem;
using rapidjson::Value;

void SetOverlayShown(bool shown) {
  if (Engine::Instance) Engine::Instance->records.Get<EditorVisibility>().visible = shown;
}

// The error_code overload reports a failed removal without throwing; the result is ignored, since
// there may be no autosave to remove.
void ForgetAutosave(const std::string& name) {
  std::error_code error;
  fs::remove(AutosavePath(name), error);
}

/// A copy that replaces its target only once complete, as level saves do.
bool CopyLevelFile(const std::string& from, const std::string& to) {
  // The temporary file sits beside its target, so the rename stays within one folder and readers
  // of the target never meet a half-copied level.
  const std::string temporary = to + ".tmp";
  std::error_code error;
  fs::copy_file(from, temporary, fs::copy_options::overwrite_existing, error);
  if (!error) fs::rename(temporary, to, error);
  if (error) {
    std::cout << to << ": not saved from " << from << " (" << error.message() << ")" << std::endl;
    // This call overwrites error, so the message above has to be printed first.
    fs::remove(temporary, error);
    return false;
  }
  return true;
}

// The answer comes back in the message itself: written is read as soon as Deliver returns.
bool WriteWorld(const std::string& name, const std::string& path) {
  SaveLevel save(name, path);
  Engine::Deliver("Factory", &save);
  return save.written;
}

// True for what a new level leaves out. Malformed objects count as scenery too, so they are
// dropped. A "BGFactory" object named "Background" gives false and is copied; one named "Spawn1"
// gives true, so an arena's own marker cannot double the one added later.
bool IsScenery(const Value& object) {
  if (!object.IsObject() || !object.HasMember("Factory") || !object.HasMember("Name")) return true;
  if (!object["Factory"].IsString() || !object["Name"].IsString()) return true;
  const std::string factory = object["Factory"].GetString();
  const std::string name = object["Name"].GetString();
  if (factory == "BGFactory") return name != "Background" && name != "Countdown";
  if (factory == "LvlObjFactory") return name != "ResultMarker";
  // Power-ups, spikes, tiles (the health pick-up) are the arena's own; menus, panels and
  // anything else the match needs come along.
  return factory == "BuffFactory" || factory == "SpikeFactory" || factory == "TilesFactory";
}

// The allocator must be the one of the document that the array ends up in, since RapidJSON values
// do not own their memory.
Value Vector(float x, float y, rapidjson::Document::AllocatorType& allocator) {
  Value v(rapidjson::kArrayType);
  v.PushBack(x, allocator).PushBack(y, allocator).PushBack(0.0, allocator);
  return v;
}

// The name is copied into the document's allocator; the other strings are literals, which
// RapidJSON only points to.
Value SpawnMarker(const char* name, float x, float y, rapidjson::Document::AllocatorType& a) {
  Value marker(rapidjson::kObjectType);
  marker.AddMember("Type", 5, a);
  marker.AddMember("Name", Value(name, a), a);
  marker.AddMember("Factory", "BGFactory", a);
  marker.AddMember("Position", Vector(x, y, a), a);
  marker.AddMember("Scale", Vector(1.0f, 1.0f, a), a);
  marker.AddMember("Rotation", 0.0, a);
  marker.AddMember("COMPONENTS", Value(rapidjson::kArrayType), a);
  return marker;
}

/// The new level's document from the arena's: its background and match screens, a floor made
/// from its first platform, and the two spawn points.
bool BuildNewLevel(const rapidjson::Document& arena, const std::string& arenaName,
                   rapidjson::Document& level, std::string& reason) {
  if (!arena.IsObject() || !arena.HasMember("OBJECTS") || !arena["OBJECTS"].IsArray()) {
    reason = "The arena file has no objects";
    return false;
  }
  auto& a = level.GetAllocator();
  level.SetObject();
  // Stays 0 when the arena has no whole-number entry.
  Value patterns(0);
  if (arena.HasMember("BUFFPATTERNS") && arena["BUFFPATTERNS"].IsInt()) {
    patterns.SetInt(arena["BUFFPATTERNS"].GetInt());
  }
  level.AddMember("BUFFPATTERNS", patterns, a);
  level.AddMember("THEME", Value(ThemeName(ThemeOfLevelName(arenaName)), a), a);
  Value objects(rapidjson::kArrayType);
  const Value* platform = nullptr;
  for (const Value& object : arena["OBJECTS"].GetArray()) {
    const bool isPlatform = object.IsObject() && object.HasMember("Name") &&
                            object["Name"].IsString() &&
                            std::string(object["Name"].GetString()) == "Platform";
    // Only the first platform is remembered, by a pointer into the arena's document. The test
    // comes before the scenery check because a platform of "LvlObjFactory" is itself left out of
    // the copied objects.
    if (isPlatform && !platform) platform = &object;
    // A deep copy into the new level's allocator, because the arena's document is closed before
    // the level is written.
    if (!IsScenery(object)) objects.PushBack(Value(object, a), a);
  }
  if (!platform) {
    reason = "The arena file has no platform to make a floor of";
    return false;
  }
  // One floor along the bottom of the arena, from edge to edge.
  Value floor(*platform, a);
  floor["Name"].SetString("Floor", a);
  // AddMember does not look for an existing key, so without these removals the floor would carry
  // two positions and two scales.
  floor.RemoveMember("Position");
  floor.RemoveMember("Scale");
  floor.AddMember("Position", Vector(0.0f, -8.5f, a), a);
  floor.AddMember("Scale", Vector(20.0f, 1.0f, a), a);
  objects.PushBack(floor, a);
  objects.PushBack(SpawnMarker("Spawn1", -6.0f, -6.5f, a), a);
  objects.PushBack(SpawnMarker("Spawn2", 6.0f, -6.5f, a), a);
  // RapidJSON moves values on AddMember and PushBack, leaving the source null, so the array joins
  // the level only once it is complete.
  level.AddMember("OBJECTS", objects, a);
  return true;
}

}  // namespace

std::string AutosavePath(const std::string& name) {
  return UserDataFolder() + "/" + name + ".autosave.json";
}

std::string TestPlayPath() {
  return UserDataFolder() + "/test-play.json";
}

std::string EditedLevelName(const EditorState& state) {
  return state.levelName.empty() ? std::string("Untitled") : state.levelName;
}

bool SaveEditedLevel(EditorState& state, const std::string& name) {
  const std::string path = LevelSavePath(name);
  if (LevelsSavedForUser() && !EnsureFolder(UserLevelFolder())) return false;
  const bool saved = state.testPlaying ? CopyLevelFile(TestPlayPath(), path) : WriteWorld(name, path);
  if (!saved) return false;
  std::cout << "Editor: saved " << name << " to " << JsonSerializer::Printable(path) << std::endl;
  // The edits are safe in a level file now, whichever name it has.
  ForgetAutosave(EditedLevelName(state));
  // Changed only after the previous name's autosave is gone, since EditedLevelName reads this
  // field. Saving "B" while editing "A" thus removes the autosaves of both.
  state.levelName = name;
  state.unsavedChanges = false;
  state.autosaveClock = 0.0f;
  ForgetAutosave(name);
  return true;
}

bool LoadEditedLevel(EditorState& state, const std::string& name, const std::string& path,
                     bool asStep) {
  LevelSnapshot before;
  // Taken before the load replaces the world; afterwards there would be nothing left for undo to
  // bring back.
  if (asStep) before = TakeLevelSnapshot(EditedLevelName(state));
  LoadLevel load(name, path);
  Engine::Deliver("Factory", &load);
  // The players come back at the new level's spawn points.
  Message respawn(MSG_RESPAWN_PLAYERS);
  Engine::Deliver("GameStateManager", &respawn);
  if (asStep && load.loaded) RecordEdit(state, LoadStep(std::move(before), TakeLevelSnapshot(name)));
  state.seenLoads = CurrentLoadedLevel().loads;
  state.levelName = name;
  // Cleared after RecordEdit, which marks the level as changed.
  state.unsavedChanges = false;
  state.autosaveClock = 0.0f;
  return load.loaded;
}

bool AutosaveIsNewer(const std::string& name) {
  std::error_code error;
  const auto autosaved = fs::last_write_time(AutosavePath(name), error);
  if (error) return false;
  const auto saved = fs::last_write_time(LevelReadPath(name), error);
  // An error here means the level file has no readable time, for example because it does not
  // exist, and the autosave then wins. Equal times do not count as newer.
  return error || autosaved > saved;
}

void OpenEditedLevel(EditorState& state, const std::string& name) {
  if (AutosaveIsNewer(name)) {
    // Nothing is loaded yet: the name is left in the state as an offer and the current world
    // stays.
    state.restoreOffer = name;
    return;
  }
  LoadEditedLevel(state, name);
}

void RunEditedLevel(EditorState& state, float dt) {
  // The loads of a test match must not become the edited level, so nothing is followed or
  // autosaved until it ends.
  if (state.testPlaying) return;
  const LoadedLevel& loaded = CurrentLoadedLevel();
  if (loaded.loads != state.seenLoads) {
    // The game replaced the world (a menu, a match, a rematch): that level is edited now.
    if (state.unsavedChanges && loaded.name != state.levelName) {
      std::cout << "Editor: unsaved changes of " << EditedLevelName(state)
                << " were left when " << loaded.name << " was loaded; the last autosave is "
                << AutosavePath(EditedLevelName(state)) << std::endl;
    }
    state.seenLoads = loaded.loads;
    state.levelName = loaded.name;
    state.unsavedChanges = false;
  }
  if (!state.unsavedChanges) {
    // Held at zero while nothing is unsaved, so the full interval counts from the first change.
    state.autosaveClock = 0.0f;
    return;
  }
  state.autosaveClock += dt;
  if (state.autosaveClock < kAutosaveSeconds) return;
  // Reset before the write is tried, so a failing folder or disk is tried again after another
  // interval, not every frame. The unsaved flag stays set, as an autosave is not a save.
  state.autosaveClock = 0.0f;
  if (!EnsureFolder(UserDataFolder())) return;
  WriteWorld(EditedLevelName(state), AutosavePath(EditedLevelName(state)));
}

bool StartTestPlay(EditorState& state) {
  if (state.testPlaying || !EnsureFolder(UserDataFolder())) return false;
  const std::string name = EditedLevelName(state);
  // Written before any state changes, so a failed write leaves the editor as it was.
  if (!WriteWorld(name, TestPlayPath())) return false;
  state.testPlaying = true;
  state.testPlayEnded = false;
  state.unsavedBeforeTestPlay = state.unsavedChanges;
  // Collected while the edited world is still live; the match is about to replace it.
  state.testPlayIds = LevelObjectIds();
  state.selectedObject = 0;
  SetOverlayShown(false);
  const Settings& settings = CurrentSettings();
  // Rooster and Monkey when nobody chose yet.
  const int p1 = settings.lastAnimals[0] >= 0 ? settings.lastAnimals[0] : 0;
  const int p2 = settings.lastAnimals[1] >= 0 ? settings.lastAnimals[1] : 1;
  PlayTestLevel play(name, TestPlayPath(), p1, p2);
  Engine::Deliver("GameStateManager", &play);
  return true;
}

void EndTestPlay(EditorState& state) {
  // Flag and name are copied first because LoadEditedLevel overwrites both.
  const bool unsaved = state.unsavedBeforeTestPlay;
  const std::string name = EditedLevelName(state);
  state.testPlaying = false;
  state.testPlayEnded = false;
  // The level as it was, not a new step: the history goes on where it stood.
  LoadEditedLevel(state, name, TestPlayPath(), false);
  // The history finds objects by id, so the reloaded objects get back the ids they had before the
  // match. This has to follow the load, which creates them.
  AssignLevelObjectIds(state.testPlayIds);
  state.testPlayIds.clear();
  state.unsavedChanges = unsaved;
  SetOverlayShown(true);
}

bool MakeNewLevel(EditorState& state, const std::string& name, int arena, std::string& reason) {
  if (!IsValidLevelName(name)) {
    reason = "Use 1 to 31 letters, digits, '_' or '-'";
    return false;
  }
  if (fs::exists(LevelReadPath(name))) {
    reason = "A level " + name + " exists already: load it, or choose another name";
    return false;
  }
  // An index outside kThemeArenas falls back to the first arena: 4 and -1 both become 0.
  if (arena < 0 || arena > 3) arena = 0;
  JsonSerializer serializer;
  // When this gives a path, that file is read in place of the arena opened by name.
  const std::string saved = UserLevelOverride(kThemeArenas[arena]);
  const bool opened = saved.empty() ? serializer.Open(kThemeArenas[arena]) : serializer.OpenPath(saved);
  if (!opened || !serializer.Parse()) {
    serializer.Close();
    reason = "Cannot read the arena " + std::string(kThemeArenas[arena]);
    return false;
  }
  rapidjson::Document level;
  const bool built = BuildNewLevel(serializer.document, kThemeArenas[arena], level, reason);
  // Closed before the same serializer is opened again for writing; the built level has its own
  // copies.
  serializer.Close();
  if (!built) return false;

  if (!EnsureFolder(UserDataFolder())) {
    reason = "Cannot make the folder " + UserDataFolder();
    return false;
  }
  const std::string path = UserDataFolder() + "/new-level.json";
  if (!serializer.OpenPathForWrite(path) || !serializer.BeginWrite()) {
    reason = "Cannot write " + path;
    return false;
  }
  level.Accept(*serializer.writer);
  serializer.Close();
  // Asked only after Close, so that the whole write is covered.
  if (!serializer.LastWriteSucceeded()) {
    reason = "Cannot write " + path;
    return false;
  }
  const bool loaded = LoadEditedLevel(state, name, path);
  std::error_code error;
  // The file only carries the level into the world, so it goes whether or not the load worked.
  fs::remove(path, error);
  if (!loaded) {
    reason = "Cannot load " + path;
    return false;
  }
  // Nothing of it is on disk yet: the autosave and the question before quitting cover it.
  state.unsavedChanges = true;
  reason.clear();
  return true;
}
