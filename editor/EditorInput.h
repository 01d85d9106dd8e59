#pragma once
// The overlay's input half: window messages (platform/WindowMessages.h) into Dear ImGui's input
// state, and the rule that keeps the overlay's own presses away from the game.
#include <cstdint>

#include "engine/Messages.h"

struct EditorState;
struct ImGuiIO;

/// Feeds one window message to ImGui: keys by virtual-key code, characters, the mouse position,
/// its three buttons and the wheel (one step per message, whatever its size). Returns 1 when the
/// message was used.
int EditorInputHandler(ImGuiIO& io, std::uint32_t msg, WParam wParam, LParam lParam);

/// Whether a key or button press belongs to the shown overlay rather than the game: a key other
/// than F2 while a text field has the keyboard, otherwise the arrows (they nudge the selected
/// object) and Ctrl+Z and Ctrl+Y; a button over an overlay window (or anywhere
/// while a modal popup is up).
/// Keeps what the editing keys need from one window message: the modifiers' state and each new
/// key press (a held key's repeats left out).
void NoteEditorKey(EditorState& state, std::uint32_t msg, WParam wParam, LParam lParam);

bool OverlayKeepsPress(const EditorState& state, std::uint32_t msg, WParam wParam, LParam lParam);
