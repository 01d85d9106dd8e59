#pragma once
// Window message numbers and the packing of their parameters, numbered as Windows numbers them:
// the window procedure, the editor overlay's input handling and the message broadcast (id 68)
// all speak these numbers, so the overlay reads keys, characters, buttons and the wheel the same
// way whatever produced them.
//
//   key messages     wParam = virtual-key code; lParam = repeat count 1, bit 30 = key was already
//                    down, bit 31 = released (key up)
//   WM_CHAR          wParam = one Unicode code point
//   mouse messages   lParam = MakeLParam(x, y) in client pixels; wParam = MK_* flags of the
//                    buttons held; the wheel adds its delta (120 per notch) in the high word
#include <cstdint>

#include "engine/Messages.h"

constexpr std::uint32_t WM_DESTROY = 0x0002;
constexpr std::uint32_t WM_SETFOCUS = 0x0007;
constexpr std::uint32_t WM_KILLFOCUS = 0x0008;
constexpr std::uint32_t WM_KEYDOWN = 0x0100;
constexpr std::uint32_t WM_KEYUP = 0x0101;
constexpr std::uint32_t WM_CHAR = 0x0102;
constexpr std::uint32_t WM_MOUSEMOVE = 0x0200;
constexpr std::uint32_t WM_LBUTTONDOWN = 0x0201;
constexpr std::uint32_t WM_LBUTTONUP = 0x0202;
constexpr std::uint32_t WM_RBUTTONDOWN = 0x0204;
constexpr std::uint32_t WM_RBUTTONUP = 0x0205;
constexpr std::uint32_t WM_MBUTTONDOWN = 0x0207;
constexpr std::uint32_t WM_MBUTTONUP = 0x0208;
constexpr std::uint32_t WM_MOUSEWHEEL = 0x020A;
constexpr std::uint32_t WM_MOUSEHWHEEL = 0x020E;

constexpr std::uint32_t MK_LBUTTON = 0x0001;
constexpr std::uint32_t MK_RBUTTON = 0x0002;
constexpr std::uint32_t MK_SHIFT = 0x0004;
constexpr std::uint32_t MK_CONTROL = 0x0008;
constexpr std::uint32_t MK_MBUTTON = 0x0010;

/// One notch of the wheel.
constexpr int WHEEL_DELTA = 120;

/// Packs client coordinates as Windows does: x in the low 16 bits, y in the next 16, both signed.
constexpr LParam MakeLParam(int x, int y) {
  return static_cast<LParam>((static_cast<std::uint32_t>(static_cast<std::uint16_t>(y)) << 16) |
                             static_cast<std::uint16_t>(x));
}
/// The signed x of a mouse message's lParam.
constexpr int MouseX(LParam lParam) { return static_cast<std::int16_t>(lParam & 0xFFFF); }
/// The signed y of a mouse message's lParam.
constexpr int MouseY(LParam lParam) { return static_cast<std::int16_t>((lParam >> 16) & 0xFFFF); }
/// The signed wheel delta of a wheel message's wParam (a multiple of WHEEL_DELTA per notch).
constexpr int WheelDelta(WParam wParam) { return static_cast<std::int16_t>((wParam >> 16) & 0xFFFF); }
