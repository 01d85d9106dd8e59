/*
 * Maps SDL game controllers onto two numbered pads whose state is laid out like XInput's. OpenPad
 * and ClosePad fill and free the slots in the current input record, and ReadPadState turns a
 * slot's live controller into an XInputState. Gamepad::Poll takes that snapshot and derives the
 * per-button down and consumed arrays, so the button and stick queries answer from the last Poll,
 * not from the device. LoadPadMappings belongs before the pads are opened, as OpenInputDevices
 * does it, because SDL recognises a controller by its mapping.
 */
#include "platform/Gamepad.h"

#include <SDL.h>

#include <cstring>
#include <iostream>
#include <sstream>
#include <string>
#include <utility>

#include "engine/FileBytes.h"
#include "engine/Printable.h"
#include "engine/ProblemReport.h"
#include "platform/InputState.h"

// The position in this table is the GamepadButton value, so both must keep the same order: index 4
// is DPadUp and must hold the mask 0x0001.
const std::uint16_t kGamepadButtonMasks[kGamepadButtonCount] = {
    XINPUT_GAMEPAD_A,           XINPUT_GAMEPAD_B,          XINPUT_GAMEPAD_X,
    XINPUT_GAMEPAD_Y,           XINPUT_GAMEPAD_DPAD_UP,    XINPUT_GAMEPAD_DPAD_DOWN,
    XINPUT_GAMEPAD_DPAD_LEFT,   XINPUT_GAMEPAD_DPAD_RIGHT, XINPUT_GAMEPAD_LEFT_SHOULDER,
    XINPUT_GAMEPAD_RIGHT_SHOULDER, XINPUT_GAMEPAD_LEFT_THUMB, XINPUT_GAMEPAD_RIGHT_THUMB,
    XINPUT_GAMEPAD_START,       XINPUT_GAMEPAD_BACK,
};

namespace {

constexpr int kPadSlots = PadSlots::kCount;
/// SDL's whole database of pads is under a megabyte.
constexpr std::size_t kLargestMappingFile = 4u << 20;

PadSlot* Slots() { return CurrentInput().padSlots.slots; }

/// Closes the slot's controller if SDL still has it open: a record that outlived SDL's shut-down
/// holds only stale handles.
void CloseSlot(PadSlot& slot) {
  // SDL_WasInit comes first because the lookup by instance id needs the controller subsystem
  // running; comparing pointers then shows that the handle still belongs to that id.
  if (slot.controller && SDL_WasInit(SDL_INIT_GAMECONTROLLER) &&
      SDL_GameControllerFromInstanceID(slot.instanceId) == slot.controller) {
    SDL_GameControllerClose(slot.controller);
  }
  // The reset happens even when nothing was closed, which frees the user index and puts the packet
  // count back to 0.
  slot = PadSlot{};
}

struct ButtonBit {
  SDL_GameControllerButton button;
  std::uint16_t mask;
};

// Each entry carries its own pair, so unlike kGamepadButtonMasks the order here has no meaning.
constexpr ButtonBit kButtonBits[] = {
    {SDL_CONTROLLER_BUTTON_A, XINPUT_GAMEPAD_A},
    {SDL_CONTROLLER_BUTTON_B, XINPUT_GAMEPAD_B},
    {SDL_CONTROLLER_BUTTON_X, XINPUT_GAMEPAD_X},
    {SDL_CONTROLLER_BUTTON_Y, XINPUT_GAMEPAD_Y},
    {SDL_CONTROLLER_BUTTON_DPAD_UP, XINPUT_GAMEPAD_DPAD_UP},
    {SDL_CONTROLLER_BUTTON_DPAD_DOWN, XINPUT_GAMEPAD_DPAD_DOWN},
    {SDL_CONTROLLER_BUTTON_DPAD_LEFT, XINPUT_GAMEPAD_DPAD_LEFT},
    {SDL_CONTROLLER_BUTTON_DPAD_RIGHT, XINPUT_GAMEPAD_DPAD_RIGHT},
    {SDL_CONTROLLER_BUTTON_LEFTSHOULDER, XINPUT_GAMEPAD_LEFT_SHOULDER},
    {SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, XINPUT_GAMEPAD_RIGHT_SHOULDER},
    {SDL_CONTROLLER_BUTTON_LEFTSTICK, XINPUT_GAMEPAD_LEFT_THUMB},
    {SDL_CONTROLLER_BUTTON_RIGHTSTICK, XINPUT_GAMEPAD_RIGHT_THUMB},
    {SDL_CONTROLLER_BUTTON_START, XINPUT_GAMEPAD_START},
    {SDL_CONTROLLER_BUTTON_BACK, XINPUT_GAMEPAD_BACK},
};

std::uint8_t TriggerValue(Sint16 axis) {
  // SDL reports triggers as 0 ... 32767.
  if (axis <= 0) return 0;
  // The product needs int, as 32767 * 255 does not fit 16 bits. Division rounds down: 16384 gives
  // 127, and only 32767 gives 255.
  return static_cast<std::uint8_t>((static_cast<int>(axis) * 255) / 32767);
}

std::int16_t UpIsPositive(Sint16 axis) {
  // SDL's Y axis points down; -(-32768) does not fit, so the top end is clamped.
  const int flipped = -static_cast<int>(axis);
  return static_cast<std::int16_t>(flipped > 32767 ? 32767 : flipped);
}

// A field left out here could change without advancing the packet number.
bool SameGamepad(const XInputGamepad& a, const XInputGamepad& b) {
  return a.wButtons == b.wButtons && a.bLeftTrigger == b.bLeftTrigger &&
         a.bRightTrigger == b.bRightTrigger && a.sThumbLX == b.sThumbLX &&
         a.sThumbLY == b.sThumbLY && a.sThumbRX == b.sThumbRX && a.sThumbRY == b.sThumbRY;
}

}  // namespace

