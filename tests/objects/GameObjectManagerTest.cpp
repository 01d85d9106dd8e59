/*
 * Checks how the manager walks its objects each frame, what can end a walk early, and how requests
 * sent from inside a walk are put off until it is over. Tests build a World, attach components
 * that write a line to a shared log, then call Update or send a message and compare the log in
 * order. The onUpdate hooks let a component send messages in the middle of a walk. Between frames
 * the outcome rests on a few manager fields: resumeSeen, stopUpdate, paused and resultCountdown.
 * The later tests follow a final hit through the countdown to the winner message.
 */
#include "objects/GameObjectManager.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "ObjectsTestWorld.h"
#include "objects/EditorVisibility.h"
#include "objects/MatchEnd.h"
#include "objects/ObjectClasses.h"

using objects_test::EventLog;
using objects_test::World;

namespace {
int CountOf(const EventLog& log, const std::string& line) {
  return static_cast<int>(std::count(log.begin(), log.end(), line));
}

// Compares addresses without reading the object, so a test can ask about an object that the
// manager has already removed.
bool Contains(const ObjectList& list, const GameObject* object) {
  return std::find(list.begin(), list.end(), object) != list.end();
}

// Answers every message by asking for a destroy-all, and goes on with itself afterwards.
class DestroyAllAsker : public objects_test::RecordingComponent {
 public:
  explicit DestroyAllAsker(EventLog* log_) : RecordingComponent("Recording", log_, "first") {}
  // The base call logs the message first. The "asked" note after the request touches this
  // component's own state, so it relies on the destroy-all being put off; deleting at once would
  // leave the note running on a dead component.
  Message* HandleMessage(Message* message) override {
    RecordingComponent::HandleMessage(message);
    Message destroyAll(MSG_DESTROY_ALL);
    Engine::Deliver("GameObjectManager", &destroyAll);
    Note("asked");
    return message;
  }
};
}  // namespace

TEST(GameObjectManagerTest, ObjectMapAddressStaysTheSame) {
  World w;
  GetObjectMap first;
  w.engine->SendToSystem("GameObjectManager", &first);
  Message destroy(MSG_DESTROY_ALL);
  w.engine->SendToSystem("GameObjectManager", &destroy);
  GetObjectMap second;
  w.engine->SendToSystem("GameObjectManager", &second);
  // Other code may keep the map's address, so a destroy-all must empty the lists in place and not
  // replace the map.
  EXPECT_EQ(first.objectMap, &w.manager->objectMap);
  EXPECT_EQ(first.objectMap, second.objectMap);
  // Sent anywhere else the reply field stays as it was.
  GetObjectMap elsewhere;
  w.engine->SendToSystem("Physics", &elsewhere);
  EXPECT_EQ(elsewhere.objectMap, nullptr);
}

TEST(GameObjectManagerTest, UpdateRunsComponentsInMapListAndTypeOrder) {
  World w;
  GameObject* tile = w.Make("TilesFactory", "tile");
  GameObject* bg = w.Make("BGFactory", "bg");
  // Type 4 is attached before type 2, and the tile is made before the background, so the expected
  // order cannot come from the order of creation.
  w.Attach(tile, 4, "tile4");
  w.Attach(tile, 2, "tile2");
  w.Attach(bg, 3, "bg3");
  w.manager->Update(0.016f);
  // "BGFactory" sorts before "TilesFactory"; within an object components go by type number.
  EXPECT_EQ(w.log, (EventLog{"bg3 update", "tile2 update", "tile4 update"}));
}

TEST(GameObjectManagerTest, TwoMarkedObjectsOfOneListGoOnTwoSuccessiveFrames) {
  World w;
  GameObject* a = w.Make("TilesFactory", "a");
  GameObject* b = w.Make("TilesFactory", "b");
  GameObject* c = w.Make("TilesFactory", "c");
  w.Attach(a, 2, "a");
  w.Attach(b, 2, "b");
  w.Attach(c, 2, "c");
  // The marked objects stand on both sides of an unmarked one, which shows that the middle object
  // still gets its update in the same frame.
  a->destroyMark = true;
  c->destroyMark = true;

  w.manager->Update(0.016f);
  // A reference to the manager's own list, so it shows the changes made by the second Update as
  // well.
  ObjectList& tiles = w.List("TilesFactory");
  // Both lost their components at once; only the last marked one left the list.
  EXPECT_EQ(tiles.size(), 2u);
  EXPECT_TRUE(Contains(tiles, a));
  EXPECT_FALSE(Contains(tiles, c));
  EXPECT_TRUE(a->components.empty());
  // Components are destroyed when the walk reaches their object, which is why a's line comes
  // before b's update and c's comes after it.
  EXPECT_EQ(w.log, (EventLog{"a destroy", "b update", "c destroy"}));

  w.log.clear();
  w.manager->Update(0.016f);
  EXPECT_EQ(tiles.size(), 1u);
  EXPECT_EQ(tiles[0], b);
  // Object a leaves without a log line, because its components were already destroyed in the first
  // frame.
  EXPECT_EQ(w.log, (EventLog{"b update"}));
}

