/*
 * Checks what menu items register, whether they start hidden, what they send when activated, and
 * how they survive loading and saving. A test adds items to a MenuWorld and runs Init, then
 * usually calls Forget so that the registrations do not mix with what the activation sends.
 * Activate asks for the open screen first; pages and the quit question then open and close through
 * broadcasts that the items themselves hear. The results are read as text lines from gsm, Probe
 * and Elsewhere, and from the items' flags and positions.
 */
#include "gameplay/MenuComponent.h"

#include <gtest/gtest.h>

#include "MenuWorld.h"

using menu_test::MenuWorld;
using Lines = std::vector<std::string>;

namespace {
// One row per item number. A line is the message number followed by its values after colons, so
// "31:5" is message 31 with the value 5; lines for other systems begin with the system's name.
struct ItemCase {
  std::int32_t menuType;
  Lines registers;   // what Initialize sent the game state manager
  bool startsHidden;
  Lines gsm;         // what the activation sent it
  Lines probe;       // the broadcasts the activation made, as a component sees them
  Lines elsewhere;   // what it sent other systems
  bool answer;
};

// Number 4 has no row because it is no item, as a test below shows. The value sent with message 31
// is the screen being opened: 1 for the page behind item 2, 2 for the question behind item 3.
// Items 19 to 22 register with a row and a column, and activate with 25 and the values 1 to 4.
const ItemCase kMenuItems[] = {
    {0, {"54"}, false, {"8"}, {"destroy"}, {"Graphics 50", "Graphics 59", "Physics 115"}, true},
    {1, {"54"}, false, {"31:5"}, {"msg 117"}, {}, false},
    {2, {"54"}, false, {"31:1"}, {"msg 110"}, {}, false},
    {3, {"54"}, false, {"31:2"}, {"msg 103"}, {}, false},
    {6, {}, true, {}, {}, {}, false},
    {7, {}, true, {}, {}, {}, false},
    {8, {}, true, {}, {}, {}, false},
    // Back, yes and no act only once their page or question is open (tested below).
    {9, {"32"}, true, {}, {}, {}, false},
    {10, {"56"}, true, {}, {}, {}, false},
    {11, {"56"}, true, {}, {}, {}, false},
    {12, {}, false, {"21"}, {}, {}, false},
    {13, {}, false, {"22"}, {}, {}, false},
    {14, {}, false, {"23"}, {}, {}, false},
    {15, {}, false, {"24"}, {}, {}, false},
    {16, {}, false, {"25:20"}, {}, {}, true},
    {17, {}, false, {"27"}, {}, {}, false},
    {18, {}, false, {"28"}, {}, {}, false},
    {19, {"57:0:0"}, false, {"25:1"}, {}, {}, true},
    {20, {"57:0:1"}, false, {"25:2"}, {}, {}, true},
    {21, {"57:1:0"}, false, {"25:3"}, {}, {}, true},
    {22, {"57:1:1"}, false, {"25:4"}, {}, {}, true},
    {23, {}, false, {"120:0"}, {}, {}, false},
    {24, {}, false, {"120:1"}, {}, {}, false},
};
}  // namespace

TEST(MenuComponentTest, EveryItemRegistersHidesAndActsAsItsNumberSays) {
  for (const ItemCase& c : kMenuItems) {
    SCOPED_TRACE("menuType " + std::to_string(c.menuType));
    // Each row needs its own world, since the activation of item 0 destroys the one it runs in.
    MenuWorld w;
    MenuComponent* item = w.AddItem<MenuComponent>(c.menuType, {1.0f, 2.0f, 0.0f});
    GameObject* object = item->owner;
    w.Init();
    EXPECT_EQ(w.gsm, c.registers);
    if (!c.registers.empty()) {
      EXPECT_EQ(w.registered.back(), object);
    }
    // Hiding moves an item 500 to the right of its place and turns its picture off: placed at 1, a
    // hidden item stands at 501.
    EXPECT_EQ(object->position.x, c.startsHidden ? 501.0f : 1.0f);
    EXPECT_EQ(MenuWorld::Visible(object), !c.startsHidden);

    w.Forget();
    // The item 0 activation destroys the world, this item with it: nothing of it is read after.
    const bool answer = item->Activate();
    EXPECT_EQ(answer, c.answer);
    EXPECT_EQ(w.gsm, c.gsm);
    EXPECT_EQ(w.Probe(), c.probe);
    EXPECT_EQ(w.Elsewhere(), c.elsewhere);
    EXPECT_EQ(w.Resumed(), c.menuType == 0);
    // Every activation first asks which screen is open.
    EXPECT_EQ(w.states->Count(MSG_GET_MENU_SCREEN), 1);
  }
}

