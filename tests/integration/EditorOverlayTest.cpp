/*
 * Drives the editor overlay inside a running game and compares what it shows with the state of the
 * game. Input goes through the helpers of EditorDriver.h, which find controls by the rectangles
 * the overlay recorded when it last drew. Results are read from the editor's state record, the
 * factories' object groups and the physics body list. A control can be clicked only after a frame
 * has drawn it, so frames are stepped after opening a menu, panel or dialog. One fixture starts a
 * match first, the other runs the game without one.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "data/JsonSerializer.h"
#include "editor/EditorState.h"
#include "engine/Engine.h"
#include "engine/System.h"
#include "graphics/FrameReadback.h"
#include "integration/EditorDriver.h"
#include "integration/MatchSetup.h"
#include "objects/GameObject.h"
#include "physics/Body.h"
#include "physics/Physics.h"
#include "platform/InputState.h"
#include "platform/VirtualKeys.h"

namespace {

using namespace editor_test;

/// Counts the messages delivered to one name.
class Listener : public System {
 public:
  explicit Listener(std::string name_) : name(std::move(name_)) {}
  // The message is handed back unchanged and only its id is kept, so nothing here depends on the
  // message outliving the call.
  Message* HandleMessage(Message* message) override {
    received.push_back(message->id);
    return message;
  }
  void Update(float) override {}
  std::string GetName() override { return name; }
  int Count(int id) const { return static_cast<int>(std::count(received.begin(), received.end(), id)); }
  std::string name;
  std::vector<int> received;
};

/// The whole game in a window with an arena loaded and its components bound.
class EditorOverlay : public testing::Test {
 protected:
  // The settings file is dropped before the match is started and its frames are stepped, so those
  // frames leave the user's layout alone.
  void SetUp() override {
    ForgetSettingsFile(h);
    // A match as the game starts one, so that a game state manager (when there is one) keeps
    // the arena instead of going on with its opening screens.
    match::StartMatch(h, 0, "Monkey", "Rooster");
    h.Step(2);
  }
  // The components are initialised by a second message, which has to follow the load because it
  // works on the objects the load made.
  void LoadArena(const std::string& name) {
    LoadLevel load(name);
    h.engine().SendToSystem("Factory", &load);
    Message init(MSG_INIT_COMPONENTS);
    h.engine().SendToSystem("Factory", &init);
  }
  // A factory without a group counts as 0, so tests can compare before and after even when the
  // first object creates the group.
  int CountIn(const std::string& factory) {
    ObjectMap& objects = match::Objects(h);
    auto found = objects.find(factory);
    return found == objects.end() ? 0 : static_cast<int>(found->second->size());
  }
  /// Whether any object but a background and other covers the world point.
  bool Covered(GameObject* other, float x, float y) {
    // Pass null as other to test against every object outside the background. The test is an
    // unrotated box of half the scale plus a margin of 0.1: an object of width 1 at x = 0 covers x
    // from -0.6 to 0.6.
    for (const auto& entry : match::Objects(h)) {
      if (entry.first == "BGFactory") continue;
      for (GameObject* object : *entry.second) {
        if (object != other && std::fabs(x - object->position.x) <= object->scale.x * 0.5f + 0.1f &&
            std::fabs(y - object->position.y) <= object->scale.y * 0.5f + 0.1f) {
          return true;
        }
      }
    }
    return false;
  }
  /// A tile (with a body when asked) whose middle is on screen, off the overlay and under no
  /// other object, with its client point.
  GameObject* VisibleTile(float& cx, float& cy, bool withBody = false) {
    // The client point comes back through cx and cy and belongs to the returned tile. When no tile
    // fits, the result is null and the two hold the last tile tried, so check the pointer before
    // using them.
    for (GameObject* tile : match::Group(h, "TilesFactory")) {
      if (withBody && !tile->GetComponent(COMPONENT_BODY)) continue;
      WorldToClient(tile->position.x, tile->position.y, cx, cy);
      if (cx > 5 && cy > 30 && cx < 1270 && cy < 715 && !OnOverlay(h, cx, cy) &&
          !Covered(tile, tile->position.x, tile->position.y)) {
        return tile;
      }
    }
    return nullptr;
  }
  // An object that is not listed gives the size of the list, not -1. The index holds only as long
  // as the editor's list stays the same.
  int IndexOf(GameObject* object) {
    const auto& list = State(h).editorObjects;
    return static_cast<int>(std::find(list.begin(), list.end(), object) - list.begin());
  }

  GameHarness h;
};

TEST_F(EditorOverlay, F2ShowsAndHidesItAndHiddenItDrawsNoPixel) {
  // The frame as the game drew it, and the same frame as shown after the overlay's turn.
  FrameImage game;
  FrameImage shown;
  const auto present = h.engine().presentFrame;
  // The hook reads the window before the real present runs, because the back buffer's contents are
  // not defined after a swap. By then the overlay has had its turn, so this is the frame as the
  // player sees it.
  h.engine().presentFrame = [&] {
    int width = 0, height = 0;
    SDL_GL_GetDrawableSize(h.window(), &width, &height);
    ReadWindowPixels(width, height, shown);
    present();
  };
  const auto sameFrame = [&] {
    // The capture request is served during the next step, so one step fills both images from the
    // same frame.
    RequestFrameCapture(&game);
    h.Step();
    return game.rgba == shown.rgba;
  };
  ASSERT_FALSE(Shown(h));
  EXPECT_TRUE(sameFrame());
  // Two empty images would also compare equal, so the first match counts only if pixels were
  // really read.
  ASSERT_FALSE(game.rgba.empty());

  ToggleOverlay(h);
  ASSERT_TRUE(Shown(h));
  EXPECT_FALSE(sameFrame());

  ToggleOverlay(h);
  EXPECT_FALSE(Shown(h));
  EXPECT_TRUE(sameFrame());
  // The hook refers to locals of this test, while the harness lives on in the fixture. The
  // original goes back before those locals are gone.
  h.engine().presentFrame = present;
}

TEST_F(EditorOverlay, TheProfilerListsEverySystemInOrder) {
  ToggleOverlay(h);
  h.Step(2);
  const auto& rects = State(h).itemRects;
  // Starting below zero lets a first row at y = 0 pass the strict comparison.
  float lastY = -1.0f;
  for (const std::string& name : h.engine().systemNames) {
    // Each row is recorded under its system's name with a colon and a space in front. Strictly
    // growing tops prove the order on screen, which a lookup by name alone would not.
    auto row = rects.find(": " + name);
    ASSERT_NE(row, rects.end()) << name;
    EXPECT_GT(row->second.y0, lastY) << name;
    lastY = row->second.y0;
  }
  EXPECT_EQ(h.engine().systemNames.front(), "Windows");
  EXPECT_EQ(h.engine().systemNames.back(), "ImGui");
}

TEST_F(EditorOverlay, AClickInTheWorldSelectsATileButNeverTheBackground) {
  ToggleOverlay(h);
  ASSERT_GT(CountIn("BGFactory"), 0);
  float x = 0, y = 0;
  GameObject* tile = VisibleTile(x, y);
  ASSERT_NE(tile, nullptr);
  ClickAt(h, x, y);
  EXPECT_EQ(State(h).selectedObject, IndexOf(tile));

  // A point that only the background covers, off the overlay: the selection stays.
  const int before = State(h).selectedObject;
  bool clicked = false;
  // The window is scanned in steps of 20 pixels until one point is clear of the overlay and of all
  // objects but the background. Both loops test clicked, so there is just one click.
  for (float cy = 40; cy < 700 && !clicked; cy += 20) {
    for (float cx = 20; cx < 1260 && !clicked; cx += 20) {
      if (OnOverlay(h, cx, cy)) continue;
      h.MoveMouse(static_cast<int>(cx), static_cast<int>(cy));
      h.Step();
      // The world point is derived from the cursor, so the mouse has to be moved and a frame
      // stepped before it is read.
      const Vec3 world = GetMouseWorldPosition();
      if (Covered(nullptr, world.x, world.y)) continue;
      ClickAt(h, cx, cy);
      clicked = true;
    }
  }
  // Without this a scan that found no free point would pass the next check having clicked nothing.
  ASSERT_TRUE(clicked);
  EXPECT_EQ(State(h).selectedObject, before);
}

TEST_F(EditorOverlay, AClickOnAPanelNeverReachesTheGame) {
  ToggleOverlay(h);
  // The rectangle is copied, so frames stepped later cannot change it while the mouse is on its
  // way.
  const OverlayRect panel = State(h).itemRects.at("Create Object");
  h.MoveMouse(static_cast<int>(panel.CenterX()), static_cast<int>(panel.CenterY()));
  h.Step();
  h.PressMouse(SDL_BUTTON_LEFT);
  h.Step();
  // This is checked while the button is still down. After the release the key would read 0 even if
  // the game had seen the press.
  EXPECT_EQ(CurrentInput().keys[VK_LBUTTON], 0);
  h.ReleaseMouse(SDL_BUTTON_LEFT);
  h.Step(2);
  // ImGui had the click all the same.
  EXPECT_TRUE(State(h).createObjectOpen);
}

TEST_F(EditorOverlay, CreateObjectMakesEachOfTheSevenKinds) {
  ToggleOverlay(h);
  ASSERT_TRUE(Click(h, "Create Object"));
  h.Step(2);
  struct Kind {
    const char* item;
    const char* factory;
    bool model;
  };
  // The rows must stand in the order of the editor's list, because createKind is used below as an
  // index into this table. Crate, Tree and Bush share one factory, so only the chosen entry tells
  // them apart.
  const Kind kinds[] = {{"Buff", "BuffFactory", true},     {"Tiles", "TilesFactory", true},
                        {"Spike", "SpikeFactory", false},  {"Crate", "LvlObjFactory", false},
                        {"Tree", "LvlObjFactory", false},  {"Bush", "LvlObjFactory", false},
                        {"Background", "BGFactory", true}};
  for (const Kind& kind : kinds) {
    ASSERT_TRUE(Choose(h, "Game Object", kind.item));
    EXPECT_STREQ(kinds[State(h).createKind].item, kind.item);
    const int before = CountIn(kind.factory);
    ASSERT_TRUE(Click(h, "Create"));
    // The count is compared for each kind by itself, since earlier passes have already added
    // objects to the shared group. The test stops on a mismatch because the last object would then
    // not be the new one.
    ASSERT_EQ(CountIn(kind.factory), before + 1) << kind.item;
    GameObject* made = match::Group(h, kind.factory).back();
    EXPECT_EQ(made->GetComponent(COMPONENT_MODEL) != nullptr, kind.model) << kind.item;
  }
}

TEST_F(EditorOverlay, DeleteObjectsRemovesTheObjectAndItsBody) {
  ToggleOverlay(h);
  float x = 0, y = 0;
  GameObject* tile = VisibleTile(x, y, true);
  ASSERT_NE(tile, nullptr);
  Body* body = dynamic_cast<Body*>(tile->GetComponent(COMPONENT_BODY));
  ASSERT_NE(body, nullptr);
  auto& bodies = Physics::Instance->bodies;
  // The body has to be in the list beforehand, or its absence at the end would prove nothing.
  ASSERT_NE(std::find(bodies.begin(), bodies.end(), body), bodies.end());
  ClickAt(h, x, y);
  ASSERT_EQ(State(h).selectedObject, IndexOf(tile));
  const int before = CountIn("TilesFactory");
  ASSERT_TRUE(Click(h, "Delete Objects"));
  EXPECT_EQ(CountIn("TilesFactory"), before - 1);
  const ObjectList& tiles = match::Group(h, "TilesFactory");
  // After the deletion tile and body serve only as addresses to search for. Neither may be
  // dereferenced from here on.
  EXPECT_EQ(std::find(tiles.begin(), tiles.end(), tile), tiles.end());
  EXPECT_EQ(std::find(bodies.begin(), bodies.end(), body), bodies.end());
}

TEST_F(EditorOverlay, AComponentIsAddedAndDeleted) {
  // A crate is made without components.
  CreateGameObject create;
  create.factory = "LvlObjFactory";
  create.type = 13;
  create.name = "Crate";
  create.position = Vec3{0.0f, 0.0f, 1.0f};
  create.scale = Vec3{1.0f, 1.0f, 1.0f};
  h.engine().SendToSystem("Factory", &create);
  GameObject* object = match::Group(h, "LvlObjFactory").back();
  ASSERT_TRUE(object->components.empty());
  ToggleOverlay(h);
  // The selection is written straight into the editor's state, so the crate need not be visible or
  // clickable. The flag goes with it to tell the editor that the index is new, and the steps let
  // the panels be drawn for it.
  State(h).selectedObject = IndexOf(object);
  State(h).selectionChanged = true;
  h.Step(3);
  auto& bodies = Physics::Instance->bodies;
  struct Kind {
    const char* item;
    const char* name;
    int type;
  };
  for (const Kind& kind : {Kind{"Body", "Body", COMPONENT_BODY},
                           Kind{"Model", "Model", COMPONENT_MODEL}}) {
    ASSERT_TRUE(Choose(h, "Components", kind.item));
    ASSERT_TRUE(Click(h, "Add"));
    GameComponent* added = object->GetComponent(kind.type);
    ASSERT_NE(added, nullptr) << kind.item;
    // This is null in the Model pass, which is how the body list check at the end of the loop is
    // skipped there.
    auto* body = dynamic_cast<Body*>(added);
    if (kind.type == COMPONENT_BODY) {
      ASSERT_NE(body, nullptr);
      EXPECT_NE(std::find(bodies.begin(), bodies.end(), body), bodies.end());
    }
    // A second of the same kind changes nothing.
    ASSERT_TRUE(Click(h, "Add"));
    // The same pointer shows that the first component was kept, not replaced by an equal one.
    EXPECT_EQ(object->GetComponent(kind.type), added);

    // The component's own entry is clicked first, because the delete button is looked up among the
    // controls drawn after that.
    ASSERT_TRUE(Click(h, std::string("Component/") + kind.name));
    ASSERT_TRUE(Click(h, std::string("Delete ") + kind.name)) << kind.item;
    EXPECT_EQ(object->GetComponent(kind.type), nullptr) << kind.item;
    if (body) {
      EXPECT_EQ(std::find(bodies.begin(), bodies.end(), body), bodies.end());
    }
  }
  EXPECT_TRUE(object->components.empty());
}

TEST_F(EditorOverlay, ANegativeScaleTypedIntoTheEntityEditorIsRefused) {
  ToggleOverlay(h);
  GameObject* object = match::Group(h, "TilesFactory").front();
  State(h).selectedObject = IndexOf(object);
  State(h).selectionChanged = true;
  h.Step(3);
  // A copy, not a reference, so it still holds the old values if the object's scale changes.
  const Vec3 scale = object->scale;
  // A double click turns the drag field into a text field with its text selected.
  const OverlayRect field = State(h).itemRects.at("Scale");
  h.MoveMouse(static_cast<int>(field.x0 + 10), static_cast<int>(field.CenterY()));
  h.Step();
  // The two clicks are only a frame apart at each stage and on the same spot, so ImGui takes them
  // as a double click.
  for (int i = 0; i < 2; ++i) {
    h.PressMouse(SDL_BUTTON_LEFT);
    h.Step();
    h.ReleaseMouse(SDL_BUTTON_LEFT);
    h.Step();
  }
  ASSERT_TRUE(State(h).textFieldActive);
  Type(h, "-3");
  h.TapKey(VK_RETURN);
  h.Step(3);
  // Exact comparison is right here: a refused entry leaves the stored floats untouched, with no
  // arithmetic in between.
  EXPECT_EQ(object->scale.x, scale.x);
  EXPECT_EQ(object->scale.y, scale.y);
}

TEST_F(EditorOverlay, TheBodyPanelTakesATypedMassAndRefusesANegativeOne) {
  ToggleOverlay(h);
  float x = 0, y = 0;
  GameObject* tile = VisibleTile(x, y, true);
  ASSERT_NE(tile, nullptr);
  auto* body = dynamic_cast<Body*>(tile->GetComponent(COMPONENT_BODY));
  State(h).selectedObject = IndexOf(tile);
  State(h).selectionChanged = true;
  h.Step(3);
  ASSERT_TRUE(Click(h, "Component/Body"));
  struct Case {
    const char* typed;
    float mass;
  };
  // The order of the cases matters. The refused -5 expects the 4 typed just before it, and the 0
  // comes last because the checks after the loop look at a body without mass.
  for (const Case& c : {Case{"4", 4.0f}, Case{"-5", 4.0f}, Case{"0", 0.0f}}) {
    // A click in the field selects its text, so the typed value replaces it.
    ASSERT_TRUE(ClickField(h, "Mass"));
    ASSERT_TRUE(State(h).textFieldActive);
    Type(h, c.typed);
    h.TapKey(VK_RETURN);
    h.Step(2);
    EXPECT_EQ(body->mass, c.mass) << c.typed;
    // The panel's own copy must agree with the body, so after a refusal it shows the mass in force
    // and not the text typed.
    EXPECT_EQ(State(h).bodyMass, c.mass) << c.typed;
  }
  // A mass of 0 has no reciprocal. The inverse is therefore stored as 0 and the body is frozen.
  EXPECT_EQ(body->inverseMass, 0.0f);
  EXPECT_TRUE(body->frozen);
}

TEST_F(EditorOverlay, TypingIntoAFieldMovesNoPlayerAndF2StillHides) {
  // The countdown has to be over before the typing starts, or a player held still by it would hide
  // a key that got through.
  match::WaitForCountdown(h);
  h.Step(60);
  Player* one = match::PlayerNumber(h, 0);
  ASSERT_NE(one, nullptr);
  ToggleOverlay(h);
  ASSERT_TRUE(Click(h, "File"));
  ASSERT_TRUE(Click(h, "Load File"));
  h.Step(2);
  ASSERT_TRUE(State(h).textFieldActive);
  const Vec3 start = one->position;
  for (char c : std::string("Winterlevel wasd")) {
    // Letter keys have the codes of the capitals, so w becomes W (87) and a capital stands for
    // itself. The space has its own code.
    const int vk = c == ' ' ? VK_SPACE : (c >= 'a' ? c - 'a' + 'A' : c);
    h.PressKey(vk);
    h.TypeText(std::string(1, c));
    h.Step();
    // Read while the key is held, as the release would clear it anyway.
    EXPECT_EQ(CurrentInput().keys[vk], 0) << c;
    h.ReleaseKey(vk);
    h.Step();
  }
  EXPECT_STREQ(State(h).levelNameBuffer, "Winterlevel wasd");
  // The text ends in wasd on purpose: letters that commonly steer a player must leave this one
  // within 0.01 of where it stood.
  EXPECT_NEAR(one->position.x, start.x, 0.01f);
  EXPECT_NEAR(one->position.y, start.y, 0.01f);

  // The text field is still active here, so F2 has to work even while typed keys are kept from the
  // game.
  h.TapKey(VK_F2);
  h.Step(2);
  EXPECT_FALSE(Shown(h));
}

TEST_F(EditorOverlay, ALevelNameIsCutAt31AndOneWithASlashIsRefused) {
  ToggleOverlay(h);
  ASSERT_TRUE(Click(h, "File"));
  ASSERT_TRUE(Click(h, "Save File"));
  h.Step(2);
  // Forty characters arrive in one go and 31 are kept. The rest are dropped without an error.
  h.TypeText(std::string(40, 'a'));
  h.Step(2);
  EXPECT_EQ(std::strlen(State(h).levelNameBuffer), 31u);

  ASSERT_TRUE(Click(h, "Cancel"));
  ASSERT_TRUE(Click(h, "File"));
  ASSERT_TRUE(Click(h, "Save File"));
  h.Step(2);
  h.TypeText("a/b");
  h.Step(2);
  ASSERT_TRUE(Click(h, "Save"));
  // A refused name leaves the dialog open with a reason to show, so the user can correct it.
  // Nothing is written to disk.
  EXPECT_TRUE(State(h).saveDialogOpen);
  EXPECT_FALSE(State(h).levelNameProblem.empty());
  EXPECT_TRUE(State(h).modalOpen);
  EXPECT_FALSE(std::filesystem::exists(JsonSerializer::PathFor("a/b")));
}

TEST_F(EditorOverlay, SaveThenLoadRoundTripsAnEditedLevelAndRespawnsThePlayers) {
  const std::string name = "EditorRoundTrip";
  const std::string path = JsonSerializer::PathFor(name);
  // A file left by an earlier run would make the check for the saved file pass without a save.
  std::filesystem::remove(path);
  Listener* respawn = nullptr;
  // A listener takes the manager's name only when the game has no such system. Otherwise respawn
  // stays null, which later selects the check to make.
  if (!h.FindSystem("GameStateManager")) {
    respawn = new Listener("GameStateManager");
    h.engine().AddSystem(respawn);
  }
  ToggleOverlay(h);
  // The edit: a crate made in the overlay.
  ASSERT_TRUE(Click(h, "Create Object"));
  h.Step(2);
  ASSERT_TRUE(Choose(h, "Game Object", "Crate"));
  const int crates = CountIn("LvlObjFactory");
  ASSERT_TRUE(Click(h, "Create"));
  ASSERT_EQ(CountIn("LvlObjFactory"), crates + 1);

  ASSERT_TRUE(Click(h, "File"));
  ASSERT_TRUE(Click(h, "Save File"));
  h.Step(2);
  h.TypeText(name);
  h.Step(2);
  ASSERT_TRUE(Click(h, "Save"));
  EXPECT_FALSE(State(h).saveDialogOpen);
  ASSERT_TRUE(std::filesystem::exists(path));

  // This replaces the edited level. The count falls back to its value before the edit, so the
  // crate found after the next load can only come from the saved file.
  LoadArena("NewLevel1");
  h.Step(2);
  ASSERT_EQ(CountIn("LvlObjFactory"), crates);

  ASSERT_TRUE(Click(h, "File"));
  ASSERT_TRUE(Click(h, "Load File"));
  h.Step(2);
  h.TypeText(name);
  h.Step(2);
  ASSERT_TRUE(Click(h, "Load"));
  EXPECT_FALSE(State(h).loadDialogOpen);
  EXPECT_EQ(CountIn("LvlObjFactory"), crates + 1);
  // The listener can only show that one respawn was asked for. With a real manager the result
  // itself is checked: two players exist after a few frames.
  if (respawn) {
    EXPECT_EQ(respawn->Count(MSG_RESPAWN_PLAYERS), 1);
  } else {
    h.Step(5);
    EXPECT_EQ(CountIn("PlayerFactory"), 2);
  }
  std::filesystem::remove(path);
}

}  // namespace

namespace {

using namespace editor_test;

// No match is started here. These tests need only the window and the overlay, and the one that
// needs objects loads a level itself.
class EditorOverlayScreen : public testing::Test {
 protected:
  void SetUp() override { ForgetSettingsFile(h); }
  GameHarness h;
};

TEST_F(EditorOverlayScreen, FullScreenGivesTheOverlayTheDesktopSize) {
  ToggleOverlay(h);
  const auto* windows = dynamic_cast<WindowsSystem*>(h.FindSystem("Windows"));
  ASSERT_NE(windows, nullptr);
  ASSERT_TRUE(Click(h, "File"));
  ASSERT_TRUE(Click(h, "Full Screen"));
  // ImGui is given the display size as part of a frame, so the new size shows only after a step.
  h.Step();
  EXPECT_EQ(ImGui::GetIO().DisplaySize.x, static_cast<float>(windows->desktopWidth));
  EXPECT_EQ(ImGui::GetIO().DisplaySize.y, static_cast<float>(windows->desktopHeight));
  // The window is taken out of full screen again, which also shows that the overlay follows the
  // size in both directions.
  SendInt back(MSG_TOGGLE_FULLSCREEN, 1);
  h.engine().SendToSystem("Windows", &back);
  h.Step();
  EXPECT_EQ(ImGui::GetIO().DisplaySize.x, static_cast<float>(CurrentWindowState().clientWidth));
}

TEST_F(EditorOverlayScreen, ObjectNamesAreDrawnEachFrameOnlyWhileTheOverlayShows) {
  LoadLevel load("NewLevel1");
  h.engine().SendToSystem("Factory", &load);
  // Messages are delivered by system name, so a listener called Graphics gets to count the
  // requests to draw a name.
  auto* names = new Listener("Graphics");
  h.engine().AddSystem(names);
  ToggleOverlay(h);
  ASSERT_TRUE(Click(h, "Display object name"));
  ASSERT_TRUE(State(h).displayObjectNames);
  const int before = names->Count(MSG_RENDER_NAME);
  h.Step();
  // Exactly one frame lies between the two counts, so the difference is one request for each
  // object in the editor's list.
  EXPECT_EQ(names->Count(MSG_RENDER_NAME) - before,
            static_cast<int>(State(h).editorObjects.size()));
  ToggleOverlay(h);
  // Hiding the overlay steps frames of its own, so the count is read afresh afterwards. The option
  // itself is still on, and yet three more frames must add nothing.
  const int hidden = names->Count(MSG_RENDER_NAME);
  h.Step(3);
  EXPECT_EQ(names->Count(MSG_RENDER_NAME), hidden);
}

}  // namespace
