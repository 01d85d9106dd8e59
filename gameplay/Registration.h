#pragma once
// The components of the rules of the fight, offered to level and character files.

/// Enters "PlayerController", "ProjectileComponent" and "Projectile" (the shooter) into the
/// component registry; calling it again changes nothing.
void RegisterGameplayComponents();
