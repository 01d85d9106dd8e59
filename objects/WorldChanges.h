#pragma once
// Loads, restarts and destroy-alls asked for while the object manager walks the world (running
// components, or handing a broadcast to each of them) wait until that walk has ended. The
// component that asked is still running: its object, and every other object of the walk, must
// outlive the code that is on its way back up the stack. Once such a change waits, the character
// loads and the component binding asked for after it wait behind it, so the changes are carried
// out in the order they were asked for.
#include <functional>
#include <vector>

struct WorldChanges {
  /// How many walks are under way (a broadcast may be handed on inside an update walk).
  int walkDepth = 0;
  /// The changes asked for during the walk, in order.
  std::vector<std::function<void()>> pending;
};

/// The running engine's record; with no engine, one record of the process stands in.
WorldChanges& CurrentWorldChanges();

/// What a change does to the world.
enum class WorldChange {
  kReplaces,  ///< destroys the objects (a load, a restart, a destroy-all)
  kFollows,   ///< works on what a load made (a character load, the binding of components)
};

/// While a walk is under way, queues change and answers true; a change that only follows a
/// load waits only when a replacing change already waits. Otherwise answers false: the caller
/// carries the change out at once.
bool DeferWorldChange(WorldChange kind, std::function<void()> change);

/// Whether the world will be replaced once the walk ends: the walk should touch nothing more.
bool WorldChangePending();

/// Marks a walk under way; its end carries out what waited when it was the outermost one.
class WorldWalk {
 public:
  WorldWalk();
  ~WorldWalk();
  WorldWalk(const WorldWalk&) = delete;
  WorldWalk& operator=(const WorldWalk&) = delete;
};
