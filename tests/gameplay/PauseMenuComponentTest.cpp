#include "gameplay/PauseMenuComponent.h"

#include <gtest/gtest.h>

#include "MenuWorld.h"
#include "objects/ObjectClasses.h"

using menu_test::MenuWorld;
using Lines = std::vector<std::string>;

namespace {
// One row of the table below, in MenuWorld's notation: "31:5" is message 31 with the value 5, and
// "msg 113" is a broadcast seen by the probe.
struct PauseCase {
  std::int32_t menuType;
  Lines registers;
  Lines gsm;    // what an activation on the root screen, nothing open, sent it
  Lines probe;  // the broadcasts it made
  // What Activate returns. In this table only type 4 gives true; types 14 and 25 do so once the
  // match is decided.
  bool answer;
};

// An empty registers list means that the item does not announce itself to the game state manager
// during Init.
const PauseCase kPauseItems[] = {
    {0, {"17"}, {"2"}, {}, false},
    {1, {"17"}, {"31:5"}, {"msg 113", "msg 117"}, false},
    {2, {"17"}, {"31:3"}, {"msg 101"}, false},
    {3, {}, {}, {}, false},
    {4, {"17"}, {"31:2"}, {"msg 113", "msg 103"}, true},
    {5, {}, {}, {}, false},
    {6, {}, {"31:1"}, {"msg 110"}, false},
    {7, {}, {}, {}, false},
    {8, {"32"}, {"30"}, {}, false},
    {9, {}, {}, {}, false},
    // Yes and no need the question open, rematch and next level a decided match (below).
    {10, {"18"}, {}, {}, false},
    {11, {"18"}, {}, {}, false},
    {14, {"34"}, {}, {}, false},
    {15, {"34"}, {"31:2"}, {"msg 113", "msg 103"}, false},
    {16, {}, {}, {}, false},
    {17, {}, {}, {}, false},
    {20, {}, {}, {}, false},
    {24, {}, {}, {}, false},
    {25, {"34"}, {}, {}, false},
};

// The pause items of an arena, with the two players of a match.
struct Arena {
  // Keeps a reference, so the world has to be declared before the arena and outlive it.
  explicit Arena(MenuWorld& w_) : w(w_) {}
  PauseMenuComponent* Add(std::int32_t menuType) {
    PauseMenuComponent* item =
        w.AddItem<PauseMenuComponent>(menuType, {static_cast<float>(menuType), 1.0f, 0.0f});
    items.push_back(item);
    return item;
  }
  void AddPlayers(const char* first, const char* second) {
    // The player index tells the two sides apart when the winner's picture is chosen.
    static_cast<Player*>(w.Make("PlayerFactory", first, 1))->playerIndex = 0;
    static_cast<Player*>(w.Make("PlayerFactory", second, 22))->playerIndex = 1;
  }
  // An item is either at its own x and visible or 500 to the right and invisible: type 14 is shown
  // at 14 and hidden at 514. Any other place fails the test, so hiding twice (1014) is caught.
  // Position and visibility have to agree, so this cannot be used while the editor hides the panel
  // in place.
  bool Shown(const PauseMenuComponent* item) const {
    const float x = static_cast<float>(item->menuType);
    const bool placed = item->owner->position.x == x;
    const bool away = item->owner->position.x == x + 500.0f;
    EXPECT_TRUE(placed || away) << item->menuType << " at " << item->owner->position.x;
    EXPECT_EQ(MenuWorld::Visible(item->owner), placed) << item->menuType;
    return placed;
  }
  // Lists the types in the order they were added, not sorted, so expected lists have to follow the
  // order of the Add calls.
  std::vector<std::int32_t> ShownTypes() const {
    std::vector<std::int32_t> shown;
    for (const PauseMenuComponent* item : items) {
      if (Shown(item)) shown.push_back(item->menuType);
    }
    return shown;
  }
  MenuWorld& w;
  // Indexed by order of adding, not by type: after adding 0, 2 and 4, index 2 is type 4.
  std::vector<PauseMenuComponent*> items;
};
}  // namespace

