#pragma once
// The object classes that the twelve factories create. Some add a few plain fields to
// GameObject, which the gameplay code that uses them explains; the rest tell objects apart by
// class alone.
#include <cstdint>

#include "objects/GameObject.h"

class Player : public GameObject {
 public:
  using GameObject::GameObject;
  /// Creation count; its lowest bit tells player 1 (0) from player 2 (1).
  std::int32_t playerIndex = 0;
  float shotSpeedScale = 0.0f;
  float moveScale = 0.0f;
  float jumpScale = 0.0f;
};

/// The side a player number stands for: even numbers are player 1 (0), odd ones player 2 (1).
/// Player creation counts, bar numbers and pad slots all follow this one rule.
inline int PlayerSide(std::int32_t number) { return static_cast<int>(number & 1); }
inline int PlayerSide(const Player& player) { return PlayerSide(player.playerIndex); }

/// An HP bar.
class HP : public GameObject {
 public:
  using GameObject::GameObject;
  std::int32_t player = 0;
};

/// A projectile bar.
class ProjBar : public GameObject {
 public:
  using GameObject::GameObject;
  std::int32_t player = 0;
};

class Projectiles : public GameObject {
 public:
  using GameObject::GameObject;
  /// A shooter has taken this projectile.
  bool claimed = false;
  /// In flight: set by the throw, cleared when the flight ends.
  bool active = false;
  /// The scale power-ups act once per flight; the shooter clears these when it takes it back.
  bool scaledUp = false;
  bool scaledDown = false;
  /// 0 or 1: whose projectile (it passes through its own player).
  std::int32_t ownerPlayer = 0;
};

class Spike : public GameObject {
 public:
  using GameObject::GameObject;
  /// Shot once: released, landed and grown; cleared when it is recycled.
  bool hit = false;
  /// The second growth waits for the spike's own collision pass.
  bool growPending = false;
};

class BG : public GameObject {
 public:
  using GameObject::GameObject;
};

class Titles : public GameObject {
 public:
  using GameObject::GameObject;
};

class Buff : public GameObject {
 public:
  using GameObject::GameObject;
};

class LvlObject : public GameObject {
 public:
  using GameObject::GameObject;
};

class Menu : public GameObject {
 public:
  using GameObject::GameObject;
};

class PauseMenu : public GameObject {
 public:
  using GameObject::GameObject;
};

class OptionMenu : public GameObject {
 public:
  using GameObject::GameObject;
};
