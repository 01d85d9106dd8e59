#pragma once
// Undo and redo of the editor's changes to a level. Each step holds what it needs to undo and
// redo itself (object ids and level text, never pointers: an undone delete brings an object back
// under its old id, as a new object). A step is recorded once its change is done; undo and redo
// replay it on the live world.
#include <cstddef>
#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "objects/GameObject.h"

class EditStep {
 public:
  virtual ~EditStep() = default;
  /// What the menu names it by: "Move Platform_3".
  virtual std::string Label() const = 0;
  /// Puts the world back as it was before the change; false when the world no longer holds
  /// what the step changed (it was replaced without the editor).
  virtual bool Undo() = 0;
  /// Does the change again; false as for Undo.
  virtual bool Redo() = 0;
  /// The object to select once the step was undone or redone (0: the selection stays).
  virtual ObjectId Focus(bool undone) const {
    (void)undone;
    return 0;
  }
};

class EditorHistory {
 public:
  /// Steps kept; a step beyond them drops the oldest.
  static constexpr std::size_t kCapacity = 200;

  /// Records a change just done; the steps that were undone can no longer be redone.
  void Record(std::unique_ptr<EditStep> step);
  /// Undoes the newest step; false when there is none. A step that cannot be undone (the world
  /// was replaced under it) empties the history, with one line saying so.
  bool Undo();
  bool Redo();

  bool CanUndo() const { return !done.empty(); }
  bool CanRedo() const { return !undone.empty(); }
  /// "Undo Move Platform_3", or "Undo" when there is nothing to undo.
  std::string UndoLabel() const;
  std::string RedoLabel() const;
  /// How many steps can be undone.
  std::size_t UndoCount() const { return done.size(); }
  std::size_t RedoCount() const { return undone.size(); }
  /// How many steps were ever recorded (a step dropped for the cap still counts).
  std::uint64_t RecordedCount() const { return recorded; }
  /// The object the last undo or redo changed (0: none).
  ObjectId lastFocus = 0;

  void Clear();

 private:
  std::deque<std::unique_ptr<EditStep>> done;
  std::vector<std::unique_ptr<EditStep>> undone;
  std::uint64_t recorded = 0;
};
