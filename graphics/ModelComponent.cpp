#include "graphics/ModelComponent.h"

#include "engine/Engine.h"
#include "engine/Messages.h"
#include "graphics/Mat3.h"
#include "graphics/Model.h"
#include "objects/ComponentRegistry.h"
#include "objects/GameObject.h"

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
  if (owner->type == 12) {
    // A spike holds its first frame until it bursts; once the burst has played it leaves the
    // screen and the collision rules recycle it.
    if (!model->playOnce && !model->playOnceDone) {
      model->SetFrame(0);
    } else if (!model->playOnce && model->playOnceDone) {
      model->playOnceDone = 0;
      owner->position.y = -100.0f;
    }
  }
}

void ModelComponent::EditorUI(bool /*reload*/) {}

void ModelComponent::OnDestroy() { RemoveModel(); }

void ModelComponent::RemoveModel() {
  if (!model) return;
  model->component = nullptr;
  model = nullptr;
  if (!Engine::Instance) return;
  SendInt remove(MSG_REMOVE_MODEL, modelId);
  Engine::Instance->SendToSystem("Graphics", &remove);
}
