// The editor's level files in the whole game, driven with pushed mouse and key events on the null
// back end: test play and the way back, the autosave, restoring a newer autosave, the question
// before unsaved changes are lost, and new levels. Every file goes into the test's own folders.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include <rapidjson/document.h>
#include <rapidjson/istreamwrapper.h>

#include "GameFlow.h"
#include "LevelFileObjects.h"
#include "data/JsonSerializer.h"
#include "data/UserFolders.h"
#include "editor/EditorEdits.h"
#include "editor/EditorLevels.h"
#include "integration/EditorDriver.h"
#include "integration/MatchSetup.h"
#include "objects/LevelTheme.h"
#include "objects/LevelWriter.h"
#include "objects/LoadedLevel.h"

namespace {

namespace fs = std::filesystem;
using namespace editor_test;

constexpr int kFramesPerSecond = 60;

std::string DataFolder() {
  const char* data = std::getenv("XDG_DATA_HOME");
  return std::string(data ? data : "") + "/critter-arena";
}

/// A level file of the asset tree made for one test and removed after it.
struct ScratchLevel {
  explicit ScratchLevel(std::string name_, const char* copyOf = "NewLevel1")
      : name(std::move(name_)), path(JsonSerializer::PathFor(name)) {
    fs::remove(path);
    if (copyOf) fs::copy_file(JsonSerializer::PathFor(copyOf), path);
  }
  ~ScratchLevel() { fs::remove(path); }
  std::string name;
  std::string path;
};

class EditorLevels : public testing::Test {
 protected:
  void SetUp() override {
    ForgetSettingsFile(h);
    fs::remove_all(DataFolder());
    match::StartMatch(h, 0, "Monkey", "Rooster");
    match::WaitForCountdown(h);
    ToggleOverlay(h);
  }
  void TearDown() override {
    // A test that leaves changes unsaved must not be asked about them on the way out.
    State(h).quitAllowed = true;
  }

  int CountIn(const std::string& factory) {
    ObjectMap& objects = match::Objects(h);
    auto found = objects.find(factory);
    return found == objects.end() ? 0 : static_cast<int>(found->second->size());
  }
  int LevelObjects() {
    int count = 0;
    for (auto& entry : match::Objects(h)) {
      const std::string& group = entry.first;
      if (group == "PlayerFactory" || group == "HPFactory" || group == "ProjectilesFactory" ||
          group == "ProjFactory") {
        continue;
      }
      for (GameObject* object : *entry.second) count += object->destroyMark ? 0 : 1;
    }
    return count;
  }
  /// Every level object's factory, name and id, in the world's order.
  std::vector<std::string> LevelIdentities() {
    std::vector<std::string> identities;
    for (auto& entry : match::Objects(h)) {
      if (!WrittenWithLevel(entry.first)) continue;
      for (GameObject* object : *entry.second) {
        identities.push_back(entry.first + "/" + object->name + "/" + std::to_string(object->id));
      }
    }
    return identities;
  }
  /// One visible edit: a platform goes. (The selection then moves on to another platform,
  /// which stands still while the game runs under the editor.)
  void DeleteOne() {
    const int before = LevelObjects();
    ObjectId platform = 0;
    for (GameObject* object : match::Group(h, "LvlObjFactory")) {
      if (object->name == "Platform") platform = object->id;
    }
    ASSERT_NE(platform, 0u);
    SelectObjectById(State(h), platform);
    h.Step(2);
    ASSERT_TRUE(Click(h, "Delete Objects"));
    h.Step(2);
    ASSERT_EQ(LevelObjects(), before - 1);
    ASSERT_TRUE(State(h).unsavedChanges);
  }
  void MenuItem(const std::string& item) {
    ASSERT_TRUE(Click(h, "File"));
    ASSERT_TRUE(Click(h, item));
    h.Step(2);
  }
  void TypeName(const std::string& name) {
    h.TypeText(name);
    h.Step(2);
  }
  void OpenLevel(const std::string& name) {
    MenuItem("Load File");
    TypeName(name);
    ASSERT_TRUE(Click(h, "Load"));
    h.Step(2);
  }
  /// Leaves the running match for the main menu through the pause menu, as a player does.
  void LeaveMatch() {
    flow::Tap(h, VK_ESCAPE);
    h.Step(2);
    for (const char* item : {"LeaveMatch", "Yes"}) {
      GameObject* object = flow::Named(h, item);
      ASSERT_NE(object, nullptr) << item;
      auto* pause = dynamic_cast<PauseMenuComponent*>(object->GetComponent(COMPONENT_PAUSE_MENU));
      ASSERT_NE(pause, nullptr) << item;
      pause->hoverState = 2;
      h.Step(3);
    }
    h.Step(3);
  }

