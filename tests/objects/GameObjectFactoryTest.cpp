/*
 * Drives the factory system with messages inside a World whose other systems record what they are
 * sent. A test sends a create, load, save, restart or bind request, then reads the manager's list
 * for each factory name and the recorded messages to see what happened. Lists grow at the end, so
 * position in a list tells which request made an object. Level and character data come from small
 * JSON files written for the test, and printed text is captured so that it can be checked or kept
 * out of the test log.
 */
#include "objects/GameObjectFactory.h"

#include <gtest/gtest.h>

#include "ObjectsTestWorld.h"
#include "objects/LevelTheme.h"
#include "objects/ObjectClasses.h"

using objects_test::Lines;
using objects_test::TempJsonFile;
using objects_test::World;

namespace {
// The same names are the keys of the manager's object map, so this one table serves both the
// registry test and the list test.
const char* const kFactoryNames[] = {
    "PlayerFactory", "BGFactory",       "TilesFactory", "HPFactory",
    "ProjectilesFactory", "BuffFactory", "SpikeFactory", "ProjFactory",
    "LvlObjFactory", "MenuFactory",     "PauseMenuFactory", "OptionFactory"};
}  // namespace

TEST(GameObjectFactoryTest, RegistryHoldsTheTwelveFactories) {
  World w;
  EXPECT_EQ(FactoryRegistry().size(), 12u);
  for (const char* name : kFactoryNames) EXPECT_NE(FindFactory(name), nullptr) << name;
  EXPECT_EQ(w.factory->GetName(), "Factory");
  Vec3 p;
  // The factory system has a Create like the factories it looks after, but it makes no object
  // itself and answers null.
  EXPECT_EQ(w.factory->Create(&p, &p, 0.0f, 0), nullptr);
}

// The lists exist before the first object is made, so code can look up a factory's list without
// first asking whether anything was created.
TEST(GameObjectFactoryTest, InitializeGivesEveryFactoryAnEmptyList) {
  World w;
  ASSERT_EQ(w.manager->objectMap.size(), 12u);
  for (const char* name : kFactoryNames) {
    ASSERT_TRUE(w.manager->objectMap.count(name)) << name;
    EXPECT_TRUE(w.manager->objectMap.at(name)->empty()) << name;
  }
}

TEST(GameObjectFactoryTest, CreateObjectAppendsToItsFactorysList) {
  World w;
  // The pointer returned is the very object held in the list, so the caller must not delete it as
  // it would after calling a factory's Create directly.
  GameObject* object = CreateObject("SpikeFactory", {1, 2, 3}, {4, 5, 6}, 45.0f, 12);
  ASSERT_NE(object, nullptr);
  EXPECT_NE(dynamic_cast<Spike*>(object), nullptr);
  ASSERT_EQ(w.List("SpikeFactory").size(), 1u);
  EXPECT_EQ(w.List("SpikeFactory")[0], object);
}

TEST(GameObjectFactoryTest, UnknownFactoryNameGivesOneLineAndNull) {
  World w;
  testing::internal::CaptureStdout();
  GameObject* object = CreateObject("CarFactory", {}, {}, 0.0f, 3);
  const std::string out = testing::internal::GetCapturedStdout();
  EXPECT_EQ(object, nullptr);
  EXPECT_EQ(Lines(out), 1) << out;
  EXPECT_NE(out.find("CarFactory"), std::string::npos);
  // Still twelve: looking up the unknown name must not leave a new empty list behind in the map.
  EXPECT_EQ(w.manager->objectMap.size(), 12u);
}