TEST(PauseMenuComponentTest, EveryItemStartsHiddenRegistersAndActsAsItsNumberSays) {
  for (const PauseCase& c : kPauseItems) {
    SCOPED_TRACE("menuType " + std::to_string(c.menuType));
    MenuWorld w;
    PauseMenuComponent* item = w.AddItem<PauseMenuComponent>(c.menuType, {1.0f, 2.0f, 0.0f});
    w.Init();
    EXPECT_EQ(w.gsm, c.registers);
    EXPECT_EQ(item->owner->position.x, 501.0f);
    EXPECT_FALSE(MenuWorld::Visible(item->owner));
    // Drops the registration noted during Init, so that only the activation's messages are
    // compared.
    w.Forget();
    EXPECT_EQ(item->Activate(), c.answer);
    EXPECT_EQ(w.gsm, c.gsm);
    EXPECT_EQ(w.Probe(), c.probe);
    EXPECT_EQ(w.states->Count(MSG_GET_MENU_SCREEN), 1);
  }
}

TEST(PauseMenuComponentTest, RootItemsDoNothingWhileAnotherScreenIsOpen) {
  // With the screen at 0 each of these types sends something, as the table shows; here the open
  // screen alone has to stop them.
  for (std::int32_t menuType : {0, 1, 2, 4, 6}) {
    SCOPED_TRACE(menuType);
    MenuWorld w;
    PauseMenuComponent* item = w.AddItem<PauseMenuComponent>(menuType);
    w.Init();
    w.Forget();
    w.screen = 5;
    EXPECT_FALSE(item->Activate());
    EXPECT_EQ(w.gsm, Lines{});
    EXPECT_EQ(w.Probe(), Lines{});
  }
}

TEST(PauseMenuComponentTest, ThePanelFollowsThePauseAndOnlyTurnsInvisibleOverTheEditor) {
  MenuWorld w;
  Arena arena(w);
  for (std::int32_t menuType : {0, 1, 2, 3, 4, 5, 6, 7, 14}) arena.Add(menuType);
  w.Init();
  EXPECT_EQ(arena.ShownTypes(), (std::vector<std::int32_t>{}));

  w.SetPause(1);
  // Types 0 to 6 form the panel. 7 and 14 stay away, as a page and a match-end item.
  EXPECT_EQ(arena.ShownTypes(), (std::vector<std::int32_t>{0, 1, 2, 3, 4, 5, 6}));
  EXPECT_EQ(arena.items[0]->pauseValue, 1);
  arena.items[0]->hoverState = 1;
  // Type 7 is not on show, but it has to forget the mouse on resuming too.
  arena.items[7]->hoverState = 1;
  w.SetPause(0);
  EXPECT_EQ(arena.ShownTypes(), (std::vector<std::int32_t>{}));
  // Every pause item forgets the mouse when the match goes on.
  EXPECT_EQ(arena.items[0]->hoverState, 0);
  EXPECT_EQ(arena.items[7]->hoverState, 0);
  // An item moved away twice would stand 1000 to the right, which Shown reports.
  w.SetPause(0);  // a second resume moves nothing further
  EXPECT_EQ(arena.ShownTypes(), (std::vector<std::int32_t>{}));

  // Paused and then the editor opens: the panel is made invisible where it stands.
  w.SetPause(1);
  CurrentRecord<EditorVisibility>().visible = true;
  arena.items[2]->hoverState = 1;
  // Pausing again with the editor open leaves type 2 at x = 2 and only makes it invisible, so
  // position and visibility are checked separately here.
  w.SetPause(1);
  EXPECT_EQ(arena.items[2]->owner->position.x, 2.0f);
  EXPECT_FALSE(MenuWorld::Visible(arena.items[2]->owner));
  EXPECT_EQ(arena.items[2]->hoverState, 0);
  // The editor closes while the match goes on: the panel goes away, once.
  CurrentRecord<EditorVisibility>().visible = false;
  w.SetPause(0);
  EXPECT_EQ(arena.ShownTypes(), (std::vector<std::int32_t>{}));
}

