/*
 * Moves each step between two stacks: undo takes the newest from one, runs it and pushes it on the
 * other, and redo does the reverse. A step leaves its stack before it runs, so one that fails is
 * destroyed as the call returns. Failure empties both stacks, because the remaining steps describe
 * a world that is gone.
 */
#include "editor/EditorHistory.h"

#include <iostream>

#include "engine/Printable.h"

void EditorHistory::Record(std::unique_ptr<EditStep> step) {
  if (!step) return;
  undone.clear();
  done.push_back(std::move(step));
  ++recorded;
  while (done.size() > kCapacity) done.pop_front();
}

bool EditorHistory::Undo() {
  if (done.empty()) return false;
  std::unique_ptr<EditStep> step = std::move(done.back());
  done.pop_back();
  if (!step->Undo()) {
    std::cout << "Editor: \"Undo " << Printable(step->Label())
              << "\" failed: the level was changed outside the editor; the undo history is cleared"
              << std::endl;
    Clear();
    return false;
  }
  // Asked before the push below, which moves the step away and leaves the pointer null.
  lastFocus = step->Focus(true);
  undone.push_back(std::move(step));
  return true;
}

bool EditorHistory::Redo() {
  if (undone.empty()) return false;
  std::unique_ptr<EditStep> step = std::move(undone.back());
  undone.pop_back();
  if (!step->Redo()) {
    std::cout << "Editor: \"Redo " << Printable(step->Label())
              << "\" failed: the level was changed outside the editor; the undo history is cleared"
              << std::endl;
    Clear();
    return false;
  }
  lastFocus = step->Focus(false);
  done.push_back(std::move(step));
  return true;
}

std::string EditorHistory::UndoLabel() const {
  return done.empty() ? "Undo" : "Undo " + done.back()->Label();
}

std::string EditorHistory::RedoLabel() const {
  return undone.empty() ? "Redo" : "Redo " + undone.back()->Label();
}

void EditorHistory::Clear() {
  done.clear();
  undone.clear();
  lastFocus = 0;
}
