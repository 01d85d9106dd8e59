#pragma once
// The editor's changes as steps of its history: recording them, undoing and redoing them, the
// panels' edits noticed once their control lets go, and the editing keys.
#include <cstddef>
#include <memory>
#include <string>

#include "editor/EditorHistory.h"

struct EditorState;

/// Records a change just made as one step; the level then has unsaved changes.
void RecordEdit(EditorState& state, std::unique_ptr<EditStep> step);
/// Undoes or redoes one step and selects the object it changed; false when there was none.
bool UndoEdit(EditorState& state);
bool RedoEdit(EditorState& state);

/// "Delete Objects" as one step: the selected object leaves the world at once, body and sprite
/// with it. Nothing when no object is listed.
void DeleteSelectedWithHistory(EditorState& state);
/// Records the object the create window just made in list, when the list grew past countBefore.
void RecordCreated(EditorState& state, const std::string& list, std::size_t countBefore);
/// "<base>_<n>" with the smallest n from 1 that no live object's name has.
std::string UniqueObjectName(const std::string& base);
/// Selects the listed object of that id; nothing when none has it.
void SelectObjectById(EditorState& state, ObjectId id);

/// Once no control is in use, compares the selected object with how it stood: a difference is
/// the panels' edit, recorded as one step (a move, a component added or taken off, an edit).
void WatchPanelEdits(EditorState& state);

/// The presses since the last frame: Ctrl+Z undoes, Ctrl+Y and Ctrl+Shift+Z redo, G switches
/// snapping, the arrows nudge the selected object. None while a text field or a modal popup has
/// the keyboard.
void HandleEditorKeys(EditorState& state);
