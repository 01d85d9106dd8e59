/*
 * Tests game pads from raw stick values and button masks up to the numbering, opening and closing
 * of controllers. Most tests plug in SDL virtual controllers, step the test window so that the
 * change is taken in, and call Poll before reading a pad's fields. ReadPadState answers for index
 * 0 or 1 and returns false where no controller is connected. The last test loads a mappings file
 * and checks what is printed about it.
 */
#include "platform/Gamepad.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/Engine.h"
#include "platform/InputState.h"
#include "support/WindowTestbed.h"

namespace {

TEST(Gamepad, LeftStickDeadZoneIsPlusMinus7849Inclusive) {
  struct Case {
    int x;
    int y;
    bool inside;
  };
  // Each axis is compared on its own, so the zone is a square: (7849, -7849) is inside although
  // its distance from the centre is about 11100. The -32768 row matters because its absolute value
  // does not fit in 16 bits.
  const Case cases[] = {
      {0, 0, true},        {7849, 0, true},      {-7849, 0, true},    {0, 7849, true},
      {7849, -7849, true}, {7850, 0, false},     {-7850, 0, false},   {0, 7850, false},
      {0, -7850, false},   {32767, 0, false},    {-32768, -32768, false},
  };
  for (const Case& c : cases) {
    Gamepad pad(0);
    pad.state.Gamepad.sThumbLX = static_cast<std::int16_t>(c.x);
    pad.state.Gamepad.sThumbLY = static_cast<std::int16_t>(c.y);
    EXPECT_EQ(pad.IsLeftStickInDeadZone(), c.inside) << c.x << ", " << c.y;
  }
}

TEST(Gamepad, ButtonIndicesCarryTheXInputMasks) {
  const std::uint16_t expected[kGamepadButtonCount] = {0x1000, 0x2000, 0x4000, 0x8000, 0x0001,
                                                       0x0002, 0x0004, 0x0008, 0x0100, 0x0200,
                                                       0x0040, 0x0080, 0x0010, 0x0020};
  // Indices follow the button enum and not the bit order: index 0 carries 0x1000, while 0x0001
  // sits at index 4. Code that goes from an index to wButtons therefore needs this table and not a
  // shift.
  for (int i = 0; i < kGamepadButtonCount; ++i) EXPECT_EQ(kGamepadButtonMasks[i], expected[i]) << i;
}

/// A virtual game controller plugged in for one test.
class VirtualPad {
 public:
  // The device gets six axes, enough for two sticks and two triggers, and 15 buttons. If attaching
  // fails, joystick stays null. Tests declare the testbed before the pad, so the pad is unplugged
  // while the testbed still exists.
  VirtualPad() {
    const int device = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, 6, 15, 0);
    if (device >= 0) joystick = SDL_JoystickOpen(device);
  }
  ~VirtualPad() { Unplug(); }
  // The instance id is read before the handle is closed because it is needed afterwards to find
  // the device. Detaching takes a device index, which can shift as pads come and go, hence the
  // search. A second call returns at once, so the destructor may follow an explicit Unplug.
  void Unplug() {
    if (!joystick) return;
    const SDL_JoystickID id = SDL_JoystickInstanceID(joystick);
    SDL_JoystickClose(joystick);
    joystick = nullptr;
    for (int i = 0; i < SDL_NumJoysticks(); ++i) {
      if (SDL_JoystickGetDeviceInstanceID(i) == id) SDL_JoystickDetachVirtual(i);
    }
  }
  void Button(SDL_GameControllerButton button, bool down) {
    SDL_JoystickSetVirtualButton(joystick, button, down ? SDL_PRESSED : SDL_RELEASED);
  }
  void Axis(SDL_GameControllerAxis axis, int raw) {
    SDL_JoystickSetVirtualAxis(joystick, axis, static_cast<Sint16>(raw));
  }
  // Null until a device has been attached and opened, and null again after Unplug.
  SDL_Joystick* joystick = nullptr;
};

