#include "editor/HImGui.h"

#include "editor/EditorState.h"
#include "engine/Engine.h"
#include "engine/Messages.h"
#include "objects/EditorVisibility.h"
#include "platform/InputState.h"
#include "platform/VirtualKeys.h"

EditorState& CurrentEditorState() {
  return CurrentRecord<EditorState>();
}

Message* HImGui::HandleMessage(Message* message) {
  // The factory broadcasts the resume after it has emptied the world for a load or a restart:
  // the selected object is gone with it.
  if (message && message->id == MSG_RESUME) {
    EditorState& state = CurrentEditorState();
    state.selectedObject = 0;
    state.createKind = 0;
  }
  return message;
}

void HImGui::Update(float /*dt*/) {
  // One toggle per press: the shared latch stays set until some key or button is released.
  InputState& input = CurrentInput();
  if (!input.keyLatch && input.keys[VK_F2]) {
    input.keyLatch = 1;
    if (Engine::Instance) {
      EditorVisibility& shown = Engine::Instance->records.Get<EditorVisibility>();
      shown.visible = !shown.visible;
    }
  }
}
