/*
 * Runs a complete game on behalf of a test: starts it, feeds it input, advances it frame by frame
 * and hands back pictures, systems or the window. Keyboard and mouse calls queue SDL events and
 * pad calls change a virtual device, so their effect on the game waits for Step or CaptureFrame.
 * Slots in pads_ outlive the pads they held, which keeps the handles from AttachPad stable.
 */
#include "support/GameHarness.h"

#include <cstdlib>
#include <cstring>
#include <stdexcept>

#include "engine/Engine.h"
#include "engine/GameRandom.h"
#include "engine/System.h"
#include "platform/Gamepad.h"
#include "platform/InputState.h"
#include "platform/KeyMap.h"
#include "support/SdlEvents.h"

namespace {

// Device indices shift as joysticks come and go while an instance id stays with its device, so the
// index is looked up when needed. Gives -1 when the device is gone.
int DeviceIndexOf(SDL_JoystickID id) {
  const int count = SDL_NumJoysticks();
  for (int i = 0; i < count; ++i) {
    if (SDL_JoystickGetDeviceInstanceID(i) == id) return i;
  }
  return -1;
}

}  // namespace

GameHarness::GameHarness(const char* windowsJson) : GameHarness(Backend::kWindow, windowsJson) {}

GameOptions GameHarness::Options(Backend backend, const char* windowsJson) {
  GameOptions options;
  options.window = backend == Backend::kWindow;
  options.steppedClock = true;
  options.messageBoxes = false;
  options.audio = false;
  options.seed = GameRandom::kDefaultSeed;
  options.windowsJson = windowsJson;
  options.persistentSettings = false;
  // Only the frames a test captures are shaded; the rest run the same logic without GL calls.
  options.drawEveryFrame = false;
  return options;
}

GameHarness::GameHarness(Backend backend, const char* windowsJson)
    : GameHarness(Options(backend, windowsJson)) {}

GameHarness::GameHarness(const GameOptions& options) {
  // Each run is a fresh game: its new engine starts every state record afresh (first player is
  // player 1, no flags, keys up), whatever ran before.
  game_ = std::make_unique<Game>(options);
  // ~GameHarness does not run when this constructor throws, so the failing cases drop the game
  // themselves and Stop is not called.
  switch (game_->Start()) {
    case StartResult::kNoSettings:
      game_.reset();
      throw std::runtime_error("the \"windows\" settings cannot be read");
    case StartResult::kNoPlatform:
      game_.reset();
      throw std::runtime_error("no display for the game window");
    case StartResult::kStarted:
      break;
  }
  game_->ShowWindow();
}

GameHarness::~GameHarness() {
  // The engine's input record closed the pads it opened; the virtual ones go before SDL does.
  game_->Stop();
  // Pads a test has already detached are skipped, because Pad returns null for their cleared
  // slots.
  for (std::size_t i = 0; i < pads_.size(); ++i) DetachPad(static_cast<int>(i));
  game_.reset();
}

void GameHarness::Step(int n) {
  for (int i = 0; i < n; ++i) engine().RunFrame();
}

FrameImage GameHarness::CaptureFrame() {
  FrameImage image;
  // The request must precede the frame that fills the image. That frame is a normal one, so a
  // capture also moves the game on by one step.
  RequestFrameCapture(&image);
  Step(1);
  // When no graphics system drew, nothing may write into the image after it is returned.
  RequestFrameCapture(nullptr);
  return image;
}

System* GameHarness::FindSystem(const std::string& name) {
  for (System* system : engine().systems) {
    if (system->GetName() == name) return system;
  }
  return nullptr;
}

SDL_Window* GameHarness::window() {
  // The answer comes back inside the message, so it is read from the same object after sending.
  GetWindowsHandle handle;
  engine().SendToSystem("Windows", &handle);
  return handle.hwnd;
}

void GameHarness::PushEvent(SDL_Event event) { SDL_PushEvent(&event); }