TEST(MenuComponentTest, RootItemsDoNothingWhileAnotherScreenIsOpen) {
  for (std::int32_t menuType : {0, 1, 2, 3}) {
    for (std::int32_t screen : {1, 2, 3, 4, 5}) {
      SCOPED_TRACE(std::to_string(menuType) + " on screen " + std::to_string(screen));
      MenuWorld w;
      MenuComponent* item = w.AddItem<MenuComponent>(menuType);
      w.Init();
      w.Forget();
      // Set after Init, so that the items register as usual and only the activation meets the
      // other screen.
      w.screen = screen;
      EXPECT_FALSE(item->Activate());
      EXPECT_EQ(w.gsm, Lines{});
      EXPECT_EQ(w.Probe(), Lines{});
      EXPECT_EQ(w.Elsewhere(), Lines{});
      // The flags are set by the broadcasts, so they also show that no page or question was
      // opened.
      EXPECT_FALSE(item->pageOneOpen || item->confirmOpen);
    }
  }
}

TEST(MenuComponentTest, StartNeedsBothPlayersLocked) {
  MenuWorld w;
  MenuComponent* start = w.AddItem<MenuComponent>(16);
  w.Init();
  w.bothLocked = false;
  EXPECT_FALSE(start->Activate());
  EXPECT_EQ(w.gsm, Lines{});
  // The item did ask, and stopped at the answer. With both players locked it sends "25:20" and
  // answers true, as its row in the table says.
  EXPECT_EQ(w.states->Count(MSG_QUERY_BOTH_READY), 1);
}

TEST(MenuComponentTest, QuitEndsTheProgramOnlyAfterTheQuestionWasOpened) {
  MenuWorld w;
  MenuComponent* quit = w.AddItem<MenuComponent>(3);
  MenuComponent* yes = w.AddItem<MenuComponent>(10);
  w.Init();
  // The question is still closed, so yes must leave the engine running; the same call ends it once
  // confirmOpen is set.
  EXPECT_FALSE(yes->Activate());
  EXPECT_TRUE(w.engine->running);
  quit->Activate();  // opens the question: every item hears 103
  EXPECT_TRUE(quit->confirmOpen);
  EXPECT_TRUE(yes->confirmOpen);
  EXPECT_TRUE(MenuWorld::Visible(yes->owner));
  yes->Activate();
  EXPECT_FALSE(w.engine->running);
}

TEST(MenuComponentTest, NoClosesTheQuestionAndGoesBack) {
  MenuWorld w;
  MenuComponent* quit = w.AddItem<MenuComponent>(3);
  MenuComponent* question = w.AddItem<MenuComponent>(8, {2.0f, 0.0f, 0.0f});
  MenuComponent* no = w.AddItem<MenuComponent>(11);
  w.Init();
  quit->Activate();
  EXPECT_EQ(question->owner->position.x, 2.0f);
  w.Forget();
  // The test itself sets the screen that the quit item asked for with "31:2".
  w.screen = 2;  // the question is open
  no->Activate();
  EXPECT_EQ(w.gsm, Lines{"30"});
  EXPECT_EQ(w.Probe(), Lines{"msg 104"});
  EXPECT_FALSE(no->confirmOpen);
  EXPECT_FALSE(quit->confirmOpen);
  // Its place is 2, so hidden again it stands at 2 + 500.
  EXPECT_EQ(question->owner->position.x, 502.0f);
  EXPECT_FALSE(MenuWorld::Visible(question->owner));
  EXPECT_TRUE(w.engine->running);
}