PadSlots::PadSlots(PadSlots&& other) noexcept {
  // The source is left with empty slots, so its destructor has no controller to close.
  for (int i = 0; i < kCount; ++i) slots[i] = std::exchange(other.slots[i], PadSlot{});
}

PadSlots& PadSlots::operator=(PadSlots&& other) noexcept {
  // Without this check a self-move would close the very controllers it should keep.
  if (this == &other) return *this;
  CloseAll();
  for (int i = 0; i < kCount; ++i) slots[i] = std::exchange(other.slots[i], PadSlot{});
  return *this;
}

PadSlots::~PadSlots() { CloseAll(); }

void PadSlots::CloseAll() {
  for (PadSlot& slot : slots) CloseSlot(slot);
}

void Gamepad::Poll() {
  XInputState read;
  // The result can be ignored: ReadPadState clears the record first, so a missing pad leaves every
  // button up.
  ReadPadState(userIndex, read);
  state = read;
  for (int i = 0; i < kGamepadButtonCount; ++i) {
    down[i] = (state.Gamepad.wButtons & kGamepadButtonMasks[i]) == kGamepadButtonMasks[i];
    // The mark lasts for one Poll, not one press: a button held over three polls can be reported
    // three times.
    consumed[i] = 0;
  }
}

bool Gamepad::IsButtonPressedOnce(GamepadButton button) {
  return IsButtonPressedOnce(static_cast<int>(button));
}

bool Gamepad::IsButtonPressedOnce(int button) {
  if (button < 0 || button >= kGamepadButtonCount) return false;
  if (!down[button] || consumed[button]) return false;
  consumed[button] = 1;
  return true;
}

bool Gamepad::IsLeftStickInDeadZone() const {
  const int x = state.Gamepad.sThumbLX;
  const int y = state.Gamepad.sThumbLY;
  // Each axis is tested alone, so the zone is a square: (7849, 7849) is still inside, though its
  // distance from the centre is about 11100.
  return x >= -XINPUT_GAMEPAD_LEFT_THUMB_DEADZONE && x <= XINPUT_GAMEPAD_LEFT_THUMB_DEADZONE &&
         y >= -XINPUT_GAMEPAD_LEFT_THUMB_DEADZONE && y <= XINPUT_GAMEPAD_LEFT_THUMB_DEADZONE;
}

