/*
 * Answers whether a player's bound key or pad input is held at this moment. A slot is reduced to a
 * side, which picks that side's bindings and pad; the action then picks the bound value, and the
 * key table or the pad state gives the answer. Nothing is cached here, so a changed binding counts
 * from the next call.
 */
#include "gameplay/PlayerInput.h"

#include "objects/ObjectClasses.h"
#include "platform/InputState.h"
#include "platform/VirtualKeys.h"

namespace {
constexpr int kTriggerThreshold = 30;

// The raw axis runs from -32768 to 32767, so the result goes from -1.0 to just under 1.0; a raw
// 16384 gives 0.5.
float StickX(const Gamepad& pad) { return pad.state.Gamepad.sThumbLX / 32768.0f; }

// Guards the indexing of pad.down and of the label table against negative or too large values.
bool IsButton(std::int32_t input) { return input >= 0 && input < kGamepadButtonCount; }
}  // namespace

const PlayerBindings& BindingsFor(int slot) {
  return CurrentSettings().bindings[PlayerSide(slot)];
}

Gamepad& PadFor(int slot) { return CurrentInput().pads[PlayerSide(slot)]; }

bool KeyHeld(std::uint8_t vk) { return CurrentInput().keys[vk] != 0; }

// An x of exactly 0 is neither left nor right, so both sides are never held together.
bool StickLeft(const Gamepad& pad) { return !pad.IsLeftStickInDeadZone() && StickX(pad) < 0.0f; }

bool StickRight(const Gamepad& pad) { return !pad.IsLeftStickInDeadZone() && StickX(pad) > 0.0f; }

bool TriggerPulled(const Gamepad& pad) {
  return pad.state.Gamepad.bRightTrigger > kTriggerThreshold;
}

bool ButtonDown(const Gamepad& pad, GamepadButton button) {
  return pad.down[static_cast<int>(button)] != 0;
}

bool PadInputHeld(const Gamepad& pad, std::int32_t input) {
  if (IsButton(input)) return pad.down[input] != 0;
  switch (input) {
    case kPadStickLeft: return StickLeft(pad);
    case kPadStickRight: return StickRight(pad);
    case kPadRightTrigger: return TriggerPulled(pad);
    default: return false;
  }
}

bool IsBindablePadInput(std::int32_t input) {
  // Start pauses the match, on every pad and whatever is bound.
  if (IsButton(input)) return input != static_cast<std::int32_t>(GamepadButton::Start);
  return input == kPadStickLeft || input == kPadStickRight || input == kPadRightTrigger;
}

bool ActionKeyHeld(int slot, PlayerAction action) {
  const std::uint8_t vk = BindingsFor(slot).keys[action];
  // 0 is no key; the mouse buttons' codes never stand for a player's key.
  return vk > VK_MBUTTON && KeyHeld(vk);
}

bool ActionPadHeld(int slot, PlayerAction action) {
  return PadInputHeld(PadFor(slot), BindingsFor(slot).pad[action]);
}

std::string PadInputLabel(std::int32_t input) {
  // Indexed by button number, so the order must follow GamepadButton; a button added without a
  // label would leave a null entry, which std::string cannot be built from.
  static const char* const kButtons[kGamepadButtonCount] = {
      "A",       "B",        "X",         "Y",          "D-pad up", "D-pad down", "D-pad left",
      "D-pad right", "L shoulder", "R shoulder", "L stick press", "R stick press", "Start",
      "Back"};
  if (IsButton(input)) return kButtons[input];
  switch (input) {
    case kPadStickLeft: return "Stick left";
    case kPadStickRight: return "Stick right";
    case kPadRightTrigger: return "R trigger";
    default: return "-";
  }
}
