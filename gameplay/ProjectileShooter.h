#pragma once
// The projectile shooter ("Projectile", component type 6), carried by each player. It claims
// three projectiles of the world, keeps the ones in hand on an aiming point circling the player,
// charges while a throw key is held and throws on its release: a charged single throw, or a
// spread of all projectiles in hand. The number in flight goes to the player's "ProBar".
#include <cstdint>
#include <string>
#include <vector>

#include "engine/Vec3.h"
#include "objects/GameComponent.h"

class Player;
class Projectiles;

/// One player's aim and charge. It lives for the whole program: a new match starts with the
/// power and angle the last one left.
struct ShooterState {
  float aimAngle = 0.05f;  ///< radians around the player
  float aimRate = 0.1f;    ///< change of aimAngle per update (per frame, not scaled by dt)
  float throwPower = 0.5f; ///< horizontal power factor of the next throw
  bool chargedDone = true; ///< the charged throw was made since its key was last held
  bool spreadDone = true;  ///< the spread throw was made since its key was last held
  Vec3 aimOffset;          ///< offset of the aiming point before rotation
  Vec3 aimPoint;
  Vec3 shooterPosition;
};

/// The aiming point circles at 0.75 * sqrt(2) from the player; player 2 starts on the other side.
inline ShooterState StartShooterState(int slot) {
  ShooterState state;
  state.aimOffset = slot == 0 ? Vec3{0.75f, 0.75f, 0.0f} : Vec3{-0.75f, -0.75f, 0.0f};
  return state;
}

/// The shooters' record: index 0 is player 1.
struct ShooterStates {
  ShooterState players[2] = {StartShooterState(0), StartShooterState(1)};
};

/// The record of the running game (the engine's; a fallback one while no engine exists).
ShooterStates& CurrentShooterStates();
/// Puts both players' aim and charge back to their start values.
void ResetShooterState();

/// Charging limits and steps.
constexpr float kMaxThrowPower = 1.6f;
constexpr float kMinAimRate = 0.03f;
constexpr float kChargeStep = 0.02f;
constexpr float kAimRateStep = 0.003f;
/// Power and circling speed right after a throw.
constexpr float kThrowPowerAfterThrow = 0.05f;
constexpr float kAimRateAfterThrow = 0.1f;

/// Moves the angle one step (clockwise while facing right) and returns the aiming point.
Vec3 AdvanceAim(ShooterState& state, bool facingRight);
/// One update of holding a throw key.
void Charge(ShooterState& state);
/// The velocity a throw gives: throwPower scales only the horizontal part.
Vec3 ThrowVelocity(const ShooterState& state, float shotSpeedScale, float verticalOffset);

class ProjectileShooter : public GameComponent {
 public:
  GameComponent* Create(GameObject* owner) override;
  /// Claims up to three unclaimed projectiles, in world order, and stops them.
  void Initialize() override;
  Message* HandleMessage(Message* message) override { return message; }
  void Update(float dt) override;
  std::string GetName() override { return "Projectile"; }
  void EditorUI(bool reload) override;

  /// The claimed projectiles, in claim order; not owned.
  std::vector<Projectiles*> projectiles;
  /// The projectile the next throw uses, or null.
  Projectiles* current = nullptr;

 private:
  /// Puts every projectile not in flight on the aiming point; current becomes the last of them.
  /// Returns how many are in hand.
  int PlaceInHand(const ShooterState& state);
  void Throw(Player& player, ShooterState& state, float verticalOffset);
  /// Forgets projectiles that have left the world (deleted in the editor).
  void DropVanishedProjectiles();
  char textureName[64] = {};
};
