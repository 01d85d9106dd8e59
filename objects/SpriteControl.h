#pragma once
// The few things the object layer changes on an object's sprite (frame, hit flash, z-order, its
// place after an edit). Graphics' Model component implements it, so that the factory and the
// object manager reach sprites without knowing graphics.
#include <cstdint>

class GameObject;

class SpriteControl {
 public:
  virtual void ShowFrame(std::int32_t frame) = 0;
  virtual void SetHitFlash(bool flash) = 0;
  virtual void SetZOrder(std::int32_t zOrder) = 0;
  /// Places the sprite at its owner's position, scale and rotation.
  virtual void FollowOwner() = 0;

 protected:
  ~SpriteControl() = default;
};

/// The sprite of the object's Model component (type 3), or null when it has none.
SpriteControl* ObjectSprite(const GameObject* object);
