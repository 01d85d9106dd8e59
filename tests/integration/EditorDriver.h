#pragma once
// Driving the editor overlay of a whole game as a player does: F2, pointer moves and clicks on
// the controls where the overlay last drew them, typed text. Each action steps frames, so the
// overlay has seen it when the call returns.
#include <gtest/gtest.h>
#include <imgui.h>

#include <string>

#include "editor/EditorState.h"
#include "editor/HImGui.h"
#include "engine/Engine.h"
#include "graphics/MouseWorld.h"
#include "objects/EditorVisibility.h"
#include "platform/VirtualKeys.h"
#include "platform/WindowsSystem.h"
#include "support/GameHarness.h"

namespace editor_test {

inline EditorState& State(GameHarness& h) { return h.engine().records.Get<EditorState>(); }

inline bool Shown(GameHarness& h) { return h.engine().records.Get<EditorVisibility>().visible; }

/// Tests keep their hands off the user's window layout: ImGui neither reads nor writes it.
inline void ForgetSettingsFile(GameHarness& h) {
  auto* overlay = dynamic_cast<HImGui*>(h.FindSystem("ImGui"));
  ASSERT_NE(overlay, nullptr);
  overlay->settingsFile = nullptr;
}

inline void ToggleOverlay(GameHarness& h) {
  h.TapKey(VK_F2);
  // Auto-sized windows take two frames to be laid out.
  h.Step(4);
}

/// Presses and releases the left button at a client point, a frame apart.
inline void ClickAt(GameHarness& h, float x, float y) {
  h.MoveMouse(static_cast<int>(x), static_cast<int>(y));
  h.Step();
  h.PressMouse(SDL_BUTTON_LEFT);
  h.Step();
  h.ReleaseMouse(SDL_BUTTON_LEFT);
  h.Step(2);
}

/// Clicks the middle of a control the overlay drew last frame (see EditorState::itemRects).
inline ::testing::AssertionResult Click(GameHarness& h, const std::string& item) {
  const auto& rects = State(h).itemRects;
  auto found = rects.find(item);
  if (found == rects.end()) return ::testing::AssertionFailure() << "no control \"" << item << "\"";
  ClickAt(h, found->second.CenterX(), found->second.CenterY());
  return ::testing::AssertionSuccess();
}

/// Clicks the left part of a control (a field beside its label).
inline ::testing::AssertionResult ClickField(GameHarness& h, const std::string& item) {
  const auto& rects = State(h).itemRects;
  auto found = rects.find(item);
  if (found == rects.end()) return ::testing::AssertionFailure() << "no control \"" << item << "\"";
  ClickAt(h, found->second.x0 + 8.0f, found->second.CenterY());
  return ::testing::AssertionSuccess();
}

/// Picks an entry of a combo: opens it, then clicks the entry.
inline ::testing::AssertionResult Choose(GameHarness& h, const std::string& combo,
                                         const std::string& item) {
  ::testing::AssertionResult opened = Click(h, combo);
  if (!opened) return opened;
  return Click(h, combo + "/" + item);
}

/// Types text as a keyboard does: each character's key goes down, its character arrives, the
/// key comes up.
inline void Type(GameHarness& h, const std::string& text) {
  for (char c : text) {
    int vk = 0;
    if (c >= 'a' && c <= 'z') vk = c - 'a' + 'A';
    if ((c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')) vk = c;
    if (vk) h.PressKey(vk);
    h.TypeText(std::string(1, c));
    h.Step();
    if (vk) h.ReleaseKey(vk);
    h.Step();
  }
}

/// The client pixel that shows a world point (the cursor's world mapping, run backwards).
inline void WorldToClient(float wx, float wy, float& cx, float& cy) {
  WindowState& window = CurrentWindowState();
  const int keepX = window.cursorX;
  const int keepY = window.cursorY;
  window.cursorX = 0;
  window.cursorY = 0;
  const Vec3 origin = GetMouseWorldPosition();
  window.cursorX = 1000;
  window.cursorY = 1000;
  const Vec3 far = GetMouseWorldPosition();
  window.cursorX = keepX;
  window.cursorY = keepY;
  cx = (wx - origin.x) * 1000.0f / (far.x - origin.x);
  cy = (wy - origin.y) * 1000.0f / (far.y - origin.y);
}

/// Whether a client point lies on one of the overlay's windows.
inline bool OnOverlay(GameHarness& h, float x, float y) {
  for (const OverlayRect& rect : State(h).windowRects) {
    if (rect.Contains(x, y)) return true;
  }
  return false;
}

}  // namespace editor_test
