/*
 * Drives the editor's undo history through key presses, menu clicks and a mouse drag, then checks
 * step counts, labels, object fields and the saved text of the level. The tests share one pattern:
 * pick an object from a list of the opened arena, select it, edit it, and run frames so the editor
 * can take in the input before anything is read. Undo and redo go through the keyboard or the Edit
 * menu, not through direct calls on the history. Where an object may have been rebuilt, it is
 * looked up again in its list.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "editor/EditorHistory.h"
#include "editor/EditorState.h"
#include "integration/EditorSession.h"
#include "objects/GameComponent.h"
#include "objects/GameObject.h"
#include "objects/LevelWriter.h"
#include "physics/Body.h"
#include "physics/Physics.h"
#include "platform/InputState.h"

namespace {

using namespace session;

class EditorUndo : public testing::Test {
 protected:
  // The tests compare absolute step counts, so the setup has to leave the history empty.
  void SetUp() override { OpenPausedArena(h); }

  // This is the current position in the history, not the number of edits made: an undo lowers it
  // by one and a redo raises it again.
  std::size_t Steps() { return State(h).history.UndoCount(); }

  GameHarness h{Backend::kNull};
};

TEST_F(EditorUndo, TheArrowsNudgeTheObjectAndNeverReachThePlayers) {
  Select(h, flow::Objects(h).at("LvlObjFactory")->front());
  GameObject* object = flow::Objects(h).at("LvlObjFactory")->front();
  const Vec3 start = object->position;
  // Two rights and one left give +1 in x; one up and two downs give -1 in y. Opposite nudges are
  // not merged, so six presses stay six steps.
  for (int vk : {VK_RIGHT, VK_RIGHT, VK_UP, VK_LEFT, VK_DOWN, VK_DOWN}) {
    h.PressKey(vk);
    h.Step();
    // Read while the key is still held; after the release a zero would prove nothing.
    EXPECT_EQ(CurrentInput().keys[vk], 0) << vk;
    h.ReleaseKey(vk);
    h.Step();
  }
  EXPECT_EQ(Steps(), 6u);
  EXPECT_FLOAT_EQ(object->position.x, start.x + 1.0f);
  EXPECT_FLOAT_EQ(object->position.y, start.y - 1.0f);
}

TEST_F(EditorUndo, WhatTheRunningGameMovesIsNoStep) {
  GameObject* object = flow::Objects(h).at("LvlObjFactory")->front();
  Select(h, object);
  h.Step();
  for (int frame = 0; frame < 30; ++frame) {
    // Written straight to the object with no key or control involved, 1.5 units over the 30
    // frames.
    object->position.x += 0.05f;  // as a drifting cloud or a walking player moves
    h.Step();
  }
  EXPECT_EQ(Steps(), 0u);
  EXPECT_FALSE(State(h).unsavedChanges);
  Key(h, VK_RIGHT);
  EXPECT_EQ(Steps(), 1u) << "the designer's own change still counts";
}

TEST_F(EditorUndo, TheEditMenuNamesTheStepsAndGreysWhatCannotBeDone) {
  ASSERT_TRUE(Click(h, "Edit"));
  h.Step();
  EXPECT_EQ(State(h).undoShown, "Undo");
  EXPECT_FALSE(State(h).undoEnabled);
  EXPECT_FALSE(State(h).redoEnabled);
  // A greyed item does nothing.
  ASSERT_TRUE(Click(h, "Undo"));
  EXPECT_EQ(Steps(), 0u);

  GameObject* object = flow::Objects(h).at("LvlObjFactory")->front();
  Select(h, object);
  Key(h, VK_RIGHT);
  ASSERT_TRUE(Click(h, "Edit"));
  h.Step();
  EXPECT_EQ(State(h).undoShown, "Undo Move " + object->name);
  EXPECT_TRUE(State(h).undoEnabled);
  EXPECT_EQ(State(h).redoShown, "Redo");
  ASSERT_TRUE(Click(h, "Undo"));
  EXPECT_EQ(Steps(), 0u);
  ASSERT_TRUE(Click(h, "Edit"));
  h.Step();
  EXPECT_EQ(State(h).redoShown, "Redo Move " + object->name);
  EXPECT_TRUE(State(h).redoEnabled);
  ASSERT_TRUE(Click(h, "Redo"));
  EXPECT_EQ(Steps(), 1u);

  // A new change after an undo drops what could have been redone.
  CtrlKey(h, 'Z');
  // Makes sure there is something to redo, or the last check would pass without the new change
  // dropping anything.
  EXPECT_TRUE(State(h).history.CanRedo());
  Key(h, VK_UP);
  EXPECT_FALSE(State(h).history.CanRedo());
}

TEST_F(EditorUndo, AnUndoneDeleteBringsTheObjectBackUnderItsNameAndIdWithItsBody) {
  // Taken from inside the list, so the lookup at the same index after the undo also proves that
  // the order is restored.
  GameObject* platform = flow::Objects(h).at("LvlObjFactory")->at(3);
  const std::string name = platform->name;
  const ObjectId id = platform->id;
  ASSERT_NE(id, 0u);
  const Vec3 position = platform->position;
  Select(h, platform);
  const std::string before = LevelText();
  ASSERT_TRUE(Click(h, "Delete Objects"));
  ASSERT_EQ(State(h).history.UndoLabel(), "Undo Delete " + name);
  for (GameObject* object : *flow::Objects(h).at("LvlObjFactory")) ASSERT_NE(object->id, id);

  CtrlKey(h, 'Z');
  // Only the copied name, id and position are compared, because the old pointer may no longer be
  // valid after the delete.
  GameObject* back = flow::Objects(h).at("LvlObjFactory")->at(3);
  EXPECT_EQ(back->id, id);
  EXPECT_EQ(back->name, name);
  EXPECT_EQ(back->position.x, position.x);
  EXPECT_EQ(LevelText(), before);
  auto* body = dynamic_cast<Body*>(back->GetComponent(COMPONENT_BODY));
  ASSERT_NE(body, nullptr);
  const auto& bodies = Physics::Instance->bodies;
  // Being attached to the object is not enough: the body must also be back in the list the physics
  // works on.
  EXPECT_NE(std::find(bodies.begin(), bodies.end(), body), bodies.end());
  EXPECT_NE(back->GetComponent(COMPONENT_MODEL), nullptr);
  EXPECT_EQ(SelectedObjectId(h), id) << "the object brought back is selected";
}

TEST_F(EditorUndo, EveryStepMarksTheLevelUnsavedAndASaveKeepsTheHistory) {
  State(h).unsavedChanges = false;
  Select(h, flow::Objects(h).at("LvlObjFactory")->front());
  Key(h, VK_RIGHT);
  EXPECT_TRUE(State(h).unsavedChanges);
  SavedBytes(h, "UndoSavedLevel");
  // Cleared before each action, so a true afterwards can only come from that undo or redo. Had the
  // save emptied the history, the undo would have nothing to do and the flag would stay false.
  State(h).unsavedChanges = false;
  CtrlKey(h, 'Z');
  EXPECT_TRUE(State(h).unsavedChanges);
  State(h).unsavedChanges = false;
  CtrlKey(h, 'Y');
  EXPECT_TRUE(State(h).unsavedChanges);
  EXPECT_EQ(Steps(), 1u);
}

TEST_F(EditorUndo, TheHistoryKeepsTheNewestTwoHundredSteps) {
  Select(h, flow::Objects(h).at("LvlObjFactory")->front());
  GameObject* object = flow::Objects(h).at("LvlObjFactory")->front();
  const float x = object->position.x;
  // Even rounds go right and odd ones left. With 200 steps kept, rounds 0 to 4 drop out: three
  // rights and two lefts, which leaves x + 1 as the furthest point an undo can reach.
  for (int i = 0; i < 205; ++i) {
    h.TapKey(i % 2 ? VK_LEFT : VK_RIGHT);
    h.Step();
  }
  EXPECT_EQ(Steps(), EditorHistory::kCapacity);
  // More presses than there are steps, so the last ten also show that undoing an empty history is
  // harmless.
  for (int i = 0; i < 210; ++i) {
    h.PressKey(VK_CONTROL);
    h.TapKey('Z');
    h.Step();
  }
  h.ReleaseKey(VK_CONTROL);
  h.Step();
  EXPECT_EQ(Steps(), 0u);
  // The five oldest went: the object stands where the sixth step found it.
  EXPECT_FLOAT_EQ(object->position.x, x + 1.0f);
}

TEST_F(EditorUndo, ADraggedFieldIsOneStepOnceTheButtonIsLetGo) {
  GameObject* object = flow::Objects(h).at("LvlObjFactory")->at(2);
  Select(h, object);
  const Vec3 scale = object->scale;
  const OverlayRect field = State(h).itemRects.at("Scale");
  const int y = static_cast<int>(field.CenterY());
  int x = static_cast<int>(field.x0 + 10);
  h.MoveMouse(x, y);
  h.Step();
  h.PressMouse(SDL_BUTTON_LEFT);
  h.Step();
  for (int i = 0; i < 8; ++i) {
    x += 6;
    h.MoveMouse(x, y);
    h.Step();
    EXPECT_EQ(Steps(), 0u) << "nothing is recorded while the button is held";
  }
  h.ReleaseMouse(SDL_BUTTON_LEFT);
  h.Step(2);
  // Guards the test itself: the drag must really have changed the scale.
  ASSERT_NE(object->scale.x, scale.x);
  EXPECT_EQ(Steps(), 1u);
  EXPECT_EQ(State(h).history.UndoLabel(), "Undo Edit " + object->name);
  CtrlKey(h, 'Z');
  GameObject* back = flow::Objects(h).at("LvlObjFactory")->at(2);
  EXPECT_EQ(back->scale.x, scale.x);
}

TEST_F(EditorUndo, AStepWhoseObjectsAreGoneEmptiesTheHistoryInsteadOfFailingLater) {
  Select(h, flow::Objects(h).at("LvlObjFactory")->front());
  Key(h, VK_RIGHT);
  Key(h, VK_UP);
  ASSERT_EQ(Steps(), 2u);
  // The level is loaded again without the editor (as a rematch does): the objects the steps
  // knew are gone, though equal ones stand in their places.
  LoadLevel load("NewLevel1");
  h.engine().SendToSystem("Factory", &load);
  Message init(MSG_INIT_COMPONENTS);
  h.engine().SendToSystem("Factory", &init);
  h.Step(2);
  // Taken after the reload has settled, as the text that neither undo nor redo may alter.
  const std::string level = LevelText();
  CtrlKey(h, 'Z');
  // A single undo takes the count from two to zero: the failed step discards the other one too.
  EXPECT_EQ(Steps(), 0u);
  EXPECT_FALSE(State(h).history.CanRedo());
  EXPECT_EQ(LevelText(), level);
  CtrlKey(h, 'Y');
  EXPECT_EQ(LevelText(), level);
}

}  // namespace
