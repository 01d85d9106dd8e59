/*
 * Feeds JSON text to ReadLevel and checks which objects and components appear, which settings they
 * carry and what is printed about skipped parts. Load writes the text to a temporary file, reads
 * it into a World and returns the captured output; the objects stay in the World for the test to
 * look up by name. Component entries need prototypes, so FillMissingPrototypes runs after a World
 * is built and before its load, because the World's shutdown deletes them. Buff pattern and theme
 * are reached through free functions rather than the World, so the tests set or reload them
 * explicitly.
 */
#include "objects/LevelReader.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "data/BuffPatterns.h"
#include "objects/LevelTheme.h"
#include "objects/ObjectsTestWorld.h"

using objects_test::AnswerModelRequests;
using objects_test::FillMissingPrototypes;
using objects_test::Lines;
using objects_test::Named;
using objects_test::ObjectCount;
using objects_test::TempJsonFile;
using objects_test::World;

namespace {
// An object entry with every key; the tests that break one key write the entry out in full.
std::string Entry(const std::string& name, const std::string& factory = "TilesFactory",
                  const std::string& components = "[]", const std::string& type = "3") {
  // The arguments are pasted in without escaping. Type and components are raw JSON, which lets a
  // case pass "\"3\"" to get a string where a number belongs.
  return R"({"Type": )" + type + R"(, "Name": ")" + name + R"(", "Factory": ")" + factory +
         R"(", "Position": [1, 2.5, -3], "Scale": [2, 1, 1], "Rotation": 0, "COMPONENTS": )" +
         components + "}";
}

// Takes the entries as one string already joined by commas; patterns is raw JSON too, so "\"1\""
// yields a string value.
std::string Level(const std::string& objects, const std::string& patterns = "0") {
  return R"({"BUFFPATTERNS": )" + patterns + R"(, "OBJECTS": [)" + objects + "]}";
}

// Nested(3) gives "[[[]]]": well-formed JSON, so what is tested is how depth is handled and not a
// syntax error.
std::string Nested(int depth) {
  return std::string(static_cast<std::size_t>(depth), '[') +
         std::string(static_cast<std::size_t>(depth), ']');
}

std::string ManyBrokenEntries(int count) {
  std::string objects;
  // A broken entry takes 12 characters with its comma, so 14 for each and 200 for the valid last
  // one avoid regrowing the string.
  objects.reserve(static_cast<std::size_t>(count) * 14 + 200);
  for (int i = 0; i < count; ++i) objects += R"({"Type": 5},)";
  objects += Entry("Survivor");
  return Level(objects);
}

struct Result {
  std::string out;
  bool read = false;
};

// The file exists until this function returns, which is long enough because ReadLevel has finished
// by then. Output is captured around the read alone, so lines printed while the World is built are
// not counted. Captures cannot be nested: a caller must not have one open.
Result Load(World& w, const std::string& text) {
  TempJsonFile file("objtest_reader", text);
  testing::internal::CaptureStdout();
  Result r;
  r.read = ReadLevel(w.factory->serializer, file.name);
  r.out = testing::internal::GetCapturedStdout();
  return r;
}
}  // namespace

