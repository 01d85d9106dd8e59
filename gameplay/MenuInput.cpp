/*
 * Turns the current input record's key table and two pads into menu decisions. A direction is a
 * one-shot key test or the sign of a stick axis, so a pushed stick answers true on every call and
 * the caller must space out the moves.
 */
#include "gameplay/MenuInput.h"

#include "platform/Gamepad.h"
#include "platform/InputState.h"
#include "platform/VirtualKeys.h"

namespace {
// The mask keeps the index at 0 or 1: 2 reads pad 0 again.
Gamepad& Pad(int pad) { return CurrentInput().pads[pad & 1]; }

bool AnyPad(PadsRead pads, bool (*test)(int)) {
  return test(0) || (pads == PadsRead::kBoth && test(1));
}
}  // namespace

float StickX(int pad) {
  const Gamepad& p = Pad(pad);
  // The raw value is a signed 16-bit number: -32768 gives exactly -1, 32767 just under 1.
  return p.IsLeftStickInDeadZone() ? 0.0f : p.state.Gamepad.sThumbLX / 32768.0f;
}

float StickY(int pad) {
  const Gamepad& p = Pad(pad);
  return p.IsLeftStickInDeadZone() ? 0.0f : p.state.Gamepad.sThumbLY / 32768.0f;
}

bool MenuUp(PadsRead pads) {
  return EitherKeyTriggered('W', VK_UP) ||
         AnyPad(pads, [](int p) { return StickY(p) > 0.0f; });
}

bool MenuDown(PadsRead pads) {
  return EitherKeyTriggered('S', VK_DOWN) ||
         AnyPad(pads, [](int p) { return StickY(p) < 0.0f; });
}

bool MenuLeft(PadsRead pads) {
  return EitherKeyTriggered('A', VK_LEFT) ||
         AnyPad(pads, [](int p) { return StickX(p) < 0.0f; });
}

bool MenuRight(PadsRead pads) {
  return EitherKeyTriggered('D', VK_RIGHT) ||
         AnyPad(pads, [](int p) { return StickX(p) > 0.0f; });
}

bool EitherKeyTriggered(int a, int b) {
  // Both calls are made before the ||, whose short circuit would otherwise skip the second key.
  const bool first = IsKeyTriggered(a);
  const bool second = IsKeyTriggered(b);
  return first || second;
}

bool ConfirmPressed() {
  if (KeyDown(VK_RETURN)) return true;
  return Pad(0).IsButtonPressedOnce(GamepadButton::A) ||
         Pad(1).IsButtonPressedOnce(GamepadButton::A);
}

bool ConfirmHeld() {
  const int a = static_cast<int>(GamepadButton::A);
  return KeyDown(VK_RETURN) || Pad(0).down[a] || Pad(1).down[a];
}

// The range test comes first because it guards the table index.
bool KeyDown(int vk) { return vk >= 0 && vk < 256 && CurrentInput().keys[vk] != 0; }
