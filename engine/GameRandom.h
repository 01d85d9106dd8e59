#pragma once
// The game's one source of randomness. Three streams: gameplay draws (power-up patterns, the
// health pick-up, explosions), cosmetic draws (particles) and the computer players' own draws
// (their hesitation and aim error), so that more or fewer particles, or a computer player in
// place of a person, never shift a draw of the rules. One seed replays a match frame for frame.
#include <cstdint>
#include <random>

class GameRandom {
 public:
  explicit GameRandom(std::uint32_t seed = kDefaultSeed) { Seed(seed); }

  /// Restarts every stream from seed (the others from values derived from it).
  void Seed(std::uint32_t seed) {
    seedValue = seed;
    gameplay.seed(seed);
    cosmetic.seed(seed ^ 0x9E3779B9u);
    computer.seed(seed ^ 0x7F4A7C15u);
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
  std::mt19937 computer;

 private:
  std::uint32_t seedValue = kDefaultSeed;
};