bool ReadPadState(int userIndex, XInputState& out) {
  out = XInputState{};
  if (userIndex < 0 || userIndex >= kPadSlots) return false;
  PadSlot& slot = Slots()[userIndex];
  if (!slot.controller) return false;
  SDL_GameController* pad = slot.controller;
  XInputGamepad& g = out.Gamepad;
  for (const ButtonBit& bit : kButtonBits) {
    if (SDL_GameControllerGetButton(pad, bit.button)) g.wButtons |= bit.mask;
  }
  g.bLeftTrigger = TriggerValue(SDL_GameControllerGetAxis(pad, SDL_CONTROLLER_AXIS_TRIGGERLEFT));
  g.bRightTrigger = TriggerValue(SDL_GameControllerGetAxis(pad, SDL_CONTROLLER_AXIS_TRIGGERRIGHT));
  g.sThumbLX = SDL_GameControllerGetAxis(pad, SDL_CONTROLLER_AXIS_LEFTX);
  g.sThumbLY = UpIsPositive(SDL_GameControllerGetAxis(pad, SDL_CONTROLLER_AXIS_LEFTY));
  g.sThumbRX = SDL_GameControllerGetAxis(pad, SDL_CONTROLLER_AXIS_RIGHTX);
  g.sThumbRY = UpIsPositive(SDL_GameControllerGetAxis(pad, SDL_CONTROLLER_AXIS_RIGHTY));
  // The count belongs to the slot and is shared by all readers. On a newly opened pad an untouched
  // read gives 0, pressing A gives 1, holding it stays at 1 and releasing gives 2.
  if (!SameGamepad(g, slot.last)) {
    slot.last = g;
    ++slot.packet;
  }
  out.dwPacketNumber = slot.packet;
  return true;
}

void OpenPad(int deviceIndex) {
  if (!SDL_IsGameController(deviceIndex)) return;
  const SDL_JoystickID id = SDL_JoystickGetDeviceInstanceID(deviceIndex);
  if (id < 0) return;
  PadSlot* freeSlot = nullptr;
  PadSlot* slots = Slots();
  for (int i = 0; i < kPadSlots; ++i) {
    PadSlot& slot = slots[i];
    // The search goes on after a free slot is found, since the same pad may sit in a later one:
    // with slot 0 empty and slot 1 holding this id, stopping early would open it twice.
    if (slot.controller && slot.instanceId == id) return;
    if (!slot.controller && !freeSlot) freeSlot = &slot;
  }
  if (!freeSlot) return;
  SDL_GameController* controller = SDL_GameControllerOpen(deviceIndex);
  if (!controller) {
    std::cout << "Game pad " << deviceIndex << " could not be opened: " << Printable(SDL_GetError())
              << std::endl;
    return;
  }
  freeSlot->controller = controller;
  // The instance id is kept because device indices shift as pads come and go.
  freeSlot->instanceId = id;
  freeSlot->last = XInputGamepad{};
}

void ClosePad(SDL_JoystickID instanceId) {
  PadSlot* slots = Slots();
  for (int i = 0; i < kPadSlots; ++i) {
    // The other pad keeps its user index; after pad 0 is pulled out, the next pad opened becomes
    // 0.
    if (slots[i].controller && slots[i].instanceId == instanceId) CloseSlot(slots[i]);
  }
}

void OpenAttachedPads() {
  const int count = SDL_NumJoysticks();
  for (int i = 0; i < count; ++i) OpenPad(i);
}

// StopPlatform calls this before SDL_Quit; afterwards CloseSlot would only reset the records.
void CloseAllPads() { CurrentInput().padSlots.CloseAll(); }

void LoadPadMappings(const char* path) {
  std::string text;
  std::string reason;
  switch (ReadFileBytes(path, kLargestMappingFile, text, reason)) {
    case FileRead::kMissing:
      // The file is optional: SDL's own database knows most pads.
      return;
    case FileRead::kUnreadable:
      std::cout << Printable(path) << ": " << reason << "; no extra pad mappings read" << std::endl;
      return;
    case FileRead::kRead:
      break;
  }
  std::istringstream in(text);
  ProblemReport report(path);
  std::string line;
  int number = 0;
  while (std::getline(in, line)) {
    // Skipped lines count too, so reported numbers match the file.
    ++number;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    const std::size_t start = line.find_first_not_of(" \t");
    if (start == std::string::npos || line[start] == '#') continue;
    const std::size_t platform = line.find("platform:");
    // 14 is the length of "platform:Linux". A line without a platform field goes on to SDL.
    if (platform != std::string::npos && line.compare(platform, 14, "platform:Linux") != 0) continue;
    // A zero byte would end the mapping early and hide the rest of the line from the check.
    if (line.find('\0') != std::string::npos) {
      report.LineAt(number, "bad game pad mapping (a zero byte in \"" + line.substr(start, 60) +
                                "\")");
      continue;
    }
    if (SDL_GameControllerAddMapping(line.c_str() + start) < 0) {
      // SDL's reason may quote the line: the report escapes it.
      report.LineAt(number, std::string("bad game pad mapping (") + SDL_GetError() + ")");
    }
  }
}
