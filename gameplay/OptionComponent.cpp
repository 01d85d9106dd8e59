/*
 * Holds the behaviour of a single options item, whose menuType decides which branch it takes.
 * Update turns a mouse press and its release into ClickAt, while Step and Activate change a value
 * without needing a place on the row. A value is written straight into CurrentSettings(), and
 * SettingChanged must follow the write, because it tells the other listeners and redraws the item
 * from that record. The item keeps no copy of its setting, so showing the options again is enough
 * to pick up a change made elsewhere.
 */
#include "gameplay/OptionComponent.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "data/JsonSerializer.h"
#include "data/Settings.h"
#include "engine/Engine.h"
#include "engine/Messages.h"
#include "graphics/MouseWorld.h"
#include "objects/GameObject.h"
#include "objects/LevelFields.h"

namespace {
constexpr std::int32_t kLookFrames = 3;
constexpr int kRoundChoiceCount = 3;

// Where the parts of a value row lie, as fractions of its width; the menu art draws the rows
// to the same measures.
constexpr float kLeftArrowStart = 0.38f;
constexpr float kTrackStart = 0.44f;
constexpr float kTrackEnd = 0.86f;
constexpr float kRightArrowEnd = 0.92f;
constexpr float kChoicesStart = 0.40f;
// Three choices of this width reach from 0.40 to 0.97, so a narrow strip at the right edge belongs
// to no choice.
constexpr float kChoiceWidth = 0.19f;

int RoundChoiceIndex(int rounds) {
  for (int i = 0; i < kRoundChoiceCount; ++i) {
    if (kRoundChoices[i] == rounds) return i;
  }
  return 0;  // a value from nowhere shows as the first choice
}

// Null for anything but the two volume items. Callers dereference the result unchecked, so they
// must know first that menuType is a volume.
int* VolumeOf(std::int32_t menuType) {
  Settings& settings = CurrentSettings();
  if (menuType == OPTION_MUSIC_VOLUME) return &settings.musicVolume;
  if (menuType == OPTION_EFFECTS_VOLUME) return &settings.effectsVolume;
  return nullptr;
}

// The record itself may hold a number out of range; clamping on reading keeps the look index
// within the frames of the sprite.
int ClampVolume(int volume) { return std::clamp(volume, 0, kMaxVolume); }

/// The value shown by an item of that type: 0 or 1 for the switches, the volume, the rounds'
/// choice.
std::int32_t ValueIndex(std::int32_t menuType) {
  const Settings& settings = CurrentSettings();
  switch (menuType) {
    case OPTION_SOUND:
      // The two switches count in opposite directions: sound on is look 0, while full screen on is
      // look 1.
      return settings.soundOn ? 0 : 1;
    case OPTION_FULL_SCREEN:
      return settings.fullScreen ? 1 : 0;
    case OPTION_MUSIC_VOLUME:
      return ClampVolume(settings.musicVolume);
    case OPTION_EFFECTS_VOLUME:
      return ClampVolume(settings.effectsVolume);
    case OPTION_ROUNDS:
      return RoundChoiceIndex(settings.roundsToWin);
    default:
      return 0;
  }
}
}  // namespace

// A plain range test, so it relies on the enum values staying contiguous from back to controls.
// The passive picture counts as an item too.
bool OptionComponent::IsItem(std::int32_t menuType) {
  return menuType >= OPTION_BACK && menuType <= OPTION_CONTROLS;
}

// The two switches are left out: Step ignores them, and a click anywhere on them toggles.
bool OptionComponent::HasValues() const {
  return menuType == OPTION_MUSIC_VOLUME || menuType == OPTION_EFFECTS_VOLUME ||
         menuType == OPTION_ROUNDS;
}

GameComponent* OptionComponent::Create(GameObject* newOwner) { return CreateWithType(newOwner, 0); }

GameComponent* OptionComponent::CreateWithType(GameObject* newOwner, std::int32_t newMenuType) {
  auto* component = new OptionComponent();
  component->owner = newOwner;
  component->menuType = newMenuType;
  return component;
}