TEST(PauseMenuComponentTest, ADecidedMatchKeepsThePausePanelAway) {
  MenuWorld w;
  Arena arena(w);
  for (std::int32_t menuType : {0, 4, 14}) arena.Add(menuType);
  w.Init();
  // Sent before the pause, since the item has to know of the decision by then. It does not bring
  // up type 14 by itself; the win messages in the next test do.
  w.Broadcast(MSG_MATCH_OVER);
  w.SetPause(1);
  EXPECT_EQ(arena.ShownTypes(), (std::vector<std::int32_t>{}));
  EXPECT_TRUE(arena.items[0]->matchDecided);
}

TEST(PauseMenuComponentTest, TheWinnersPictureAndTheMatchEndItemsAppear) {
  struct Case {
    const char* first;
    const char* second;
    std::int32_t id;
    std::int32_t winner;
    std::vector<std::int32_t> shown;
  };
  // Types 14, 15 and 25 appear whoever wins. The one between them is the picture, chosen by the
  // winner's name and side: the Tiger as player 2 gives 24, the Rooster as player 1 gives 19.
  const Case cases[] = {
      // Tiger as player 2 wins: its picture for player 2 only.
      {"Rooster", "Tiger", MSG_PLAYER2_WINS, 1, {14, 15, 24, 25}},
      {"Rooster", "Tiger", MSG_PLAYER1_WINS, 0, {14, 15, 19, 25}},
      {"Monkey", "Sheep", MSG_PLAYER1_WINS, 0, {14, 15, 17, 25}},
      {"Monkey", "Sheep", MSG_PLAYER2_WINS, 1, {14, 15, 22, 25}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.first) + " / " + c.second + " " + std::to_string(c.id));
    MenuWorld w;
    Arena arena(w);
    arena.AddPlayers(c.first, c.second);
    for (std::int32_t menuType = 14; menuType <= 25; ++menuType) {
      // Type 16 is a page of the pause menu, opened by type 6.
      if (menuType != 16) arena.Add(menuType);
    }
    // A plain pause item, added to show that the match end does not bring up the pause panel.
    arena.Add(0);
    w.Init();
    w.Forget();
    w.BroadcastInt(c.id, c.winner);
    EXPECT_EQ(arena.ShownTypes(), c.shown);
    for (const PauseMenuComponent* item : arena.items) EXPECT_TRUE(item->matchDecided);
    // Each item tells the game state manager that the match-end panel is up.
    EXPECT_EQ(w.gsm, Lines(arena.items.size(), "31:4"));
  }
}

TEST(PauseMenuComponentTest, TheQuestionFromThePauseMenuGoesBackToItsRoot) {
  MenuWorld w;
  Arena arena(w);
  for (std::int32_t menuType : {0, 2, 4, 5, 6, 9, 10, 11}) arena.Add(menuType);
  w.Init();
  w.SetPause(1);
  PauseMenuComponent* leave = arena.items[2];
  PauseMenuComponent* no = arena.items[7];
  EXPECT_TRUE(leave->Activate());
  EXPECT_EQ(arena.ShownTypes(), (std::vector<std::int32_t>{9, 10, 11}));
  w.Forget();
  w.screen = 2;
  no->Activate();
  EXPECT_EQ(w.gsm, (Lines{"31:0", "31:0"}));
  EXPECT_EQ(w.Probe(), (Lines{"msg 104", "msg 112"}));
  EXPECT_EQ(arena.ShownTypes(), (std::vector<std::int32_t>{0, 2, 4, 5, 6}));
}

TEST(PauseMenuComponentTest, YesLeavesForTheMainMenu) {
  MenuWorld w;
  Arena arena(w);
  PauseMenuComponent* leave = arena.Add(4);
  PauseMenuComponent* yes = arena.Add(10);
  w.Init();
  // Without an open question, yes does nothing; the leave item has to be activated first.
  EXPECT_FALSE(yes->Activate());
  leave->Activate();
  w.Forget();
  w.screen = 2;
  yes->Activate();
  EXPECT_EQ(w.gsm, (Lines{"31:0", "19", "116:true"}));
}

