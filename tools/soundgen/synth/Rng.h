// Seeded noise: SplitMix64, so every run and every machine makes the same hiss from the same seed.
#pragma once

#include <cstdint>

namespace snd {

class Rng {
 public:
  explicit Rng(uint64_t seed) : state_(seed) {}

  uint64_t next() {
    uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
  }
  // Uniform in [-1, 1), from the top 24 bits.
  float bipolar() { return static_cast<float>(next() >> 40) / 8388608.0f - 1.0f; }

 private:
  uint64_t state_;
};

}  // namespace snd