TEST(GameObjectManagerTest, ADestroyAllFromAComponentWaitsForTheWalkToEnd) {
  World w;
  // "BGFactory" < "MenuFactory" < "TilesFactory" in map order.
  GameObject* bg = w.Make("BGFactory", "bg");
  GameObject* menu = w.Make("MenuFactory", "menu");
  GameObject* menuAfter = w.Make("MenuFactory", "menuAfter");
  GameObject* tile = w.Make("TilesFactory", "tile");
  w.Attach(bg, 2, "bg");
  auto* loader = w.Attach(menu, 2, "loader");
  w.Attach(menu, 3, "loaderModel");
  w.Attach(menuAfter, 2, "menuAfter");
  w.Attach(tile, 2, "tile");

  // The asking component goes on with its own object after the request, as a menu item does.
  loader->onUpdate = [&] {
    Message destroy(MSG_DESTROY_ALL);
    w.engine->SendToSystem("GameObjectManager", &destroy);
    // Reaches into the menu object after asking for its destruction. It logs "msg 59" only because
    // the object still exists; component 0 is the loader itself, having the lowest type number.
    menu->components[0]->HandleMessage(&destroy);
    Message resume(MSG_RESUME);
    w.engine->Broadcast(&resume);
  };
  w.manager->Update(0.016f);

  // Nothing more of the doomed world runs; it goes when the walk is over, all of it.
  EXPECT_EQ(w.log, (EventLog{"bg update", "loader update", "loader msg 59", "bg destroy",
                             "loader destroy", "loaderModel destroy", "menuAfter destroy",
                             "tile destroy"}));
  // The resume sent during the walk is used up by it; left set, it would cut short the next
  // frame's first list.
  EXPECT_FALSE(w.manager->resumeSeen);
  for (auto& entry : w.manager->objectMap) EXPECT_TRUE(entry.second->empty()) << entry.first;
  EXPECT_EQ(w.graphics->Count(MSG_DESTROY_ALL), 1);
}

TEST(GameObjectManagerTest, ALoadFromAComponentReplacesTheWorldAfterTheWalkInTheOrderAsked) {
  World w;
  // The level file names a PlayerController component, which needs a prototype to be made from.
  objects_test::FillMissingPrototypes();
  objects_test::TempJsonFile level(
      "objtest_walkload",
      R"({"BUFFPATTERNS": 0, "OBJECTS": [{"Type": 5, "Name": "fresh", "Factory": "TilesFactory",
          "Position": [0, 0, 0], "Scale": [1, 1, 1], "Rotation": 0, "COMPONENTS": [
          {"Component Type": "PlayerController"}]}]})");
  GameObject* menu = w.Make("MenuFactory", "menu");
  GameObject* later = w.Make("TilesFactory", "later");
  auto* loader = w.Attach(menu, 2, "loader");
  w.Attach(later, 2, "later");
  // Starts as false, so the check after the update also proves that the hook ran.
  bool sawOldWorld = false;
  loader->onUpdate = [&] {
    LoadLevel load(level.name);
    // Both requests are put off and then carried out in the order sent. The other way round, the
    // binding would go over the old objects and miss the ones from the file.
    w.engine->SendToSystem("Factory", &load);
    Message init(MSG_INIT_COMPONENTS);
    w.engine->SendToSystem("Factory", &init);
    // The request has not touched the world yet.
    sawOldWorld = w.List("MenuFactory").size() == 1 && w.List("MenuFactory")[0] == menu;
  };
  w.bus.clear();
  w.manager->Update(0.016f);

  EXPECT_TRUE(sawOldWorld);
  // The object in the later list gets no update line: once a load is waiting, the rest of the old
  // world is only destroyed.
  EXPECT_EQ(w.log, (EventLog{"loader update", "loader destroy", "later destroy"}));
  EXPECT_TRUE(w.List("MenuFactory").empty());
  ASSERT_EQ(w.List("TilesFactory").size(), 1u);
  GameObject* fresh = w.List("TilesFactory")[0];
  EXPECT_EQ(fresh->name, "fresh");
  // Bound after the load, so the binding found the new world.
  ASSERT_EQ(fresh->components.size(), 1u);
  EXPECT_EQ(fresh->components[0]->owner, fresh);
  // The load's resume stopped the old walk; the next frame walks the new world from its start.
  EXPECT_FALSE(w.manager->resumeSeen);
  EXPECT_FALSE(w.manager->stopUpdate);
  EXPECT_EQ(w.physics->Count(MSG_CLEAR_BODIES), 1);
}

