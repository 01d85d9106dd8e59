// The opening picture and the main menu of the game state manager.
#include "engine/Engine.h"
#include "engine/Messages.h"
#include "gameplay/GameFlags.h"
#include "gameplay/GameStateManager.h"
#include "gameplay/MenuNavigator.h"
#include "gameplay/ScreenObjects.h"

namespace {
constexpr float kMainNavPeriod = 0.4f;
constexpr float kMainConfirmPeriod = 0.2f;

void SendToSelf(Message* message) { Engine::Deliver("GameStateManager", message); }

void Cue(std::int32_t id) {
  SendBool cue(id, true);
  Engine::Deliver("Sound", &cue);
}
}  // namespace

void GameStateManager::UpdateOpening(float dt) {
  openingTimer -= dt;
  GameObject* picture = FindScreenObject("MenuBG");
  if (openingTimer < 0.0f) {
    // Through the bus, as any screen would leave for the main menu.
    SendInt root(MSG_SET_MENU_SCREEN, MENU_ROOT);
    SendToSelf(&root);
    Message reset(MSG_RESET_PAUSE_MENU);
    SendToSelf(&reset);
    SendBool toMenu(MSG_GOTO_MAIN_MENU, true);
    SendToSelf(&toMenu);
  } else if (openingTimer < 1.0f) {
    ShowFrame(picture, 1);
  } else if (openingTimer < 4.0f) {
    ShowFrame(picture, 0);
  }
}

void GameStateManager::UpdateMainMenu(float dt) {
  GameFlags& flags = CurrentGameFlags();
  if (goMainMenu && !flags.testLevelName.empty()) {
    // A test match goes back to the editor, not to the menu.
    EndTestMatch();
    return;
  }
  if (goMainMenu) {
    Message unpause(MSG_UNPAUSE);
    SendToSelf(&unpause);
    // LoadScreen 10: the cursors back to the first character, "Main_Menu", its items bound.
    LoadScreen(10);
    goMainMenu = 0;
    flags.menuMusicPending = true;
    flags.selectMusicPending = true;
  }
  if (flags.menuMusicPending) {
    Cue(MSG_PLAY_MENU_MUSIC);
    flags.menuMusicPending = false;
  }

  if (navMode || padSeen) {
    switch (menuScreen) {
      case MENU_ROOT:
        menu_nav::Navigate(mainRootItems, rootIndex, {MenuKind::kMenu, NavAxis::kUpDown,
                                                      PadsRead::kBoth, MENU_ROOT});
        break;
      case MENU_CONFIRM:
        menu_nav::Navigate(mainConfirmItems, confirmIndex,
                           {MenuKind::kMenu, NavAxis::kLeftRight, PadsRead::kFirstOnly,
                            MENU_CONFIRM});
        break;
      case MENU_OPTIONS:
        // A column of rows: up and down choose, left and right step a volume or the rounds.
        if (!controlsOpen) {
          menu_nav::Navigate(optionItems, optionsIndex, {MenuKind::kOption, NavAxis::kUpDown,
                                                         PadsRead::kBoth, MENU_OPTIONS, true});
        }
        break;
      case MENU_PAGE_ONE:
      case MENU_PAGE_TWO: {
        const int page = menuScreen;
        menu_nav::NavigateBackButton(backButton, {MenuKind::kMenu, NavAxis::kUpDown,
                                                  PadsRead::kBoth, page},
                                     [this] { menuScreen = previousScreen; });
        break;
      }
      default:
        break;
    }
  }
  menu_nav::AdvanceGates(dt, kMainNavPeriod, kMainConfirmPeriod);
}
