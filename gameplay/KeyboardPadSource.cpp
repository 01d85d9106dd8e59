/*
 * Merges a player's keys and pad into one command, so either device alone can hold an action; the
 * pads are polled once in BeginFrame for both players' Fill calls.
 */
#include "gameplay/KeyboardPadSource.h"

#include "gameplay/PlayerInput.h"
#include "platform/Gamepad.h"
#include "platform/InputState.h"
#include "platform/VirtualKeys.h"

void KeyboardPadSource::BeginFrame() {
  for (Gamepad& pad : CurrentInput().pads) pad.Poll();
}

void KeyboardPadSource::Fill(int slot, PlayerCommand& command) {
  const Gamepad& pad = PadFor(slot);
  auto held = [slot](PlayerAction action) {
    return ActionKeyHeld(slot, action) || ActionPadHeld(slot, action);
  };
  const bool padJump = ActionPadHeld(slot, kActionJump);
  command.jump = held(kActionJump);
  // A held pad input strokes again each time the swim gate reopens; a key strokes once.
  command.jumpRepeats = padJump;
  command.left = held(kActionLeft);
  command.right = held(kActionRight);
  command.down = held(kActionDown);
  // A jump key or button also counts as up, while the D-pad's up sets jump only if bound to it.
  command.up = command.jump || ButtonDown(pad, GamepadButton::DPadUp);
  command.chargedThrow = held(kActionChargedThrow);
  command.spreadThrow = held(kActionSpreadThrow);
  // These keys are read without the slot, so Enter confirms for both players at once, but A only
  // for its own pad's player.
  command.confirm = KeyHeld(VK_RETURN) || ButtonDown(pad, GamepadButton::A);
  command.back = KeyHeld(VK_BACK) || ButtonDown(pad, GamepadButton::B);
  command.pause = KeyHeld(VK_ESCAPE) || ButtonDown(pad, GamepadButton::Start);
}
