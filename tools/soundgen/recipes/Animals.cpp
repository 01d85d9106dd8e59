// Each animal keeps one voice through its four cues: damage falls, the jump rises, the throw is
// a swish coloured by the voice, the health pick-up ends in a sparkle.
#include <cmath>

#include "Recipes.h"
#include "Voices.h"
#include "synth/Envelope.h"

namespace snd::recipe {
namespace {

using voice::Curve;
using voice::glide;
using voice::points;

// Captures both times by value, so the curve stays valid after this call returns.
Curve hit(double attack, double tau) {
  return [=](double t) { return strike(t, attack, tau); };
}

// Adds no fade of its own: each cue's level curve has to bring the sound in and out.
Audio mono(std::vector<float> samples) {
  Audio a;
  a.channels.push_back(std::move(samples));
  return a;
}

std::vector<float> roosterCue(Cue what) {
  using voice::rooster;
  switch (what) {
    // The pitch is one unbroken glide. The break comes from the level, which dips to 0.25 at 0.12
    // s and is back at 0.9 by 0.14 s.
    case Cue::kDamage:
      // A startled squawk, broken in two, falling.
      return rooster(0.3, glide(1700.0, 650.0, 0.3), points({{0, 0}, {0.01, 1}, {0.1, 0.8}, {0.12, 0.25}, {0.14, 0.9}, {0.3, 0}}), 11);
    case Cue::kJump:
      return rooster(0.13, glide(850.0, 2100.0, 0.11), hit(0.004, 0.07), 12);
    case Cue::kShoot: {
      std::vector<float> out = voice::swish(0.2, 900.0, 6000.0, 13);
      // The voice enters 15 ms into the swish, so the rush of air leads and the call colours it.
      voice::add(out, rooster(0.08, glide(1300.0, 2400.0, 0.07), hit(0.003, 0.04), 14), 0.015, 0.8f);
      return out;
    }
    case Cue::kHealth: {
      std::vector<float> out;
      for (int k = 0; k < 3; ++k) {
        // Three chirps start at 1000, 1300 and 1690 Hz, and each glides up by half. They begin 65
        // ms apart and last 70 ms, so neighbours overlap by 5 ms and no gap opens between them.
        const double f = 1000.0 * std::pow(1.3, k);
        voice::add(out, rooster(0.07, glide(f, f * 1.5, 0.06), hit(0.003, 0.035), 15 + static_cast<uint64_t>(k)), 0.065 * k, 0.8f);
      }
      // Starts while the third chirp, which runs from 0.13 to 0.2 s, is still sounding, so the two
      // join.
      voice::add(out, voice::sparkle(1568.0, 3, 0.04), 0.16, 0.6f);
      return out;
    }
  }
  // Reached only by a value outside the four cues; the result is then an empty buffer.
  return {};
}

std::vector<float> monkeyCue(Cue what) {
  using voice::monkey;
  switch (what) {
    // The pitch drops from 560 to 430 Hz within 10 ms just as the level dips to 0.3, and that
    // makes one call sound like two.
    case Cue::kDamage:
      // "Ooh-AH!", the second hop lower.
      return monkey(0.34, points({{0, 520}, {0.13, 560}, {0.14, 430}, {0.34, 330}}), points({{0, 0}, {0.12, 0.2}, {0.16, 1}, {0.34, 0.8}}),
                    points({{0, 0}, {0.02, 1}, {0.11, 0.7}, {0.13, 0.3}, {0.16, 1}, {0.34, 0}}));
    case Cue::kJump:
      return monkey(0.17, glide(380.0, 640.0, 0.14), points({{0, 0}, {0.17, 0.35}}), hit(0.01, 0.08));
    case Cue::kShoot: {
      std::vector<float> out = voice::swish(0.2, 700.0, 4500.0, 23);
      voice::add(out, monkey(0.09, glide(460.0, 560.0, 0.08), points({{0, 0.1}, {0.09, 0.5}}), hit(0.006, 0.04)), 0.02, 0.9f);
      return out;
    }
    case Cue::kHealth: {
      std::vector<float> out;
      for (int k = 0; k < 3; ++k) {
        // Gives 400, 500 and 625 Hz. The steps are smaller than the rooster's 1.3, and the 90 ms
        // calls start 70 ms apart, so they run into each other more.
        const double f = 400.0 * std::pow(1.25, k);
        voice::add(out, monkey(0.09, glide(f, f * 1.15, 0.08), points({{0, 0}, {0.09, 0.4}}), hit(0.008, 0.045)), 0.07 * k, 0.9f);
      }
      // The sparkle is pitched to suit the voice: 1568 for the rooster, 1319 here, 1175 for the
      // sheep and 988 for the tiger.
      voice::add(out, voice::sparkle(1319.0, 3, 0.04), 0.17, 0.6f);
      return out;
    }
  }
  return {};
}

std::vector<float> sheepCue(Cue what) {
  using voice::sheep;
  switch (what) {
    case Cue::kDamage:
      return sheep(0.38, glide(340.0, 250.0, 0.38), points({{0, 0}, {0.03, 1}, {0.25, 0.8}, {0.38, 0}}));
    case Cue::kJump:
      return sheep(0.16, glide(290.0, 390.0, 0.13), hit(0.012, 0.08));
    case Cue::kShoot: {
      std::vector<float> out = voice::swish(0.2, 600.0, 4000.0, 33);
      voice::add(out, sheep(0.11, glide(330.0, 360.0, 0.1), hit(0.01, 0.05)), 0.02, 0.9f);
      return out;
    }
    case Cue::kHealth: {
      // Two bleats from one call: the pitch steps from 300 to 400 Hz between 0.1 and 0.11 s, where
      // the level dips to 0.5 and rises again.
      std::vector<float> out = sheep(0.22, points({{0, 300}, {0.1, 300}, {0.11, 400}, {0.22, 420}}), points({{0, 0}, {0.02, 1}, {0.1, 0.5}, {0.12, 1}, {0.22, 0}}));
      voice::add(out, voice::sparkle(1175.0, 3, 0.04), 0.15, 0.6f);
      return out;
    }
  }
  return {};
}

std::vector<float> tigerCue(Cue what) {
  using voice::tiger;
  switch (what) {
    case Cue::kDamage:
      return tiger(0.36, glide(160.0, 65.0, 0.36), points({{0, 0}, {0.02, 1}, {0.2, 0.8}, {0.36, 0}}), 41);
    case Cue::kJump:
      return tiger(0.15, glide(85.0, 135.0, 0.13), hit(0.008, 0.07), 42);
    case Cue::kShoot: {
      std::vector<float> out = voice::swish(0.22, 350.0, 2600.0, 43);
      // This growl falls from 120 to 90 Hz, while the other three animals' throw calls rise. It
      // enters only 10 ms into the swish.
      voice::add(out, tiger(0.12, glide(120.0, 90.0, 0.1), hit(0.006, 0.05), 44), 0.01, 0.9f);
      return out;
    }
    case Cue::kHealth: {
      std::vector<float> out = tiger(0.18, glide(90.0, 140.0, 0.15), points({{0, 0}, {0.02, 0.8}, {0.18, 0}}), 45);
      voice::add(out, voice::sparkle(988.0, 3, 0.04), 0.12, 0.7f);
      return out;
    }
  }
  return {};
}

}  // namespace

// Builds the samples for the cue and wraps them as one channel. An animal outside the four gives a
// default Audio without that channel.
Audio animal(Animal who, Cue what) {
  switch (who) {
    case Animal::kRooster: return mono(roosterCue(what));
    case Animal::kMonkey: return mono(monkeyCue(what));
    case Animal::kSheep: return mono(sheepCue(what));
    case Animal::kTiger: return mono(tigerCue(what));
  }
  return {};
}

}  // namespace snd::recipe