TEST(Gamepad, AHeldButtonAnswersOncePerPollToTheFirstCaller) {
  WindowTestbed bed;
  Gamepad& pad1 = bed.input->pads[0];
  VirtualPad pad;
  ASSERT_NE(pad.joystick, nullptr) << SDL_GetError();
  pad.Button(SDL_CONTROLLER_BUTTON_A, true);
  bed.Step(2);
  pad1.Poll();
  EXPECT_EQ(pad1.down[static_cast<int>(GamepadButton::A)], 1);
  EXPECT_EQ(pad1.state.Gamepad.wButtons, XINPUT_GAMEPAD_A);
  // The first query takes the press, so the next one is refused until another Poll. B is false
  // simply because it is not down.
  EXPECT_TRUE(pad1.IsButtonPressedOnce(GamepadButton::A));
  EXPECT_FALSE(pad1.IsButtonPressedOnce(GamepadButton::A));
  EXPECT_FALSE(pad1.IsButtonPressedOnce(GamepadButton::B));
  pad1.Poll();
  EXPECT_TRUE(pad1.IsButtonPressedOnce(0));  // still held: once more after the next Poll
  pad.Button(SDL_CONTROLLER_BUTTON_A, false);
  bed.Step();
  pad1.Poll();
  EXPECT_FALSE(pad1.IsButtonPressedOnce(GamepadButton::A));
  // Indices just below and just past the valid range answer false instead of reading outside the
  // arrays.
  EXPECT_FALSE(pad1.IsButtonPressedOnce(-1));
  EXPECT_FALSE(pad1.IsButtonPressedOnce(kGamepadButtonCount));
}

TEST(Gamepad, SticksPointUpAndTriggersRunTo255) {
  WindowTestbed bed;
  Gamepad& pad1 = bed.input->pads[0];
  VirtualPad pad;
  ASSERT_NE(pad.joystick, nullptr);
  pad.Axis(SDL_CONTROLLER_AXIS_LEFTX, 20000);
  // SDL's y axis grows downwards and XInput's upwards, so the sign is flipped. Negating -32768
  // gives 32768, which does not fit in 16 bits and is limited to 32767, while 32767 simply becomes
  // -32767.
  pad.Axis(SDL_CONTROLLER_AXIS_LEFTY, -32768);  // pushed fully up
  pad.Axis(SDL_CONTROLLER_AXIS_RIGHTY, 32767);  // fully down
  pad.Axis(SDL_CONTROLLER_AXIS_TRIGGERLEFT, 32767);
  bed.Step(2);
  pad1.Poll();
  const XInputGamepad& g = pad1.state.Gamepad;
  EXPECT_EQ(g.sThumbLX, 20000);
  EXPECT_EQ(g.sThumbLY, 32767);
  EXPECT_EQ(g.sThumbRY, -32767);
  EXPECT_EQ(g.bLeftTrigger, 255);
  EXPECT_EQ(g.bRightTrigger, 0);  // a trigger at rest
  EXPECT_FALSE(pad1.IsLeftStickInDeadZone());
}

TEST(Gamepad, TheInputRecordOwnsTheControllersItOpened) {
  WindowTestbed bed;
  VirtualPad pad;
  ASSERT_NE(pad.joystick, nullptr) << SDL_GetError();
  bed.Step(2);
  const SDL_JoystickID id = SDL_JoystickInstanceID(pad.joystick);
  XInputState state;
  ASSERT_TRUE(ReadPadState(0, state));
  // SDL finds a controller by instance id only while it is open, so this lookup shows whether the
  // input record still holds it.
  ASSERT_NE(SDL_GameControllerFromInstanceID(id), nullptr);

  // A reset of the records closes the controller rather than dropping its handle.
  bed.engine->records.ResetAll();
  EXPECT_FALSE(ReadPadState(0, state));
  // The virtual pad keeps its own joystick handle, so the device is still attached here and only
  // the game controller has been closed.
  EXPECT_EQ(SDL_GameControllerFromInstanceID(id), nullptr);

  // The start-up probe finds the pad still attached and opens it again.
  testing::internal::CaptureStdout();
  OpenInputDevices();
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "Controller 1 connected! \n");
  EXPECT_TRUE(ReadPadState(0, state));
}

