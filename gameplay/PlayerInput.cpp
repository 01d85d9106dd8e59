#include "gameplay/PlayerInput.h"

#include "objects/ObjectClasses.h"
#include "platform/InputState.h"
#include "platform/VirtualKeys.h"

namespace {
const PlayerKeys kPlayerKeys[2] = {
    {'W', 'A', 'S', 'D', 'Y', 'T'},
    {VK_UP, VK_LEFT, VK_DOWN, VK_RIGHT, 'K', 'J'},
};

constexpr int kTriggerThreshold = 30;

float StickX(const Gamepad& pad) { return pad.state.Gamepad.sThumbLX / 32768.0f; }
}  // namespace

const PlayerKeys& PlayerKeysFor(int slot) { return kPlayerKeys[PlayerSide(slot)]; }

Gamepad& PadFor(int slot) { return CurrentInput().pads[PlayerSide(slot)]; }

bool KeyHeld(std::uint8_t vk) { return CurrentInput().keys[vk] != 0; }

bool StickLeft(const Gamepad& pad) { return !pad.IsLeftStickInDeadZone() && StickX(pad) < 0.0f; }

bool StickRight(const Gamepad& pad) { return !pad.IsLeftStickInDeadZone() && StickX(pad) > 0.0f; }

bool TriggerPulled(const Gamepad& pad) {
  return pad.state.Gamepad.bRightTrigger > kTriggerThreshold;
}

bool ButtonDown(const Gamepad& pad, GamepadButton button) {
  return pad.down[static_cast<int>(button)] != 0;
}
