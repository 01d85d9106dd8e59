/*
 * Saves levels and checks both the text written and the objects that a load makes of it. Render
 * turns hand-written entries into either a complete input level or the text a save of it should
 * give, and Describe flattens the live objects into lines so that two loads can be compared in one
 * assertion. Save and Read wrap the writer and the reader and catch what they print. Several tests
 * then make a save fail in different ways and require the old file to stay as it was and the
 * failure to be printed.
 */
#include "objects/LevelWriter.h"

#include <gtest/gtest.h>

#include <sched.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

#include <array>
#include <string>
#include <vector>

#include "data/BuffPatterns.h"
#include "data/JsonSerializer.h"
#include "objects/LevelReader.h"
#include "graphics/ModelWorld.h"
#include "objects/ObjectsTestWorld.h"
#include "graphics/Model.h"
#include "graphics/ModelComponent.h"
#include "physics/Body.h"
#include "support/GameHarness.h"

using objects_test::FillMissingPrototypes;
using objects_test::Lines;
using objects_test::Named;
using objects_test::RecordingComponent;
using objects_test::TempJsonFile;
using objects_test::World;

namespace {
// A level written out by hand in the saved form: four spaces per level, one member or element
// per line, floats in their shortest round-trip form.
struct ComponentEntry {
  // Decides in Render which of the fields below are written; a kind that has no use for a field
  // ignores it.
  std::string kind;
  std::string sprite = {};
  std::string animation = "0";
  int zOrder = 0;
  // Kept as text, like the floats of ObjectEntry, so that an entry spells out the exact digits
  // expected in the file, "0.0" and not "0".
  std::string mass = "0.0";
  // Written as "PType", and just for the three menu kinds.
  int menuType = 0;
};

struct ObjectEntry {
  int type;
  std::string name;
  std::string factory;
  std::array<std::string, 3> position;
  std::array<std::string, 3> scale;
  std::string rotation;
  std::vector<ComponentEntry> components;
};

// Tells whether a save is expected to keep the object. The factory name alone decides: of the
// thirteen entries in EveryKind four fall out here and nine remain.
bool Saved(const ObjectEntry& o) {
  return o.factory != "PlayerFactory" && o.factory != "HPFactory" &&
         o.factory != "ProjectilesFactory" && o.factory != "ProjFactory";
}

// Puts the text together without the serializer, so an error in the writer cannot slip into the
// expectation as well. With asSaved false every entry is written, which gives the input for a
// first load; with true the entries rejected by Saved are missing. Strings go in unescaped, so
// names and paths must hold no quotes or backslashes.
std::string Render(int patterns, const std::vector<ObjectEntry>& objects, bool asSaved) {
  std::string out = "{\n    \"BUFFPATTERNS\": " + std::to_string(patterns) +
                    ",\n    \"OBJECTS\": [";
  bool firstObject = true;
  auto vec3 = [](const std::array<std::string, 3>& v) {
    return "[\n                " + v[0] + ",\n                " + v[1] + ",\n                " +
           v[2] + "\n            ]";
  };
  for (const ObjectEntry& o : objects) {
    if (asSaved && !Saved(o)) continue;
    // The comma goes in front of an element and firstObject changes only after the skip above, so
    // an object left out, even the very first, leaves no stray comma.
    out += firstObject ? "\n" : ",\n";
    firstObject = false;
    out += "        {\n";
    out += "            \"Type\": " + std::to_string(o.type) + ",\n";
    out += "            \"Name\": \"" + o.name + "\",\n";
    out += "            \"Factory\": \"" + o.factory + "\",\n";
    out += "            \"Position\": " + vec3(o.position) + ",\n";
    out += "            \"Scale\": " + vec3(o.scale) + ",\n";
    out += "            \"Rotation\": " + o.rotation + ",\n";
    out += "            \"COMPONENTS\": [";
    bool firstComponent = true;
    for (const ComponentEntry& c : o.components) {
      out += firstComponent ? "\n" : ",\n";
      firstComponent = false;
      const std::string in = "                    ";
      out += "                {\n" + in + "\"Component Type\": \"" + c.kind + "\"";
      // A kind without a branch here, such as PlayerController, gets nothing but its "Component
      // Type". Each branch starts with the comma, so the last member has none after it.
      if (c.kind == "Model") {
        out += ",\n" + in + "\"Sprite Path\": \"" + c.sprite + "\",\n" + in +
               "\"Animate Path\": \"" + c.animation + "\",\n" + in +
               "\"Z Order\": " + std::to_string(c.zOrder);
      } else if (c.kind == "Body") {
        out += ",\n" + in + "\"Mass\": " + c.mass;
      } else if (c.kind == "PauseMenuComponent" || c.kind == "MenuComponent" ||
                 c.kind == "OptionComponent") {
        out += ",\n" + in + "\"PType\": " + std::to_string(c.menuType);
      }
      out += "\n                }";
    }
    // An empty array closes on the line it was opened, as [], while a filled one has its bracket
    // on a line of its own under the key.
    out += firstComponent ? "]\n" : "\n            ]\n";
    out += "        }";
  }
  out += firstObject ? "]\n}" : "\n    ]\n}";
  return out;
}

// Render ends at the last brace, so a newline at the end of a saved file must not count as a
// difference. Only the end is cut; indentation within the text still matters.
std::string Trimmed(std::string text) {
  while (!text.empty() && (text.back() == '\n' || text.back() == ' ')) text.pop_back();
  return text;
}

ComponentEntry ModelEntry(const std::string& sprite, const std::string& animation, int z) {
  // Only the kind is given; the other members take their default initialisers, so a model entry
  // keeps mass "0.0" and menu type 0.
  ComponentEntry c{"Model"};
  c.sprite = sprite;
  c.animation = animation;
  c.zOrder = z;
  return c;
}
ComponentEntry BodyEntry(const std::string& mass) {
  ComponentEntry c{"Body"};
  c.mass = mass;
  return c;
}
ComponentEntry MenuEntry(const std::string& kind, int menuType) {
  ComponentEntry c{kind};
  c.menuType = menuType;
  return c;
}

// Every factory and every component kind; in the map's order, so that a save of it lists the
// saved objects in the same order.
std::vector<ObjectEntry> EveryKind() {
  const std::array<std::string, 3> origin{"0.0", "0.0", "0.0"};
  const std::array<std::string, 3> unit{"1.0", "1.0", "1.0"};
  const std::string tex = "Source Files/Assets/Textures/";
  // The digits must already be in the form the writer gives, since the saved file is compared
  // character by character. 0.10000000149011612 is the float nearest to 0.1, widened to double and
  // written in the fewest digits that read back the same; 1.0000000116860974e-7 is the same for
  // 1e-7 and covers the exponent form.
  return {
      {5, "Background", "BGFactory", {"0.0", "0.0", "1.0"}, {"20.0", "20.0", "1.0"}, "0.0",
       {ModelEntry(tex + "background.png", "0", 0)}},
      {8, "Speed", "BuffFactory", {"0.10000000149011612", "-2.0", "0.0"}, unit, "0.0",
       {BodyEntry("1.5"), ModelEntry(tex + "buff.png", "Source Files/Assets/Animations/buff.txt", 3)}},
      {14, "HP1", "HPFactory", {"-6.5", "8.0", "0.0"}, {"4.0", "1.0", "1.0"}, "0.0",
       {ModelEntry(tex + "hp.png", "0", 9)}},
      {20, "Result", "LvlObjFactory", origin, unit, "0.0", {ModelEntry(tex + "result.png", "0", 8)}},
      {6, "Dummy", "LvlObjFactory", {"3.0", "4.0", "0.0"}, {"2.0", "1.0", "1.0"}, "90.0",
       {BodyEntry("2.0"), {"PlayerController"}, {"Projectile"}, {"ProjectileComponent"}}},
      {16, "Start", "MenuFactory", origin, unit, "0.0",
       {ModelEntry(tex + "start.png", "0", 5), MenuEntry("MenuComponent", 19)}},
      {17, "SoundSwitch", "OptionFactory", origin, unit, "0.0",
       {ModelEntry(tex + "sound.png", "0", 6), MenuEntry("OptionComponent", 1)}},
      {18, "Resume", "PauseMenuFactory", origin, unit, "0.0",
       {ModelEntry(tex + "resume.png", "0", 7), MenuEntry("PauseMenuComponent", 0)}},
      {1, "Rooster", "PlayerFactory", {"-5.0", "1.0", "0.0"}, unit, "0.0",
       {BodyEntry("1.0"), ModelEntry(tex + "rooster.png", "Source Files/Assets/Animations/r.txt", 4),
        {"PlayerController"}, {"Projectile"}}},
      {15, "ProBar", "ProjFactory", origin, unit, "0.0", {ModelEntry(tex + "bar.png", "0", 9)}},
      {7, "Egg", "ProjectilesFactory", origin, {"0.5", "0.5", "0.0"}, "0.0",
       {BodyEntry("0.5"), ModelEntry(tex + "egg.png", "0", 4), {"ProjectileComponent"}}},
      {12, "Spike", "SpikeFactory", {"2.0", "-7.25", "0.0"}, unit, "-45.5",
       {BodyEntry("0.0"), ModelEntry(tex + "spike.png", "Source Files/Assets/Animations/s.txt", 2)}},
      {3, "Tile", "TilesFactory", {"100.0", "1.0000000116860974e-7", "0.0"}, {"3.0", "1.0", "1.0"}, "0.0",
       {BodyEntry("0.0"), ModelEntry(tex + "tile.png", "0", 1)}},
  };
}

// Names, types, transforms and the components' names and type numbers of every listed object.
std::vector<std::string> Describe(ObjectMap& map) {
  // One line per object, by map key first and then by place in that key's list. Line i therefore
  // belongs to entry i of a level only if the level lists its objects in this order too.
  std::vector<std::string> lines;
  for (auto& entry : map) {
    for (GameObject* o : *entry.second) {
      std::string line = entry.first + " " + o->factoryName + " " + o->name + " " +
                         std::to_string(o->type);
      for (float f : {o->position.x, o->position.y, o->position.z, o->scale.x, o->scale.y,
                      o->scale.z, o->rotation}) {
        // std::to_string gives six decimals, so 1.0000000116860974e-7 appears as 0.000000.
        // Differences that small show up in the comparison of the saved text, not here.
        line += " " + std::to_string(f);
      }
      for (GameComponent* c : o->components) {
        line += " " + c->GetName() + "#" + std::to_string(c->type);
        // The casts go by class, not by name: a component of another class that reports the same
        // name is listed with its name and type number alone.
        if (auto* modelComponent = dynamic_cast<ModelComponent*>(c)) {
          const Model* model = modelComponent->model;
          // A component without a model still gets a full entry, "(|No Animation|0)", so that
          // losing a model in a save changes the line.
          line += "(" + (model ? model->texturePath : "") + "|" +
                  (model ? model->animationName : "No Animation") + "|" +
                  std::to_string(model ? model->zOrder : 0) + ")";
        }
        if (auto* body = dynamic_cast<Body*>(c)) line += "(" + std::to_string(body->mass) + ")";
      }
      lines.push_back(line);
    }
  }
  return lines;
}

std::vector<std::string> Describe(World& w) { return Describe(w.manager->objectMap); }

// Returns the writer's own result and, if out is given, what was printed meanwhile. GoogleTest
// allows one capture of stdout at a time, so this and Read must not be called while another
// capture is running.
bool Save(World& w, const std::string& name, std::string* out = nullptr) {
  testing::internal::CaptureStdout();
  const bool ok = WriteLevel(w.factory->serializer, name);
  const std::string text = testing::internal::GetCapturedStdout();
  if (out) *out = text;
  return ok;
}

// Checks nothing and drops the output; callers find out from the world whether the load worked.
void Read(World& w, const std::string& name) {
  testing::internal::CaptureStdout();
  ReadLevel(w.factory->serializer, name);
  testing::internal::GetCapturedStdout();
}
}  // namespace

