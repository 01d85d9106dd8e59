#include "gameplay/PlayerController.h"

#include "engine/Engine.h"
#include "engine/Messages.h"
#include "gameplay/GameFlags.h"
#include "gameplay/InputStage.h"
#include "gameplay/PlayerInput.h"
#include "objects/ComponentRegistry.h"
#include "objects/LevelTheme.h"
#include "objects/ObjectClasses.h"
#include "physics/Body.h"


namespace {
// The facing record: the first value is 1 after moving left, the second after moving right.
const Vec3 kFacingLeft{1.0f, 0.0f, 0.0f};
const Vec3 kFacingRight{0.0f, 1.0f, 0.0f};

void ShowFrame(GameObject& object, std::int32_t frame) {
  SetFrame message(frame);
  object.SendToComponent("Model", &message);
}

void Push(GameObject& object, std::int32_t id, const Vec3& force) {
  SendVec3 message(id, force);
  object.SendToComponent("Body", &message);
}

void Jump(Player& player) {
  Push(player, MSG_BODY_JUMP, {0.0f, PlayerController::kJumpImpulse * player.jumpScale, 0.0f});
  PlaySFX sound(MSG_SFX_JUMP, player.type);
  Engine::Deliver("Sound", &sound);
}
}  // namespace

PlayerAnimationState& CurrentPlayerAnimation() {
  return CurrentRecord<PlayerAnimationState>();
}

void ResetPlayerAnimation() { CurrentPlayerAnimation() = PlayerAnimationState{}; }

void AdvanceWalkingFrames(float dt) {
  PlayerAnimationState& state = CurrentPlayerAnimation();
  state.walkTimer += dt;
  if (state.walkTimer <= 0.3f) return;
  for (PlayerAnimation& animation : state.players) {
    animation.walkRightFrame = animation.walkRightFrame + 1 >= 4 ? 0 : animation.walkRightFrame + 1;
    animation.walkLeftFrame = animation.walkLeftFrame + 1 >= 8 ? 4 : animation.walkLeftFrame + 1;
  }
  state.walkTimer = 0.0f;
}

void AdvanceIdleAndSwim(PlayerAnimation& animation, float dt) {
  if (animation.idleTimer > 0.5f) {
    animation.idleLeftFrame = animation.idleLeftFrame == 4 ? 9 : 4;
    animation.idleRightFrame = animation.idleRightFrame == 0 ? 8 : 0;
    animation.idleTimer = 0.0f;
  }
  if (animation.swimTimer > 0.2f) {
    animation.swimLatch = false;
    animation.swimTimer = 0.0f;
  }
  animation.idleTimer += dt;
  animation.swimTimer += dt;
}

GameComponent* PlayerController::Create(GameObject* newOwner) {
  PlayerController* controller = new PlayerController();
  controller->owner = newOwner;
  return controller;
}

void PlayerController::Initialize() {
  Player* player = dynamic_cast<Player*>(owner);
  if (!player || PlayerSide(*player) != 1) return;
  ShowFrame(*player, CurrentPlayerAnimation().players[1].idleLeftFrame);
  player->direction = kFacingLeft;
}

void PlayerController::Update(float dt) {
  Player* player = dynamic_cast<Player*>(owner);
  // Nobody moves while the match countdown runs; the walking frames go on regardless.
  if (player && !CurrentGameFlags().countdownActive) {
    ControlPlayer(*player, PlayerSide(*player), dt);
  }
  AdvanceWalkingFrames(dt);
}

void PlayerController::ControlPlayer(Player& player, int slot, float dt) {
  PlayerAnimation& animation = CurrentPlayerAnimation().players[slot];
  const PlayerCommand& command = CommandFor(slot);

  AdvanceIdleAndSwim(animation, dt);

  const bool facingLeft = player.direction.x == 1.0f;
  ShowFrame(player, facingLeft ? animation.idleLeftFrame : animation.idleRightFrame);

  Body* body = dynamic_cast<Body*>(player.GetComponent(COMPONENT_BODY));
  if (!CurrentLevelTheme().underwater) {
    // Held jump jumps again on the first update after landing.
    if (command.jump && body && !body->jumping) Jump(player);
  } else if (animation.strokeCheck) {
    // A stroke made while standing is taken back by the landing of the same frame: the push
    // arrives after the body has moved, so the landing still sees it sinking onto its platform.
    // On land a held key makes up for it on the next update; a stroke is one press, so the push
    // is repeated here, silently, once the landing has cleared the jump.
    animation.strokeCheck = false;
    if (body && !body->jumping) {
      Push(player, MSG_BODY_JUMP, {0.0f, kJumpImpulse * player.jumpScale, 0.0f});
    }
  }
  if (CurrentLevelTheme().underwater && !animation.swimLatch) {
    // One stroke per press, at most one per 0.2 s. The gate is tested first so that a press
    // made while it is closed is not used up and strokes as soon as it opens.
    const bool newPress = command.jumpPresses != animation.strokedPress;
    if (command.jump && (newPress || command.jumpRepeats)) {
      Jump(player);
      animation.strokedPress = command.jumpPresses;
      animation.swimLatch = true;
      // The gate's 0.2 s count from this stroke: with a free-running timer a stroke made just
      // before it ran out would be followed by another on the next update.
      animation.swimTimer = 0.0f;
      animation.strokeCheck = true;
    }
  }

  // Left, down and right are independent: left and right together push both ways and leave the
  // player facing right.
  if (command.left) {
    Push(player, MSG_BODY_PUSH_LEFT, {-kMoveForce * player.moveScale, 0.0f, 0.0f});
    ShowFrame(player, animation.walkLeftFrame);
    player.direction = kFacingLeft;
  }
  if (command.down) {
    Push(player, MSG_BODY_PUSH_DOWN, {0.0f, -kDownForce, 0.0f});
  }
  if (command.right) {
    Push(player, MSG_BODY_PUSH_RIGHT, {kMoveForce * player.moveScale, 0.0f, 0.0f});
    ShowFrame(player, animation.walkRightFrame);
    player.direction = kFacingRight;
  }
}
