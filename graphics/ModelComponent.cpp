/*
 * Ties an object to a sprite that graphics owns. A level's fields or a ready Model give a
 * component, Update turns the object's position, scale and rotation into the Model's transform,
 * and removal goes back to graphics as a message. Component and Model point at each other and
 * either may go first, so whichever goes clears the other's pointer.
 */
#include "graphics/ModelComponent.h"

#include "data/JsonSerializer.h"
#include "engine/Engine.h"
#include "engine/Messages.h"
#include "graphics/Mat3.h"
#include "graphics/Model.h"
#include "objects/ComponentRegistry.h"
#include "objects/GameObject.h"
#include "objects/LevelFields.h"

ModelComponent::ModelComponent(GameObject* owner_, Model* model_) : model(model_) {
  owner = owner_;
  if (model) {
    model->component = this;
    modelId = model->id;
  }
}

ModelComponent::~ModelComponent() { RemoveModel(); }

GameComponent* ModelComponent::CreateWithModel(GameObject* owner_, Model* model_) {
  return new ModelComponent(owner_, model_);
}

// The component it is called on serves only as a factory: the new one is returned, or null when a
// field cannot be read or graphics makes no model.
GameComponent* ModelComponent::CreateFromLevel(GameObject* owner_, LevelFields& fields) {
  std::string spritePath;
  std::string animatePath;
  std::int32_t zOrder = 0;
  if (!fields.String("Sprite Path", spritePath) || !fields.String("Animate Path", animatePath) ||
      !fields.Int("Z Order", zOrder)) {
    return nullptr;
  }
  // "0" is the file's word for a sprite without animation; "0.txt" or "00" are paths.
  CreateModelMessage create(spritePath, owner_->name,
                            animatePath == "0" ? nullptr : animatePath.c_str(), zOrder);
  Engine::Deliver("Graphics", &create);
  if (!create.model) {
    fields.Problem("no model was made for \"" + spritePath + "\"");
    return nullptr;
  }
  return CreateWithModel(owner_, create.model);
}

// Writes the keys CreateFromLevel reads, turning the Model's "No Animation" back into the file's
// "0".
void ModelComponent::WriteLevelFields(JsonSerializer& out) {
  out.WriteKey("Sprite Path");
  out.WriteString(model ? model->texturePath : "");
  const std::string animation = model ? model->animationName : "No Animation";
  out.WriteKey("Animate Path");
  out.WriteString(animation == "No Animation" ? "0" : animation);
  out.WriteKey("Z Order");
  out.WriteInt(model ? model->zOrder : 0);
}

Message* ModelComponent::HandleMessage(Message* message) {
  if (!message || !model) return message;
  if (message->id == MSG_SET_PAUSE) {
    model->animationPaused = model->animationPaused ? 0 : 1;
  } else if (message->id == MSG_SET_FRAME) {
    if (auto* frame = dynamic_cast<::SetFrame*>(message)) model->SetFrame(frame->frame);
  }
  return message;
}

void ModelComponent::Update(float /*dt*/) {
  if (!owner) return;
  // Weather: a fixed step per frame, not scaled by the time step.
  Vec3& position = owner->position;
  // The drift runs before the model test, so it also moves objects without a sprite. A cloud takes
  // about 3000 updates to cross from -25 to 5.
  if (owner->name == "Cloud") {
    position.x += 0.01f;
    if (position.x > 5.0f) position.x = -25.0f;
  } else if (owner->name == "Snow1") {
    position.y -= 0.04f;
    if (position.y < -30.0f) position.y = 30.0f;
  } else if (owner->name == "Snow2") {
    position.y -= 0.06f;
    if (position.y < -30.0f) position.y = 32.0f;
  }
  if (!model) return;
  model->transform = SpriteTransform(owner->position, owner->scale, owner->rotation);
  if (owner->type == OBJECT_SPIKE) {
    // A spike holds its first frame until it bursts; once the burst has played it leaves the
    // screen and the collision rules recycle it.
    if (!model->playOnce && !model->playOnceDone) {
      model->SetFrame(0);
    } else if (!model->playOnce && model->playOnceDone) {
      // StepAnimation sets playOnceDone after the last frame; clearing it here makes the move
      // happen once per burst. The transform was already built above, so the sprite follows at the
      // next update.
      model->playOnceDone = 0;
      owner->position.y = -100.0f;
    }
  }
}

void ModelComponent::EditorUI(bool /*reload*/) {}

void ModelComponent::ShowFrame(std::int32_t frame) {
  if (model) model->SetFrame(frame);
}

void ModelComponent::SetHitFlash(bool flash) {
  if (model) model->hitFlash = flash;
}

void ModelComponent::SetZOrder(std::int32_t zOrder) {
  if (model) model->zOrder = zOrder;
}

// Update's transform step alone, without the drift or the spike rule.
void ModelComponent::FollowOwner() {
  if (model && owner) {
    model->transform = SpriteTransform(owner->position, owner->scale, owner->rotation);
  }
}

Model* ObjectModel(const GameObject* object) {
  auto* component =
      object ? dynamic_cast<ModelComponent*>(object->GetComponent(COMPONENT_MODEL)) : nullptr;
  return component ? component->model : nullptr;
}

void ModelComponent::OnDestroy() { RemoveModel(); }

void ModelComponent::RemoveModel() {
  if (!model) return;
  // The link is cut before the message, so the Model's destructor finds no component to write to.
  // The null model also makes the destructor's call after OnDestroy do nothing.
  model->component = nullptr;
  model = nullptr;
  SendInt remove(MSG_REMOVE_MODEL, modelId);
  Engine::Deliver("Graphics", &remove);
}
