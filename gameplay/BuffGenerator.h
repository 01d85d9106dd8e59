#pragma once
// The power-up generator ("BuffGenerator" system). It creates nothing: the level file brings the
// power-ups (types 8, 9, 10) and one health pick-up (19); this system moves them around.
//   - every patternPeriod seconds all power-ups jump onto one of three fixed patterns, never the
//     same one twice in a row;
//   - every 5 s each power-up's kind is drawn anew among speed, scale up and scale down;
//   - every 10 s or more the health pick-up moves onto a randomly chosen platform.
// The 'N' key switches the pattern period between 10 s and 6 s (a tuning aid).
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "engine/GameRandom.h"
#include "engine/Messages.h"
#include "engine/System.h"
#include "engine/Vec3.h"

/// The generator's timers that outlive a generator (its record).
struct BuffTimers {
  /// Seconds toward the next health pick-up move.
  float healthTimer = 0.0f;
  /// Seconds between pattern changes; the 'N' key switches it between 10 and 6.
  float patternPeriod = 10.0f;
};

/// The record of the running game (the engine's; a fallback one while no engine exists).
BuffTimers& CurrentBuffTimers();
/// Puts the two back to their start values.
void ResetBuffGeneratorState();

/// A pattern number in 1 ... 3 that differs from current (any of them when current is outside).
int ChoosePattern(int current, std::mt19937& random);

class BuffGenerator : public System {
 public:
  static constexpr float kKindPeriod = 5.0f;
  static constexpr float kHealthPeriod = 10.0f;
  /// Where power-ups that no pattern uses wait, off screen.
  static constexpr float kParkingSpot = -50.0f;

  Message* HandleMessage(Message* message) override;
  void Update(float dt) override;
  std::string GetName() override { return "BuffGenerator"; }
  void Initialize() override;

  /// Parks every power-up off screen.
  void ClearBuffs();
  /// Puts the power-ups, in world order, on the points of pattern n; extra ones keep their place.
  void ApplyPattern(int n);

  /// The object manager's map, copied at every update (the objects are the live ones).
  ObjectMap objects;
  std::int32_t paused = 0;
  float kindTimer = 0.0f;
  float patternTimer = 0.0f;
  std::vector<std::vector<Vec3>> patterns;
  Vec3 healthSpot{35.0f, -35.0f, 0.0f};
  /// Entry n names pattern n.
  std::vector<std::int32_t> patternNumbers;
  /// Draws of a generator updated without an engine: a fixed seed, so such runs repeat too.
  std::mt19937 loneRandom{GameRandom::kDefaultSeed};

 private:
  void RefreshObjects();
  void MoveHealthPickup(std::mt19937& random);
  void RerollKinds(std::mt19937& random);
  void HandleDebugKey();
};