TEST(MenuComponentTest, BackClosesWhicheverPageIsOpen) {
  MenuWorld w;
  MenuComponent* howTo = w.AddItem<MenuComponent>(2);
  MenuComponent* pageOne = w.AddItem<MenuComponent>(7, {3.0f, 0.0f, 0.0f});
  MenuComponent* pageTwo = w.AddItem<MenuComponent>(6, {4.0f, 0.0f, 0.0f});
  // Item 9 belongs to both pages, while 7 is shown with page one and 6 with page two. Back
  // therefore has to pick the hide message by the page that is open: 111 for page one, 102 for
  // page two.
  MenuComponent* back = w.AddItem<MenuComponent>(9, {5.0f, 0.0f, 0.0f});
  w.Init();
  howTo->Activate();
  EXPECT_TRUE(back->pageOneOpen);
  EXPECT_EQ(pageOne->owner->position.x, 3.0f);
  EXPECT_EQ(back->owner->position.x, 5.0f);
  EXPECT_EQ(pageTwo->owner->position.x, 504.0f);  // another page's picture stays away
  w.Forget();
  w.screen = 1;
  back->Activate();
  EXPECT_EQ(w.gsm, Lines{"30"});
  EXPECT_EQ(w.Probe(), Lines{"msg 111"});
  EXPECT_EQ(pageOne->owner->position.x, 503.0f);
  EXPECT_EQ(back->owner->position.x, 505.0f);

  // The second page, opened from elsewhere (message 101), closes the same way.
  w.Broadcast(MSG_SHOW_PAGE_TWO);
  EXPECT_EQ(pageTwo->owner->position.x, 4.0f);
  w.Forget();
  back->Activate();
  EXPECT_EQ(w.gsm, Lines{"30"});
  EXPECT_EQ(w.Probe(), Lines{"msg 102"});
  EXPECT_EQ(pageTwo->owner->position.x, 504.0f);
  EXPECT_EQ(back->owner->position.x, 505.0f);
  EXPECT_FALSE(back->pageTwoOpen || back->pageOneOpen);
}

TEST(MenuComponentTest, ShowAndHideStayInBalanceWhateverTheBroadcasts) {
  MenuWorld w;
  std::vector<MenuComponent*> items;
  for (std::int32_t menuType : {0, 1, 2, 3, 6, 7, 8, 9, 10, 11}) {
    items.push_back(w.AddItem<MenuComponent>(menuType, {static_cast<float>(menuType), 0, 0}));
  }
  w.Init();
  // Shows twice, hides three times, in every pairing.
  for (std::int32_t id : {MSG_SHOW_PAGE_TWO, MSG_SHOW_PAGE_TWO, MSG_SHOW_CONFIRM, MSG_SHOW_PAGE_ONE,
                          MSG_HIDE_PAGE_TWO, MSG_HIDE_PAGE_TWO, MSG_HIDE_CONFIRM, MSG_HIDE_CONFIRM,
                          MSG_SHOW_PAGE_ONE, MSG_HIDE_PAGE_ONE, MSG_HIDE_PAGE_ONE}) {
    w.Broadcast(id);
  }
  for (MenuComponent* item : items) {
    SCOPED_TRACE(item->menuType);
    // Items 0 to 3 are never hidden. The others start hidden, and as the last message for each
    // page and for the question is a hide, they must end exactly 500 from their place.
    const bool hidden = item->menuType >= 6;
    EXPECT_EQ(item->owner->position.x, item->menuType + (hidden ? 500.0f : 0.0f));
    EXPECT_EQ(MenuWorld::Visible(item->owner), !hidden);
  }
}

TEST(MenuComponentTest, ANumberThatIsNoItemIsReportedAndMakesNoComponent) {
  // 4 lies in the gap between items 3 and 6, and 25 is one past the last menu item; the other two
  // kinds have ranges of their own.
  for (auto kind : {std::make_pair("MenuComponent", 4), std::make_pair("MenuComponent", 25),
                    std::make_pair("PauseMenuComponent", 12), std::make_pair("PauseMenuComponent", 26),
                    std::make_pair("OptionComponent", 8), std::make_pair("OptionComponent", -1)}) {
    SCOPED_TRACE(std::string(kind.first) + " " + std::to_string(kind.second));
    MenuWorld w;
    objects_test::TempJsonFile level(
        "objtest_menutype",
        std::string(R"({"BUFFPATTERNS": 0, "OBJECTS": [{"Type": 5, "Name": "Odd",
            "Factory": "MenuFactory", "Position": [0, 0, 0], "Scale": [1, 1, 1], "Rotation": 0,
            "COMPONENTS": [{"Component Type": ")") +
            kind.first + R"(", "PType": )" + std::to_string(kind.second) + "}]}]}");
    // The problem is reported on standard output, so the capture has to surround the load.
    testing::internal::CaptureStdout();
    LoadLevel load(level.name);
    w.engine->SendToSystem("Factory", &load);
    const std::string out = testing::internal::GetCapturedStdout();
    // The file's name, as every read starts, then the one problem line.
    EXPECT_EQ(objects_test::Lines(out), 2) << out;
    const std::string problem = out.substr(out.find('\n') + 1);
    // A search from the end limited to position 0 is a starts-with test: the problem line must
    // begin with the file's path.
    EXPECT_EQ(problem.rfind(level.Path(), 0), 0u) << out;
    EXPECT_NE(problem.find("\"Odd\""), std::string::npos) << out;
    EXPECT_NE(problem.find("\"PType\" " + std::to_string(kind.second)), std::string::npos) << out;
    // The bad number costs the object its component, not its existence: it is still loaded, with
    // an empty list.
    GameObject* odd = objects_test::Named(w, "Odd");
    ASSERT_NE(odd, nullptr);
    EXPECT_TRUE(odd->components.empty());
  }
}

