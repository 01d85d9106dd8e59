// The game state manager's state machine on stand-in systems: screen loading, the opening timer,
// the match start and countdown, pause and the requests of the menu items.
#include "gameplay/GameStateManager.h"

#include <gtest/gtest.h>

#include "GameStateWorld.h"

namespace {

using Requests = std::vector<std::string>;

TEST(GameStateManager, StartsOnTheOpeningPictureAndLeavesItOnceAfterFourSeconds) {
  GameStateWorld world;
  // Creating the world initializes the manager, which asks for the opening screen right away.
  EXPECT_EQ(world.factory->requests, Requests{"level:Opening"});
  FrameRecorder* picture = world.ScreenObject("MenuBG");
  world.Forget();

  // Quarter seconds add up exactly: 12 of them show frame 0, the next 4 frame 1, and the
  // update after the sixteenth (the first after 4 s) goes to the main menu.
  world.Updates(12, 0.25f);
  EXPECT_EQ(picture->frames, std::vector<std::int32_t>(12, 0));
  world.Updates(4, 0.25f);
  EXPECT_EQ(world.Last(picture), 1);
  EXPECT_EQ(world.states->state, STATE_OPENING);
  EXPECT_TRUE(world.factory->requests.empty());

  // Leaving takes two updates: this one changes the state and sets goMainMenu, and the next one
  // loads the menu and clears the flag, so the load happens once.
  world.Update(0.25f);
  EXPECT_EQ(world.states->state, STATE_MAIN_MENU);
  EXPECT_EQ(world.states->goMainMenu, 1);
  world.Update(0.25f);
  EXPECT_EQ(world.factory->requests, (Requests{"level:Main_Menu", "init"}));
  EXPECT_EQ(world.states->goMainMenu, 0);
  EXPECT_EQ(world.sound->Count(MSG_PLAY_MENU_MUSIC), 1);
  EXPECT_EQ(world.pauses->values, std::vector<std::int32_t>{0}) << "the way in unpauses";

  // The opening is never shown again, and the cue is sent once.
  world.Updates(40, 0.25f);
  EXPECT_EQ(world.states->state, STATE_MAIN_MENU);
  EXPECT_EQ(world.factory->requests.size(), 2u);
  EXPECT_EQ(world.sound->Count(MSG_PLAY_MENU_MUSIC), 1);
}

// The numbers 0, 10, 20 and 100 are screens, 1 to 4 are arenas, and other numbers ask for nothing.
// The two menus are followed by "init"; an arena is not, since the characters are to be loaded
// before it.
TEST(GameStateManager, LoadScreenAsksForEachScreensFile) {
  const struct {
    std::int32_t id;
    Requests requests;
  } cases[] = {
      {0, {"level:CharacterScreen"}},
      {1, {"level:NewLevel1"}},
      {2, {"level:JumpingLevel"}},
      {3, {"level:Underwaterlevel"}},
      {4, {"level:Winterlevel"}},
      {10, {"level:Main_Menu", "init"}},
      {20, {"level:Level_Select", "init"}},
      {100, {"level:Opening"}},
      {5, {}},
      {-1, {}},
  };
  for (const auto& c : cases) {
    GameStateWorld world;
    // Sheep serves as a marker: loading the main menu puts the cursor back to 0, and the other
    // loads leave it.
    world.states->p1Cursor = 2;
    world.Forget();
    world.states->LoadScreen(c.id);
    EXPECT_EQ(world.factory->requests, c.requests) << c.id;
    EXPECT_EQ(world.states->p1Cursor, c.id == 10 ? 0 : 2) << c.id;
    if (c.id >= 1 && c.id <= 4) {
      // Loading an arena also reads the spawn table, which has one row for each of the four
      // arenas.
      EXPECT_EQ(world.states->spawnTable.size(), 4u) << c.id;
    }
  }
}

TEST(GameStateManager, AMatchLoadsTheArenaAndBothCharactersAtTheirSpawnPointsThenCountsDown) {
  GameStateWorld world;
  world.states->p1Cursor = 2;  // Sheep
  world.states->p2Cursor = 3;  // Tiger
  world.Forget();
  SendInt choose(MSG_CHANGE_STATE, 3);
  world.engine.SendToSystem("GameStateManager", &choose);

  // The order matters to this check: the arena first, then player 1's and player 2's characters,
  // and "init" last, when everything it covers has been asked for.
  EXPECT_EQ(world.factory->requests, (Requests{"level:Underwaterlevel", "character:Sheep",
                                               "character:Tiger", "init"}));
  ASSERT_EQ(world.factory->positions.size(), 2u);
  // Rows count from 0 while levels count from 1, so level 3 uses row 2. Entry 0 is player 1's
  // place and entry 1 player 2's.
  const std::vector<Vec3>& spawn = world.states->spawnTable.at(2);
  EXPECT_EQ(world.factory->positions[0].x, spawn.at(0).x);
  EXPECT_EQ(world.factory->positions[1].x, spawn.at(1).x);
  EXPECT_EQ(world.sound->ids, std::vector<std::int32_t>{MSG_PLAY_JUMPING_MUSIC})
      << "the under-water arena's cue is 12";
  EXPECT_EQ(world.states->state, STATE_MATCH);
  EXPECT_EQ(CurrentGameFlags().selectedLevel, 3);
  EXPECT_TRUE(CurrentGameFlags().countdownActive);
  EXPECT_EQ(world.states->countdown, 4.0f);

  // The digits: 3 for the first second ... 0 in the last, then the countdown is over.
  FrameRecorder* digits = world.ScreenObject("Countdown");
  // The frames match the whole seconds left after each update: 3.75, 3.5, 3.25 and 3.0 show 3,
  // then 2.75 shows 2. The sixteenth update reaches 0, still draws frame 0 and switches the
  // showing flag off.
  for (int i = 0; i < 16; ++i) {
    world.Update(0.25f);
    // The last pass accepts either value of countdownActive; that it is off by then is checked
    // after the loop.
    EXPECT_TRUE(CurrentGameFlags().countdownActive || i == 15) << i;
    EXPECT_EQ(CurrentGameFlags().countdownShowing, i < 15) << i;
  }
  EXPECT_EQ(digits->frames, (std::vector<std::int32_t>{3, 3, 3, 3, 2, 2, 2, 2, 1, 1, 1, 1, 0,
                                                      0, 0, 0}));
  EXPECT_FALSE(CurrentGameFlags().countdownActive);
  world.Updates(4, 0.25f);
  EXPECT_EQ(digits->frames.size(), 16u) << "nothing more after the start";
}

TEST(GameStateManager, TheSpawnTableIsReadAfreshOnEveryMatchStart) {
  GameStateWorld world;
  for (int start = 0; start < 3; ++start) {
    world.Forget();
    SendInt choose(MSG_CHANGE_STATE, 1);
    world.engine.SendToSystem("GameStateManager", &choose);
    // The size must stay at 4 over three starts; rows appended to the old table would give 8 and
    // then 12.
    EXPECT_EQ(world.states->spawnTable.size(), 4u);
    ASSERT_EQ(world.factory->positions.size(), 2u);
    EXPECT_EQ(world.factory->positions[0].x, world.states->spawnTable[0][0].x);
  }
}

TEST(GameStateManager, SpawnCharacterSendsNothingForAnUnknownCharacter) {
  GameStateWorld world;
  // SpawnCharacter takes its position from the spawn table and the selected level, and calling it
  // directly skips the arena load that would have filled both.
  world.states->ReadSpawnPositions("SpawnPos");
  CurrentGameFlags().selectedLevel = 2;
  world.Forget();
  for (std::int32_t character : {-1, 4, 99}) world.states->SpawnCharacter(character, 0);
  EXPECT_TRUE(world.factory->requests.empty());
  // The valid character 0 placed as the second player shows that the silence above came from the
  // unknown numbers and not from the setup.
  world.states->SpawnCharacter(0, 1);
  EXPECT_EQ(world.factory->requests, Requests{"character:Rooster"});
}

TEST(GameStateManager, RespawnPutsMonkeyAndRoosterIntoTheLevel) {
  GameStateWorld world;
  world.states->ReadSpawnPositions("SpawnPos");
  CurrentGameFlags().selectedLevel = 1;
  world.Forget();
  Message respawn(MSG_RESPAWN_PLAYERS);
  world.engine.SendToSystem("GameStateManager", &respawn);
  // Both cursors are still 0, which is Rooster, yet Monkey comes first: the pair is fixed and does
  // not follow the players' choice. The arena is not loaded again.
  EXPECT_EQ(world.factory->requests,
            (Requests{"character:Monkey", "character:Rooster", "init"}));
}

TEST(GameStateManager, PauseTogglesOnlyInAMatchAndIsBroadcast) {
  GameStateWorld world;
  Message toggle(MSG_TOGGLE_PAUSE);
  world.engine.SendToSystem("GameStateManager", &toggle);
  EXPECT_EQ(world.states->paused, 0) << "outside a match";
  EXPECT_TRUE(world.pauses->values.empty());

  world.states->state = STATE_MATCH;
  world.engine.SendToSystem("GameStateManager", &toggle);
  // A query is answered in the message itself, whose value the manager overwrites before the send
  // returns.
  SendBool asked(MSG_QUERY_PAUSED);
  world.engine.SendToSystem("GameStateManager", &asked);
  EXPECT_TRUE(asked.value);
  world.engine.SendToSystem("GameStateManager", &toggle);
  world.engine.SendToSystem("GameStateManager", &toggle);
  Message unpause(MSG_UNPAUSE);
  world.engine.SendToSystem("GameStateManager", &unpause);
  // Three toggles in the match give 1, 0, 1 and the unpause gives 0. The query and the toggle
  // outside the match broadcast nothing.
  EXPECT_EQ(world.pauses->values, (std::vector<std::int32_t>{1, 0, 1, 0}));
  EXPECT_EQ(world.states->paused, 0);
}

TEST(GameStateManager, AnswersAndSetsTheMenuState) {
  GameStateWorld world;
  SendInt screen(MSG_SET_MENU_SCREEN, MENU_OPTIONS);
  world.engine.SendToSystem("GameStateManager", &screen);
  // -1 is not the screen set above, so the check passes only if the manager writes its answer into
  // the message.
  SendInt asked(MSG_GET_MENU_SCREEN, -1);
  world.engine.SendToSystem("GameStateManager", &asked);
  EXPECT_EQ(asked.value, MENU_OPTIONS);
  Message back(MSG_MENU_BACK);
  world.engine.SendToSystem("GameStateManager", &back);
  EXPECT_EQ(world.states->menuScreen, MENU_ROOT) << "back always returns to the root";

  world.states->mouseMode = 1;
  SendBool mouse(MSG_QUERY_MOUSE_MODE);
  world.engine.SendToSystem("GameStateManager", &mouse);
  EXPECT_TRUE(mouse.value);

  world.states->state = STATE_MATCH;
  SendBool toMenu(MSG_GOTO_MAIN_MENU, true);
  world.engine.SendToSystem("GameStateManager", &toMenu);
  EXPECT_EQ(world.states->state, STATE_MAIN_MENU);
  // As on leaving the opening, the state changes at once and the flag leaves the load of the menu
  // to an update.
  EXPECT_EQ(world.states->goMainMenu, 1);
}

TEST(GameStateManager, NextLevelGoesRoundTheFourArenas) {
  // The last arena wraps round to the first. 0 and 20 are not arenas, and from them the next level
  // is arena 1.
  const std::pair<int, int> cases[] = {{1, 2}, {2, 3}, {3, 4}, {4, 1}, {0, 1}, {20, 1}};
  for (const auto& [from, to] : cases) {
    GameStateWorld world;
    CurrentGameFlags().selectedLevel = from;
    Message next(MSG_NEXT_LEVEL);
    world.engine.SendToSystem("GameStateManager", &next);
    EXPECT_EQ(CurrentGameFlags().selectedLevel, to) << from;
  }
}

TEST(GameStateManager, PlayGoesToTheCharacterScreenWithTheMainListsCleared) {
  GameStateWorld world;
  // The message id decides the list: A goes to the main menu's root items, B to its confirm items,
  // and the third to the options. One item in each makes an uncleared list visible.
  world.Item(MSG_REGISTER_MENU_ITEM_A, "Play");
  world.Item(MSG_REGISTER_MENU_ITEM_B, "Yes");
  world.Item(MSG_REGISTER_OPTION_ITEM, "Sound");
  world.states->rootIndex = 2;
  world.states->mouseMode = 1;
  world.Forget();
  Message play(MSG_GOTO_CHARACTER_SELECT);
  world.engine.SendToSystem("GameStateManager", &play);
  EXPECT_EQ(world.factory->requests, Requests{"level:CharacterScreen"});
  EXPECT_EQ(world.states->state, STATE_CHARACTER_SELECT);
  EXPECT_TRUE(world.states->mainRootItems.empty());
  EXPECT_TRUE(world.states->mainConfirmItems.empty());
  EXPECT_TRUE(world.states->optionItems.empty());
  EXPECT_EQ(world.states->rootIndex, 0);
  EXPECT_EQ(world.states->mouseMode, 0);
  // Mouse mode goes off and navMode on, so the character screen starts without the mouse mode set
  // above.
  EXPECT_EQ(world.states->navMode, 1);
}

TEST(GameStateManager, ResetPauseMenuClearsTheMatchListsAndTheMatchOverFlag) {
  GameStateWorld world;
  // Ids A, B and C fill the pause root, pause confirm and match-end lists in that order, so the
  // reset is checked against three filled lists, a moved index and a set flag.
  world.Item(MSG_REGISTER_PAUSE_ITEM_A, "Resume");
  world.Item(MSG_REGISTER_PAUSE_ITEM_B, "Yes");
  world.Item(MSG_REGISTER_PAUSE_ITEM_C, "Rematch");
  world.states->matchEndIndex = 2;
  CurrentMatchEnd().matchOver = true;
  Message reset(MSG_RESET_PAUSE_MENU);
  world.engine.SendToSystem("GameStateManager", &reset);
  EXPECT_TRUE(world.states->pauseRootItems.empty());
  EXPECT_TRUE(world.states->pauseConfirmItems.empty());
  EXPECT_TRUE(world.states->matchEndItems.empty());
  EXPECT_EQ(world.states->matchEndIndex, 0);
  EXPECT_FALSE(CurrentMatchEnd().matchOver);
}

TEST(GameStateManager, ALevelButtonOfAnUnknownRowIsNamedAndLeftOut) {
  GameStateWorld world;
  testing::internal::CaptureStdout();
  // The third argument is the row. The grid has rows 0 and 1; row 5 must neither create a new
  // entry nor end up in one of these, and the printed text must name the button.
  world.Item(MSG_REGISTER_LEVEL_BUTTON, "Level9", 5);
  const std::string out = testing::internal::GetCapturedStdout();
  EXPECT_NE(out.find("Level9"), std::string::npos) << out;
  EXPECT_TRUE(world.states->levelGrid.at(0).empty());
  EXPECT_TRUE(world.states->levelGrid.at(1).empty());
}

}  // namespace
