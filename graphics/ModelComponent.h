#pragma once
// The component ("Model", type 3) that ties an object to its sprite: it keeps the Model's
// transform in step with the object, applies the weather drift and the spike rule, and asks the
// graphics system to delete the Model when the object goes.
#include <cstdint>
#include <string>

#include "objects/GameComponent.h"
#include "objects/SpriteControl.h"

class Model;

class ModelComponent : public GameComponent, public SpriteControl {
 public:
  ModelComponent() = default;
  ModelComponent(GameObject* owner_, Model* model_);
  ~ModelComponent() override;
  ModelComponent(const ModelComponent&) = delete;
  ModelComponent& operator=(const ModelComponent&) = delete;

  GameComponent* CreateWithModel(GameObject* owner_, Model* model_) override;
  /// A level file's model: "Sprite Path", "Animate Path" ("0" for none) and "Z Order", then a
  /// model asked of graphics.
  GameComponent* CreateFromLevel(GameObject* owner_, LevelFields& fields) override;
  void WriteLevelFields(JsonSerializer& out) override;
  void Initialize() override {}
  /// MSG_SET_PAUSE toggles the animation pause (whatever its value); MSG_SET_FRAME sets the frame.
  Message* HandleMessage(Message* message) override;
  void Update(float dt) override;
  std::string GetName() override { return "Model"; }
  /// The sprite panel belongs to the editor, which is not built in yet: draws nothing.
  void EditorUI(bool reload) override;
  /// Asks the graphics system to delete the Model.
  void OnDestroy() override;

  // The sprite changes of the object layer; each does nothing without a Model.
  void ShowFrame(std::int32_t frame) override;
  void SetHitFlash(bool flash) override;
  void SetZOrder(std::int32_t zOrder) override;
  void FollowOwner() override;

  /// Cleared by the graphics system when it deletes the Model first.
  Model* model = nullptr;
  char modelName[64] = {};
  char textureName[64] = {};
  char animationName[64] = {};

 private:
  void RemoveModel();
  /// Kept apart from the Model so that removal never reads a Model already deleted.
  std::int32_t modelId = -1;
};

/// The Model of the object's Model component (type 3), or null: for the gameplay code that
/// changes a sprite's art or name.
Model* ObjectModel(const GameObject* object);