TEST(Gamepad, PadsAreNumberedInTheOrderTheyArePluggedIn) {
  WindowTestbed bed;
  Gamepad& pad1 = bed.input->pads[0];
  Gamepad& pad2 = bed.input->pads[1];
  XInputState state;
  EXPECT_FALSE(ReadPadState(0, state));
  EXPECT_FALSE(ReadPadState(1, state));

  VirtualPad first;
  bed.Step();
  EXPECT_TRUE(ReadPadState(0, state));
  EXPECT_FALSE(ReadPadState(1, state));

  VirtualPad second;
  second.Button(SDL_CONTROLLER_BUTTON_B, true);
  bed.Step(2);
  pad2.Poll();
  EXPECT_EQ(pad2.down[static_cast<int>(GamepadButton::B)], 1);
  pad1.Poll();
  // The held B belongs to the second pad and must not show up on the first.
  EXPECT_EQ(pad1.down[static_cast<int>(GamepadButton::B)], 0);

  // Pulling the first out leaves the second where it was; a new pad takes the free index.
  first.Unplug();
  bed.Step();
  EXPECT_FALSE(ReadPadState(0, state));
  EXPECT_TRUE(ReadPadState(1, state));
  pad1.Poll();
  // The index is now empty, so polling it must give a pad at rest and not the last values read.
  for (int i = 0; i < kGamepadButtonCount; ++i) EXPECT_EQ(pad1.down[i], 0);
  EXPECT_EQ(pad1.state.Gamepad.sThumbLX, 0);

  VirtualPad third;
  third.Button(SDL_CONTROLLER_BUTTON_X, true);
  bed.Step(2);
  pad1.Poll();
  // X appearing on pad 1 proves that the new controller filled the gap at index 0, while the
  // second pad kept index 1.
  EXPECT_EQ(pad1.down[static_cast<int>(GamepadButton::X)], 1);

  // A third pad at once finds no index.
  VirtualPad fourth;
  // The names count every pad plugged in so far. With the first one gone, this is the third
  // attached at the same time.
  bed.Step();
  EXPECT_TRUE(ReadPadState(0, state));
  EXPECT_TRUE(ReadPadState(1, state));
}

TEST(Gamepad, AnUnpluggedPadPollsAsReleasedAndCentred) {
  Gamepad pad(1);
  // Stale values are planted in the stick, down and consumed so that the checks below show Poll
  // clearing each of them.
  pad.state.Gamepad.sThumbLX = 1234;
  pad.down[0] = 1;
  pad.consumed[0] = 1;
  pad.Poll();
  for (int i = 0; i < kGamepadButtonCount; ++i) {
    EXPECT_EQ(pad.down[i], 0);
    EXPECT_EQ(pad.consumed[i], 0);
  }
  EXPECT_EQ(pad.state.Gamepad.sThumbLX, 0);
  EXPECT_EQ(pad.state.Gamepad.sThumbLY, 0);
}

TEST(Gamepad, AMappingsFileReportsEachBadLineOnceAndSkipsOtherPlatforms) {
  const std::filesystem::path path =
      std::filesystem::temp_directory_path() / ("critter-pads-" + std::to_string(getpid()) + ".txt");
  {
    // The enclosing braces close the stream, so the whole file is written before it is loaded. Its
    // third line ends in a carriage return, which must not make the mapping count as bad.
    std::ofstream out(path);
    out << "# a comment\n"
        << "\n"
        << "03000000de2800000000000000000000,Test Pad,a:b0,b:b1,platform:Linux,\r\n"
        << "03000000de2800000100000000000000,Windows Pad,a:b0,platform:Windows,\n"
        << "this is not a mapping\n";
  }
  ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER), 0);
  testing::internal::CaptureStdout();
  LoadPadMappings(path.c_str());
  const std::string output = testing::internal::GetCapturedStdout();
  SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
  std::filesystem::remove(path);
  // Searching backwards from position 0 can match only at the very start, so this is a prefix
  // test. The reported number 5 counts the comment and the blank line too.
  EXPECT_EQ(output.rfind(path.string() + ":5: bad game pad mapping", 0), 0u) << output;
  // A single newline means a single report: the comment, the blank line and the Windows entry were
  // passed over silently.
  EXPECT_EQ(std::count(output.begin(), output.end(), '\n'), 1);

  testing::internal::CaptureStdout();
  // A mappings file that does not exist is no error and prints nothing.
  LoadPadMappings("no/such/file.txt");
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
}

}  // namespace
