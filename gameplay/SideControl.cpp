// Who plays each side. On the character screen Q (player 1), P (player 2), either pad's Y
// button or a click on the side's label goes through a person, then the computer at Easy,
// Normal and Hard; each match start plugs a fresh computer player into every computer side, so
// a match against the computer starts, pauses and ends as any other. The last switch's choice
// is kept in the settings, and the next start of the game begins with it.
#include <memory>

#include "data/Settings.h"
#include "gameplay/CpuPlayer.h"
#include "gameplay/GameStateManager.h"
#include "gameplay/InputStage.h"
#include "gameplay/ScreenObjects.h"
#include "graphics/Model.h"
#include "graphics/ModelComponent.h"
#include "objects/GameObject.h"
#include "platform/Gamepad.h"
#include "platform/InputState.h"

namespace {
/// The label over each side's portrait.
const char* const kControlLabels[2] = {"P1Control", "P2Control"};
/// Each side's switch key: Q and P stay clear of the screen's browse, lock and start keys.
const int kControlKeys[2] = {'Q', 'P'};
/// The frames of one choice on a label: normal, highlighted, pressed.
constexpr std::int32_t kLookFrames = 3;

std::int32_t ShownFrame(GameObject* object) {
  const Model* model = object ? ObjectModel(object) : nullptr;
  return model ? static_cast<std::int32_t>(model->currentFrame) : -1;
}

CpuLevel LevelOf(std::int32_t control) {
  switch (control) {
    case CONTROL_CPU_EASY: return CpuLevel::kEasy;
    case CONTROL_CPU_HARD: return CpuLevel::kHard;
    default: return CpuLevel::kNormal;
  }
}
}  // namespace

GameStateManager::GameStateManager() = default;
GameStateManager::~GameStateManager() = default;

void GameStateManager::Shutdown() { UnplugInputSources(); }

void GameStateManager::SwitchControl(std::int32_t player) {
  std::int32_t& control = player == 0 ? p1Control : p2Control;
  control = (control + 1) % kSideControlCount;
  CurrentSettings().lastControls[player == 0 ? 0 : 1] = control;
  ShowControls();
}

void GameStateManager::StartWithLastControls() {
  const Settings& settings = CurrentSettings();
  std::int32_t* controls[2] = {&p1Control, &p2Control};
  for (int side = 0; side < 2; ++side) {
    const int last = settings.lastControls[side];
    *controls[side] = last >= 0 && last < kSideControlCount ? last : CONTROL_PERSON;
  }
}

bool GameStateManager::SideReady(int player) const {
  return player == 0 ? p1Locked || p1Control != CONTROL_PERSON
                     : p2Locked || p2Control != CONTROL_PERSON;
}

void GameStateManager::ShowControls() {
  for (int player = 0; player < 2; ++player) {
    GameObject* label = FindScreenObject(kControlLabels[player]);
    if (!label) continue;
    const std::int32_t control = player == 0 ? p1Control : p2Control;
    // The look within the choice (under the mouse, pressed) is the label's own.
    if (ShownFrame(label) / kLookFrames != control) ShowFrame(label, control * kLookFrames);
  }
}

void GameStateManager::ReadControlSwitches() {
  for (int player = 0; player < 2; ++player) {
    // One switch per press of Y, however long it is held (the pads report a held button anew
    // every frame).
    const bool pad = TakePadPress(player, GamepadButton::Y, padSwitchTaken[player], true);
    if (IsKeyTriggered(kControlKeys[player]) || pad) SwitchControl(player);
  }
}

void GameStateManager::PlugInputSources() {
  const std::int32_t controls[2] = {p1Control, p2Control};
  for (int slot = 0; slot < 2; ++slot) {
    if (controls[slot] == CONTROL_PERSON) {
      // Only a source of ours is taken out: whatever else was plugged in stays.
      if (cpuPlayers[slot]) SetInputSource(slot, nullptr);
      cpuPlayers[slot].reset();
    } else {
      // Fresh for every start: nothing it remembers of the last match carries over.
      cpuPlayers[slot] = std::make_unique<CpuPlayer>(LevelOf(controls[slot]));
      SetInputSource(slot, cpuPlayers[slot].get());
    }
  }
}

void GameStateManager::UnplugInputSources() {
  for (int slot = 0; slot < 2; ++slot) {
    if (cpuPlayers[slot]) SetInputSource(slot, nullptr);
    cpuPlayers[slot].reset();
  }
}
