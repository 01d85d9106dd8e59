#include "gameplay/KeyboardPadSource.h"

#include "gameplay/PlayerInput.h"
#include "platform/Gamepad.h"
#include "platform/InputState.h"
#include "platform/VirtualKeys.h"

void KeyboardPadSource::BeginFrame() {
  for (Gamepad& pad : CurrentInput().pads) pad.Poll();
}

void KeyboardPadSource::Fill(int slot, PlayerCommand& command) {
  const PlayerKeys& keys = PlayerKeysFor(slot);
  const Gamepad& pad = PadFor(slot);
  const bool padJump = ButtonDown(pad, GamepadButton::A);
  command.jump = KeyHeld(keys.jump) || padJump;
  // A held pad button strokes again each time the swim gate reopens; a key strokes once.
  command.jumpRepeats = padJump;
  command.left = KeyHeld(keys.left) || StickLeft(pad);
  command.right = KeyHeld(keys.right) || StickRight(pad);
  command.down = KeyHeld(keys.down) || ButtonDown(pad, GamepadButton::X);
  command.up = command.jump || ButtonDown(pad, GamepadButton::DPadUp);
  command.chargedThrow = KeyHeld(keys.chargedThrow) || TriggerPulled(pad);
  // Player 2's B button serves both throws.
  if (slot == 1) command.chargedThrow = command.chargedThrow || ButtonDown(pad, GamepadButton::B);
  command.spreadThrow = KeyHeld(keys.spreadThrow) || ButtonDown(pad, GamepadButton::B);
  command.confirm = KeyHeld(VK_RETURN) || ButtonDown(pad, GamepadButton::A);
  command.back = KeyHeld(VK_BACK) || ButtonDown(pad, GamepadButton::B);
  command.pause = KeyHeld(VK_ESCAPE) || ButtonDown(pad, GamepadButton::Start);
}