// The message path does more than Create: it also fills in name and factory name, then asks
// graphics for a sprite if the type calls for one.
TEST(GameObjectFactoryTest, CreateObjectMessageAsksForASpriteOnlyForSpriteTypes) {
  struct Case {
    std::int32_t type;
    bool asksForModel;
  };
  // Types 5, 10 and 20 must send no sprite request even though the message carries a texture path;
  // the type decides, not the path.
  const Case cases[] = {{2, true}, {3, true}, {5, false}, {8, true}, {9, true},
                        {10, false}, {12, true}, {19, true}, {20, false}, {21, true}};
  for (const Case& c : cases) {
    // A new world for each case, so the list holds exactly one object and the count of sprite
    // requests starts from zero.
    World w;
    objects_test::FillMissingPrototypes();
    std::string sprite;
    std::string objectName;
    // Neither "unset" here nor the -1 below is an expected result, so the later checks for null
    // and 0 can pass only if the callback ran and copied real values.
    const char* animation = "unset";
    std::int32_t zOrder = -1;
    // Runs while graphics receives the message. The fields are copied out here so that the checks
    // do not depend on the message living on after the send. Other ids are skipped before the
    // cast, because only this id is known to be a CreateModelMessage.
    w.graphics->onMessage = [&](Message* m) {
      if (m->id != MSG_CREATE_MODEL) return;
      auto* create = static_cast<CreateModelMessage*>(m);
      sprite = create->spritePath;
      objectName = create->objectName;
      animation = create->animatePath;
      zOrder = create->zOrder;
    };
    CreateGameObject message;
    message.factory = "TilesFactory";
    message.name = "Made";
    message.texturePath = "Source Files/Assets/Textures/tile.png";
    message.position = {1, 2, 1};
    message.scale = {3, 4, 1};
    message.rotation = 10.0f;
    message.type = c.type;
    message.zOrder = 7;
    // Only one stdout capture can be active at a time, so each pass of the loop must end its
    // capture before the next begins.
    testing::internal::CaptureStdout();
    w.engine->SendToSystem("Factory", &message);
    testing::internal::GetCapturedStdout();

    ASSERT_EQ(w.List("TilesFactory").size(), 1u) << c.type;
    GameObject* object = w.List("TilesFactory")[0];
    EXPECT_EQ(object->name, "Made");
    EXPECT_EQ(object->factoryName, "TilesFactory");
    EXPECT_EQ(object->position, (Vec3{1, 2, 1}));
    EXPECT_EQ(object->scale, (Vec3{3, 4, 1}));
    EXPECT_EQ(object->rotation, 10.0f);
    EXPECT_EQ(object->type, c.type);
    EXPECT_EQ(w.graphics->Count(MSG_CREATE_MODEL), c.asksForModel ? 1 : 0) << c.type;
    if (c.asksForModel) {
      EXPECT_EQ(sprite, message.texturePath);
      EXPECT_EQ(objectName, "Made");
      EXPECT_EQ(animation, nullptr);
      // The create message asked for 7, but the sprite request goes out with 0: the requested
      // order is not passed on this way.
      EXPECT_EQ(zOrder, 0);
    }
    // The recording graphics system makes no model, so nothing is attached.
    EXPECT_TRUE(object->components.empty()) << c.type;
  }
}

TEST(GameObjectFactoryTest, RestartClearsTheWorldAndStartsTheMatch) {
  World w;
  w.Make("BGFactory", "bg");
  Message restart(MSG_RESTART_MATCH);
  w.engine->SendToSystem("Factory", &restart);
  // Each entry on the bus is the receiving system and the message id, so this checks order as well
  // as content: the old world goes first (59), the resume (4) follows, and the start (6) reaches
  // the game state manager last.
  EXPECT_TRUE(w.List("BGFactory").empty());
  // Destroy-all tells graphics first; the resume is broadcast to every system.
  EXPECT_EQ(w.bus, (std::vector<std::string>{"Graphics 59", "Physics 115", "Physics 4",
                                             "Graphics 4", "Sound 4", "GameStateManager 4",
                                             "GameStateManager 6"}));
  // The restart came from outside an Update, so no walk has used up the resume yet and the flag is
  // still set.
  EXPECT_TRUE(w.manager->resumeSeen);
}

TEST(GameObjectFactoryTest, LoadingALevelSetsTheTheme) {
  struct Case {
    const char* level;
    bool underwater;
    bool winter;
  };
  const Case cases[] = {{"Winterlevel", false, true},
                        {"NewLevel1", false, false},
                        {"Underwaterlevel", true, false},
                        {"objtest_no_such_level", false, false}};
  // One world serves all cases on purpose. Each load must also switch off what the one before it
  // switched on: NewLevel1 follows the winter level and has to clear winter, and the last name has
  // to clear underwater.
  World w;
  for (const Case& c : cases) {
    testing::internal::CaptureStdout();
    LoadLevel load(c.level);
    w.engine->SendToSystem("Factory", &load);
    testing::internal::GetCapturedStdout();
    EXPECT_EQ(CurrentLevelTheme().underwater, c.underwater) << c.level;
    EXPECT_EQ(CurrentLevelTheme().winter, c.winter) << c.level;
  }
}

