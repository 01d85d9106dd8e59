#pragma once
// The broad phase of the physics step's collision pass. It makes the same calls of Collide, in
// the same order and on the same state, as the full loop over every ordered pair, less calls that
// provably do nothing: the pair rules move bodies, and later pairs see the moves, so the order of
// the calls that remain is the full loop's.
//
// A call Collide(A, B) is left out only when B's box does not touch A's and an earlier call in
// A's pass, on a body apart from A of B's kind (see PlatformsActApart), did nothing, with nothing
// changed since: the rules would do nothing again. Bodies whose state acts without touching
// (ActsApart) are always called. The boxes sit in a uniform grid, moved whenever a call moves one.
//
// It relies on a call changing no box but those of its own two bodies, and on the list not
// changing inside the pass; if the list changes all the same, the caller finishes the full loop.
#include <cstddef>
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "physics/Shape.h"

class Body;

/// Where the full loop has to carry on: pass A from body B on.
struct PassResume {
  std::size_t a = 0;
  std::size_t b = 0;
  bool needed = false;
};

class BroadPhase {
 public:
  /// The whole collision pass over the list; on return every pass is done, unless the result
  /// says where the full loop has to take over.
  PassResume CollideAll(std::vector<Body*>& bodies, float dt);
  /// How many calls of Collide the last pass made (for the benchmark).
  std::size_t Calls() const { return calls; }

 private:
  struct Entry {
    Bounds bounds;
    int x0 = 0, x1 = -1, y0 = 0, y1 = -1;  // cells covered; empty when wide
    bool wide = false;                     // in no cell: tested by every query
    bool valid = false;                    // has a box and an owner
    bool platform = false;
    bool apart = false;                    // ActsApart at the last refresh
  };

  void Build();
  void Insert(std::size_t i);
  void Remove(std::size_t i);
  /// Reads body i's box and state again; true when the box moved.
  bool Refresh(std::size_t i);
  /// The bodies from `from` on that pass A's pass has to call, in list order.
  void Query(std::size_t a, std::size_t from);
  /// A's pass; false when the list changed inside it (resume then says where).
  bool Pass(std::size_t a, float dt, PassResume& resume);
  std::vector<int>& Cell(int x, int y);

  std::vector<Body*>* list = nullptr;
  std::size_t count = 0;
  std::vector<Entry> entries;
  std::unordered_map<std::uint64_t, std::vector<int>> cells;
  std::vector<std::vector<int>*> used;  // cells filled since the last clear
  std::vector<int> wide;
  std::vector<int> apart;
  std::vector<std::size_t> nextPlatform;  // first valid platform at or after i (count if none)
  std::vector<std::size_t> nextOther;     // first valid body that is not a platform, likewise
  std::vector<std::uint32_t> seen;
  std::uint32_t stamp = 0;
  std::vector<std::size_t> candidates;
  std::size_t calls = 0;
};

/// What ends every pass of the collision loop, whichever loop runs it.
void EndCollisionPass(Body* a);
