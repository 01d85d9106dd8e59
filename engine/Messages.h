#pragma once
// The message classes and the catalogue of message ids. Every message between systems, and from
// systems to components, is one of these; the payload class is implied by the id. Senders build
// messages on their own stack and read reply fields back after the call returns.
#include <cstdint>
#include <map>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/Vec3.h"

struct SDL_Window;
class GameObject;
class GameComponent;
class Camera;
class Model;

/// The opaque window handle of the messages (the SDL window stands in for a Win32 HWND).
using WindowHandle = SDL_Window*;
/// What the buffer swap needs; on this platform the same SDL window.
using DeviceContext = SDL_Window*;
using WParam = std::uint64_t;
using LParam = std::int64_t;

/// One object list per factory name; the object manager owns lists and objects.
using ObjectList = std::vector<GameObject*>;
using ObjectMap = std::map<std::string, ObjectList*>;
/// The component prototype registry: component name -> prototype (owned by the map).
using ComponentMap = std::unordered_map<std::string, GameComponent*>;

enum MessageId : std::int32_t {
  MSG_NONE = 0,
  MSG_TOGGLE_PAUSE = 2,
  MSG_SET_PAUSE = 3,
  MSG_RESUME = 4,
  MSG_START_MATCH = 6,
  MSG_RESTART_MATCH = 7,
  MSG_GOTO_CHARACTER_SELECT = 8,
  MSG_PLAY_MENU_MUSIC = 9,
  MSG_PLAY_CHARSELECT_MUSIC = 10,
  MSG_PLAY_UNDERWATER_MUSIC = 11,
  MSG_PLAY_JUMPING_MUSIC = 12,
  MSG_PLAY_LEVEL_MUSIC = 13,
  MSG_PLAY_WINTER_MUSIC = 14,
  MSG_QUERY_MOUSE_MODE = 15,
  MSG_UNPAUSE = 16,
  MSG_REGISTER_PAUSE_ITEM_A = 17,
  MSG_REGISTER_PAUSE_ITEM_B = 18,
  MSG_RESET_PAUSE_MENU = 19,
  MSG_RESET_MENU_CURSOR = 20,
  MSG_P1_SELECT_PREV = 21,
  MSG_P1_SELECT_NEXT = 22,
  MSG_P2_SELECT_PREV = 23,
  MSG_P2_SELECT_NEXT = 24,
  MSG_CHANGE_STATE = 25,
  MSG_QUERY_BOTH_READY = 26,
  MSG_P1_TOGGLE_READY = 27,
  MSG_P2_TOGGLE_READY = 28,
  MSG_CLEAR_EFFECTS = 29,
  MSG_MENU_BACK = 30,
  MSG_SET_MENU_SCREEN = 31,
  MSG_REGISTER_BACK_BUTTON = 32,
  MSG_GET_MENU_SCREEN = 33,
  MSG_REGISTER_PAUSE_ITEM_C = 34,
  MSG_NEXT_LEVEL = 35,
  MSG_MATCH_OVER = 36,
  MSG_BODY_PUSH_DOWN = 40,
  MSG_BODY_JUMP = 41,
  MSG_BODY_PUSH_LEFT = 42,
  MSG_BODY_PUSH_RIGHT = 43,
  MSG_REQUEST_HDC = 44,
  MSG_GET_WINDOW_SIZE = 45,
  MSG_TOGGLE_FULLSCREEN = 46,
  MSG_INIT_GRAPHICS = 47,
  MSG_CREATE_MODEL = 48,
  MSG_SET_FRAME = 49,
  MSG_REMOVE_MODEL = 50,
  MSG_SPAWN_EFFECT = 51,
  MSG_RENDER_NAME = 52,
  MSG_BOOM = 53,
  MSG_REGISTER_MENU_ITEM_A = 54,
  MSG_REGISTER_OPTION_ITEM = 55,
  MSG_REGISTER_MENU_ITEM_B = 56,
  MSG_REGISTER_LEVEL_BUTTON = 57,
  MSG_GET_OBJECT_MAP = 58,
  MSG_DESTROY_ALL = 59,
  MSG_CREATE_OBJECT = 60,
  MSG_LOAD_LEVEL = 61,
  MSG_SAVE_LEVEL = 63,
  MSG_LOAD_CHARACTER = 64,
  MSG_INIT_COMPONENTS = 65,
  MSG_REQUEST_COMPONENT_MAP = 66,
  MSG_WINDOW_EVENT = 68,
  MSG_GET_CAMERA = 69,
  MSG_GET_WINDOW_HANDLE = 70,
  MSG_GET_SCREEN_MODE = 71,
  MSG_WINDOW_RESIZED = 72,
  MSG_RESPAWN_PLAYERS = 74,
  MSG_BODY_SET = 75,
  MSG_BODY_SET_VELOCITY = 76,
  MSG_LOWER_HP_BAR = 77,
  MSG_LOWER_PROJ_BAR = 78,
  MSG_RAISE_HP_BAR = 79,
  MSG_SFX_JUMP = 91,
  MSG_SFX_DAMAGE = 92,
  MSG_SFX_SHOOT = 93,
  MSG_SFX_HEALTH = 94,
  MSG_SFX_EXPLOSION_1 = 95,
  MSG_SFX_EXPLOSION_2 = 96,
  MSG_SFX_EXPLOSION_3 = 97,
  MSG_BOUNCE = 98,
  MSG_BOUNCE_2 = 99,
  MSG_SFX_MATCH_OVER = 100,
  MSG_SHOW_PAGE_TWO = 101,
  MSG_HIDE_PAGE_TWO = 102,
  MSG_SHOW_CONFIRM = 103,
  MSG_HIDE_CONFIRM = 104,
  MSG_PLAYER1_WINS = 107,
  MSG_PLAYER2_WINS = 108,
  MSG_STOP_OBJECT_UPDATE = 109,
  MSG_SHOW_PAGE_ONE = 110,
  MSG_HIDE_PAGE_ONE = 111,
  MSG_SHOW_PAUSE_ROOT = 112,
  MSG_HIDE_PAUSE_ROOT = 113,
  MSG_QUERY_PAUSED = 114,
  MSG_CLEAR_BODIES = 115,
  MSG_GOTO_MAIN_MENU = 116,
  MSG_SHOW_OPTIONS = 117,
  MSG_HIDE_OPTIONS = 118,
  MSG_SOUND_TOGGLE = 119,
  /// SendInt to the game state manager: the player (0 or 1) whose side goes on to the next of
  /// person, computer Easy, Normal, Hard.
  MSG_SWITCH_CONTROL = 120,
  /// Broadcast: the controls page opens over the options (from the options' "Controls" item).
  MSG_SHOW_CONTROLS = 121,
  /// Broadcast: the controls page closes and the options come back.
  MSG_HIDE_CONTROLS = 122,
  /// Broadcast: a setting changed (the settings record is already updated); whoever applies it
  /// (the mixer's volumes, the window's mode) does so now.
  MSG_SETTINGS_CHANGED = 123,
  /// RoundLost to the game state manager: a character's HP ran out; the answer says whether
  /// that decides the match or another round follows.
  MSG_ROUND_LOST = 140,
  /// PlayTestLevel to the game state manager: a match on a level file the editor wrote.
  MSG_PLAY_TEST_LEVEL = 150,
  /// Broadcast: a test-play match was left for the main menu; the editor takes over again.
  MSG_TEST_PLAY_ENDED = 151,
};

