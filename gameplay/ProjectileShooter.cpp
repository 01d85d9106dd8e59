#include "gameplay/ProjectileShooter.h"

#include <imgui.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/Engine.h"
#include "engine/Messages.h"
#include "gameplay/GameFlags.h"
#include "gameplay/InputStage.h"
#include "gameplay/PlayerInput.h"
#include "graphics/Model.h"
#include "graphics/ModelComponent.h"
#include "objects/ComponentRegistry.h"
#include "objects/ObjectClasses.h"


namespace {
constexpr std::size_t kProjectilesPerPlayer = 3;
constexpr float kSpeedFactor = 50.0f;
constexpr float kSpreadOffset = 0.5f;

ObjectList* ProjectileList() {
  GetObjectMap request;
  Engine::Deliver("GameObjectManager", &request);
  if (!request.objectMap) return nullptr;
  auto found = request.objectMap->find("ProjectilesFactory");
  return found == request.objectMap->end() ? nullptr : found->second;
}

void SendToBody(GameObject& object, Message& message) { object.SendToComponent("Body", &message); }

void PlayShootSound(const Player& player) {
  PlaySFX sound(MSG_SFX_SHOOT, player.type);
  Engine::Deliver("Sound", &sound);
}

void EndThrow(ShooterState& state) {
  state.throwPower = kThrowPowerAfterThrow;
  state.aimRate = kAimRateAfterThrow;
}
}  // namespace

ShooterStates& CurrentShooterStates() {
  return CurrentRecord<ShooterStates>();
}

void ResetShooterState() { CurrentShooterStates() = ShooterStates{}; }

Vec3 AdvanceAim(ShooterState& state, bool facingRight) {
  state.aimAngle += facingRight ? -state.aimRate : state.aimRate;
  const float c = std::cos(state.aimAngle);
  const float s = std::sin(state.aimAngle);
  const Vec3& o = state.aimOffset;
  const Vec3& p = state.shooterPosition;
  state.aimPoint = {c * o.x - s * o.y + p.x, s * o.x + c * o.y + p.y, p.z};
  return state.aimPoint;
}

void Charge(ShooterState& state) {
  state.throwPower = std::min(state.throwPower + kChargeStep, kMaxThrowPower);
  state.aimRate = std::max(state.aimRate - kAimRateStep, kMinAimRate);
}

Vec3 ThrowVelocity(const ShooterState& state, float k, float verticalOffset) {
  const Vec3& aim = state.aimPoint;
  const Vec3& p = state.shooterPosition;
  return {(aim.x - p.x) * k * state.throwPower * kSpeedFactor,
          ((aim.y - p.y) + verticalOffset) * k * kSpeedFactor, 0.0f};
}

GameComponent* ProjectileShooter::Create(GameObject* newOwner) {
  ProjectileShooter* shooter = new ProjectileShooter();
  shooter->owner = newOwner;
  return shooter;
}

void ProjectileShooter::Initialize() {
  projectiles.clear();
  current = nullptr;
  ObjectList* list = ProjectileList();
  if (!list) return;
  // Player 1's character is loaded and initialised first, so it claims the first three.
  for (GameObject* object : *list) {
    if (projectiles.size() >= kProjectilesPerPlayer) break;
    Projectiles* projectile = dynamic_cast<Projectiles*>(object);
    if (!projectile || projectile->claimed) continue;
    projectile->claimed = true;
    projectiles.push_back(projectile);
  }
  // One character file serves both players; the renderer picks the trail colour by the
  // projectile's name, so the claimed projectiles take their player's names.
  Player* player = dynamic_cast<Player*>(owner);
  const int slot = player ? PlayerSide(*player) : 0;
  for (std::size_t k = 0; k < projectiles.size(); ++k) {
    Projectiles* projectile = projectiles[k];
    projectile->name = "Proj_" + std::to_string(slot + 1) + "_" + std::to_string(k);
    if (Model* model = ObjectModel(projectile)) model->name = projectile->name;
    SendVec3 stop(MSG_BODY_SET_VELOCITY, {0.0f, 0.0f, 0.0f});
    SendToBody(*projectile, stop);
  }
}

void ProjectileShooter::DropVanishedProjectiles() {
  ObjectList* list = ProjectileList();
  auto gone = [list](Projectiles* projectile) {
    return !list || std::find(list->begin(), list->end(), projectile) == list->end();
  };
  if (current && gone(current)) current = nullptr;
  projectiles.erase(std::remove_if(projectiles.begin(), projectiles.end(), gone),
                    projectiles.end());
}

int ProjectileShooter::PlaceInHand(const ShooterState& state) {
  int inHand = 0;
  for (Projectiles* projectile : projectiles) {
    if (projectile->active) continue;
    current = projectile;
    SetVec3 place(MSG_BODY_SET, state.aimPoint);
    SendToBody(*projectile, place);
    ++inHand;
  }
  return inHand;
}

void ProjectileShooter::Throw(Player& player, ShooterState& state, float verticalOffset) {
  SendVec3 launch(MSG_BODY_SET_VELOCITY, ThrowVelocity(state, player.shotSpeedScale, verticalOffset));
  SendToBody(*current, launch);
  current->active = true;
  current = nullptr;
}

void ProjectileShooter::Update(float /*dt*/) {
  // While the countdown digits are up nobody can shoot, nor even hold a projectile.
  if (CurrentGameFlags().countdownShowing) return;
  Player* player = dynamic_cast<Player*>(owner);
  if (!player) return;
  const int slot = PlayerSide(*player);
  ShooterState& state = CurrentShooterStates().players[slot];
  DropVanishedProjectiles();

  state.shooterPosition = player->position;
  AdvanceAim(state, player->direction.y == 1.0f);
  const int inHand = PlaceInHand(state);
  const int inFlight = static_cast<int>(kProjectilesPerPlayer) - inHand;
  LowerBar bar(MSG_LOWER_PROJ_BAR, false, slot, inFlight);
  Engine::Deliver("Graphics", &bar);

  if (CommandFor(slot).chargedThrow && !CurrentGameFlags().countdownActive) {
    Charge(state);
    state.chargedDone = false;
  } else if (!state.chargedDone) {
    if (current) {
      Throw(*player, state, 0.0f);
      PlayShootSound(*player);
      state.chargedDone = true;
      EndThrow(state);
    } else if (inHand == 0) {
      // A release with the hand empty ends the charge too: otherwise the next projectile to
      // come back would fly off on its own, long after the key was let go.
      state.chargedDone = true;
      EndThrow(state);
    }
  }

  if (CommandFor(slot).spreadThrow && !CurrentGameFlags().countdownActive) {
    Charge(state);
    state.spreadDone = false;
  } else if (!state.spreadDone) {
    if (current) {
      Throw(*player, state, 0.0f);
      PlaceInHand(state);
      if (current) Throw(*player, state, kSpreadOffset);
      PlaceInHand(state);
      if (current) Throw(*player, state, -kSpreadOffset);
      PlayShootSound(*player);
      state.spreadDone = true;
      EndThrow(state);
    } else if (inHand == 0) {
      state.spreadDone = true;
      EndThrow(state);
    }
    // Otherwise the charged throw of this update took the last one picked: the spread goes with
    // the rest on the next update (player 2's B button makes both).
  }
}

void ProjectileShooter::EditorUI(bool /*reload*/) {
  // Shown for orientation only: the projectiles' look comes from the character file.
  ImGui::InputText("Texture Name", textureName, sizeof(textureName));
  ImGui::Button("Texture");
}
