// The whole game on an asset tree it may not write, as an installed game's is: the editor saves
// levels into the user's levels folder and says so, those levels are read before the installed
// ones, and the editor's window layout goes into the user's data folder. The tree is a scratch
// copy of the real one (its folders linked, its JSON files copied) with its level and asset
// folders made read-only, which the game honours even when the tests run as root.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include <rapidjson/document.h>
#include <rapidjson/istreamwrapper.h>

#include "GameFlow.h"
#include "LevelFileObjects.h"
#include "data/JsonSerializer.h"
#include "data/LevelFolders.h"
#include "data/UserFolders.h"
#include "editor/EditorEdits.h"
#include "integration/EditorDriver.h"
#include "integration/MatchSetup.h"
#include "objects/LevelWriter.h"
#include "objects/LoadedLevel.h"

namespace {

namespace fs = std::filesystem;
using namespace editor_test;

constexpr fs::perms kReadOnly = fs::perms::owner_read | fs::perms::owner_exec |
                                fs::perms::group_read | fs::perms::group_exec |
                                fs::perms::others_read | fs::perms::others_exec;

std::string Contents(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

class ReadOnlyAssets : public testing::Test {
 protected:
  void SetUp() override {
    repository = fs::current_path();
    char pattern[] = "/tmp/critter-installed-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    scratch = pattern;
    const fs::path source = repository / "Source Files";
    const fs::path tree = scratch / "Source Files";
    fs::create_directories(tree / "Assets" / "Json File");
    for (const auto& entry : fs::directory_iterator(source)) {
      if (entry.path().filename() != "Assets") fs::create_symlink(entry.path(), tree / entry.path().filename());
    }
    for (const auto& entry : fs::directory_iterator(source / "Assets")) {
      const fs::path name = entry.path().filename();
      if (name == "Json File" || name == "imgui.ini") continue;
      fs::create_symlink(entry.path(), tree / "Assets" / name);
    }
    for (const auto& entry : fs::directory_iterator(source / "Assets" / "Json File")) {
      if (entry.is_regular_file()) fs::copy_file(entry.path(), tree / "Assets" / "Json File" / entry.path().filename());
    }
    fs::permissions(tree / "Assets" / "Json File", kReadOnly);
    fs::permissions(tree / "Assets", kReadOnly);
    fs::current_path(scratch);
    fs::remove_all(UserDataFolder());

    h = std::make_unique<GameHarness>(Backend::kNull);
    match::StartMatch(*h, 0, "Monkey", "Rooster");
    match::WaitForCountdown(*h);
    ToggleOverlay(*h);
  }
  void TearDown() override {
    if (h) State(*h).quitAllowed = true;
    h.reset();
    fs::current_path(repository);
    fs::permissions(scratch / "Source Files" / "Assets", fs::perms::owner_all);
    fs::permissions(scratch / "Source Files" / "Assets" / "Json File", fs::perms::owner_all);
    fs::remove_all(scratch);
    fs::remove_all(UserDataFolder());
  }

  int LevelObjects() {
    int count = 0;
    for (auto& entry : match::Objects(*h)) {
      if (!WrittenWithLevel(entry.first)) continue;
      for (GameObject* object : *entry.second) count += object->destroyMark ? 0 : 1;
    }
    return count;
  }
  void DeletePlatform() {
    const int before = LevelObjects();
    ObjectId platform = 0;
    for (GameObject* object : match::Group(*h, "LvlObjFactory")) {
      if (object->name == "Platform") platform = object->id;
    }
    ASSERT_NE(platform, 0u);
    SelectObjectById(State(*h), platform);
    h->Step(2);
    ASSERT_TRUE(Click(*h, "Delete Objects"));
    h->Step(2);
    ASSERT_EQ(LevelObjects(), before - 1);
  }
  void MenuItem(const std::string& item) {
    ASSERT_TRUE(Click(*h, "File"));
    ASSERT_TRUE(Click(*h, item));
    h->Step(2);
  }
  /// File, Save File, the name, Save; what the game printed meanwhile.
  std::string SaveAs(const std::string& name) {
    testing::internal::CaptureStdout();
    MenuItem("Save File");
    h->TypeText(name);
    h->Step(2);
    EXPECT_TRUE(Click(*h, "Save"));
    h->Step(2);
    return testing::internal::GetCapturedStdout();
  }
  void Load(const std::string& name) {
    MenuItem("Load File");
    h->TypeText(name);
    h->Step(2);
    ASSERT_TRUE(Click(*h, "Load"));
    h->Step(2);
  }
  std::string UserLevel(const std::string& name) { return UserDataFolder() + "/levels/" + name + ".json"; }

  fs::path repository;
  fs::path scratch;
  std::unique_ptr<GameHarness> h;
};

TEST_F(ReadOnlyAssets, SavesGoToTheUserLevelsFolderAndAreReadBeforeTheInstalledLevels) {
  ASSERT_TRUE(LevelsSavedForUser());
  const std::string installed = JsonSerializer::PathFor("NewLevel1");
  const std::string before = Contents(installed);
  const int original = LevelObjects();
  DeletePlatform();
  const int edited = LevelObjects();

  const std::string said = SaveAs("NewLevel1");
  EXPECT_NE(said.find("Editor: saved NewLevel1 to " + UserLevel("NewLevel1")), std::string::npos) << said;
  EXPECT_FALSE(State(*h).unsavedChanges);
  EXPECT_EQ(ObjectsInFile(UserLevel("NewLevel1")), edited);
  EXPECT_EQ(Contents(installed), before);

  // The next match on that arena is played on the player's copy.
  match::StartMatch(*h, 0, "Sheep", "Tiger");
  match::WaitForCountdown(*h);
  EXPECT_EQ(CurrentLoadedLevel().name, "NewLevel1");
  EXPECT_EQ(LevelObjects(), edited);
  EXPECT_EQ(ObjectsInFile(installed), original);

  // A level of a new name goes there too, and loads by that name.
  const std::string other = SaveAs("MyArena");
  EXPECT_NE(other.find("Editor: saved MyArena to " + UserLevel("MyArena")), std::string::npos) << other;
  EXPECT_FALSE(fs::exists(JsonSerializer::PathFor("MyArena")));
  Load("JumpingLevel");
  EXPECT_EQ(CurrentLoadedLevel().name, "JumpingLevel");
  Load("MyArena");
  EXPECT_EQ(CurrentLoadedLevel().name, "MyArena");
  EXPECT_EQ(State(*h).levelName, "MyArena");
  EXPECT_EQ(LevelObjects(), edited);
  EXPECT_TRUE(State(*h).levelNameProblem.empty()) << State(*h).levelNameProblem;
}

TEST_F(ReadOnlyAssets, TheEditorsWindowLayoutIsKeptInTheUserDataFolder) {
  h->Step(2);
  State(*h).quitAllowed = true;
  h.reset();
  EXPECT_TRUE(fs::exists(UserDataFolder() + "/imgui.ini"));
  EXPECT_FALSE(fs::exists("Source Files/Assets/imgui.ini"));
}

}  // namespace