class Message {
 public:
  explicit Message(std::int32_t id_ = MSG_NONE) : id(id_) {}
  virtual ~Message() = default;
  std::int32_t id;
};

class PlayBounce : public Message {
 public:
  explicit PlayBounce(std::int32_t id_ = MSG_BOUNCE) : Message(id_) {}
};

class SendInt : public Message {
 public:
  SendInt(std::int32_t id_, std::int32_t value_ = 0) : Message(id_), value(value_) {}
  std::int32_t value;
};

class SendBool : public Message {
 public:
  SendBool(std::int32_t id_, bool value_ = false) : Message(id_), value(value_) {}
  bool value;
};

class SetFrame : public Message {
 public:
  explicit SetFrame(std::int32_t frame_ = 0) : Message(MSG_SET_FRAME), frame(frame_) {}
  std::int32_t frame;
};

class PlaySFX : public Message {
 public:
  PlaySFX(std::int32_t id_, std::int32_t character_ = 0) : Message(id_), character(character_) {}
  /// The type number of the object that makes the sound (selects its sound set).
  std::int32_t character;
};

class RequestHDC : public Message {
 public:
  RequestHDC() : Message(MSG_REQUEST_HDC) {}
  DeviceContext* deviceContext = nullptr;
};

class GetObjectMap : public Message {
 public:
  GetObjectMap() : Message(MSG_GET_OBJECT_MAP) {}
  ObjectMap* objectMap = nullptr;
};

