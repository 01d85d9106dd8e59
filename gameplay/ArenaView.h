#pragma once
// What a player sees of the arena in one frame, gathered for the computer player: both
// characters with their motion, the projectiles, the ground to stand on, the hazards, the health
// pick-up and the HP bars. Only what is on screen (or felt, like one's own charge) goes in; the
// random draws and anything that has not happened yet stay out.
#include <cstdint>
#include <vector>

#include "engine/Vec3.h"

/// An axis-aligned box by its edges.
struct ViewBox {
  float left = 0.0f;
  float right = 0.0f;
  float bottom = 0.0f;
  float top = 0.0f;

  float CenterX() const { return (left + right) * 0.5f; }
  bool Overlaps(const ViewBox& o) const {
    return left < o.right && o.left < right && bottom < o.top && o.bottom < top;
  }
};

/// A character on screen.
struct SeenPlayer {
  bool present = false;
  std::int32_t type = 0;
  Vec3 position;
  Vec3 velocity;
  ViewBox box;
  /// In the air after a jump (a person feels whether the jump key would answer).
  bool jumping = true;
  /// Which way the aiming point turns: clockwise when facing right.
  bool facingRight = true;
  float moveScale = 0.0f;
  float jumpScale = 0.0f;
  float shotSpeedScale = 0.0f;
  /// Hits shown on its HP bar (7 loses).
  int hits = 0;
};

struct SeenProjectile {
  Vec3 position;
  Vec3 velocity;
  ViewBox box;
  /// 0 or 1: whose it is.
  int owner = 0;
  bool inFlight = false;
};

/// A hazard or pick-up by its box; live spikes are the ones that hurt (not hanging frozen).
struct SeenThing {
  ViewBox box;
  Vec3 velocity;
  bool live = false;
};

struct SeenPowerUp {
  ViewBox box;
  std::int32_t type = 0;
};

/// A run of ground to stand on: butted platform pieces with the same top are one surface.
struct Surface {
  float left = 0.0f;
  float right = 0.0f;
  float top = 0.0f;
};

struct ArenaView {
  SeenPlayer self;
  SeenPlayer other;
  std::vector<SeenProjectile> projectiles;
  std::vector<Surface> surfaces;
  std::vector<SeenThing> spikes;
  std::vector<SeenThing> traps;
  std::vector<SeenThing> pads;
  /// Power-ups a throw passes through: speed, scale up and scale down (their object types).
  std::vector<SeenPowerUp> powerUps;
  /// The health pick-up while it is in the arena.
  bool healthShown = false;
  ViewBox health;
  bool underwater = false;
  bool winter = false;
  /// The countdown runs: nobody may move yet.
  bool countdown = false;
};

/// The arena as the player in slot (0 or 1) sees it now.
ArenaView SeeArena(int slot);

/// Merges platform tops into surfaces (pieces that touch, at one height, make one).
std::vector<Surface> MergeSurfaces(std::vector<Surface> pieces);

/// The highest surface under x whose top is at most a little above feetY (where feet at that
/// height would stand or come down), or -1 when only open air is below.
int SurfaceUnder(const std::vector<Surface>& surfaces, float x, float feetY);
