/*
 * Watches the height of the owning projectile and clears its active flag below kLostBelowY, after
 * which ProjectileShooter::PlaceInHand treats it as in hand again.
 */
#include "gameplay/ProjectileComponent.h"

#include "objects/ComponentRegistry.h"
#include "objects/ObjectClasses.h"

GameComponent* ProjectileComponent::Create(GameObject* newOwner) {
  ProjectileComponent* component = new ProjectileComponent();
  component->owner = newOwner;
  return component;
}

void ProjectileComponent::Update(float /*dt*/) {
  Projectiles* projectile = dynamic_cast<Projectiles*>(owner);
  if (projectile && projectile->position.y < kLostBelowY) projectile->active = false;
}