TEST(LevelWriterTest, ALevelOfEveryKindSurvivesLoadSaveLoad) {
  const std::vector<ObjectEntry> level = EveryKind();
  TempJsonFile original("objtest_roundtrip_a", Render(1, level, false));
  TempJsonFile saved("objtest_roundtrip_b");
  TempJsonFile savedAgain("objtest_roundtrip_c");

  std::vector<std::string> first;
  {
    // The world lives only in this block and the second load gets a new one, so nothing in the
    // second description can be left over from the first.
    graphics_test::ModelWorld w;
    FillMissingPrototypes();
    w.AnswerModelRequests();
    Read(w, original.name);
    first = Describe(w);
    // The loop further down takes first[i] for level[i], which holds only with exactly one line
    // per entry.
    ASSERT_EQ(first.size(), level.size());
    ASSERT_TRUE(Save(w, saved.name));
  }
  // The saved text is the level in the saved form, without what the character files provide.
  EXPECT_EQ(Trimmed(saved.Read()), Render(1, level, true));

  std::vector<std::string> second;
  {
    graphics_test::ModelWorld w;
    FillMissingPrototypes();
    w.AnswerModelRequests();
    Read(w, saved.name);
    second = Describe(w);
    ASSERT_TRUE(Save(w, savedAgain.name));
  }
  // The first load still has the players, bars and projectiles that the saved file lacks, so its
  // lines are cut down to the saved ones before comparing.
  std::vector<std::string> firstSaved;
  for (std::size_t i = 0; i < level.size(); ++i) {
    if (Saved(level[i])) firstSaved.push_back(first[i]);
  }
  EXPECT_EQ(second, firstSaved);
  // Saving what a save gave must change nothing, down to the last byte; this one needs no
  // trimming.
  EXPECT_EQ(savedAgain.Read(), saved.Read());
}