class RequestComponentMap : public Message {
 public:
  RequestComponentMap() : Message(MSG_REQUEST_COMPONENT_MAP) {}
  ComponentMap* componentMap = nullptr;
};

class GetWindowsHandle : public Message {
 public:
  GetWindowsHandle() : Message(MSG_GET_WINDOW_HANDLE) {}
  WindowHandle hwnd = nullptr;
};

class GetCamera : public Message {
 public:
  GetCamera() : Message(MSG_GET_CAMERA) {}
  Camera* camera = nullptr;
};

class IncreaseBar : public Message {
 public:
  IncreaseBar(std::int32_t bar_ = 0, std::int32_t frame_ = 0)
      : Message(MSG_RAISE_HP_BAR), bar(bar_), frame(frame_) {}
  std::int32_t bar;
  std::int32_t frame;
};

class LowerBar : public Message {
 public:
  LowerBar(std::int32_t id_, bool flag_ = false, std::int32_t player_ = 0, std::int32_t frame_ = 0)
      : Message(id_), flag(flag_), player(player_), frame(frame_) {}
  bool flag;
  std::int32_t player;
  std::int32_t frame;
};

class RoundLost : public Message {
 public:
  explicit RoundLost(std::int32_t loser_ = 0) : Message(MSG_ROUND_LOST), loser(loser_) {}
  /// 0 or 1: whose HP ran out.
  std::int32_t loser;
  /// Left true when nobody keeps a score: one defeat ends the match.
  bool decidesMatch = true;
};

class InitGraphics : public Message {
 public:
  InitGraphics() : Message(MSG_INIT_GRAPHICS) {}
  WindowHandle hwnd = nullptr;
  std::int32_t width = 0;
  std::int32_t height = 0;
};

class SendGameObject : public Message {
 public:
  SendGameObject(std::int32_t id_, GameObject* object_ = nullptr, std::int32_t group_ = 0,
                 std::int32_t slot_ = 0)
      : Message(id_), object(object_), group(group_), slot(slot_) {}
  GameObject* object;
  std::int32_t group;
  std::int32_t slot;
};

class SendVec3 : public Message {
 public:
  SendVec3(std::int32_t id_, Vec3 vector_ = {}) : Message(id_), vector(vector_) {}
  Vec3 vector;
};

class SetVec3 : public Message {
 public:
  SetVec3(std::int32_t id_, Vec3 vector_ = {}) : Message(id_), vector(vector_) {}
  Vec3 vector;
};

class SendPos : public Message {
 public:
  SendPos(std::int32_t id_, std::int32_t kind_ = 0, Vec3 position_ = {})
      : Message(id_), kind(kind_), position(position_) {}
  std::int32_t kind;
  Vec3 position;
};