void GameHarness::PressKey(int vk) { PushKeyEvent(vk, true); }
void GameHarness::ReleaseKey(int vk) { PushKeyEvent(vk, false); }
void GameHarness::TapKey(int vk) {
  PushKeyEvent(vk, true);
  PushKeyEvent(vk, false);
}

void GameHarness::MoveMouse(int x, int y) {
  // Remembered because button events carry a position too; before the first move they are sent at
  // (0, 0).
  mouseX_ = x;
  mouseY_ = y;
  PushMouseMotion(x, y);
}

void GameHarness::PressMouse(int button) { PushMouseButton(button, true, mouseX_, mouseY_); }
void GameHarness::ReleaseMouse(int button) { PushMouseButton(button, false, mouseX_, mouseY_); }
void GameHarness::ScrollMouse(int notches) { PushMouseWheel(notches); }
void GameHarness::TypeText(const std::string& utf8) { PushTextInput(utf8); }

int GameHarness::AttachPad() {
  // Six axes, fifteen buttons and no hats.
  const int device = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, 6, 15, 0);
  if (device < 0) throw std::runtime_error(std::string("virtual pad: ") + SDL_GetError());
  VirtualPad pad;
  pad.instanceId = SDL_JoystickGetDeviceInstanceID(device);
  pad.joystick = SDL_JoystickOpen(device);
  pad.controller = SDL_GameControllerOpen(device);
  pads_.push_back(pad);
  // Slots are not reused: attach, detach and attach again gives handles 0 and then 1.
  return static_cast<int>(pads_.size()) - 1;
}

GameHarness::VirtualPad* GameHarness::Pad(int pad) {
  if (pad < 0 || pad >= static_cast<int>(pads_.size()) || !pads_[pad].joystick) return nullptr;
  return &pads_[pad];
}

void GameHarness::SetPadButton(int pad, SDL_GameControllerButton button, bool down) {
  VirtualPad* p = Pad(pad);
  if (!p) return;
  // Virtual devices are set by raw joystick button number, so the controller's mapping is asked
  // which one stands for this button.
  const SDL_GameControllerButtonBind bind = SDL_GameControllerGetBindForButton(p->controller, button);
  if (bind.bindType != SDL_CONTROLLER_BINDTYPE_BUTTON) return;
  SDL_JoystickSetVirtualButton(p->joystick, bind.value.button, down ? SDL_PRESSED : SDL_RELEASED);
}

void GameHarness::SetPadAxis(int pad, SDL_GameControllerAxis axis, int value) {
  VirtualPad* p = Pad(pad);
  if (!p) return;
  const SDL_GameControllerButtonBind bind = SDL_GameControllerGetBindForAxis(p->controller, axis);
  if (bind.bindType != SDL_CONTROLLER_BINDTYPE_AXIS) return;
  int raw = value;
  // A trigger's joystick axis runs over the full range; the controller reports 0 ... 32767.
  if (axis == SDL_CONTROLLER_AXIS_TRIGGERLEFT || axis == SDL_CONTROLLER_AXIS_TRIGGERRIGHT) {
    // Stretches 0 ... 32767 over the raw range: 0 gives -32768, 16384 gives 0 and 32767 gives
    // 32767. The largest product, 2147385345, still fits a 32-bit long.
    raw = static_cast<int>(-32768L + (static_cast<long>(value) * 65535L) / 32767L);
  }
  // Clamped before the cast to 16 bits, where 40000 would otherwise turn into -25536.
  if (raw > 32767) raw = 32767;
  if (raw < -32768) raw = -32768;
  SDL_JoystickSetVirtualAxis(p->joystick, bind.value.axis, static_cast<Sint16>(raw));
}

void GameHarness::DetachPad(int pad) {
  VirtualPad* p = Pad(pad);
  if (!p) return;
  SDL_GameControllerClose(p->controller);
  SDL_JoystickClose(p->joystick);
  // Looked up now, since detaching another pad may have shifted the index seen at attach time.
  const int device = DeviceIndexOf(p->instanceId);
  if (device >= 0) SDL_JoystickDetachVirtual(device);
  *p = VirtualPad{};
}
