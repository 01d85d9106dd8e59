#pragma once
// The projectile's own component ("ProjectileComponent", type 7): a projectile that has fallen
// out of the level ends its flight, so its shooter takes it back into the hand.
#include <string>

#include "objects/GameComponent.h"

class ProjectileComponent : public GameComponent {
 public:
  /// Below this height a projectile counts as lost.
  static constexpr float kLostBelowY = -20.0f;

  GameComponent* Create(GameObject* owner) override;
  void Initialize() override {}
  Message* HandleMessage(Message* message) override { return message; }
  void Update(float dt) override;
  std::string GetName() override { return "ProjectileComponent"; }
  void EditorUI(bool /*reload*/) override {}
};