GameComponent* OptionComponent::CreateFromLevel(GameObject* newOwner, LevelFields& fields) {
  std::int32_t newMenuType = 0;
  if (!fields.Int("PType", newMenuType)) return nullptr;
  if (!IsItem(newMenuType)) {
    fields.Problem("\"PType\" " + std::to_string(newMenuType) + " of \"" +
                   (newOwner ? newOwner->name : std::string()) + "\" is no option item");
    return nullptr;
  }
  return CreateWithType(newOwner, newMenuType);
}

void OptionComponent::WriteLevelFields(JsonSerializer& out) {
  out.WriteKey("PType");
  out.WriteInt(menuType);
}

void OptionComponent::Initialize() {
  placement.Hide(owner);
  if (menuType != OPTION_PASSIVE) RegisterItem(MSG_REGISTER_OPTION_ITEM, owner);
}

Message* OptionComponent::HandleMessage(Message* message) {
  if (!message) return message;
  if (message->id == MSG_SHOW_OPTIONS) {
    // The settings may have changed since (read at start-up, F11, the other menu).
    if (menuType != OPTION_PASSIVE) ShowCurrentValue(false);
    placement.Show(owner);
  }
  if (message->id == MSG_HIDE_OPTIONS) placement.Hide(owner);
  return message;
}

void OptionComponent::Update(float /*dt*/) {
  const bool mouseMode = MenusInMouseMode();
  // Comes before the mouse mode test, so a press already begun is still completed if the menus
  // leave mouse mode meanwhile.
  if (hoverState == 2 && !LeftButtonDown()) ClickAt(pressPlace);  // clears hoverState
  if (!mouseMode) return;
  const std::int32_t before = hoverState;
  TrackMouse(owner, hoverState, baseFrame);
  // Only the change into the pressed state records the place, so moving the mouse with the button
  // held does not alter it. The width test guards the division below.
  if (hoverState == 2 && before != 2 && owner && owner->scale.x > 0.0f) {
    // position.x is the middle of the item: at 10 with width 4 the left edge is 8, and a press at
    // 9 gives place 0.25.
    const float left = owner->position.x - owner->scale.x / 2.0f;
    pressPlace = (GetMouseWorldPosition().x - left) / owner->scale.x;
  }
}

bool OptionComponent::Activate() {
  CurrentMenuScreen();  // asked as every item does; an option acts on any screen
  // Clears the press, so the release that led here cannot act again on the next update.
  hoverState = 0;
  pressPlace = -1.0f;
  Settings& settings = CurrentSettings();
  switch (menuType) {
    case OPTION_BACK:  // to the pause root (the main menu's items ignore it)
      Tell("GameObjectManager", MSG_SHOW_PAUSE_ROOT);
      Tell("GameObjectManager", MSG_HIDE_OPTIONS);
      TellInt("GameStateManager", MSG_SET_MENU_SCREEN, 0);
      break;
    case OPTION_SOUND:  // mutes music and effects alike
      settings.soundOn = !settings.soundOn;
      SettingChanged();
      break;
    case OPTION_FULL_SCREEN:
      settings.fullScreen = !settings.fullScreen;
      // The message carries no target state, so the flag above and the window have to be flipped
      // together.
      Tell("Windows", MSG_TOGGLE_FULLSCREEN);
      SettingChanged();
      break;
    case OPTION_MUSIC_VOLUME:
    case OPTION_EFFECTS_VOLUME: {
      int& volume = *VolumeOf(menuType);
      // Wraps past the top: with a maximum of 10, volume 10 becomes 11 % 11 = 0. A stored 15 is
      // clamped to 10 first and so also goes to 0.
      volume = (ClampVolume(volume) + 1) % (kMaxVolume + 1);
      SettingChanged();
      break;
    }
    case OPTION_ROUNDS:
      // With the choices 1, 3 and 5, a 5 has index 2 and wraps to 1. An unlisted number counts as
      // index 0 and moves on to 3.
      settings.roundsToWin =
          kRoundChoices[(RoundChoiceIndex(settings.roundsToWin) + 1) % kRoundChoiceCount];
      SettingChanged();
      break;
    case OPTION_CONTROLS: {
      // The controls page takes the screen; it sends the options back when it closes.
      Tell("GameObjectManager", MSG_HIDE_OPTIONS);
      Message show(MSG_SHOW_CONTROLS);
      Engine::DeliverToAll(&show);
      break;
    }
    default:
      break;
  }
  return false;
}