TEST(GameObjectFactoryTest, LoadClearsTheWorldBeforeReading) {
  World w;
  // The old object sits in the same list the file fills. One entry named "New" is then possible
  // only if the clearing came before the reading: no clearing would leave two entries, and
  // clearing afterwards would leave none.
  w.Make("BGFactory", "old");
  TempJsonFile file("objtest_factory_load",
                    R"({"BUFFPATTERNS": 0, "OBJECTS": [{"Type": 5, "Name": "New",
                        "Factory": "BGFactory", "Position": [0, 0, 0], "Scale": [1, 1, 1],
                        "Rotation": 0, "COMPONENTS": []}]})");
  testing::internal::CaptureStdout();
  LoadLevel load(file.name);
  w.engine->SendToSystem("Factory", &load);
  testing::internal::GetCapturedStdout();
  ASSERT_EQ(w.List("BGFactory").size(), 1u);
  EXPECT_EQ(w.List("BGFactory")[0]->name, "New");
  // A load clears effects, bodies and objects in one go and resumes once; a second resume could
  // cut short another walk over the objects.
  EXPECT_EQ(w.graphics->Count(MSG_CLEAR_EFFECTS), 1);
  EXPECT_EQ(w.physics->Count(MSG_CLEAR_BODIES), 1);
  EXPECT_EQ(w.physics->Count(MSG_RESUME), 1);
}

TEST(GameObjectFactoryTest, LevelNamesThatAreNotPlainWordsAreRefused) {
  // Covers the empty name, path separators, dots, a space, non-ASCII bytes, control bytes and a
  // name one character too long. The name with a zero byte is built with an explicit length of 5,
  // since the plain constructor would stop at the zero and test only "nul".
  const std::string refused[] = {"",          "../windows",  "Level/1",     "a b",
                                 "..",        "name.json",   "x\\y",        "caf\xc3\xa9",
                                 std::string(32, 'a'),       std::string("nul\0l", 5),
                                 "two\nlines", "\x1b[2J"};
  for (const std::string& name : refused) {
    World w;
    // Serves as the witness: if a refused load cleared the world before checking the name, this
    // object would be gone.
    GameObject* kept = w.Make("BGFactory", "kept");
    EXPECT_FALSE(IsValidLevelName(name)) << name;

    testing::internal::CaptureStdout();
    LoadLevel load(name);
    w.engine->SendToSystem("Factory", &load);
    SaveLevel save(name);
    w.engine->SendToSystem("Factory", &save);
    LoadCharacter character(name, {1, 1, 1});
    w.engine->SendToSystem("Factory", &character);
    const std::string out = testing::internal::GetCapturedStdout();
    // One line for each of the load, the save and the character load. For "two\nlines" an
    // unescaped line break would push the count above three.
    EXPECT_EQ(Lines(out), 3) << out;
    // The name is shown, with bytes that could break the line or the terminal escaped.
    EXPECT_EQ(out.find('\0'), std::string::npos) << name;
    EXPECT_EQ(out.find('\x1b'), std::string::npos) << name;
    if (name == "a b") {
      EXPECT_NE(out.find("level name \"a b\""), std::string::npos) << out;
    }
    // The backslash itself is escaped as \x5c, its byte value in hex, so a backslash in a name
    // cannot be mistaken for the start of an escape.
    if (name == "x\\y") {
      EXPECT_NE(out.find("level name \"x\\x5cy\""), std::string::npos) << out;
    }
    // Nothing was cleared, read or written.
    ASSERT_EQ(w.List("BGFactory").size(), 1u);
    EXPECT_EQ(w.List("BGFactory")[0], kept);
    EXPECT_TRUE(w.bus.empty()) << name;
  }
  // Pins the length limit from both sides: 31 characters pass here, and 32 are refused in the
  // table above.
  EXPECT_TRUE(IsValidLevelName(std::string(31, 'a')));
  for (const char* name : {"NewLevel1", "Main_Menu", "Level_Select", "a-b", "Z9"}) {
    EXPECT_TRUE(IsValidLevelName(name)) << name;
  }
}