TEST(GameObjectManagerTest, ResumeWithoutReloadSkipsOnlyTheRestOfThatList) {
  World w;
  GameObject* first = w.Make("TilesFactory", "first");
  GameObject* second = w.Make("TilesFactory", "second");
  GameObject* later = w.Make("SpikeFactory", "later");
  auto* resumer = w.Attach(first, 2, "first2");
  w.Attach(first, 3, "first3");
  w.Attach(second, 2, "second");
  w.Attach(later, 2, "later");
  // Marked so that the test can tell a skipped object from a visited one: a visit would log a
  // destroy.
  second->destroyMark = true;
  // A resume on its own, with no destroy-all or load waiting, so the world stays and only the walk
  // over this list is affected.
  resumer->onUpdate = [&] {
    Message resume(MSG_RESUME);
    w.engine->Broadcast(&resume);
  };
  w.manager->Update(0.016f);
  // SpikeFactory sorts before TilesFactory, so "later" has run already. The resume then drops the
  // first object's type 3 component along with the second object.
  EXPECT_EQ(w.log, (EventLog{"later update", "first2 update"}));
  // The marked object was not reached, so it waits for a frame that reaches it.
  EXPECT_TRUE(Contains(w.List("TilesFactory"), second));
}

TEST(GameObjectManagerTest, StopUpdateWhileRunningEndsThatFramesWalk) {
  World w;
  GameObject* first = w.Make("BGFactory", "first");
  GameObject* second = w.Make("BGFactory", "second");
  GameObject* later = w.Make("TilesFactory", "later");
  auto* stopper = w.Attach(first, 2, "first");
  w.Attach(second, 2, "second");
  w.Attach(later, 2, "later");
  // A stop is stronger than a resume: it ends the walk over all lists, so the object in
  // TilesFactory does not run either.
  stopper->onUpdate = [&] {
    Message stop(MSG_STOP_OBJECT_UPDATE);
    w.engine->SendToSystem("GameObjectManager", &stop);
  };
  w.manager->Update(0.016f);
  EXPECT_EQ(w.log, (EventLog{"first update"}));
  // Used up: the next paused frame is not cut short by it.
  EXPECT_FALSE(w.manager->stopUpdate);
}

TEST(GameObjectManagerTest, AResumeFromBeforeTheWalkEndsTheFirstListAfterItsFirstObject) {
  World w;
  GameObject* first = w.Make("BGFactory", "first");
  GameObject* second = w.Make("BGFactory", "second");
  GameObject* later = w.Make("TilesFactory", "later");
  w.Attach(first, 2, "first2");
  w.Attach(first, 3, "first3");
  w.Attach(second, 2, "second");
  w.Attach(later, 2, "later");
  // Set by hand to stand for a resume that arrived between frames. Unlike one sent during an
  // update, it lets the first object run all its components before the list is left.
  w.manager->resumeSeen = true;
  w.manager->Update(0.016f);
  // The flag is used up by the first list, so the TilesFactory list runs as usual.
  EXPECT_EQ(w.log, (EventLog{"first2 update", "first3 update", "later update"}));

}

TEST(GameObjectManagerTest, WhilePausedAResumeFromBeforeTheWalkEndsItAfterTheFirstList) {
  World w;
  // "BGFactory" is the first list in map order.
  GameObject* option = w.Make("BGFactory", "option");
  GameObject* option2 = w.Make("BGFactory", "option2");
  GameObject* pause = w.Make("PauseMenuFactory", "pause");
  w.Attach(option, 10, "option");
  w.Attach(option2, 10, "option2");
  w.Attach(pause, 8, "pause");
  w.manager->paused = 1;
  // The same leftover flag acts differently under pause: the first list runs to its end, both
  // option objects included, and then the whole walk stops, so the pause menu object waits for the
  // next frame.
  w.manager->resumeSeen = true;
  w.manager->Update(0.016f);
  EXPECT_EQ(w.log, (EventLog{"option update", "option2 update"}));
  EXPECT_FALSE(w.manager->resumeSeen);
}