TEST(LevelReaderTest, BrokenFilesLoadWhatIsValidAndSayWhatWasSkipped) {
  struct Case {
    const char* what;
    std::string text;
    std::size_t loaded;        // objects created
    int lines;                 // output lines besides the path line of Open
    const char* mentions;      // text one of the lines contains
  };
  // Placed beside a broken entry, this valid one shows that the reader carries on: one object
  // loaded means the fault cost just its own entry.
  const std::string ok = Entry("Ok");
  // The expected numbers follow the level of the fault. Text that cannot be parsed loads nothing
  // and prints two lines; a wrong root or OBJECTS loads nothing and prints one; a bad entry prints
  // one and "Ok" still loads. The cut at 150 falls inside the first entry, as 32 characters
  // precede it and it is 131 long. 3000000000 is above the 32-bit maximum of 2147483647. The
  // 100,000 broken entries must stop at 21 lines, one of them saying that more were not listed.
  const Case cases[] = {
      {"truncated", Level(ok + "," + Entry("Cut")).substr(0, 150), 0, 2, "Cannot be parsed."},
      {"empty file", "", 0, 2, "Cannot be parsed."},
      {"not UTF-8", Level(Entry("Caf\xe9")), 0, 2, "Cannot be parsed."},
      {"root is an array", "[1, 2, 3]", 0, 1, "not a JSON object"},
      {"no OBJECTS", R"({"BUFFPATTERNS": 0})", 0, 1, "OBJECTS"},
      {"OBJECTS not an array", R"({"BUFFPATTERNS": 0, "OBJECTS": {}})", 0, 1, "OBJECTS"},
      {"BUFFPATTERNS a string", Level(ok, "\"1\""), 1, 1, "BUFFPATTERNS"},
      {"entry not an object", Level("5, " + ok), 1, 1, "OBJECTS[0] skipped: not a JSON object"},
      {"Type a string", Level(Entry("A", "TilesFactory", "[]", "\"3\"") + "," + ok), 1, 1,
       "OBJECTS[0] skipped: key \"Type\""},
      {"Type beyond 32 bits", Level(Entry("A", "TilesFactory", "[]", "3000000000") + "," + ok),
       1, 1, "key \"Type\""},
      {"Type with a fraction", Level(Entry("A", "TilesFactory", "[]", "3.5") + "," + ok), 1, 1,
       "key \"Type\""},
      {"Name missing",
       Level(R"({"Type": 3, "Factory": "TilesFactory", "Position": [0,0,0], "Scale": [1,1,1],
                 "Rotation": 0, "COMPONENTS": []},)" + ok),
       1, 1, "OBJECTS[0] skipped: key \"Name\" is missing or not a string"},
      {"Factory missing",
       Level(R"({"Type": 3, "Name": "A", "Position": [0,0,0], "Scale": [1,1,1],
                 "Rotation": 0, "COMPONENTS": []},)" + ok),
       1, 1, "key \"Factory\""},
      {"Position too short",
       Level(R"({"Type": 3, "Name": "A", "Factory": "TilesFactory", "Position": [0,0],
                 "Scale": [1,1,1], "Rotation": 0, "COMPONENTS": []},)" + ok),
       1, 1, "key \"Position\""},
      {"Position holds a string",
       Level(R"({"Type": 3, "Name": "A", "Factory": "TilesFactory", "Position": [0,"a",0],
                 "Scale": [1,1,1], "Rotation": 0, "COMPONENTS": []},)" + ok),
       1, 1, "key \"Position\""},
      {"Scale missing",
       Level(R"({"Type": 3, "Name": "A", "Factory": "TilesFactory", "Position": [0,0,0],
                 "Rotation": 0, "COMPONENTS": []},)" + ok),
       1, 1, "key \"Scale\""},
      {"Rotation a string",
       Level(R"({"Type": 3, "Name": "A", "Factory": "TilesFactory", "Position": [0,0,0],
                 "Scale": [1,1,1], "Rotation": "0", "COMPONENTS": []},)" + ok),
       1, 1, "key \"Rotation\""},
      {"COMPONENTS an object", Level(Entry("A", "TilesFactory", "{}") + "," + ok), 1, 1,
       "key \"COMPONENTS\""},
      {"COMPONENTS missing",
       Level(R"({"Type": 3, "Name": "A", "Factory": "TilesFactory", "Position": [0,0,0],
                 "Scale": [1,1,1], "Rotation": 0},)" + ok),
       1, 1, "key \"COMPONENTS\""},
      {"unknown factory", Level(Entry("A", "CarFactory") + "," + ok), 1, 1,
       "no factory named \"CarFactory\""},
      {"nesting 10,000 deep as the root", Nested(10000), 0, 1, "not a JSON object"},
      {"nesting 10,000 deep as an entry", Level(Nested(10000) + "," + ok), 1, 1,
       "OBJECTS[0] skipped: not a JSON object"},
      {"nesting 10,000 deep as a position",
       Level(R"({"Type": 3, "Name": "A", "Factory": "TilesFactory", "Position": )" +
             Nested(10000) + R"(, "Scale": [1,1,1], "Rotation": 0, "COMPONENTS": []},)" + ok),
       1, 1, "key \"Position\""},
      {"100,000 broken entries", ManyBrokenEntries(100000), 1, 21, "more problems not listed"},
  };
  for (const Case& c : cases) {
    // A fresh World for each case starts the object count at zero.
    World w;
    FillMissingPrototypes();
    const Result r = Load(w, c.text);
    EXPECT_EQ(ObjectCount(w), c.loaded) << c.what << "\n" << r.out;
    // The added 1 is the path line printed on opening, so a case with 21 problem lines expects 22.
    EXPECT_EQ(Lines(r.out), c.lines + 1) << c.what << "\n" << r.out;
    EXPECT_NE(r.out.find(c.mentions), std::string::npos) << c.what << "\n" << r.out;
    if (c.loaded == 1) {
      // The count alone would also accept the wrong object, so the survivor is looked up by name;
      // the bulk case calls it "Survivor", the others "Ok".
      EXPECT_NE(Named(w, c.text.find("Survivor") != std::string::npos ? "Survivor" : "Ok"),
                nullptr)
          << c.what;
    }
    // Every line that names a problem names the file.
    if (c.lines > 0 && std::string(c.mentions) != "Cannot be parsed.") {
      EXPECT_NE(r.out.find("objtest_reader_"), std::string::npos) << c.what;
    }
  }
}

