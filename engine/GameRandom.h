#pragma once
// The game's one source of randomness. Two streams: gameplay draws (power-up patterns, the
// health pick-up, explosions) and cosmetic draws (particles), so that drawing more or fewer
// particles never changes a match. One seed replays a match frame for frame.
#include <cstdint>
#include <random>

class GameRandom {
 public:
  explicit GameRandom(std::uint32_t seed = kDefaultSeed) { Seed(seed); }

  /// Restarts both streams from seed (the cosmetic stream from a value derived from it).
  void Seed(std::uint32_t seed) {
    seedValue = seed;
    gameplay.seed(seed);
    cosmetic.seed(seed ^ 0x9E3779B9u);
  }
  std::uint32_t CurrentSeed() const { return seedValue; }

  /// An integer in 0 ... n-1 (0 when n <= 0) from the given stream.
  static int Below(std::mt19937& stream, int n) {
    if (n <= 0) return 0;
    return std::uniform_int_distribution<int>(0, n - 1)(stream);
  }

  static constexpr std::uint32_t kDefaultSeed = 5489u;

  std::mt19937 gameplay;
  std::mt19937 cosmetic;

 private:
  std::uint32_t seedValue = kDefaultSeed;
};