TEST(GameObjectFactoryTest, LoadingACharacterLinksItsBarsAndProjectilesToItsSide) {
  TempJsonFile character("objtest_character", R"({
    "BUFFPATTERNS": 0,
    "OBJECTS": [
      {"Type": 1, "Name": "Rooster", "Factory": "PlayerFactory", "Position": [0, 0, 0],
       "Scale": [1, 1, 1], "Rotation": 0, "COMPONENTS": []},
      {"Type": 7, "Name": "Egg", "Factory": "ProjectilesFactory", "Position": [0, 0, 0],
       "Scale": [1, 1, 1], "Rotation": 0, "COMPONENTS": []},
      {"Type": 7, "Name": "Egg", "Factory": "ProjectilesFactory", "Position": [0, 0, 0],
       "Scale": [1, 1, 1], "Rotation": 0, "COMPONENTS": []},
      {"Type": 7, "Name": "Egg", "Factory": "ProjectilesFactory", "Position": [0, 0, 0],
       "Scale": [1, 1, 1], "Rotation": 0, "COMPONENTS": []},
      {"Type": 14, "Name": "HP", "Factory": "HPFactory", "Position": [0, 0, 0],
       "Scale": [1, 1, 1], "Rotation": 0, "COMPONENTS": []},
      {"Type": 15, "Name": "ProBar", "Factory": "ProjFactory", "Position": [0, 0, 0],
       "Scale": [1, 1, 1], "Rotation": 0, "COMPONENTS": []}
    ]})");
  // The same file is loaded twice with different positions, as for two players who pick the same
  // character. The file brings one player, three projectiles and two bars each time.
  World w;
  testing::internal::CaptureStdout();
  LoadCharacter first(character.name, {-5, 1, 0});
  w.engine->SendToSystem("Factory", &first);
  LoadCharacter second(character.name, {5, 1, 0});
  w.engine->SendToSystem("Factory", &second);
  testing::internal::GetCapturedStdout();

  ObjectList& players = w.List("PlayerFactory");
  ObjectList& projectiles = w.List("ProjectilesFactory");
  ObjectList& hp = w.List("HPFactory");
  ObjectList& bars = w.List("ProjFactory");
  ASSERT_EQ(players.size(), 2u);
  ASSERT_EQ(projectiles.size(), 6u);
  ASSERT_EQ(hp.size(), 2u);
  ASSERT_EQ(bars.size(), 2u);
  // Lists keep creation order, so entry i of the players, HP bars and projectile bars came from
  // load i.
  for (int i = 0; i < 2; ++i) {
    auto* player = static_cast<Player*>(players[static_cast<std::size_t>(i)]);
    // The lowest bit of the creation index is the side. This holds however many players came
    // before: indexes 4 and 5 give sides 0 and 1 just as 0 and 1 do.
    const std::int32_t side = player->playerIndex & 1;
    // The file says [0, 0, 0]; the position in the message replaces it.
    EXPECT_EQ(player->position, (Vec3{i == 0 ? -5.0f : 5.0f, 1, 0}));
    EXPECT_EQ(static_cast<HP*>(hp[static_cast<std::size_t>(i)])->player, side);
    EXPECT_EQ(static_cast<ProjBar*>(bars[static_cast<std::size_t>(i)])->player, side);
    // Each load adds three projectiles, so load 1 owns entries 3 * 1 + 0 to 3 * 1 + 2, that is 3,
    // 4 and 5.
    for (std::size_t p = 0; p < 3; ++p) {
      EXPECT_EQ(static_cast<Projectiles*>(projectiles[3 * static_cast<std::size_t>(i) + p])
                    ->ownerPlayer,
                side);
    }
  }
  // Created in a pair, player 1 first: the two sides differ.
  EXPECT_NE(static_cast<Player*>(players[0])->playerIndex & 1,
            static_cast<Player*>(players[1])->playerIndex & 1);
  // A character load adds to the world; nothing was destroyed.
  EXPECT_EQ(w.graphics->Count(MSG_DESTROY_ALL), 0);
}