// A component fault is milder than an entry fault: the holder is created in every case, and just
// the faulty component is left out.
TEST(LevelReaderTest, BrokenComponentEntriesSkipOnlyThemselves) {
  struct Case {
    const char* what;
    std::string components;
    std::size_t attached;
    int lines;
    const char* mentions;
  };
  // The index in a message is the position in the file's array. In "second body" the first one
  // stays attached and COMPONENTS[1] is reported. In the deep case the outer brackets are the
  // component array itself, so its single entry is an array where an object is required.
  const Case cases[] = {
      {"all eight kinds",
       R"([{"Component Type": "Body", "Mass": 2},
           {"Component Type": "Model", "Sprite Path": "a.png", "Animate Path": "0", "Z Order": 1},
           {"Component Type": "PlayerController"}, {"Component Type": "Projectile"},
           {"Component Type": "ProjectileComponent"},
           {"Component Type": "PauseMenuComponent", "PType": 1},
           {"Component Type": "MenuComponent", "PType": 2},
           {"Component Type": "OptionComponent", "PType": 3}])",
       8, 0, ""},
      {"unknown kind", R"([{"Component Type": "Jetpack"}, {"Component Type": "Body", "Mass": 1}])",
       1, 1, "COMPONENTS[0] ignored: unknown \"Component Type\" \"Jetpack\""},
      {"kind missing", R"([{"Mass": 1}, {"Component Type": "Projectile"}])", 1, 1,
       "COMPONENTS[0] skipped: key \"Component Type\""},
      {"entry a number", R"([7, {"Component Type": "Projectile"}])", 1, 1,
       "COMPONENTS[0] skipped: not a JSON object"},
      {"Mass a string", R"([{"Component Type": "Body", "Mass": "heavy"}])", 0, 1, "key \"Mass\""},
      {"PType missing", R"([{"Component Type": "MenuComponent"}])", 0, 1, "key \"PType\""},
      {"Z Order a float",
       R"([{"Component Type": "Model", "Sprite Path": "a.png", "Animate Path": "0",
            "Z Order": 1.5}])",
       0, 1, "key \"Z Order\""},
      {"Sprite Path missing", R"([{"Component Type": "Model", "Animate Path": "0", "Z Order": 1}])",
       0, 1, "key \"Sprite Path\""},
      {"second body",
       R"([{"Component Type": "Body", "Mass": 1}, {"Component Type": "Body", "Mass": 2}])", 1, 1,
       "COMPONENTS[1] skipped: the object already has a \"Body\""},
      {"10,000 deep", "[" + Nested(10000) + "]", 0, 1, "COMPONENTS[0] skipped"},
  };
  for (const Case& c : cases) {
    World w;
    FillMissingPrototypes();
    // Without an answer from "Graphics" the recording Model gets a null model, reports a problem
    // and is not attached; the first case would then find seven components and an extra line.
    AnswerModelRequests(w);
    const Result r = Load(w, Level(Entry("Holder", "TilesFactory", c.components)));
    GameObject* holder = Named(w, "Holder");
    // Stops the test here if the holder is missing, since the next line dereferences it.
    ASSERT_NE(holder, nullptr) << c.what << "\n" << r.out;
    EXPECT_EQ(holder->components.size(), c.attached) << c.what;
    EXPECT_EQ(Lines(r.out), c.lines + 1) << c.what << "\n" << r.out;
    EXPECT_NE(r.out.find(c.mentions), std::string::npos) << c.what << "\n" << r.out;
  }
}

