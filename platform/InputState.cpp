#include "platform/InputState.h"

#include <iostream>

#include "engine/Engine.h"
#include "platform/WindowsSystem.h"

namespace {
/// Mappings for pads SDL's own database does not know, beside the settings files.
constexpr const char* kPadMappingsPath = "Source Files/Assets/Json File/gamecontrollerdb.txt";
}  // namespace

InputState& CurrentInput() {
  return CurrentRecord<InputState>();
}

void OpenInputDevices() {
  InputState& input = CurrentInput();
  LoadPadMappings(kPadMappingsPath);
  OpenAttachedPads();
  if (ReadPadState(0, input.pads[0].state)) std::cout << "Controller 1 connected! " << std::endl;
  if (ReadPadState(1, input.pads[1].state)) std::cout << "Controller 2 connected! " << std::endl;
}

bool IsKeyTriggered(int vk) {
  if (vk < 0 || vk > 255) return false;
  InputState& input = CurrentInput();
  if (input.keyLatch[vk] || !input.keys[vk]) return false;
  input.keyLatch[vk] = 1;
  return true;
}

Vec3 GetMouseClientPosition() {
  GetWindowsHandle request;
  Engine::Deliver("Windows", &request);
  if (!request.hwnd) return {0.0f, 0.0f, 1.0f};
  return {static_cast<float>(CurrentWindowState().cursorX),
          static_cast<float>(CurrentWindowState().cursorY), 1.0f};
}

Vec3 ClientToWorld(float x, float y, int width, int height, float sx, float sy, float tx, float ty) {
  if (width <= 0 || height <= 0 || sx == 0.0f || sy == 0.0f) return {0.0f, 0.0f, 1.0f};
  // Client pixels to clip space (y flipped: screen y grows downwards, world y upwards), then
  // back through the view's scale and translation.
  const float clipX = (x - width * 0.5f) / (width * 0.5f);
  const float clipY = -(y - height * 0.5f) / (height * 0.5f);
  return {(clipX - tx) / sx, (clipY - ty) / sy, 1.0f};
}