TEST(GameObjectManagerTest, DestroyAllTellsEveryComponentAndGraphics) {
  World w;
  GameObject* a = w.Make("BGFactory", "a");
  GameObject* b = w.Make("HPFactory", "b");
  w.Attach(a, 3, "a3");
  w.Attach(a, 2, "a2");
  w.Attach(b, 3, "b3");
  // Sent from outside a walk, so it takes effect before the send returns and the log can be
  // checked straight away.
  Message destroy(MSG_DESTROY_ALL);
  w.engine->SendToSystem("GameObjectManager", &destroy);
  EXPECT_EQ(w.log, (EventLog{"a2 destroy", "a3 destroy", "b3 destroy"}));
  EXPECT_EQ(w.graphics->Count(MSG_DESTROY_ALL), 1);
  // A destroy-all empties the twelve lists but keeps them in the map; only Shutdown, tested next,
  // empties the map itself.
  EXPECT_EQ(w.manager->objectMap.size(), 12u);
  for (auto& entry : w.manager->objectMap) EXPECT_TRUE(entry.second->empty()) << entry.first;
}

TEST(GameObjectManagerTest, ShutdownEmptiesTheMap) {
  World w;
  w.Attach(w.Make("BGFactory", "a"), 2, "a");
  w.manager->Shutdown();
  EXPECT_TRUE(w.manager->objectMap.empty());
  EXPECT_EQ(w.log, (EventLog{"a destroy"}));
}

// The manager passes on a fixed choice of ids, not a range: 105, 109, 114 and 116 lie between
// forwarded ids and must stay with the manager.
TEST(GameObjectManagerTest, ForwardedIdsReachEveryComponentOthersDoNot) {
  const std::int32_t forwarded[] = {3, 36, 101, 102, 103, 104, 107, 108, 110, 111, 112, 113,
                                    117, 118};
  const std::int32_t kept[] = {2, 6, 7, 49, 65, 100, 105, 109, 114, 116, 119};
  for (std::int32_t id : forwarded) {
    // A new world for each id, because some of these messages change the manager's state and would
    // affect the ids after them.
    World w;
    w.Attach(w.Make("BGFactory", "a"), 2, "a");
    w.Attach(w.Make("TilesFactory", "b"), 9, "b");
    // A message with a value and not a bare id, since some of these, such as the pause message,
    // carry a number for the receiver to read.
    SendInt message(id, 0);
    w.engine->SendToSystem("GameObjectManager", &message);
    const std::string seen = " msg " + std::to_string(id);
    EXPECT_EQ(w.log, (EventLog{"a" + seen, "b" + seen})) << id;
  }
  for (std::int32_t id : kept) {
    World w;
    w.Attach(w.Make("BGFactory", "a"), 2, "a");
    SendInt message(id, 0);
    w.engine->SendToSystem("GameObjectManager", &message);
    EXPECT_TRUE(w.log.empty()) << id;
  }
}

TEST(GameObjectManagerTest, SetPauseAndMatchOverAreStoredAndForwarded) {
  World w;
  w.Attach(w.Make("BGFactory", "a"), 2, "a");
  SendInt pause(MSG_SET_PAUSE, 1);
  w.engine->SendToSystem("GameObjectManager", &pause);
  EXPECT_EQ(w.manager->paused, 1);
  // Checked between the two messages to show that pausing alone does not mark the match as over.
  EXPECT_FALSE(CurrentMatchEnd().matchOver);
  Message over(MSG_MATCH_OVER);
  w.engine->SendToSystem("GameObjectManager", &over);
  EXPECT_TRUE(CurrentMatchEnd().matchOver);
  EXPECT_EQ(w.log, (EventLog{"a msg 3", "a msg 36"}));
}

