#include "gameplay/Registration.h"

#include "gameplay/PlayerController.h"
#include "gameplay/ProjectileComponent.h"
#include "gameplay/ProjectileShooter.h"
#include "objects/ComponentRegistry.h"

void RegisterGameplayComponents() {
  RegisterComponent<PlayerController>("PlayerController");
  RegisterComponent<ProjectileComponent>("ProjectileComponent");
  RegisterComponent<ProjectileShooter>("Projectile");
}
