#pragma once
// The player controller ("PlayerController", component type 4): turns one player's commands (see
// gameplay/InputStage) into forces on the player's Body and picks the sprite frame of its Model.
// It never moves the object itself; the physics step integrates what it pushes.
//
// Which player an object belongs to is the parity of its playerIndex: even is player 1, odd is
// player 2. The sprite sheet of every character holds frames 0 ... 3 walking right, 4 ... 7
// walking left, 8 idle right and 9 idle left (0 and 4 double as the other idle frames).
#include <cstdint>
#include <string>

#include "objects/GameComponent.h"

class Player;

/// One player's animation and swim state. It lives for the whole program (a new match starts
/// with the phases the last one left).
struct PlayerAnimation {
  std::int32_t idleLeftFrame = 4;   ///< 4 <-> 9 while idle facing left
  std::int32_t idleRightFrame = 0;  ///< 0 <-> 8 while idle facing right
  std::int32_t walkLeftFrame = 4;   ///< cycles 4, 5, 6, 7
  std::int32_t walkRightFrame = 0;  ///< cycles 0, 1, 2, 3
  float idleTimer = 0.0f;
  /// Underwater a stroke closes this gate; it reopens 0.2 s later.
  bool swimLatch = false;
  float swimTimer = 0.0f;
  /// A stroke was made last update; if the body's landing took it back, it is pushed again.
  bool strokeCheck = false;
  /// The jump press (PlayerCommand::jumpPresses) that made the last stroke.
  std::uint32_t strokedPress = 0;
};

/// The controllers' record: both players' animation and the walking timer.
struct PlayerAnimationState {
  /// Index 0 is player 1, index 1 player 2.
  PlayerAnimation players[2];
  /// Seconds toward the next walking frame. One timer for both players, advanced by every
  /// controller's update, so with two players it runs at twice the frame time.
  float walkTimer = 0.0f;
};

/// The record of the running game (the engine's; a fallback one while no engine exists).
PlayerAnimationState& CurrentPlayerAnimation();
/// Puts the animation state of both players and the walking timer back to their start values.
void ResetPlayerAnimation();

/// Advances both players' walking frames when the shared timer has run past 0.3 s.
void AdvanceWalkingFrames(float dt);
/// Alternates the idle frames every 0.5 s and reopens the swim gate after 0.2 s.
void AdvanceIdleAndSwim(PlayerAnimation& animation, float dt);

class PlayerController : public GameComponent {
 public:
  static constexpr float kJumpImpulse = 800.0f;
  static constexpr float kMoveForce = 10.0f;
  static constexpr float kDownForce = 10.0f;

  GameComponent* Create(GameObject* owner) override;
  /// Player 2 starts facing left.
  void Initialize() override;
  Message* HandleMessage(Message* message) override { return message; }
  void Update(float dt) override;
  std::string GetName() override { return "PlayerController"; }
  void EditorUI(bool /*reload*/) override {}

 private:
  void ControlPlayer(Player& player, int slot, float dt);
};
