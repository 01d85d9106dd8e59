#pragma once
// The collision rules: called by the physics step for every ordered pair of bodies after they
// have been integrated. Detection is the box overlap; the response is written per pair of object
// kinds and carries the game's combat (see the map at the top of Collision.cpp).
#include <cstdint>
#include <random>

#include "engine/GameRandom.h"

class Body;

/// The process-wide state of the collision rules: one record, so that tests can reset it and a
/// reader can find everything the rules remember between calls.
struct CollisionState {
  /// Hits taken by player 1 / player 2 in this match, 0..7; 7 loses. Reset by every body's
  /// Initialize, so loading a match starts both at 0.
  std::int32_t hitCount1 = 0;
  std::int32_t hitCount2 = 0;
  /// Seconds a character has been held by traps; released for one step after 1.5 s.
  float trapTimer = 0.0f;
  /// Picks one of the three explosion sounds when no engine runs (with one, the match's gameplay
  /// stream is drawn instead); a fixed seed, so those runs repeat as well.
  std::mt19937 explosionRandom{GameRandom::kDefaultSeed};
  std::uniform_int_distribution<int> explosionPick{0, 2};
  /// Messages the rules have sent; lets the physics step tell a pair that did nothing.
  std::uint64_t messagesSent = 0;
};

/// The running engine's record, the one the rules use (a new engine starts with no hits); with
/// no engine, one record of the process stands in.
CollisionState& CurrentCollisionState();

/// Hit counters back to 0 (every body's Initialize does this).
void ResetHitCounters();
/// Counters and trap timer back to 0, and, for tests that need a known sequence of explosion
/// sounds, the random engine reseeded.
void ResetCollisionState(std::uint32_t seed);

/// The pair rule for A against B; dt is used only where A is integrated again.
void Collide(Body* a, Body* b, float dt);
/// What the physics step's broad phase may assume about Collide(A, B) when the boxes of A and B
/// do not touch (kept here, next to the rules they describe):
/// false when Collide(A, B) does nothing whatever B is (no rules for A's kind, a box missing, a
/// projectile out of flight); this stays false for the rest of A's pass once it is.
bool HasPairRules(const Body* a);
/// When the boxes do not touch, Collide(A, B) leaves B alone and depends on B at most through
/// whether B is a platform, and on that only for an A for which this is true.
bool PlatformsActApart(const Body* a);
/// True for a body that some Collide(A, B) acts on, or sends a message about, though the boxes
/// do not touch; such a body is tested against every A.
bool ActsApart(const Body* b);
/// The bounce pads' push on character A, once per pass after all of A's pairs, so that it does not
/// depend on where the pads and platforms stand in the body list.
void BouncePadPush(Body* a);
/// Character A against platform B: puts A on B's top when it comes down onto it.
void Land(Body* a, Body* b);
