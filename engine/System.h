#pragma once
// The interface of every system registered with the Engine. Systems never hold pointers to one
// another: they are addressed by the fixed name that GetName returns.
#include <string>

class Message;

class System {
 public:
  /// Handles one message synchronously; a receiver may write reply fields into it.
  virtual Message* HandleMessage(Message* message) { return message; }
  /// One frame of work; dt in seconds.
  virtual void Update(float dt) = 0;
  /// The fixed bus address ("Windows", "Factory", "GameObjectManager", ...).
  virtual std::string GetName() = 0;
  /// Called once after every system is registered, in registration order.
  virtual void Initialize() {}
  /// Called once after the frame loop has ended, in registration order.
  virtual void Shutdown() {}
  virtual ~System() = default;
};