TEST(LevelWriterTest, BodyMassAndFloatsReadBackAsTheSameFloats) {
  // The input uses forms that differ from the saved one: an integer where a float is meant,
  // exponents, and a compact layout. 3.4028234e38 rounds to the largest finite float, so any drift
  // upwards would leave the range.
  TempJsonFile file("objtest_floats",
                    R"({"BUFFPATTERNS": 0, "OBJECTS": [{"Type": 3, "Name": "T",
                        "Factory": "TilesFactory", "Position": [0.1, 100, -0.3],
                        "Scale": [1e-3, 3.4028234e38, 2], "Rotation": 33.3,
                        "COMPONENTS": [{"Component Type": "Body", "Mass": 0.7}]}]})");
  TempJsonFile saved("objtest_floats_saved");
  Vec3 position;
  Vec3 scale;
  float rotation = 0.0f;
  {
    World w;
    FillMissingPrototypes();
    Read(w, file.name);
    GameObject* t = Named(w, "T");
    ASSERT_NE(t, nullptr);
    // Copied by value, because t must not be used once this block has ended its world.
    position = t->position;
    scale = t->scale;
    rotation = t->rotation;
    ASSERT_TRUE(Save(w, saved.name));
  }
  const std::string text = saved.Read();
  // The sixteen spaces in front are the depth of an array element, so the layout is checked along
  // with the digits. The next line expects the integer 100 to come out as 100.0.
  EXPECT_NE(text.find("                0.10000000149011612,\n"), std::string::npos) << text;
  EXPECT_NE(text.find("                100.0,\n"), std::string::npos) << text;
  World w;
  FillMissingPrototypes();
  Read(w, saved.name);
  GameObject* t = Named(w, "T");
  ASSERT_NE(t, nullptr);
  EXPECT_EQ(t->position, position);
  EXPECT_EQ(t->scale, scale);
  // Compared without a tolerance: text with enough digits has to give back the very same float.
  EXPECT_EQ(t->rotation, rotation);
  EXPECT_EQ(t->position.x, 0.1f);
  ASSERT_NE(t->GetComponent(2), nullptr);
  // The digits are looked for only where the real Body is in use. The float nearest to 0.7,
  // widened to double, is 0.699999988079071.
  if (objects_test::IsRealComponent("Body")) {
    EXPECT_NE(text.find("\"Mass\": 0.699999988079071"), std::string::npos) << text;
  }
}

