/*
 * Enters the gameplay and menu component classes into the component registry, each under its name.
 */
#include "gameplay/Registration.h"

#include "gameplay/MenuComponent.h"
#include "gameplay/OptionComponent.h"
#include "gameplay/PauseMenuComponent.h"
#include "gameplay/PlayerController.h"
#include "gameplay/ProjectileComponent.h"
#include "gameplay/ProjectileShooter.h"
#include "objects/ComponentRegistry.h"

void RegisterGameplayComponents() {
  RegisterComponent<PlayerController>("PlayerController");
  RegisterComponent<ProjectileComponent>("ProjectileComponent");
  // The name differs from the class: it is what ProjectileShooter::GetName returns, while
  // "ProjectileComponent" belongs to the projectile itself.
  RegisterComponent<ProjectileShooter>("Projectile");
  RegisterComponent<PauseMenuComponent>("PauseMenuComponent");
  RegisterComponent<MenuComponent>("MenuComponent");
  RegisterComponent<OptionComponent>("OptionComponent");
}