TEST(GameObjectManagerTest, WhilePausedOnlyOptionAndPauseMenuObjectsUpdate) {
  World w;
  GameObject* player = w.Make("PlayerFactory", "Rooster", 1);
  GameObject* pauseItem = w.Make("PauseMenuFactory", "pause");
  GameObject* option = w.Make("OptionFactory", "option");
  GameObject* both = w.Make("MenuFactory", "both");
  // The player has only a type 4 component, and that does not qualify an object for updates during
  // a pause.
  w.Attach(player, 4, "player");
  w.Attach(pauseItem, 3, "pause3");
  // Type 8 marks a pause menu object and type 10 an option object. One such component is enough to
  // run the whole object, which is why the type 3 component beside it also updates.
  w.Attach(pauseItem, 8, "pause8");
  w.Attach(option, 10, "option");
  w.Attach(both, 8, "both8");
  w.Attach(both, 10, "both10");
  w.manager->paused = 1;

  w.manager->Update(0.016f);
  // An object with both menu kinds runs once for each.
  EXPECT_EQ(w.log, (EventLog{"both8 update", "both10 update", "both8 update", "both10 update",
                             "option update", "pause3 update", "pause8 update"}));

  w.log.clear();
  // A visible editor silences even the menus while the game is paused.
  w.engine->records.Get<EditorVisibility>().visible = true;
  w.manager->Update(0.016f);
  EXPECT_TRUE(w.log.empty());
}

TEST(GameObjectManagerTest, WhilePausedStopUpdateEndsTheWalk) {
  World w;
  GameObject* first = w.Make("OptionFactory", "first");
  GameObject* second = w.Make("OptionFactory", "second");
  GameObject* later = w.Make("PauseMenuFactory", "later");
  // The stop comes from type 9, which runs just before type 10 in the same object, so the test
  // shows that the walk ends inside an object and not only between two.
  auto* stopper = w.Attach(first, 9, "first9");
  w.Attach(first, 10, "first10");
  w.Attach(second, 10, "second");
  w.Attach(later, 8, "later");
  stopper->onUpdate = [&] {
    Message stop(MSG_STOP_OBJECT_UPDATE);
    w.engine->SendToSystem("GameObjectManager", &stop);
  };
  w.manager->paused = 1;
  w.manager->Update(0.016f);
  EXPECT_EQ(w.log, (EventLog{"first9 update"}));
  // The flag is cleared when the walk ends. If it stayed set, the second Update below would be cut
  // short too.
  EXPECT_FALSE(w.manager->stopUpdate);

  // The next frame walks again from the start.
  stopper->onUpdate = nullptr;
  w.log.clear();
  w.manager->Update(0.016f);
  EXPECT_EQ(w.log, (EventLog{"first9 update", "first10 update", "second update",
                             "later update"}));
}

TEST(GameObjectManagerTest, WhilePausedARestartFromAMenuEndsTheWalkAndThenReplacesTheWorld) {
  World w;
  GameObject* option = w.Make("OptionFactory", "option");
  GameObject* pause = w.Make("PauseMenuFactory", "pause");
  auto* restarter = w.Attach(option, 10, "option");
  w.Attach(pause, 8, "pause");
  // Starts as true, so a hook that never ran would fail the check.
  bool startSeenDuringWalk = true;
  restarter->onUpdate = [&] {
    // A restart goes to the factory system and not to the manager, but it is put off in the same
    // way: the start message must not go out while the menu component is still running.
    Message restart(MSG_RESTART_MATCH);
    w.engine->SendToSystem("Factory", &restart);
    startSeenDuringWalk = w.states->Count(MSG_START_MATCH) > 0;
    // Uses the component after the restart request, which holds only while the old world is still
    // there.
    restarter->Note("after");
  };
  w.manager->paused = 1;
  w.manager->Update(0.016f);
  EXPECT_FALSE(startSeenDuringWalk);
  EXPECT_EQ(w.log, (EventLog{"option update", "option after", "option destroy", "pause destroy"}));
  EXPECT_EQ(w.states->Count(MSG_START_MATCH), 1);
  // A restart also sends a resume. Here the walk that carried out the request has used it up,
  // whereas a restart sent between frames leaves the flag set.
  EXPECT_FALSE(w.manager->resumeSeen);
}

