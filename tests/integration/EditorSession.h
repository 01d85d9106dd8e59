#pragma once
// A whole game with an arena paused under the editor overlay, and the editing a level designer
// does there, by pushed key and mouse events. Aiming the pointer at the world needs a window:
// on the null back end only the overlay's own controls can be clicked.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <sstream>
#include <string>

#include "editor/EditorObjects.h"
#include "editor/EditorState.h"
#include "game/GameFlow.h"
#include "integration/EditorDriver.h"
#include "objects/GameObject.h"
#include "objects/LevelWriter.h"
#include "platform/VirtualKeys.h"
#include "support/GameHarness.h"

namespace session {

using namespace editor_test;

/// NewLevel1 in a match, paused after the countdown, the overlay shown.
inline void OpenPausedArena(GameHarness& h, int level = 1) {
  ForgetSettingsFile(h);
  flow::ChooseLevel(h, level);
  flow::WaitForCountdown(h);
  h.Step(2);
  flow::Tap(h, VK_ESCAPE);
  ToggleOverlay(h);
}

inline int IndexOf(GameHarness& h, GameObject* object) {
  const auto& list = State(h).editorObjects;
  for (std::size_t i = 0; i < list.size(); ++i) {
    if (list[i] == object) return static_cast<int>(i);
  }
  return -1;
}

/// Selects the object as a click on its name in the list would.
inline void Select(GameHarness& h, GameObject* object) {
  h.Step();
  State(h).selectedObject = IndexOf(h, object);
  State(h).selectionChanged = true;
  h.Step(3);
}

/// A key with Ctrl (and Shift) held.
inline void CtrlKey(GameHarness& h, int vk, bool shift = false) {
  h.PressKey(VK_CONTROL);
  if (shift) h.PressKey(VK_SHIFT);
  h.Step();
  h.TapKey(vk);
  h.Step();
  if (shift) h.ReleaseKey(VK_SHIFT);
  h.ReleaseKey(VK_CONTROL);
  h.Step();
}

inline void Key(GameHarness& h, int vk) {
  h.TapKey(vk);
  h.Step(2);
}

/// Presses the left button at one client point, moves the pointer in a few frames to another and
/// lets go there.
inline void DragAt(GameHarness& h, float x0, float y0, float x1, float y1) {
  h.MoveMouse(static_cast<int>(x0), static_cast<int>(y0));
  h.Step();
  h.PressMouse(SDL_BUTTON_LEFT);
  h.Step();
  for (int i = 1; i <= 4; ++i) {
    const float t = static_cast<float>(i) / 4.0f;
    h.MoveMouse(static_cast<int>(x0 + (x1 - x0) * t), static_cast<int>(y0 + (y1 - y0) * t));
    h.Step();
  }
  h.ReleaseMouse(SDL_BUTTON_LEFT);
  h.Step(2);
}

/// Whether a click at the world point picks object (the first object in list order under it).
inline bool PickedAt(GameHarness& h, GameObject* object, float x, float y) {
  EditorState probe;
  RebuildEditorObjects(probe, &flow::Objects(h));
  if (!PickObjectAt(probe, &flow::Objects(h), x, y)) return false;
  return SelectedObject(probe) == object;
}

/// An object of the list named whose middle is on screen, off the overlay and under no other
/// object, with its client point; null when none is.
inline GameObject* Reachable(GameHarness& h, const std::string& list, const std::string& name,
                             float& cx, float& cy) {
  auto found = flow::Objects(h).find(list);
  if (found == flow::Objects(h).end() || !found->second) return nullptr;
  for (GameObject* object : *found->second) {
    if (object->name != name) continue;
    WorldToClient(object->position.x, object->position.y, cx, cy);
    if (cx > 40 && cy > 60 && cx < 1240 && cy < 680 && !OnOverlay(h, cx, cy) &&
        PickedAt(h, object, object->position.x, object->position.y)) {
      return object;
    }
  }
  return nullptr;
}

/// The id of the object the overlay has selected (0: none).
inline ObjectId SelectedObjectId(GameHarness& h) {
  const auto& list = State(h).editorObjects;
  const int index = State(h).selectedObject;
  if (index < 0 || index >= static_cast<int>(list.size())) return 0;
  return list[static_cast<std::size_t>(index)]->id;
}

inline GameObject* Newest(GameHarness& h, const std::string& list) {
  return flow::Objects(h).at(list)->back();
}

/// Makes an object of that kind in the create window (opened when it is not).
inline ::testing::AssertionResult CreateKind(GameHarness& h, const char* kind) {
  if (!State(h).createObjectOpen) {
    ::testing::AssertionResult opened = Click(h, "Create Object");
    if (!opened) return opened;
    h.Step(2);
  }
  ::testing::AssertionResult chosen = Choose(h, "Game Object", kind);
  if (!chosen) return chosen;
  return Click(h, "Create");
}

inline ::testing::AssertionResult AddComponent(GameHarness& h, const char* kind) {
  ::testing::AssertionResult chosen = Choose(h, "Components", kind);
  if (!chosen) return chosen;
  return Click(h, "Add");
}

inline ::testing::AssertionResult RemoveComponent(GameHarness& h, const std::string& name) {
  ::testing::AssertionResult opened = Click(h, "Component/" + name);
  if (!opened) return opened;
  return Click(h, "Delete " + name);
}

/// Clicks a number field (which selects its text), types over it and presses Enter.
inline ::testing::AssertionResult TypeInto(GameHarness& h, const std::string& field,
                                           const std::string& text) {
  ::testing::AssertionResult clicked = ClickField(h, field);
  if (!clicked) return clicked;
  if (!State(h).textFieldActive) return ::testing::AssertionFailure() << field << " took no text";
  Type(h, text);
  h.TapKey(VK_RETURN);
  h.Step(2);
  return ::testing::AssertionSuccess();
}

inline ::testing::AssertionResult LoadByMenu(GameHarness& h, const std::string& name) {
  ::testing::AssertionResult file = Click(h, "File");
  if (!file) return file;
  ::testing::AssertionResult load = Click(h, "Load File");
  if (!load) return load;
  h.Step(2);
  h.TypeText(name);
  h.Step(2);
  ::testing::AssertionResult done = Click(h, "Load");
  h.Step(2);
  // Unsaved changes are asked about first; these sessions let them go.
  if (done && State(h).questionOpen) done = Click(h, "Discard");
  h.Step(2);
  return done;
}

inline ::testing::AssertionResult UndoByMenu(GameHarness& h) {
  ::testing::AssertionResult edit = Click(h, "Edit");
  if (!edit) return edit;
  return Click(h, "Undo");
}

/// Equal texts, or where they first differ with a little of each around it.
inline ::testing::AssertionResult SameText(const std::string& a, const std::string& b) {
  if (a == b) return ::testing::AssertionSuccess();
  std::size_t at = 0;
  while (at < a.size() && at < b.size() && a[at] == b[at]) ++at;
  const std::size_t from = at > 300 ? at - 300 : 0;
  return ::testing::AssertionFailure() << "texts differ at byte " << at << " (sizes " << a.size()
                                       << ", " << b.size() << ")\n--- one:\n"
                                       << a.substr(from, 400) << "\n--- other:\n"
                                       << b.substr(from, 400);
}

inline std::string FileBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

/// The bytes a save of the world writes to a level file.
inline std::string SavedBytes(GameHarness& h, const std::string& name) {
  SaveLevel save(name);
  h.engine().SendToSystem("Factory", &save);
  const std::string path = JsonSerializer::PathFor(name);
  std::string bytes = FileBytes(path);
  std::remove(path.c_str());
  return bytes;
}

}  // namespace session
