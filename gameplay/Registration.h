#pragma once
// The components of the rules of the fight and of the menus, offered to level and character
// files.

/// Enters "PlayerController", "ProjectileComponent", "Projectile" (the shooter),
/// "PauseMenuComponent", "MenuComponent" and "OptionComponent" into the component registry;
/// calling it again changes nothing.
void RegisterGameplayComponents();