TEST(GameObjectManagerTest, ABroadcastThatMakesAComponentAskForADestroyAllReachesEveryoneFirst) {
  World w;
  GameObject* first = w.Make("BGFactory", "first");
  GameObject* second = w.Make("TilesFactory", "second");
  // Built by hand because it is not the kind Attach makes, so the owner has to be set here; after
  // AddComponent the object has it and the destroy-all removes it.
  auto* asker = new DestroyAllAsker(&w.log);
  asker->owner = first;
  first->AddComponent(2, asker);
  w.Attach(second, 2, "second");

  Message show(MSG_SHOW_OPTIONS);
  // Passing a message to every component is a walk too, so the destroy-all waits until the second
  // object has received the message.
  w.engine->SendToSystem("GameObjectManager", &show);
  EXPECT_EQ(w.log, (EventLog{"first msg 117", "first asked", "second msg 117", "first destroy",
                             "second destroy"}));
}

TEST(GameObjectManagerTest, ResultCountdownAnnouncesTheWinnerToEveryComponent) {
  struct Case {
    std::int32_t player;
    std::int32_t winnerId;
  };
  // The player in each case is the loser, so a hit on side 1 announces player 1 and a hit on side
  // 0 announces player 2.
  for (const Case& c : {Case{1, MSG_PLAYER1_WINS}, Case{0, MSG_PLAYER2_WINS}}) {
    World w;
    // Players 0 and 1 by creation count; the HP bars in player order.
    GameObject* p1 = w.Make("PlayerFactory", "Rooster", 1);
    GameObject* p2 = w.Make("PlayerFactory", "Monkey", 0);
    w.Make("HPFactory", "HP1");
    w.Make("HPFactory", "HP2");
    // Type 20 marks the object that is moved to the defeated player. The type 5 object from the
    // same factory is there to show that others stay in place.
    GameObject* marker = w.Make("LvlObjFactory", "Result", 20);
    GameObject* other = w.Make("LvlObjFactory", "Other", 5);
    const std::int32_t firstIndex = static_cast<Player*>(p1)->playerIndex;
    // The lowest bit of the creation count tells the players apart.
    GameObject* defeated = ((firstIndex & 1) == c.player) ? p1 : p2;
    defeated->position = {3.0f, 4.0f, 0.0f};
    w.Attach(p1, 4, "p1");
    w.Attach(other, 8, "listener");

    // A hit on frame 7 of the loser's bar starts the ending; a later test shows that frame 6 does
    // not.
    LowerBar hit(MSG_LOWER_HP_BAR, true, c.player, 7);
    w.engine->SendToSystem("GameObjectManager", &hit);
    EXPECT_FLOAT_EQ(w.manager->resultCountdown, 2.0f);
    EXPECT_EQ(w.manager->loser, c.player);
    EXPECT_TRUE(CurrentMatchEnd().matchOver);
    EXPECT_EQ(w.sound->Count(MSG_SFX_MATCH_OVER), 1);
    EXPECT_EQ(w.states->Count(MSG_TOGGLE_PAUSE), 1);
    // The marker lands half a unit right of the defeated player and half a unit below: (3 + 0.5, 4
    // - 0.5).
    EXPECT_EQ(marker->position, (Vec3{3.5f, 3.5f, 0.0f}));
    EXPECT_EQ(other->position, (Vec3{0.0f, 0.0f, 0.0f}));

    // The game state manager pauses the match; the countdown runs on regardless.
    w.manager->paused = 1;
    w.log.clear();
    int frames = 0;
    // The limit of 1000 keeps a countdown that fails to run down from hanging the test.
    while (w.manager->resultCountdown > 0.0f && frames < 1000) {
      w.manager->Update(0.0167f);
      ++frames;
      if (w.manager->resultCountdown > 0.0f) {
        EXPECT_TRUE(CurrentMatchEnd().padCheckEnabled);
      }
    }
    // 2.0 s at 0.0167 s a frame: the 120th frame ends it.
    EXPECT_EQ(frames, 120);
    EXPECT_FALSE(CurrentMatchEnd().padCheckEnabled);
    const std::string seen = " msg " + std::to_string(c.winnerId);
    // Exactly one line, so the winner is announced once. The player's type 4 component gets no
    // updates during the pause, yet the message still reaches it.
    EXPECT_EQ(CountOf(w.log, "p1" + seen), 1);
    EXPECT_EQ(CountOf(w.log, "listener" + seen), 1);
  }
}

