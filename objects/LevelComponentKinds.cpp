/*
 * Maps a component name from a level file to its table entry by an exact, case-sensitive linear
 * search.
 */
#include "objects/LevelComponentKinds.h"

namespace {
constexpr LevelComponentKind kKinds[] = {
    {"Model", COMPONENT_MODEL},
    {"Body", COMPONENT_BODY},
    {"PlayerController", COMPONENT_PLAYER_CONTROLLER},
    {"Projectile", COMPONENT_PROJECTILE_SHOOTER},
    {"ProjectileComponent", COMPONENT_PROJECTILE},
    {"PauseMenuComponent", COMPONENT_PAUSE_MENU},
    {"MenuComponent", COMPONENT_MENU},
    {"OptionComponent", COMPONENT_OPTION},
};
}  // namespace

const LevelComponentKind* LevelComponentKindNamed(const std::string& name) {
  for (const LevelComponentKind& kind : kKinds) {
    // Points into the constant table, so it stays valid for the whole run and is never deleted.
    if (name == kind.name) return &kind;
  }
  return nullptr;
}