TEST(PauseMenuComponentTest, NoAtTheMatchEndGoesBackToThePanel) {
  MenuWorld w;
  Arena arena(w);
  arena.AddPlayers("Rooster", "Tiger");
  for (std::int32_t menuType : {0, 9, 10, 11, 14, 15, 24, 25}) arena.Add(menuType);
  w.Init();
  w.Broadcast(MSG_MATCH_OVER);
  // With the match already decided this shows nothing; the panel comes with the win message that
  // follows.
  w.SetPause(1);
  w.BroadcastInt(MSG_PLAYER2_WINS, 1);
  arena.items[5]->Activate();  // 15: leave?
  // Unlike the question from the pause menu, this one leaves the panel behind it on show.
  EXPECT_EQ(arena.ShownTypes(), (std::vector<std::int32_t>{9, 10, 11, 14, 15, 24, 25}));
  w.Forget();
  arena.items[3]->Activate();  // 11: no
  // Ends on 31:4, the match-end panel, where the same answer in the pause menu ends on 31:0.
  EXPECT_EQ(w.gsm, (Lines{"31:0", "31:4"}));
  EXPECT_EQ(arena.ShownTypes(), (std::vector<std::int32_t>{14, 15, 24, 25}));
}

TEST(PauseMenuComponentTest, BackClosesThePauseMenusPages) {
  MenuWorld w;
  Arena arena(w);
  // Type 8 is the back item shared by both pages: type 2 opens 7 with it, type 6 opens 16. The
  // screen answer stays at 0 throughout, so the root items go on acting after a page was opened.
  for (std::int32_t menuType : {2, 6, 7, 8, 16}) arena.Add(menuType);
  w.Init();
  w.SetPause(1);
  arena.items[0]->Activate();  // the second page
  EXPECT_EQ(arena.ShownTypes(), (std::vector<std::int32_t>{2, 6, 7, 8}));
  w.Forget();
  arena.items[3]->Activate();
  EXPECT_EQ(w.Probe(), Lines{"msg 102"});
  EXPECT_EQ(w.gsm, Lines{"30"});
  arena.items[1]->Activate();  // the first page
  EXPECT_EQ(arena.ShownTypes(), (std::vector<std::int32_t>{2, 6, 8, 16}));
  w.Forget();
  arena.items[3]->Activate();
  // The same back item closes the other page with a different broadcast, 111 instead of 102, so it
  // has to know which page is open.
  EXPECT_EQ(w.Probe(), Lines{"msg 111"});
  EXPECT_EQ(arena.ShownTypes(), (std::vector<std::int32_t>{2, 6}));
}

TEST(PauseMenuComponentTest, RematchAndNextLevelRestartTheMatch) {
  for (std::int32_t menuType : {14, 25}) {
    SCOPED_TRACE(menuType);
    MenuWorld w;
    Arena arena(w);
    PauseMenuComponent* choice = arena.Add(menuType);
    w.Init();
    EXPECT_FALSE(choice->Activate());  // nothing while the match goes on
    w.Broadcast(MSG_MATCH_OVER);
    w.Forget();
    // Called as the game state manager's navigator does: the restart replaces the world at
    // once, this item with it; the answer says so.
    EXPECT_TRUE(choice->Activate());
    Lines expected{"31:0", "2", "19"};
    // Only the next level item sends 35, and it has to arrive before the 6 that starts the match.
    if (menuType == 25) expected.push_back("35");
    expected.push_back("6");  // the factory's restart starts the match
    EXPECT_EQ(w.gsm, expected);
    EXPECT_EQ(w.Probe(), Lines{"destroy"});
    EXPECT_EQ(w.physics->Count(MSG_CLEAR_BODIES), 1);
  }
}
