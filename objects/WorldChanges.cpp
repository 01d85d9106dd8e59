#include "objects/WorldChanges.h"

#include <utility>

#include "engine/Engine.h"

WorldChanges& CurrentWorldChanges() {
  return CurrentRecord<WorldChanges>();
}

bool DeferWorldChange(WorldChange kind, std::function<void()> change) {
  WorldChanges& changes = CurrentWorldChanges();
  if (changes.walkDepth <= 0) return false;
  if (kind == WorldChange::kFollows && changes.pending.empty()) return false;
  changes.pending.push_back(std::move(change));
  return true;
}

bool WorldChangePending() {
  return !CurrentWorldChanges().pending.empty();
}

WorldWalk::WorldWalk() {
  ++CurrentWorldChanges().walkDepth;
}

WorldWalk::~WorldWalk() {
  WorldChanges& changes = CurrentWorldChanges();
  if (--changes.walkDepth > 0) return;
  changes.walkDepth = 0;
  // A change may ask for more (a restart loads the level and the characters): those run at once,
  // as no walk is under way now.
  while (!changes.pending.empty()) {
    std::vector<std::function<void()>> now;
    now.swap(changes.pending);
    for (auto& change : now) change();
  }
}