TEST(GameObjectFactoryTest, LoadingACharacterWithoutAPlayerMovesNothing) {
  TempJsonFile character("objtest_nochar", R"({"BUFFPATTERNS": 0, "OBJECTS": [
      {"Type": 14, "Name": "HP", "Factory": "HPFactory", "Position": [2, 2, 0],
       "Scale": [1, 1, 1], "Rotation": 0, "COMPONENTS": []}]})");
  World w;
  testing::internal::CaptureStdout();
  LoadCharacter load(character.name, {9, 9, 9});
  w.engine->SendToSystem("Factory", &load);
  testing::internal::GetCapturedStdout();
  ASSERT_EQ(w.List("HPFactory").size(), 1u);
  // With no player in the file there is no side to pass on, so the bar keeps 0, and the position
  // from the message is used for nothing.
  EXPECT_EQ(static_cast<HP*>(w.List("HPFactory")[0])->player, 0);
  EXPECT_EQ(w.List("HPFactory")[0]->position, (Vec3{2, 2, 0}));
}

TEST(GameObjectFactoryTest, InitComponentsBindsOwnersThenInitialisesInOrder) {
  World w;
  GameObject* bg = w.Make("BGFactory", "bg");
  GameObject* tile = w.Make("TilesFactory", "tile");
  auto* a = w.Attach(bg, 3, "bg3");
  w.Attach(bg, 2, "bg2");
  auto* b = w.Attach(tile, 2, "tile2");
  // The owner is wiped to prove that the message sets it again and does not rely on what attaching
  // the component left there.
  a->owner = nullptr;
  b->owner = tile + 0;
  Message init(MSG_INIT_COMPONENTS);
  w.engine->SendToSystem("Factory", &init);
  EXPECT_EQ(a->owner, bg);
  EXPECT_EQ(b->owner, tile);
  // Type 2 comes before type 3 although it was attached later, and the BGFactory list comes before
  // the TilesFactory list.
  EXPECT_EQ(w.log, (objects_test::EventLog{"bg2 init", "bg3 init", "tile2 init"}));
}

TEST(GameObjectFactoryTest, ACharacterFileThatBringsNoPlayerLeavesTheOtherPlayerWhereItIs) {
  TempJsonFile character("objtest_character", R"({"BUFFPATTERNS": 0, "OBJECTS": [
      {"Type": 1, "Name": "Rooster", "Factory": "PlayerFactory", "Position": [0, 0, 0],
       "Scale": [1, 1, 1], "Rotation": 0, "COMPONENTS": []},
      {"Type": 14, "Name": "HP", "Factory": "HPFactory", "Position": [0, 0, 0],
       "Scale": [1, 1, 1], "Rotation": 0, "COMPONENTS": []}]})");
  // The text ends inside the object list, so it is not valid JSON and the load has to give up on
  // it.
  TempJsonFile broken("objtest_brokenchar", R"({"BUFFPATTERNS": 0, "OBJECTS": [)");
  World w;
  testing::internal::CaptureStdout();
  LoadCharacter first(character.name, {-5, 1, 0});
  w.engine->SendToSystem("Factory", &first);
  // Tries two kinds of failure, a file that cannot be parsed and a name for which the test wrote
  // no file. The world already holds a player, and a load that simply moved the newest player
  // would send that one to (5, 1, 0).
  for (const std::string& name : {broken.name, std::string("objtest_missing_character")}) {
    LoadCharacter second(name, {5, 1, 0});
    w.engine->SendToSystem("Factory", &second);
  }
  const std::string out = testing::internal::GetCapturedStdout();
  ASSERT_EQ(w.List("PlayerFactory").size(), 1u);
  auto* player = static_cast<Player*>(w.List("PlayerFactory")[0]);
  EXPECT_EQ(player->position, (Vec3{-5, 1, 0}));
  // The bar loaded along with the first player must keep its side too, not just the player its
  // position.
  EXPECT_EQ(static_cast<HP*>(w.List("HPFactory")[0])->player, player->playerIndex & 1);
  EXPECT_NE(out.find("no player was loaded"), std::string::npos) << out;
}
