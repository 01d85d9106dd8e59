/*
 * Finds the sprites of a screen by name and acts on them: sets a frame, hides them, or hands steps
 * and activations to the menu component they carry. The MenuKind given by the caller decides which
 * component is looked for. A null item, or one without that component, is tolerated and yields 0,
 * false or no effect.
 */
#include "gameplay/ScreenObjects.h"

#include "engine/Engine.h"
#include "engine/Messages.h"
#include "gameplay/MenuComponent.h"
#include "gameplay/OptionComponent.h"
#include "gameplay/PauseMenuComponent.h"
#include "graphics/Model.h"
#include "graphics/ModelComponent.h"
#include "objects/GameComponent.h"
#include "objects/GameObject.h"
#include "objects/WorldChanges.h"

GameObject* FindScreenObject(const char* name) {
  GetObjectMap request;
  Engine::Deliver("GameObjectManager", &request);
  if (!request.objectMap) return nullptr;
  auto it = request.objectMap->find("BGFactory");
  if (it == request.objectMap->end() || !it->second) return nullptr;
  // If two objects share the name, the first in list order is returned.
  for (GameObject* object : *it->second) {
    if (object->name == name) return object;
  }
  return nullptr;
}

void ShowFrame(GameObject* object, std::int32_t frame) {
  if (!object) return;
  SetFrame message(frame);
  object->SendToComponent("Model", &message);
}

void HideSprite(GameObject* object) {
  // A null object and an object without a model both end as a null model here, so neither needs a
  // check by the caller.
  if (Model* model = object ? ObjectModel(object) : nullptr) model->visible = 0;
}

// The 0 for a missing item or another kind cannot be told from an option whose baseFrame is 0.
std::int32_t BaseFrame(GameObject* item, MenuKind kind) {
  if (!item || kind != MenuKind::kOption) return 0;
  auto* option = dynamic_cast<OptionComponent*>(item->GetComponent(COMPONENT_OPTION));
  return option ? option->baseFrame : 0;
}

void StepItem(GameObject* item, MenuKind kind, int step) {
  if (!item || kind != MenuKind::kOption) return;
  if (auto* option = dynamic_cast<OptionComponent*>(item->GetComponent(COMPONENT_OPTION))) {
    option->Step(step);
  }
}

bool ActivateItem(GameObject* item, MenuKind kind) {
  if (!item) return false;
  // An action may load a screen or destroy every object, the item among them, while its own
  // code still runs: as inside the object manager's walk, such changes wait until it returns.
  WorldWalk walk;
  // Each case returns by itself, so the last return is reached only by a kind outside these three.
  // Activate runs while walk is still in scope, and its result is taken before walk is destroyed.
  switch (kind) {
    case MenuKind::kMenu:
      if (auto* menu = dynamic_cast<MenuComponent*>(item->GetComponent(COMPONENT_MENU))) {
        return menu->Activate();
      }
      return false;
    case MenuKind::kPause:
      if (auto* pause = dynamic_cast<PauseMenuComponent*>(item->GetComponent(COMPONENT_PAUSE_MENU))) {
        return pause->Activate();
      }
      return false;
    case MenuKind::kOption:
      if (auto* option = dynamic_cast<OptionComponent*>(item->GetComponent(COMPONENT_OPTION))) {
        return option->Activate();
      }
      return false;
  }
  return false;
}