TEST(GameObjectManagerTest, WinnerMessageCarriesTheWinner) {
  World w;
  GameObject* p1 = w.Make("PlayerFactory", "Rooster", 1);
  w.Make("PlayerFactory", "Monkey", 0);
  w.Make("HPFactory", "HP1");
  w.Make("HPFactory", "HP2");
  std::int32_t seenId = 0;
  std::int32_t seenValue = -1;
  struct Catcher : objects_test::RecordingComponent {
    std::int32_t* id;
    std::int32_t* value;
    Catcher(std::int32_t* id_, std::int32_t* value_) : id(id_), value(value_) {}
    // Keeps the id and value in the test's own variables. The cast comes after the id check,
    // because only these two ids are known here to carry a value.
    Message* HandleMessage(Message* message) override {
      if (message->id == MSG_PLAYER1_WINS || message->id == MSG_PLAYER2_WINS) {
        *id = message->id;
        *value = static_cast<SendInt*>(message)->value;
      }
      return message;
    }
  };
  auto* catcher = new Catcher(&seenId, &seenValue);
  p1->AddComponent(8, catcher);
  // The side is taken from the index itself, and the expectations below are worked out from it, so
  // the test does not depend on which side comes first.
  const std::int32_t player = static_cast<Player*>(p1)->playerIndex & 1;
  LowerBar hit(MSG_LOWER_HP_BAR, true, player, 8);
  w.engine->SendToSystem("GameObjectManager", &hit);
  // Steps of 0.05 s use up the 2 s in about 40 updates; 200 is only a limit against an endless
  // loop.
  for (int i = 0; i < 200 && w.manager->resultCountdown > 0.0f; ++i) w.manager->Update(0.05f);
  EXPECT_EQ(seenId, player == 0 ? MSG_PLAYER2_WINS : MSG_PLAYER1_WINS);
  // The value is the winner's side counted from zero, one less than the number in the message
  // name: if side 0 loses, player 2 wins and the value is 1.
  EXPECT_EQ(seenValue, player == 0 ? 1 : 0);
}

TEST(GameObjectManagerTest, FrameSixOrAMissingBarStartsNothing) {
  struct Case {
    const char* what;
    std::int32_t player;
    std::int32_t frame;
    int bars;
  };
  // Each row breaks one condition. With two bars the valid indexes are 0 and 1, so 2 is just past
  // the end, and -1 must be turned away before it is used as an index. The last row has a valid
  // index but an empty list.
  const Case cases[] = {{"frame 6", 1, 6, 2},
                        {"bar index beyond the list", 2, 7, 2},
                        {"negative bar index", -1, 7, 2},
                        {"no bars at all", 0, 7, 0}};
  for (const Case& c : cases) {
    World w;
    w.Make("PlayerFactory", "Rooster", 1);
    w.Make("PlayerFactory", "Monkey", 0);
    for (int i = 0; i < c.bars; ++i) w.Make("HPFactory", "HP");
    LowerBar hit(MSG_LOWER_HP_BAR, true, c.player, c.frame);
    w.engine->SendToSystem("GameObjectManager", &hit);
    EXPECT_EQ(w.manager->resultCountdown, 0.0f) << c.what;
    EXPECT_FALSE(CurrentMatchEnd().matchOver) << c.what;
    EXPECT_EQ(w.sound->Count(MSG_SFX_MATCH_OVER), 0) << c.what;
    EXPECT_EQ(w.states->Count(MSG_TOGGLE_PAUSE), 0) << c.what;
  }
}

// Both bars exist and the frame would end the match, so the lack of a player on side 1 is the one
// thing that prevents it.
TEST(GameObjectManagerTest, HitOnASideWithoutAPlayerEndsNothing) {
  World w;
  w.Make("HPFactory", "HP1");
  w.Make("HPFactory", "HP2");
  LowerBar hit(MSG_LOWER_HP_BAR, true, 1, 7);
  w.engine->SendToSystem("GameObjectManager", &hit);
  EXPECT_EQ(w.manager->resultCountdown, 0.0f);
  EXPECT_FALSE(CurrentMatchEnd().matchOver);
}

TEST(GameObjectManagerTest, RaiseBarOutsideTheListChangesNothing) {
  World w;
  w.Make("HPFactory", "HP1");
  testing::internal::CaptureStdout();
  // Two bars give indexes 0 and 1, so neither 5 nor 3 names one. The request must be answered with
  // a single printed line and no access to the list.
  IncreaseBar raise(5, 3);
  w.engine->SendToSystem("GameObjectManager", &raise);
  const std::string out = testing::internal::GetCapturedStdout();
  EXPECT_EQ(std::count(out.begin(), out.end(), '\n'), 1) << out;
}
