#pragma once
// The world of the menu item tests: the real factory system and object manager with real models
// (no GL context), a "GameStateManager" that answers the menus' questions (screen, mouse mode,
// both locked) and writes down everything else it receives, recording "Physics", "Sound" and
// "Windows" (which also owns a window handle, so the cursor counts), and a probe component that
// writes down which broadcasts reach the components.
#include <functional>
#include <memory>
#include <type_traits>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/Messages.h"
#include "gameplay/MenuComponent.h"
#include "gameplay/OptionComponent.h"
#include "gameplay/PauseMenuComponent.h"
#include "graphics/Model.h"
#include "graphics/ModelComponent.h"
#include "graphics/ModelWorld.h"
#include "graphics/MouseWorld.h"
#include "objects/ComponentRegistry.h"
#include "objects/EditorVisibility.h"
#include "objects/ObjectsTestWorld.h"
#include "platform/InputState.h"
#include "platform/VirtualKeys.h"
#include "platform/WindowsSystem.h"

namespace menu_test {

using objects_test::EventLog;
using objects_test::RecordingSystem;

class MenuWorld : public graphics_test::ModelWorld {
 public:
  MenuWorld() {
    AnswerModelRequests();
    windows = new RecordingSystem("Windows", &bus);
    windows->onMessage = [](Message* m) {
      static char handle;
      if (auto* request = dynamic_cast<GetWindowsHandle*>(m)) {
        request->hwnd = reinterpret_cast<WindowHandle>(&handle);
      }
    };
    engine->AddSystem(windows);
    states->onMessage = [this](Message* m) { AnswerOrNote(m); };
    probe = Make("LvlObjFactory", "probe");
    Attach(probe, 2, "probe");
    bus.clear();
  }

  /// An item with a sprite of eleven frames and the component of that kind and type.
  template <typename Item>
  Item* AddItem(std::int32_t menuType, Vec3 position = {0.0f, 0.0f, 0.0f}, Vec3 scale = {1, 1, 1}) {
    const char* factory = "MenuFactory";
    std::int32_t slot = COMPONENT_MENU;
    std::string kind = "MenuComponent";
    if (std::is_same<Item, PauseMenuComponent>::value) {
      factory = "PauseMenuFactory";
      slot = COMPONENT_PAUSE_MENU;
      kind = "PauseMenuComponent";
    } else if (std::is_same<Item, OptionComponent>::value) {
      factory = "OptionFactory";
      slot = COMPONENT_OPTION;
      kind = "OptionComponent";
    }
    GameObject* object = Make(factory, kind + std::to_string(menuType));
    object->position = position;
    object->scale = scale;
    objects_test::AttachModel(*this, object);
    auto* item = static_cast<Item*>(FindPrototype(kind)->CreateWithType(object, menuType));
    object->AddComponent(slot, item);
    return item;
  }

  /// Binds every component, as the game does after a load.
  void Init() {
    Message init(MSG_INIT_COMPONENTS);
    engine->SendToSystem("Factory", &init);
  }

  void Broadcast(std::int32_t id) {
    Message message(id);
    engine->SendToSystem("GameObjectManager", &message);
  }
  void BroadcastInt(std::int32_t id, std::int32_t value) {
    SendInt message(id, value);
    engine->SendToSystem("GameObjectManager", &message);
  }
  void SetPause(std::int32_t value) { BroadcastInt(MSG_SET_PAUSE, value); }

  /// Forgets what was noted so far.
  void Forget() {
    gsm.clear();
    bus.clear();
    log.clear();
  }

  /// What reached systems other than the game state manager, without the resumes.
  std::vector<std::string> Elsewhere() const {
    std::vector<std::string> out;
    for (const std::string& line : bus) {
      if (line.rfind("GameStateManager ", 0) == 0) continue;
      if (line.size() > 2 && line.compare(line.size() - 2, 2, " 4") == 0) continue;
      out.push_back(line);
    }
    return out;
  }
  /// Which broadcasts reached the probe ("msg 117"), and whether it was destroyed.
  std::vector<std::string> Probe() const {
    std::vector<std::string> out;
    for (const std::string& line : log) {
      if (line.rfind("probe msg ", 0) == 0 || line == "probe destroy") out.push_back(line.substr(6));
    }
    return out;
  }
  bool Resumed() const { return physics->Count(MSG_RESUME) > 0; }

  /// Puts the cursor on the world point (x, y), as near as a pixel allows.
  void PointAt(float x, float y) {
    WindowState& window = CurrentWindowState();
    Vec3 origin = ClientPoint(0, 0);
    Vec3 step = ClientPoint(1, 1);
    const float dx = step.x - origin.x;
    const float dy = step.y - origin.y;
    window.cursorX = static_cast<int>((x - origin.x) / dx + 0.5f);
    window.cursorY = static_cast<int>((y - origin.y) / dy + 0.5f);
  }
  /// Puts the cursor on the item's object.
  void PointAt(const GameObject* object) { PointAt(object->position.x, object->position.y); }
  void PressMouse() { CurrentInput().keys[VK_LBUTTON] = 1; }
  void ReleaseMouse() { CurrentInput().keys[VK_LBUTTON] = 0; }

  static Model* ModelOf(const GameObject* object) { return ObjectModel(object); }
  static unsigned Frame(const GameObject* object) { return ObjectModel(object)->currentFrame; }
  static bool Visible(const GameObject* object) { return ObjectModel(object)->visible != 0; }

  // The game state manager's answers.
  std::int32_t screen = 0;
  bool mouseMode = false;
  bool bothLocked = true;
  /// Everything else it received: "8", "31:5" (with a value), "57:1:0" (row and column).
  std::vector<std::string> gsm;
  RecordingSystem* windows = nullptr;
  GameObject* probe = nullptr;

 private:
  Vec3 ClientPoint(int x, int y) {
    WindowState& window = CurrentWindowState();
    const int keepX = window.cursorX;
    const int keepY = window.cursorY;
    window.cursorX = x;
    window.cursorY = y;
    const Vec3 world = GetMouseWorldPosition();
    window.cursorX = keepX;
    window.cursorY = keepY;
    return world;
  }

  void AnswerOrNote(Message* m) {
    if (also) also(m);
    switch (m->id) {
      case MSG_GET_MENU_SCREEN:
        static_cast<SendInt*>(m)->value = screen;
        return;
      case MSG_QUERY_MOUSE_MODE:
        static_cast<SendBool*>(m)->value = mouseMode;
        return;
      case MSG_QUERY_BOTH_READY:
        static_cast<SendBool*>(m)->value = bothLocked;
        return;
      case MSG_RESUME:
        return;
      default:
        break;
    }
    std::string line = std::to_string(m->id);
    if (auto* value = dynamic_cast<SendInt*>(m)) line += ":" + std::to_string(value->value);
    if (auto* value = dynamic_cast<SendBool*>(m)) line += value->value ? ":true" : ":false";
    if (auto* item = dynamic_cast<SendGameObject*>(m)) {
      if (m->id == MSG_REGISTER_LEVEL_BUTTON) {
        line += ":" + std::to_string(item->group) + ":" + std::to_string(item->slot);
      }
      registered.push_back(item->object);
    }
    gsm.push_back(line);
  }

 public:
  /// Runs first on every message the game state manager receives.
  std::function<void(Message*)> also;
  /// The objects registered with the game state manager, in order.
  std::vector<GameObject*> registered;
};

}  // namespace menu_test