TEST(LevelWriterTest, PlayersBarsAndProjectilesAreNotSaved) {
  TempJsonFile saved("objtest_no_players");
  World w;
  w.Make("PlayerFactory", "Rooster", 1);
  w.Make("PlayerFactory", "Monkey", 0);
  w.Make("HPFactory", "HP1");
  w.Make("ProjFactory", "ProBar");
  w.Make("ProjectilesFactory", "Egg", 7);
  w.Make("TilesFactory", "Tile", 3);
  // The pattern number does not belong to the World, so it is put back to 0 after the save for the
  // tests that follow. A value other than 0 shows that the header takes the current number and not
  // a fixed one.
  CurrentBuffPatterns().current = 2;
  ASSERT_TRUE(Save(w, saved.name));
  CurrentBuffPatterns().current = 0;
  const std::string text = saved.Read();
  EXPECT_EQ(text.find("Rooster"), std::string::npos);
  EXPECT_EQ(text.find("HP1"), std::string::npos);
  EXPECT_EQ(text.find("ProBar"), std::string::npos);
  EXPECT_EQ(text.find("Egg"), std::string::npos);
  EXPECT_NE(text.find("\"Name\": \"Tile\""), std::string::npos);
  // With a start position of 0, rfind can match only at the very beginning, so this checks how the
  // file starts.
  EXPECT_EQ(text.rfind("{\n    \"BUFFPATTERNS\": 2,\n    \"OBJECTS\": [\n", 0), 0u) << text;
}

