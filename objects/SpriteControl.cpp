/*
 * Reaches a sprite by casting across to its interface; a component not implementing it gives null.
 */
#include "objects/SpriteControl.h"

#include "objects/GameComponent.h"
#include "objects/GameObject.h"

SpriteControl* ObjectSprite(const GameObject* object) {
  return object ? dynamic_cast<SpriteControl*>(object->GetComponent(COMPONENT_MODEL)) : nullptr;
}