TEST(LevelReaderTest, ComponentsGetTheirTypeNumbersAndSettings) {
  World w;
  FillMissingPrototypes();
  AnswerModelRequests(w);
  // The entries are deliberately out of order: by type number they read 10, 2, 9, 6, 7, 4, 8. The
  // list below expects them sorted, so file order must not matter.
  Load(w, Level(Entry("Holder", "TilesFactory", R"([
      {"Component Type": "OptionComponent", "PType": 3},
      {"Component Type": "Body", "Mass": 2.5},
      {"Component Type": "MenuComponent", "PType": 2},
      {"Component Type": "Projectile"}, {"Component Type": "ProjectileComponent"},
      {"Component Type": "PlayerController"},
      {"Component Type": "PauseMenuComponent", "PType": 1}])")));
  GameObject* holder = Named(w, "Holder");
  ASSERT_NE(holder, nullptr);
  const std::pair<std::int32_t, const char*> expected[] = {
      {2, "Body"}, {4, "PlayerController"}, {6, "Projectile"}, {7, "ProjectileComponent"},
      {8, "PauseMenuComponent"}, {9, "MenuComponent"}, {10, "OptionComponent"}};
  ASSERT_EQ(holder->components.size(), 7u);
  for (std::size_t i = 0; i < 7; ++i) {
    EXPECT_EQ(holder->components[i]->type, expected[i].first);
    EXPECT_EQ(holder->components[i]->GetName(), expected[i].second);
    EXPECT_EQ(holder->components[i]->owner, holder);
  }
  // Each pair is a type number and the PType given above. The setting can be read from a recording
  // component alone; where a real component is registered under the name, the cast gives null and
  // the check is passed over.
  for (auto [type, menuType] : {std::pair{8, 1}, std::pair{9, 2}, std::pair{10, 3}}) {
    if (auto* r = dynamic_cast<objects_test::RecordingComponent*>(holder->GetComponent(type))) {
      EXPECT_EQ(r->menuType, menuType);
    }
  }
  // These are the fixed coordinates that Entry writes.
  EXPECT_EQ(holder->position, (Vec3{1.0f, 2.5f, -3.0f}));
  EXPECT_EQ(holder->factoryName, "TilesFactory");
}

// With pattern 0 the BuffFactory entries of type 8 and 9 are left out, while type 10 from the same
// factory and the tile still load. So the rule depends on the type number and not on the factory
// alone.
TEST(LevelReaderTest, PowerUpsLoadOnlyWithPatterns) {
  const std::string objects = Entry("Speed", "BuffFactory", "[]", "8") + "," +
                              Entry("Grow", "BuffFactory", "[]", "9") + "," +
                              Entry("Shrink", "BuffFactory", "[]", "10") + "," +
                              Entry("Tile", "TilesFactory", "[]", "3");
  {
    World w;
    Load(w, Level(objects, "0"));
    EXPECT_EQ(CurrentBuffPatterns().current, 0);
    EXPECT_EQ(Named(w, "Speed"), nullptr);
    EXPECT_EQ(Named(w, "Grow"), nullptr);
    EXPECT_NE(Named(w, "Shrink"), nullptr);
    EXPECT_NE(Named(w, "Tile"), nullptr);
  }
  {
    // A new World, so that "Speed" and "Grow" can come from this load alone.
    World w;
    Load(w, Level(objects, "1"));
    EXPECT_EQ(CurrentBuffPatterns().current, 1);
    EXPECT_NE(Named(w, "Speed"), nullptr);
    EXPECT_NE(Named(w, "Grow"), nullptr);
    // A character file read afterwards sets the pattern again.
    Load(w, Level(Entry("Rooster", "PlayerFactory", "[]", "1"), "0"));
    // The second load goes into the same World, yet its 0 replaces the 1: the latest file read
    // decides the pattern.
    EXPECT_EQ(CurrentBuffPatterns().current, 0);
  }
}

TEST(LevelReaderTest, AnimatePathZeroMeansNoAnimation) {
  struct Case {
    const char* value;
    const char* expected;  // null: no animation
  };
  // Just the exact text "0" stands for no animation. "0.txt" and "00" also begin with a zero and
  // must arrive unchanged, which rules out a test on the first character or on the numeric value.
  const Case cases[] = {{"0", nullptr}, {"0.txt", "0.txt"}, {"00", "00"},
                        {"Source Files/Assets/Animations/x.txt",
                         "Source Files/Assets/Animations/x.txt"}};
  for (const Case& c : cases) {
    World w;
    FillMissingPrototypes();
    bool asked = false;
    std::string animation = "unset";
    std::string sprite;
    std::string objectName;
    std::int32_t zOrder = -1;
    // The strings are copied during delivery because the message holds pointers that may be gone
    // once the sender returns. The captured locals are declared after w and so destroyed before
    // it; the id test must stay first, so that other messages during shutdown touch none of them.
    // No model is supplied, as the request itself is what is checked.
    w.graphics->onMessage = [&](Message* m) {
      if (m->id != MSG_CREATE_MODEL) return;
      auto* create = static_cast<CreateModelMessage*>(m);
      asked = true;
      animation = create->animatePath ? create->animatePath : "(null)";
      sprite = create->spritePath;
      objectName = create->objectName;
      zOrder = create->zOrder;
    };
    Load(w, Level(Entry("Sprite", "BGFactory",
                        std::string(R"([{"Component Type": "Model", "Sprite Path": "s.png", )") +
                            R"("Animate Path": ")" + c.value + R"(", "Z Order": 4}])")));
    // Without this, a request that was never sent would show up as a confusing mismatch with
    // "unset".
    ASSERT_TRUE(asked) << c.value;
    EXPECT_EQ(animation, c.expected ? c.expected : "(null)") << c.value;
    EXPECT_EQ(sprite, "s.png");
    EXPECT_EQ(objectName, "Sprite");
    EXPECT_EQ(zOrder, 4);
  }
}

TEST(LevelReaderTest, AMissingFileCreatesNothing) {
  World w;
  testing::internal::CaptureStdout();
  // Calls ReadLevel directly, because Load would create the file first. A file that cannot be
  // opened must be told apart by the return value as well as by the message.
  EXPECT_FALSE(ReadLevel(w.factory->serializer, "objtest_missing_level"));
  const std::string out = testing::internal::GetCapturedStdout();
  EXPECT_NE(out.find("objtest_missing_levelcannot be opened."), std::string::npos) << out;
  EXPECT_EQ(ObjectCount(w), 0u);
}

// An empty array is valid and gives a bare object, whereas a missing COMPONENTS key costs the
// whole entry. No prototypes are needed, as no component is made.
TEST(LevelReaderTest, EmptyComponentsGiveAnObjectWithoutComponents) {
  World w;
  Load(w, Level(Entry("Bare")));
  GameObject* bare = Named(w, "Bare");
  ASSERT_NE(bare, nullptr);
  EXPECT_TRUE(bare->components.empty());
}

TEST(LevelReaderTest, TheGamesOwnFilesLoadWithoutProblems) {
  const char* const names[] = {"NewLevel1", "JumpingLevel", "Underwaterlevel", "Winterlevel",
                               "Opening",   "Main_Menu",    "Level_Select",    "CharacterScreen",
                               "Rooster",   "Monkey",       "Sheep",           "Tiger"};
  int found = 0;
  for (const char* name : names) {
    // Assets that are absent are passed over, and found counts the rest so that a run without any
    // is reported as skipped and not as passed.
    if (!objects_test::JsonFileExists(name)) continue;
    ++found;
    World w;
    FillMissingPrototypes();
    AnswerModelRequests(w);
    testing::internal::CaptureStdout();
    EXPECT_TRUE(ReadLevel(w.factory->serializer, name)) << name;
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_GT(ObjectCount(w), 0u) << name;
    // Each line but the path line is a problem; a model the stand-in graphics cannot make is
    // not the file's fault.
    std::istringstream lines(out);
    std::string line;
    // Drops the path line, so that what remains is problems.
    std::getline(lines, line);
    while (std::getline(lines, line)) {
      if (line.find("no model was made") != std::string::npos) continue;
      // Tolerated model complaints can be numerous enough to bring on this closing line, so it is
      // not a failure in itself.
      if (line.find("more problems not listed") != std::string::npos) continue;
      // Does not end the test, so one run lists the remaining problems of this and later files.
      ADD_FAILURE() << name << ": " << line;
    }
  }
  if (found == 0) GTEST_SKIP() << "no level files in the asset tree yet";
}

TEST(LevelReaderTest, ALevelNamesItsThemeAndABadThemeIsReportedAndLeft) {
  struct Case {
    const char* theme;
    bool underwater;
    bool winter;
    bool reported;
  };
  const Case cases[] = {
      {R"("Winter")", false, true, false},
      {R"("Underwater")", true, false, false},
      {R"("Plain")", false, false, false},
      {R"("Lava")", false, false, true},
      {"3", false, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.theme);
    World w;
    // The theme outlives the World and a bad value leaves it as it was. Without this reset, a
    // theme from an earlier load could remain and the two false flags expected for "Lava" and 3
    // would depend on test order.
    CurrentLevelTheme() = LevelTheme{};
    // Written out by hand because Level has no THEME key; the theme is raw JSON, so 3 arrives as a
    // number.
    const Result r = Load(w, R"({"BUFFPATTERNS": 0, "THEME": )" + std::string(c.theme) +
                                 R"(, "OBJECTS": [)" + Entry("Tile") + "]}");
    EXPECT_TRUE(r.read);
    EXPECT_EQ(CurrentLevelTheme().underwater, c.underwater);
    EXPECT_EQ(CurrentLevelTheme().winter, c.winter);
    // Compares both ways: a bad theme must be mentioned, and a good one must produce no line about
    // THEME.
    EXPECT_EQ(r.out.find("THEME") != std::string::npos, c.reported) << r.out;
    // A bad theme costs nothing else: the tile loads in all five cases.
    EXPECT_NE(Named(w, "Tile"), nullptr);
  }
}