TEST(LevelWriterTest, AFailedSaveLeavesTheOldFileAndSaysSo) {
  TempJsonFile level("objtest_failed_save", "{\"BUFFPATTERNS\": 0, \"OBJECTS\": []}");
  const std::string before = level.Read();
  World w;
  w.Make("TilesFactory", "Tile", 3);
  // The save's temporary file cannot be made in a folder mounted read-only (which holds for root
  // too, unlike a folder's permissions): a child process saves in a mount namespace of its own
  // where the JSON folder is, and tells its result and output through a pipe.
  int pipeFds[2];
  ASSERT_EQ(pipe(pipeFds), 0);
  // The child works on its own copy of the world made above, and its mounts vanish with its
  // namespace.
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    close(pipeFds[0]);
    const char* folder = "Source Files/Assets/Json File";
    std::string report = "unavailable";
    // The order matters. The namespace comes first, then private propagation, so that the mounts
    // do not reach the parent; the folder is then bound onto itself, because a remount can only
    // change the flags of something already mounted. If a step fails, the later ones are not tried
    // and the report stays "unavailable".
    if (unshare(CLONE_NEWNS) == 0 && mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0 &&
        mount(folder, folder, nullptr, MS_BIND, nullptr) == 0 &&
        mount(nullptr, folder, nullptr, MS_REMOUNT | MS_BIND | MS_RDONLY, nullptr) == 0) {
      testing::internal::CaptureStdout();
      const bool ok = WriteLevel(w.factory->serializer, level.name);
      // The first character is the result and the rest is what was printed, so a failed save sends
      // "0" followed by its message.
      report = std::string(ok ? "1" : "0") + testing::internal::GetCapturedStdout();
    }
    const ssize_t written = write(pipeFds[1], report.data(), report.size());
    // _exit ends the child at once, without the exit handlers and buffered output it inherited,
    // and keeps it from going on to run the parent's tests.
    _exit(written == static_cast<ssize_t>(report.size()) ? 0 : 1);
  }
  // As long as the parent holds a write end itself, read never reports the end of the data and the
  // loop below would hang.
  close(pipeFds[1]);
  std::string report;
  char buffer[512];
  ssize_t n = 0;
  while ((n = read(pipeFds[0], buffer, sizeof buffer)) > 0) report.append(buffer, n);
  close(pipeFds[0]);
  int status = 0;
  // Waiting comes after the pipe is drained, so a child with a long report cannot block on a full
  // pipe while the parent waits for it.
  waitpid(child, &status, 0);
  if (report == "unavailable") GTEST_SKIP() << "no right to mount a folder read-only here";
  // The report is empty if the child died before writing, and report[0] below needs at least one
  // character.
  ASSERT_FALSE(report.empty());
  const bool saved = report[0] == '1';
  const std::string out = report.substr(1);
  EXPECT_FALSE(saved);
  EXPECT_EQ(level.Read(), before);
  EXPECT_EQ(Lines(out), 1) << out;
  EXPECT_NE(out.find("fopen failed errno: "), std::string::npos) << out;
}

TEST(LevelWriterTest, ASaveCutShortLeavesTheOldFileAndSaysSo) {
  TempJsonFile level("objtest_cut_save", "{\"BUFFPATTERNS\": 0, \"OBJECTS\": []}");
  const std::string before = level.Read();
  JsonSerializer out;
  testing::internal::CaptureStdout();
  // The root object is never ended, as when a save stops half way.
  const bool opened = out.OpenForWrite(level.name);
  out.BeginWrite();
  out.StartObject();
  out.WriteKey("BUFFPATTERNS");
  out.WriteInt(3);
  out.Close();
  // Read now, because the second write goes through the same serializer and its result is asked
  // for separately at the end.
  const bool firstOk = out.LastWriteSucceeded();
  // A write whose document never began.
  const bool reopened = out.OpenForWrite(level.name);
  out.Close();
  const std::string text = testing::internal::GetCapturedStdout();
  EXPECT_TRUE(opened);
  EXPECT_TRUE(reopened);
  EXPECT_FALSE(firstOk);
  EXPECT_FALSE(out.LastWriteSucceeded());
  EXPECT_EQ(level.Read(), before);
  // Two unfinished writes, one line each; both were opened successfully, so neither line is about
  // opening.
  EXPECT_EQ(Lines(text), 2) << text;
  EXPECT_NE(text.find(level.Path() + ": the level could not be saved"), std::string::npos)
      << text;
  EXPECT_FALSE(std::ifstream(level.Path() + ".saving").good());
}