  GameHarness h{Backend::kNull};
};

TEST_F(EditorLevels, TestPlayStartsAMatchOnTheEditedLevelAndComesBackWithTheEdits) {
  DeleteOne();
  const int edited = LevelObjects();
  EXPECT_EQ(State(h).menuTitle, "NewLevel1*");
  h.Step(2);
  const std::vector<std::string> identities = LevelIdentities();
  const std::size_t steps = State(h).history.UndoCount();
  ASSERT_GE(steps, 1u);

  MenuItem("Play This Level");
  EXPECT_FALSE(Shown(h));
  EXPECT_TRUE(State(h).testPlaying);
  EXPECT_TRUE(fs::exists(DataFolder() + "/test-play.json"));
  EXPECT_EQ(ObjectsInFile(DataFolder() + "/test-play.json"), edited);
  // A match with the countdown, on the edited level, Rooster against Monkey (nobody chose yet).
  EXPECT_EQ(flow::States(h).state, STATE_MATCH);
  EXPECT_TRUE(CurrentGameFlags().countdownActive);
  EXPECT_EQ(LevelObjects(), edited);
  const std::vector<Player*> players = flow::Players(h);
  ASSERT_TRUE(players[0] && players[1]);
  EXPECT_EQ(players[0]->type, kCharacterTypes[0]);
  EXPECT_EQ(players[1]->type, kCharacterTypes[1]);
  match::WaitForCountdown(h);
  h.Step(30);

  LeaveMatch();
  EXPECT_TRUE(Shown(h));
  EXPECT_FALSE(State(h).testPlaying);
  EXPECT_EQ(CurrentLoadedLevel().name, "NewLevel1");
  EXPECT_EQ(flow::States(h).state, STATE_MATCH);
  EXPECT_EQ(LevelObjects(), edited);
  EXPECT_EQ(CountIn("PlayerFactory"), 2);
  EXPECT_EQ(State(h).levelName, "NewLevel1");
  EXPECT_TRUE(State(h).unsavedChanges);
  EXPECT_EQ(State(h).menuTitle, "NewLevel1*");
  EXPECT_TRUE(CurrentGameFlags().testLevelName.empty());
  // The same objects under the same ids, so the history's steps still find them: undoing the
  // delete brings the platform back.
  EXPECT_EQ(LevelIdentities(), identities);
  EXPECT_EQ(State(h).history.UndoCount(), steps);
  EXPECT_EQ(State(h).history.UndoLabel(), "Undo Delete Platform");
  ASSERT_TRUE(UndoEdit(State(h)));
  h.Step(2);
  EXPECT_EQ(LevelObjects(), edited + 1);
}

TEST_F(EditorLevels, LeavingTheMatchEndPanelForTheMainMenuEndsTestPlay) {
  DeleteOne();
  const int edited = LevelObjects();
  MenuItem("Play This Level");
  match::WaitForCountdown(h);
  // Player 1 has won: the match-end panel is up.
  Message over(MSG_MATCH_OVER);
  h.engine().SendToSystem("GameObjectManager", &over);
  Message pause(MSG_TOGGLE_PAUSE);
  h.engine().SendToSystem("GameStateManager", &pause);
  Message won(MSG_PLAYER1_WINS);
  h.engine().SendToSystem("GameObjectManager", &won);
  h.Step(3);
  for (const char* item : {"MainMenu", "Yes"}) {
    GameObject* object = flow::Named(h, item);
    ASSERT_NE(object, nullptr) << item;
    dynamic_cast<PauseMenuComponent&>(*object->GetComponent(COMPONENT_PAUSE_MENU)).hoverState = 2;
    h.Step(3);
  }
  h.Step(3);
  EXPECT_TRUE(Shown(h));
  EXPECT_FALSE(State(h).testPlaying);
  EXPECT_EQ(LevelObjects(), edited);
  EXPECT_TRUE(State(h).unsavedChanges);
}

TEST_F(EditorLevels, AnAutosaveIsWrittenAfterAMinuteWithUnsavedChangesAndNoneWithout) {
  const std::string autosave = DataFolder() + "/NewLevel1.autosave.json";
  h.Step(61 * kFramesPerSecond);
  EXPECT_FALSE(fs::exists(autosave));

  DeleteOne();
  h.Step(59 * kFramesPerSecond);
  EXPECT_FALSE(fs::exists(autosave));
  h.Step(2 * kFramesPerSecond);
  ASSERT_TRUE(fs::exists(autosave));
  EXPECT_EQ(ObjectsInFile(autosave), LevelObjects());
  // Written whole and renamed into place: no temporary file stays beside it.
  for (const auto& entry : fs::directory_iterator(DataFolder())) {
    EXPECT_EQ(entry.path().extension(), ".json") << entry.path();
  }

  // Saving the level takes its autosave away and the mark off the title.
  ScratchLevel saved("E2AutosaveSaved", nullptr);
  MenuItem("Save File");
  TypeName(saved.name);
  ASSERT_TRUE(Click(h, "Save"));
  EXPECT_TRUE(fs::exists(saved.path));
  EXPECT_FALSE(State(h).unsavedChanges) << State(h).history.UndoLabel();
  EXPECT_EQ(State(h).menuTitle, saved.name);
  EXPECT_FALSE(fs::exists(DataFolder() + "/" + saved.name + ".autosave.json"));
  EXPECT_FALSE(fs::exists(autosave));
}

TEST_F(EditorLevels, ANewerAutosaveIsOfferedOnLoadAndRestoringGivesItsContent) {
  ScratchLevel level("E2Restore");
  const int inFile = ObjectsInFile(level.path);
  // An autosave of the level with one object fewer, written after the level file.
  OpenLevel(level.name);
  ASSERT_TRUE(State(h).restoreOffer.empty());
  DeleteOne();
  ASSERT_TRUE(EnsureFolder(UserDataFolder()));
  SaveLevel autosave(level.name, AutosavePath(level.name));
  h.engine().SendToSystem("Factory", &autosave);
  ASSERT_TRUE(autosave.written);
  fs::last_write_time(level.path, fs::last_write_time(AutosavePath(level.name)) -
                                      std::chrono::seconds(10));
  State(h).unsavedChanges = false;

  struct Case {
    const char* choice;
    int objects;
    bool unsaved;
  };
  for (const Case& c : {Case{"Open Saved Level", inFile, false}, Case{"Restore", inFile - 1, true}}) {
    SCOPED_TRACE(c.choice);
    OpenLevel(level.name);
    EXPECT_EQ(State(h).restoreOffer, level.name);
    EXPECT_TRUE(State(h).modalOpen);
    ASSERT_TRUE(Click(h, c.choice));
    h.Step(2);
    EXPECT_TRUE(State(h).restoreOffer.empty());
    EXPECT_EQ(LevelObjects(), c.objects);
    EXPECT_EQ(State(h).levelName, level.name);
    EXPECT_EQ(State(h).unsavedChanges, c.unsaved);
    State(h).unsavedChanges = false;
  }

  // An autosave older than its level is not offered.
  fs::last_write_time(AutosavePath(level.name),
                      fs::last_write_time(level.path) - std::chrono::seconds(10));
  OpenLevel(level.name);
  EXPECT_TRUE(State(h).restoreOffer.empty());
  EXPECT_EQ(LevelObjects(), inFile);
}

TEST_F(EditorLevels, ANeverSavedLevelComesBackFromItsAutosaveAndDiscardDropsIt) {
  ScratchLevel level("E2NeverSaved", nullptr);
  MenuItem("New Level");
  TypeName(level.name);
  ASSERT_TRUE(Click(h, "Create"));
  h.Step(61 * kFramesPerSecond);
  ASSERT_TRUE(fs::exists(AutosavePath(level.name)));

  // As after a crash: the game knows nothing of the level but its autosave.
  State(h).unsavedChanges = false;
  OpenLevel("NewLevel1");
  ASSERT_EQ(flow::Named(h, "Floor"), nullptr);
  OpenLevel(level.name);
  ASSERT_EQ(State(h).restoreOffer, level.name);
  ASSERT_TRUE(Click(h, "Restore"));
  h.Step(2);
  EXPECT_NE(flow::Named(h, "Floor"), nullptr);
  EXPECT_EQ(State(h).levelName, level.name);
  EXPECT_TRUE(State(h).unsavedChanges);

  OpenLevel("NewLevel1");
  ASSERT_TRUE(State(h).questionOpen);
  ASSERT_TRUE(Click(h, "Discard"));
  h.Step(2);
  EXPECT_EQ(State(h).levelName, "NewLevel1");
  EXPECT_FALSE(fs::exists(AutosavePath(level.name)));
}

TEST_F(EditorLevels, QuittingWithUnsavedChangesAsksAndCancelKeepsTheGameRunning) {
  DeleteOne();
  for (int round = 0; round < 2; ++round) {
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    h.PushEvent(quit);
    h.Step(3);
    EXPECT_TRUE(h.engine().running) << round;
    EXPECT_TRUE(State(h).questionOpen) << round;
    ASSERT_TRUE(Click(h, "Cancel")) << round;
    h.Step(5);
    EXPECT_TRUE(h.engine().running) << round;
    EXPECT_FALSE(State(h).questionOpen) << round;
  }
  // The editor's own Exit asks too; discarding quits.
  MenuItem("Exit");
  EXPECT_TRUE(h.engine().running);
  ASSERT_TRUE(State(h).questionOpen);
  ASSERT_TRUE(Click(h, "Discard"));
  EXPECT_FALSE(h.engine().running);
}

TEST_F(EditorLevels, SaveInTheQuestionSavesTheLevelThenQuits) {
  ScratchLevel level("E2SaveOnQuit");
  OpenLevel(level.name);
  DeleteOne();
  const int edited = LevelObjects();
  SDL_Event close{};
  close.type = SDL_QUIT;
  h.PushEvent(close);
  h.Step(3);
  ASSERT_TRUE(State(h).questionOpen);
  ASSERT_TRUE(Click(h, "Save"));
  EXPECT_FALSE(h.engine().running);
  EXPECT_EQ(ObjectsInFile(level.path), edited);
}

TEST_F(EditorLevels, LoadingAnotherLevelWithUnsavedChangesAsksFirst) {
  DeleteOne();
  const int edited = LevelObjects();
  OpenLevel("JumpingLevel");
  ASSERT_TRUE(State(h).questionOpen);
  ASSERT_TRUE(Click(h, "Cancel"));
  EXPECT_EQ(LevelObjects(), edited);
  EXPECT_EQ(State(h).levelName, "NewLevel1");

  OpenLevel("JumpingLevel");
  ASSERT_TRUE(Click(h, "Discard"));
  h.Step(2);
  EXPECT_EQ(State(h).levelName, "JumpingLevel");
  EXPECT_EQ(LevelObjects(), ObjectsInFile(JsonSerializer::PathFor("JumpingLevel")));
  EXPECT_FALSE(State(h).unsavedChanges);
}

TEST_F(EditorLevels, NewLevelGivesTheThemesBackgroundAFloorAndBothSpawnPoints) {
  ScratchLevel level("E2Fresh", nullptr);
  // Bad and taken names keep the popup open with the reason.
  for (const char* bad : {"two words", "NewLevel1"}) {
    SCOPED_TRACE(bad);
    MenuItem("New Level");
    TypeName(bad);
    ASSERT_TRUE(Click(h, "Create"));
    EXPECT_TRUE(State(h).newLevelDialogOpen);
    EXPECT_FALSE(State(h).levelNameProblem.empty());
    ASSERT_TRUE(Click(h, "Cancel"));
    EXPECT_EQ(State(h).levelName, "NewLevel1");
  }

  MenuItem("New Level");
  TypeName(level.name);
  ASSERT_TRUE(Choose(h, "Theme", "Winterlevel"));
  ASSERT_TRUE(Click(h, "Create"));
  h.Step(2);
  EXPECT_FALSE(State(h).newLevelDialogOpen);
  EXPECT_EQ(State(h).levelName, level.name);
  EXPECT_TRUE(State(h).unsavedChanges);
  EXPECT_EQ(CountIn("BuffFactory"), 0);
  EXPECT_EQ(CountIn("SpikeFactory"), 0);
  GameObject* floor = flow::Named(h, "Floor");
  ASSERT_NE(floor, nullptr);
  EXPECT_FLOAT_EQ(floor->scale.x, 20.0f);
  EXPECT_NE(match::BodyOf(floor), nullptr);
  GameObject* spawn[2] = {flow::Named(h, "Spawn1"), flow::Named(h, "Spawn2")};
  ASSERT_TRUE(spawn[0] && spawn[1]);
  EXPECT_LT(spawn[0]->position.x, 0.0f);
  EXPECT_GT(spawn[1]->position.x, 0.0f);
  EXPECT_NE(flow::Named(h, "Background"), nullptr);
  EXPECT_NE(flow::Named(h, "Resume"), nullptr);
  EXPECT_TRUE(CurrentLevelTheme().winter);

  // Saved, its background is the winter arena's.
  MenuItem("Save File");
  TypeName(level.name);
  ASSERT_TRUE(Click(h, "Save"));
  JsonSerializer saved, winter;
  ASSERT_TRUE(saved.Open(level.name) && saved.Parse());
  ASSERT_TRUE(winter.Open("Winterlevel") && winter.Parse());
  auto background = [](const rapidjson::Document& document) -> const rapidjson::Value* {
    for (const auto& object : document["OBJECTS"].GetArray()) {
      if (std::string(object["Name"].GetString()) == "Background") return &object["COMPONENTS"];
    }
    return nullptr;
  };
  ASSERT_TRUE(background(saved.document) && background(winter.document));
  EXPECT_TRUE(*background(saved.document) == *background(winter.document));
  ASSERT_TRUE(saved.document.HasMember("THEME"));
  EXPECT_STREQ(saved.document["THEME"].GetString(), "Winter");
  saved.Close();
  winter.Close();

  // Loaded again, it is a winter level still.
  OpenLevel("NewLevel1");
  EXPECT_FALSE(CurrentLevelTheme().winter);
  OpenLevel(level.name);
  EXPECT_TRUE(CurrentLevelTheme().winter);

  // A test match on it puts the players at its spawn points.
  MenuItem("Play This Level");
  const std::vector<Player*> players = flow::Players(h);
  ASSERT_TRUE(players[0] && players[1]);
  EXPECT_FLOAT_EQ(players[0]->position.x, flow::Named(h, "Spawn1")->position.x);
  EXPECT_FLOAT_EQ(players[1]->position.x, flow::Named(h, "Spawn2")->position.x);
  EXPECT_TRUE(CurrentLevelTheme().winter);
  EXPECT_EQ(CurrentGameFlags().selectedLevel, 4);
}

}  // namespace
