/*
 * Finds an object's Model through its Model component and wraps the reads and writes made on it.
 * The functions accept null, so a lookup's result can be passed straight on: setters then do
 * nothing and getters return a default.
 */
#include "objects/ModelAccess.h"

#include "graphics/Mat3.h"
#include "graphics/Model.h"
#include "graphics/ModelComponent.h"
#include "objects/GameComponent.h"
#include "objects/GameObject.h"

Model* ComponentModel(GameComponent* component) {
  auto* modelComponent = dynamic_cast<ModelComponent*>(component);
  // Null can mean no component, one of another class, or a Model component whose model is null.
  return modelComponent ? modelComponent->model : nullptr;
}

Model* ObjectModel(const GameObject* object) {
  return object ? ComponentModel(object->GetComponent(COMPONENT_MODEL)) : nullptr;
}

void SetModelFrame(Model* model, std::int32_t frame) {
  if (model) model->SetFrame(frame);
}
void SetModelHitFlash(Model* model, bool flash) {
  if (model) model->hitFlash = flash;
}
void SetModelZOrder(Model* model, std::int32_t zOrder) {
  if (model) model->zOrder = zOrder;
}
void SetModelTransform(Model* model, const Mat3& transform) {
  if (model) model->transform = transform;
}
std::string ModelTexturePath(const Model* model) { return model ? model->texturePath : ""; }
std::string ModelAnimationName(const Model* model) {
  return model ? model->animationName : "No Animation";
}
std::int32_t ModelZOrder(const Model* model) { return model ? model->zOrder : 0; }
