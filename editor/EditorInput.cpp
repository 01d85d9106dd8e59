/*
 * Sorts window messages for the overlay in three independent ways: into ImGui's input fields, into
 * the modifier flags and key queue of EditorState, and into an answer whether the overlay keeps
 * the press. HandleEditorKeys later empties the queue filled here.
 */
#include "editor/EditorInput.h"

#include <imgui.h>

#include "editor/EditorState.h"
#include "platform/VirtualKeys.h"
#include "platform/WindowMessages.h"

int EditorInputHandler(ImGuiIO& io, std::uint32_t msg, WParam wParam, LParam lParam) {
  switch (msg) {
    case WM_KEYDOWN:
      if (wParam < 256) io.KeysDown[wParam] = true;
      return 1;
    case WM_KEYUP:
      if (wParam < 256) io.KeysDown[wParam] = false;
      return 1;
    case WM_CHAR:
      // Zero and values above 16 bits are not characters ImGui could take from this message.
      if (wParam > 0 && wParam <= 0xFFFF) io.AddInputCharacter(static_cast<unsigned int>(wParam));
      return 1;
    case WM_MOUSEMOVE:
      io.MousePos = ImVec2(static_cast<float>(MouseX(lParam)), static_cast<float>(MouseY(lParam)));
      return 1;
    case WM_LBUTTONDOWN: io.MouseDown[0] = true; return 1;
    case WM_LBUTTONUP: io.MouseDown[0] = false; return 1;
    case WM_RBUTTONDOWN: io.MouseDown[1] = true; return 1;
    case WM_RBUTTONUP: io.MouseDown[1] = false; return 1;
    case WM_MBUTTONDOWN: io.MouseDown[2] = true; return 1;
    case WM_MBUTTONUP: io.MouseDown[2] = false; return 1;
    case WM_MOUSEWHEEL:
      // Adds up when several wheel messages arrive before ImGui reads the value: three upward ones
      // give 3.
      io.MouseWheel += WheelDelta(wParam) > 0 ? 1.0f : -1.0f;
      return 1;
    default:
      return 0;
  }
}

void NoteEditorKey(EditorState& state, std::uint32_t msg, WParam wParam, LParam lParam) {
  if (msg != WM_KEYDOWN && msg != WM_KEYUP) return;
  const int vk = static_cast<int>(wParam & 0xFF);
  const bool down = msg == WM_KEYDOWN;
  if (vk == VK_CONTROL) state.controlDown = down;
  if (vk == VK_SHIFT) state.shiftDown = down;
  // Windows sets bit 30 of lParam when the key was already down before this message.
  const bool repeat = (lParam & (LParam{1} << 30)) != 0;
  if (down && !repeat) state.keyPresses.push_back(vk);
}

bool OverlayKeepsPress(const EditorState& state, std::uint32_t msg, WParam wParam, LParam lParam) {
  if (msg == WM_KEYDOWN) {
    const int vk = static_cast<int>(wParam & 0xFF);
    if (state.textFieldActive) return vk != VK_F2;
    if (state.modalOpen) return false;
    if (vk == VK_LEFT || vk == VK_RIGHT || vk == VK_UP || vk == VK_DOWN) return true;
    return state.controlDown && (vk == 'Z' || vk == 'Y');
  }
  // Releases, moves and the wheel get false, so a press that began outside the overlay can still
  // be let go over it.
  if (msg != WM_LBUTTONDOWN && msg != WM_RBUTTONDOWN && msg != WM_MBUTTONDOWN) return false;
  if (state.modalOpen) return true;
  const float x = static_cast<float>(MouseX(lParam));
  const float y = static_cast<float>(MouseY(lParam));
  for (const OverlayRect& rect : state.windowRects) {
    if (rect.Contains(x, y)) return true;
  }
  return false;
}
