/*
 * Drains SDL's event queue once a frame and hands the result on as window messages. PumpFrame
 * first replays what the last frame held back, then runs each SDL event through Translate, which
 * appends no message, one or several, and passes each of those to Guard. Guard dispatches a
 * message at once or stores it in heldBack for the next frame. The two per-key flag arrays last
 * one frame, heldBack carries over between frames, and destroySent folds repeated close requests
 * into one message.
 */
#include "platform/EventPump.h"

#include <SDL.h>

#include <cstring>
#include <string>

#include "engine/Utf8.h"
#include "platform/Gamepad.h"
#include "platform/InputState.h"
#include "platform/KeyMap.h"
#include "platform/VirtualKeys.h"
#include "platform/WindowMessages.h"
#include "platform/WindowsSystem.h"

namespace {

/// The key-table entry a message presses or releases, or -1.
int KeyOf(const WindowMessage& m, bool& isRelease) {
  isRelease = false;
  switch (m.msg) {
    // The mask keeps the key in 0..255, the range of the flag arrays that Guard indexes with it.
    case WM_KEYDOWN: return static_cast<int>(m.wParam & 0xFF);
    case WM_KEYUP: isRelease = true; return static_cast<int>(m.wParam & 0xFF);
    case WM_LBUTTONDOWN: return VK_LBUTTON;
    case WM_LBUTTONUP: isRelease = true; return VK_LBUTTON;
    case WM_RBUTTONDOWN: return VK_RBUTTON;
    case WM_RBUTTONUP: isRelease = true; return VK_RBUTTON;
    case WM_MBUTTONDOWN: return VK_MBUTTON;
    case WM_MBUTTONUP: isRelease = true; return VK_MBUTTON;
    default: return -1;
  }
}

// Reads the key table as it stands at translation, before the message being built is dispatched.
WParam MouseFlags() {
  const std::uint8_t* keys = CurrentInput().keys;
  WParam flags = 0;
  if (keys[VK_LBUTTON]) flags |= MK_LBUTTON;
  if (keys[VK_RBUTTON]) flags |= MK_RBUTTON;
  if (keys[VK_MBUTTON]) flags |= MK_MBUTTON;
  if (keys[VK_SHIFT]) flags |= MK_SHIFT;
  if (keys[VK_CONTROL]) flags |= MK_CONTROL;
  return flags;
}

/// Appends one WM_CHAR per code point of a UTF-8 text. Typing must never fail, so a byte that
/// does not start a well-formed sequence is skipped and decoding goes on with the next one.
void AppendCharacters(const char* text, std::vector<WindowMessage>& out) {
  const std::string bytes(text);
  std::size_t at = 0;
  while (at < bytes.size()) {
    std::uint32_t code = 0;
    const std::size_t length = DecodeUtf8(bytes, at, code);
    if (length == 0) {
      ++at;
      continue;
    }
    // The whole code point goes into one message: U+1F600 is sent once, not as two UTF-16 halves.
    out.push_back({WM_CHAR, code, 1});
    at += length;
  }
}

}  // namespace

void EventPump::Guard(const WindowMessage& message, const Dispatch& dispatch) {
  bool isRelease = false;
  const int key = KeyOf(message, isRelease);
  if (key >= 0) {
    // Once one message of a key is held, its later ones must be held too, or they would overtake
    // it. For down, up, down in one frame, the first down is dispatched and the other two wait;
    // the next frame delivers up, then down, and would hold a further up again. Messages that
    // belong to no key skip this test and are not delayed.
    if (deferredThisFrame[key] || (isRelease && pressedThisFrame[key])) {
      deferredThisFrame[key] = true;
      heldBack.push_back(message);
      return;
    }
    if (!isRelease) pressedThisFrame[key] = true;
  }
  dispatch(message);
}

void EventPump::PumpFrame(const Dispatch& dispatch) {
  std::memset(pressedThisFrame, 0, sizeof pressedThisFrame);
  std::memset(deferredThisFrame, 0, sizeof deferredThisFrame);

  std::vector<WindowMessage> waiting;
  // The swap empties heldBack before the replay, because Guard may append to it again while these
  // messages are being walked.
  waiting.swap(heldBack);
  for (const WindowMessage& message : waiting) Guard(message, dispatch);

  // One pump, then everything it queued: a loop of SDL_PollEvent would pump again on every call.
  SDL_PumpEvents();
  SDL_Event event;
  // One quit per frame: a close asked again after a cancelled quit counts again.
  destroySent = false;
  while (SDL_PeepEvents(&event, 1, SDL_GETEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) > 0) {
    scratch.clear();
    Translate(event, scratch);
    for (const WindowMessage& message : scratch) Guard(message, dispatch);
  }
}

