#pragma once
// The editor's system ("ImGui", registered last, so it sees every other system's frame): F2
// shows and hides the editor, and a level load, a restart or a character load drops the
// selection.
#include <string>

#include "engine/System.h"

class HImGui : public System {
 public:
  Message* HandleMessage(Message* message) override;
  /// F2, once per press under the shared latch: at the end of a frame, which every reader sees
  /// as at the start of the next.
  void Update(float dt) override;
  std::string GetName() override { return "ImGui"; }
};