class SendVec2Bool : public Message {
 public:
  SendVec2Bool(std::int32_t id_, float x_ = 0.0f, float y_ = 0.0f, bool flag_ = false)
      : Message(id_), x(x_), y(y_), flag(flag_) {}
  float x;
  float y;
  bool flag;
};

class SendWindowsHandle : public Message {
 public:
  SendWindowsHandle(WindowHandle hwnd_, std::uint32_t msg_, WParam wParam_, LParam lParam_)
      : Message(MSG_WINDOW_EVENT), hwnd(hwnd_), msg(msg_), wParam(wParam_), lParam(lParam_) {}
  WindowHandle hwnd;
  std::uint32_t msg;
  WParam wParam;
  LParam lParam;
};

class SendBoom : public Message {
 public:
  explicit SendBoom(std::string name_ = {}) : Message(MSG_BOOM), name(std::move(name_)) {}
  std::string name;
};

/// A level by name. With a path, the objects come from that file instead of the level folder
/// (an autosave, a scratch copy); the name still says which level it is.
class LoadLevel : public Message {
 public:
  explicit LoadLevel(std::string name_ = {}, std::string path_ = {})
      : Message(MSG_LOAD_LEVEL), name(std::move(name_)), path(std::move(path_)) {}
  std::string name;
  std::string path;
  /// Set by the factory when the file was read (not when the load had to wait for a walk).
  bool loaded = false;
};

/// As LoadLevel: with a path, the level is written there instead of the level folder.
class SaveLevel : public Message {
 public:
  explicit SaveLevel(std::string name_ = {}, std::string path_ = {})
      : Message(MSG_SAVE_LEVEL), name(std::move(name_)), path(std::move(path_)) {}
  std::string name;
  std::string path;
  /// Set by the factory when the whole file reached the disk.
  bool written = false;
};

/// A match on level name read from path, with the character indexes (0 ... 3) of both sides.
class PlayTestLevel : public Message {
 public:
  PlayTestLevel(std::string name_, std::string path_, int p1, int p2)
      : Message(MSG_PLAY_TEST_LEVEL), name(std::move(name_)), path(std::move(path_)),
        characters{p1, p2} {}
  std::string name;
  std::string path;
  int characters[2];
};

class LoadCharacter : public Message {
 public:
  LoadCharacter(std::string name_ = {}, Vec3 position_ = {})
      : Message(MSG_LOAD_CHARACTER), name(std::move(name_)), position(position_) {}
  std::string name;
  Vec3 position;
};

class RenderName : public Message {
 public:
  RenderName(std::string text_ = {}, float x_ = 0.0f, float y_ = 0.0f, float scale_ = 1.0f,
             Vec3 color_ = {1.0f, 1.0f, 1.0f})
      : Message(MSG_RENDER_NAME), text(std::move(text_)), x(x_), y(y_), scale(scale_),
        color(color_) {}
  std::string text;
  float x;
  float y;
  float scale;
  Vec3 color;
};

class CreateModelMessage : public Message {
 public:
  CreateModelMessage(std::string spritePath_ = {}, std::string objectName_ = {},
                     const char* animatePath_ = nullptr, std::int32_t zOrder_ = 0)
      : Message(MSG_CREATE_MODEL), spritePath(std::move(spritePath_)),
        objectName(std::move(objectName_)), animatePath(animatePath_), zOrder(zOrder_) {}
  std::string spritePath;
  std::string objectName;
  /// Zero-terminated animation file path, or null for a model without animation.
  const char* animatePath;
  /// Reply: the created model, owned by the graphics system.
  Model* model = nullptr;
  std::int32_t zOrder;
};

class CreateGameObject : public Message {
 public:
  CreateGameObject() : Message(MSG_CREATE_OBJECT) {}
  std::string factory;
  std::string name;
  std::string texturePath;
  Vec3 position;
  Vec3 scale;
  float rotation = 0.0f;
  std::int32_t type = 0;
  std::int32_t zOrder = 0;
};