void EventPump::Translate(const SDL_Event& event, std::vector<WindowMessage>& out) {
  switch (event.type) {
    case SDL_QUIT:
      if (!destroySent) out.push_back({WM_DESTROY, 0, 0});
      destroySent = true;
      break;
    case SDL_WINDOWEVENT:
      switch (event.window.event) {
        case SDL_WINDOWEVENT_CLOSE:
          if (!destroySent) out.push_back({WM_DESTROY, 0, 0});
          destroySent = true;
          break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
          out.push_back({WM_KILLFOCUS, 0, 0});
          break;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
          out.push_back({WM_SETFOCUS, 0, 0});
          break;
        default:
          break;
      }
      break;
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
      const std::uint8_t vk = ScancodeToVirtualKey(event.key.keysym.scancode);
      if (vk == 0) break;
      // Laid out like a Win32 key lParam: repeat count 1 in the low word, scan code from bit 16,
      // bit 30 for "was already down" and bit 31 for a release. The scan code is SDL's own number.
      const LParam scan = static_cast<LParam>(event.key.keysym.scancode & 0xFF) << 16;
      if (event.type == SDL_KEYDOWN) {
        out.push_back({WM_KEYDOWN, vk, 1 | scan | (event.key.repeat ? (LParam{1} << 30) : 0)});
      } else {
        out.push_back({WM_KEYUP, vk, 1 | scan | (LParam{1} << 30) | (LParam{1} << 31)});
      }
      break;
    }
    case SDL_TEXTINPUT:
      AppendCharacters(event.text.text, out);
      break;
    case SDL_MOUSEMOTION:
      CurrentWindowState().cursorX = event.motion.x;
      CurrentWindowState().cursorY = event.motion.y;
      out.push_back({WM_MOUSEMOVE, MouseFlags(), MakeLParam(event.motion.x, event.motion.y)});
      break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
      // Button events that SDL makes up from touches are dropped before they move the cursor
      // record.
      if (event.button.which == SDL_TOUCH_MOUSEID) break;
      CurrentWindowState().cursorX = event.button.x;
      CurrentWindowState().cursorY = event.button.y;
      const bool press = event.type == SDL_MOUSEBUTTONDOWN;
      std::uint32_t msg = 0;
      switch (event.button.button) {
        case SDL_BUTTON_LEFT: msg = press ? WM_LBUTTONDOWN : WM_LBUTTONUP; break;
        case SDL_BUTTON_RIGHT: msg = press ? WM_RBUTTONDOWN : WM_RBUTTONUP; break;
        case SDL_BUTTON_MIDDLE: msg = press ? WM_MBUTTONDOWN : WM_MBUTTONUP; break;
        default: break;
      }
      // Other buttons leave msg at 0: they update the cursor but send nothing.
      if (msg) out.push_back({msg, MouseFlags(), MakeLParam(event.button.x, event.button.y)});
      break;
    }
    case SDL_MOUSEWHEEL: {
      const int sign = event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1 : 1;
      const LParam where = MakeLParam(CurrentWindowState().cursorX, CurrentWindowState().cursorY);
      auto wheel = [&](std::uint32_t msg, int notches) {
        long delta = static_cast<long>(sign) * notches * WHEEL_DELTA;
        // The delta must fit a signed 16-bit half of wParam. With a WHEEL_DELTA of 120, 300
        // notches make 36000, which would wrap to a negative value and scroll backwards, so it is
        // clamped to 32767.
        if (delta > 32767) delta = 32767;
        if (delta < -32768) delta = -32768;
        const WParam high = static_cast<WParam>(static_cast<std::uint16_t>(delta)) << 16;
        out.push_back({msg, high | MouseFlags(), where});
      };
      if (event.wheel.y != 0) wheel(WM_MOUSEWHEEL, event.wheel.y);
      if (event.wheel.x != 0) wheel(WM_MOUSEHWHEEL, event.wheel.x);
      break;
    }
    case SDL_CONTROLLERDEVICEADDED:
      OpenPad(event.cdevice.which);
      break;
    case SDL_CONTROLLERDEVICEREMOVED:
      ClosePad(event.cdevice.which);
      break;
    default:
      break;
  }
}
