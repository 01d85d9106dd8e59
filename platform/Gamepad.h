#pragma once
// The two players' pads, read like XInput pads: user index 0 is the first pad opened, 1 the
// second. SDL game controllers stand behind them (any pad SDL knows, hot-plugged); the state
// record has XInput's layout: button bits with XInput's masks, triggers 0 ... 255, sticks
// -32768 ... 32767 with Y positive up.
#include <SDL_gamecontroller.h>
#include <SDL_joystick.h>

#include <cstdint>

struct XInputGamepad {
  std::uint16_t wButtons = 0;
  std::uint8_t bLeftTrigger = 0;
  std::uint8_t bRightTrigger = 0;
  std::int16_t sThumbLX = 0;
  std::int16_t sThumbLY = 0;
  std::int16_t sThumbRX = 0;
  std::int16_t sThumbRY = 0;
};

struct XInputState {
  /// Changes whenever the pad's state changed since the previous read.
  std::uint32_t dwPacketNumber = 0;
  XInputGamepad Gamepad;
};

// Button bits of XInputGamepad::wButtons.
constexpr std::uint16_t XINPUT_GAMEPAD_DPAD_UP = 0x0001;
constexpr std::uint16_t XINPUT_GAMEPAD_DPAD_DOWN = 0x0002;
constexpr std::uint16_t XINPUT_GAMEPAD_DPAD_LEFT = 0x0004;
constexpr std::uint16_t XINPUT_GAMEPAD_DPAD_RIGHT = 0x0008;
constexpr std::uint16_t XINPUT_GAMEPAD_START = 0x0010;
constexpr std::uint16_t XINPUT_GAMEPAD_BACK = 0x0020;
constexpr std::uint16_t XINPUT_GAMEPAD_LEFT_THUMB = 0x0040;
constexpr std::uint16_t XINPUT_GAMEPAD_RIGHT_THUMB = 0x0080;
constexpr std::uint16_t XINPUT_GAMEPAD_LEFT_SHOULDER = 0x0100;
constexpr std::uint16_t XINPUT_GAMEPAD_RIGHT_SHOULDER = 0x0200;
constexpr std::uint16_t XINPUT_GAMEPAD_A = 0x1000;
constexpr std::uint16_t XINPUT_GAMEPAD_B = 0x2000;
constexpr std::uint16_t XINPUT_GAMEPAD_X = 0x4000;
constexpr std::uint16_t XINPUT_GAMEPAD_Y = 0x8000;

/// The left stick's dead zone: values in -7849 ... 7849 count as centred.
constexpr int XINPUT_GAMEPAD_LEFT_THUMB_DEADZONE = 7849;

/// Indices into Gamepad::down and Gamepad::consumed (the order is fixed; others index with it).
enum class GamepadButton : int {
  A = 0,
  B = 1,
  X = 2,
  Y = 3,
  DPadUp = 4,
  DPadDown = 5,
  DPadLeft = 6,
  DPadRight = 7,
  LeftShoulder = 8,
  RightShoulder = 9,
  LeftThumb = 10,
  RightThumb = 11,
  Start = 12,
  Back = 13,
};

constexpr int kGamepadButtonCount = 14;
/// The XInput mask of each GamepadButton index.
extern const std::uint16_t kGamepadButtonMasks[kGamepadButtonCount];

class Gamepad {
 public:
  explicit Gamepad(int userIndex_) : userIndex(userIndex_) {}

  /// Reads the pad into state (a missing pad reads as released and centred), refreshes down and
  /// clears consumed.
  void Poll();
  /// True once per Poll for a held button, to the first caller that asks.
  bool IsButtonPressedOnce(GamepadButton button);
  bool IsButtonPressedOnce(int button);
  /// Both left stick axes within -7849 ... 7849.
  bool IsLeftStickInDeadZone() const;

  XInputState state;
  std::int32_t userIndex;
  std::uint8_t consumed[kGamepadButtonCount] = {};
  std::uint8_t down[kGamepadButtonCount] = {};
};

/// One user index's opened controller and the last state read from it.
struct PadSlot {
  SDL_GameController* controller = nullptr;
  SDL_JoystickID instanceId = -1;
  XInputGamepad last;
  std::uint32_t packet = 0;
};

/// The controllers behind user indices 0 and 1, owned: moving hands them over, and destroying
/// or overwriting closes the ones SDL still has open (after SDL shut down there is nothing left to
/// close). A controller is opened once per attach, so a copy would close it twice.
class PadSlots {
 public:
  static constexpr int kCount = 2;

  PadSlots() = default;
  PadSlots(PadSlots&& other) noexcept;
  PadSlots& operator=(PadSlots&& other) noexcept;
  PadSlots(const PadSlots&) = delete;
  PadSlots& operator=(const PadSlots&) = delete;
  ~PadSlots();

  void CloseAll();

  PadSlot slots[kCount];
};

/// Reads pad userIndex (0 or 1) into a cleared record; false when no pad holds that index.
bool ReadPadState(int userIndex, XInputState& out);

// The pad slots behind the user indices, in the input record (driven by the window system's
// event pump).

/// Opens the game controller at SDL device index deviceIndex into the first free user index;
/// a pad that is already open, or a third pad, is left alone.
void OpenPad(int deviceIndex);
/// Closes the pad with that joystick instance id and frees its user index.
void ClosePad(SDL_JoystickID instanceId);
/// Opens every game controller attached now (the start-up probe).
void OpenAttachedPads();
void CloseAllPads();
/// Adds the mappings of a "gamecontrollerdb.txt" style file when it exists; one line per bad
/// mapping. Lines for other platforms are skipped.
void LoadPadMappings(const char* path);