TEST(MenuComponentTest, TheLevelFileCarriesTheItemNumberBothWays) {
  for (const char* kind : {"MenuComponent", "PauseMenuComponent", "OptionComponent"}) {
    SCOPED_TRACE(kind);
    MenuWorld w;
    objects_test::TempJsonFile level(
        "objtest_ptype",
        std::string(R"({"BUFFPATTERNS": 0, "OBJECTS": [{"Type": 5, "Name": "Item",
            "Factory": "MenuFactory", "Position": [0, 0, 0], "Scale": [1, 1, 1], "Rotation": 0,
            "COMPONENTS": [{"Component Type": ")") + kind + R"(", "PType": 2}]}]})");
    // Loading must give the component its number, and saving must write it out again; 2 is a valid
    // item for all three kinds.
    LoadLevel load(level.name);
    w.engine->SendToSystem("Factory", &load);
    GameObject* item = objects_test::Named(w, "Item");
    ASSERT_NE(item, nullptr);
    ASSERT_EQ(item->components.size(), 1u);
    EXPECT_EQ(item->components[0]->GetName(), kind);
    SaveLevel save(level.name);
    w.engine->SendToSystem("Factory", &save);
    EXPECT_NE(level.Read().find("\"PType\": 2"), std::string::npos) << level.Read();
  }
}

TEST(MenuComponentTest, ASaveKeepsHiddenItemsAtTheirPlace) {
  // Builds the JSON of one object with one component; only the x position differs in meaning here,
  // as y is 1 and z is 0 for all.
  auto entry = [](const char* name, const char* factory, const char* kind, int menuType,
                  float x) {
    return std::string(R"({"Type": 5, "Name": ")") + name + R"(", "Factory": ")" + factory +
           R"(", "Position": [)" + std::to_string(x) +
           R"(, 1, 0], "Scale": [1, 1, 1], "Rotation": 0, "COMPONENTS": [{"Component Type": ")" +
           kind + R"(", "PType": )" + std::to_string(menuType) + "}]}";
  };
  objects_test::TempJsonFile level(
      "objtest_hidden",
      R"({"BUFFPATTERNS": 0, "OBJECTS": [)" + entry("Play", "MenuFactory", "MenuComponent", 0, 1) +
          "," + entry("Back", "MenuFactory", "MenuComponent", 9, 2) + "," +
          entry("Resume", "PauseMenuFactory", "PauseMenuComponent", 0, 3) + "," +
          entry("Sound", "OptionFactory", "OptionComponent", 1, 4) + "]}");
  objects_test::TempJsonFile saved("objtest_hidden_saved");
  {
    MenuWorld w;
    LoadLevel load(level.name);
    w.engine->SendToSystem("Factory", &load);
    w.Init();
    // Makes sure that an item really is hidden at the time of the save; otherwise the test would
    // prove nothing about the 500 being left out.
    ASSERT_EQ(objects_test::Named(w, "Back")->position.x, 502.0f);
    SaveLevel save(saved.name);
    w.engine->SendToSystem("Factory", &save);
  }
  // Init is not called on this world, so the items stay where the file puts them. Back must be
  // read at 2: a save of the hidden position would give 502.
  MenuWorld again;
  LoadLevel load(saved.name);
  again.engine->SendToSystem("Factory", &load);
  const std::pair<const char*, float> places[] = {
      {"Play", 1.0f}, {"Back", 2.0f}, {"Resume", 3.0f}, {"Sound", 4.0f}};
  for (const auto& place : places) {
    GameObject* object = objects_test::Named(again, place.first);
    ASSERT_NE(object, nullptr) << place.first;
    EXPECT_EQ(object->position.x, place.second) << place.first;
  }
}
