#pragma once
// The few things the object layer does to an object's sprite (frame, hit flash, z-order,
// transform) and reads from it when saving, gathered in one place so that the factory, the
// object manager and the level writer reach the graphics records the same way.
#include <cstdint>
#include <string>

class GameObject;
class Model;
struct Mat3;

class GameComponent;

/// The Model of the object's Model component (type 3), or null.
Model* ObjectModel(const GameObject* object);
/// The Model a Model component points to; null for any other component.
Model* ComponentModel(GameComponent* component);

void SetModelFrame(Model* model, std::int32_t frame);
void SetModelHitFlash(Model* model, bool flash);
void SetModelZOrder(Model* model, std::int32_t zOrder);
void SetModelTransform(Model* model, const Mat3& transform);

/// What a level file stores for a model: texture path, animation name ("No Animation" when it
/// has none) and z-order.
std::string ModelTexturePath(const Model* model);
std::string ModelAnimationName(const Model* model);
std::int32_t ModelZOrder(const Model* model);