TEST(LevelWriterTest, ASaveOnAFullDiskLeavesTheOldFileAndSaysSo) {
  TempJsonFile level("objtest_full_disk", "{\"BUFFPATTERNS\": 0, \"OBJECTS\": []}");
  const std::string before = level.Read();
  World w;
  // A hundred objects take far more than the 4096 bytes allowed below, so the limit is met in the
  // middle of the level.
  for (int i = 0; i < 100; ++i) w.Make("TilesFactory", "Tile" + std::to_string(i), 3);
  // A file-size limit stands in for a full disk: every write past it fails.
  rlimit previous{};
  ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &previous), 0);
  rlimit small = previous;
  // Only the soft limit goes down. The hard one stays, since a process without privileges could
  // not raise the limit again otherwise.
  small.rlim_cur = 4096;
  // By default this signal ends a process that writes past the limit. Ignored, it leaves the write
  // to fail with an error, which the writer can then report.
  const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
  std::string out;
  const bool ok = Save(w, level.name, &out);
  // Put back before anything is checked, as the limit holds for every file this process writes,
  // including the test's own output.
  setrlimit(RLIMIT_FSIZE, &previous);
  std::signal(SIGXFSZ, previousHandler);
  EXPECT_FALSE(ok);
  EXPECT_EQ(level.Read(), before);
  EXPECT_EQ(Lines(out), 1) << out;
  EXPECT_NE(out.find(level.Path() + ": the level could not be saved (writing failed"),
            std::string::npos)
      << out;
  EXPECT_FALSE(std::ifstream(level.Path() + ".saving").good());
  // With room again the same save goes through.
  EXPECT_TRUE(Save(w, level.name));
  // Tile99 is the last object made, a sign that the list was not cut short.
  EXPECT_NE(level.Read().find("\"Name\": \"Tile99\""), std::string::npos);
}

TEST(LevelWriterTest, TextThatIsNotUtf8IsNotSavedIntoAFileNoLoadCouldRead) {
  TempJsonFile level("objtest_not_utf8", "{\"BUFFPATTERNS\": 0, \"OBJECTS\": []}");
  const std::string before = level.Read();
  struct Case {
    const char* what;
    std::string name;
    // The name as the message should show it, each bad byte as \x and two hex digits.
    const char* shown;
  };
  // Each name breaks a different rule: e9 starts a sequence that never follows, c0 af spends two
  // bytes on a slash that needs one, ed a0 80 would be U+D800, e2 82 lacks its third byte, and f4
  // 90 80 80 would be U+110000. The second literal is split before the b, which would otherwise be
  // read as part of the hex escape.
  const Case cases[] = {{"a Latin-1 byte", "Caf\xe9", "Caf\\xe9"},
                        {"an overlong slash", "a\xc0\xaf" "b", "a\\xc0\\xafb"},
                        {"a surrogate", "x\xed\xa0\x80", "x\\xed\\xa0\\x80"},
                        {"a cut sequence", "euro\xe2\x82", "euro\\xe2\\x82"},
                        {"past U+10FFFF", "\xf4\x90\x80\x80", "\\xf4\\x90\\x80\\x80"}};
  for (const Case& c : cases) {
    World w;
    // One bad name must fail the whole save even with a good object beside it.
    w.Make("TilesFactory", "Fine", 3);
    w.Make("TilesFactory", c.name, 3);
    std::string out;
    EXPECT_FALSE(Save(w, level.name, &out)) << c.what;
    EXPECT_EQ(level.Read(), before) << c.what;
    EXPECT_EQ(Lines(out), 1) << out;
    EXPECT_NE(out.find(std::string("not UTF-8: \"") + c.shown + "\""), std::string::npos)
        << c.what << "\n" << out;
  }
  // Well-formed UTF-8 goes out and comes back as it was.
  World w;
  // Holds a two-byte and a four-byte character, so the check must not turn away longer sequences
  // as such.
  w.Make("TilesFactory", "Caf\xc3\xa9 \xf0\x9f\x90\x91", 3);
  ASSERT_TRUE(Save(w, level.name));
  World again;
  Read(again, level.name);
  EXPECT_NE(Named(again, "Caf\xc3\xa9 \xf0\x9f\x90\x91"), nullptr) << level.Read();
}