void OptionComponent::Step(int step) {
  if (!HasValues() || step == 0) return;
  // Only the sign of step matters; a larger number still moves by one.
  const int by = step < 0 ? -1 : 1;
  if (menuType == OPTION_ROUNDS) {
    int& rounds = CurrentSettings().roundsToWin;
    const int index = std::clamp(RoundChoiceIndex(rounds) + by, 0, kRoundChoiceCount - 1);
    // Compares the number, not the index: at an end nothing is announced, but an unlisted number
    // is replaced by a listed one even when the index stays 0.
    if (kRoundChoices[index] == rounds) return;
    rounds = kRoundChoices[index];
  } else {
    int& volume = *VolumeOf(menuType);
    // Compared with the raw volume below, so a stored 15 stepped down gives 14, is clamped to 10
    // and is written back.
    const int next = ClampVolume(volume + by);
    if (next == volume) return;
    volume = next;
  }
  SettingChanged();
}

void OptionComponent::ClickAt(float place) {
  // Written as a negated range so that a place that is not a number also ends up in Activate, like
  // the -1 that stands for no place.
  if (!HasValues() || !(place >= 0.0f && place <= 1.0f)) {
    Activate();
    return;
  }
  CurrentMenuScreen();
  // Step does not clear the press, so it has to be done here before the branches.
  hoverState = 0;
  pressPlace = -1.0f;
  if (menuType == OPTION_ROUNDS) {
    const float into = (place - kChoicesStart) / kChoiceWidth;
    // Tested before the cast, which cuts towards zero and would turn -0.5 into choice 0. A place
    // of 0.65 gives about 1.3, which is choice 1.
    if (into < 0.0f || into >= static_cast<float>(kRoundChoiceCount)) {
      Activate();
      return;
    }
    CurrentSettings().roundsToWin = kRoundChoices[static_cast<int>(into)];
    SettingChanged();
    return;
  }
  if (place < kLeftArrowStart) {
    Activate();
  } else if (place < kTrackStart) {
    // The arrows stop at the ends, whereas a click beside them goes through Activate and wraps.
    Step(-1);
  } else if (place < kTrackEnd) {
    // The track is split into one cell per volume, 0 included: 0.42 / 11 is about 0.038. A press
    // at 0.65 lies 5.5 cells in and sets volume 5.
    const float cell = (kTrackEnd - kTrackStart) / static_cast<float>(kMaxVolume + 1);
    const int value = static_cast<int>(std::floor((place - kTrackStart) / cell));
    *VolumeOf(menuType) = ClampVolume(value);
    SettingChanged();
  } else if (place < kRightArrowEnd) {
    Step(1);
  } else {
    Activate();
  }
}

void OptionComponent::ShowCurrentValue(bool highlighted) {
  // Volume 7 starts at frame 21, and its highlighted look is frame 22.
  baseFrame = ValueIndex(menuType) * kLookFrames;
  ShowItemFrame(owner, baseFrame + (highlighted ? 1 : 0));
}

// The setting must be written before this is called, since the redraw reads it back from the
// record.
void OptionComponent::SettingChanged() {
  Message changed(MSG_SETTINGS_CHANGED);
  Engine::DeliverToAll(&changed);
  // The new look at once, highlighted: the item is the one being worked.
  ShowCurrentValue(true);
}