TEST(LevelWriterTest, ASavedLevelKeepsItsFileMode) {
  TempJsonFile level("objtest_mode", "{\"BUFFPATTERNS\": 0, \"OBJECTS\": []}");
  // A new file under the common umask of 022 gets 0644, so a replacement that did not take over
  // the old mode would be noticed.
  ASSERT_EQ(chmod(level.Path().c_str(), 0640), 0);
  World w;
  w.Make("TilesFactory", "Tile", 3);
  ASSERT_TRUE(Save(w, level.name));
  struct stat after {};
  ASSERT_EQ(stat(level.Path().c_str(), &after), 0);
  // The mask drops the file type, which st_mode holds as well.
  EXPECT_EQ(after.st_mode & 07777, 0640u);
  EXPECT_NE(level.Read().find("\"Name\": \"Tile\""), std::string::npos);
}

TEST(LevelWriterTest, AReadOnlyLevelIsNotReplaced) {
  if (geteuid() == 0) GTEST_SKIP() << "root may write any file";
  TempJsonFile level("objtest_read_only", "{\"BUFFPATTERNS\": 0, \"OBJECTS\": []}");
  const std::string before = level.Read();
  // Only the file loses its write permission. Renaming another file over it needs no more than a
  // writable folder, so the save has to heed the old file's mode itself.
  ASSERT_EQ(chmod(level.Path().c_str(), 0444), 0);
  World w;
  w.Make("TilesFactory", "Tile", 3);
  std::string out;
  EXPECT_FALSE(Save(w, level.name, &out));
  EXPECT_EQ(level.Read(), before);
  EXPECT_EQ(Lines(out), 1) << out;
  EXPECT_NE(out.find("fopen failed errno: "), std::string::npos) << out;
}

TEST(LevelWriterTest, SaveThroughTheFactoryWritesTheWorld) {
  TempJsonFile level("objtest_factory_save");
  World w;
  w.Make("BGFactory", "Sky", 5);
  testing::internal::CaptureStdout();
  // Takes the message route through the engine instead of calling WriteLevel directly.
  SaveLevel save(level.name);
  w.engine->SendToSystem("Factory", &save);
  testing::internal::GetCapturedStdout();
  EXPECT_NE(level.Read().find("\"Name\": \"Sky\""), std::string::npos);
  EXPECT_FALSE(std::ifstream(level.Path() + ".saving").good());
}

TEST(LevelWriterTest, EveryArenaSurvivesASaveInTheWholeGame) {
  GameHarness h{Backend::kNull};
  GetObjectMap request;
  h.engine().SendToSystem("GameObjectManager", &request);
  ASSERT_NE(request.objectMap, nullptr);
  // The same map is looked at after every load below, so each load has to clear it and fill it
  // again; objects left behind would show as extra lines in reloaded.
  ObjectMap& map = *request.objectMap;
  TempJsonFile first("objtest_arena1");
  TempJsonFile second("objtest_arena2");
  auto send = [&h](Message* m) { h.engine().SendToSystem("Factory", m); };
  for (const char* arena : {"NewLevel1", "JumpingLevel", "Underwaterlevel", "Winterlevel"}) {
    testing::internal::CaptureStdout();
    LoadLevel load(arena);
    send(&load);
    const std::vector<std::string> loaded = Describe(map);
    // The arena's own file is only read. Both saves go to temporary files, and the reload takes
    // the first of them.
    SaveLevel save(first.name);
    send(&save);
    LoadLevel reload(first.name);
    send(&reload);
    const std::vector<std::string> reloaded = Describe(map);
    SaveLevel saveAgain(second.name);
    send(&saveAgain);
    testing::internal::GetCapturedStdout();
    // An arena that loaded as nothing would pass the comparisons below.
    EXPECT_FALSE(loaded.empty()) << arena;
    // The whole game has a graphics system: the sprites came along.
    EXPECT_NE(first.Read().find("\"Sprite Path\": \"Source Files/Assets/Textures/"),
              std::string::npos)
        << arena;
    EXPECT_EQ(reloaded, loaded) << arena;
    EXPECT_EQ(second.Read(), first.Read()) << arena;
  }
}
