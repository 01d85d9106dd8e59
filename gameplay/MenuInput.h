#pragma once
// The menus' reading of the keyboard and pads: one-shot keys (each key's own latch),
// held keys, the pads' A and Start buttons and their left sticks. Pads are polled once per frame
// by the input stage; nothing here polls.

/// Which pads a movement reads.
enum class PadsRead { kBoth, kFirstOnly };

/// A pad's left stick as -1 ... 1 (raw / 32768; Y positive up), 0 on both axes while the stick
/// rests in the dead zone. pad is 0 or 1.
float StickX(int pad);
float StickY(int pad);

/// The four movement inputs: either key once per press (W / Up, S / Down, A / Left, D / Right),
/// or the stick pushed that way on a pad that is read.
bool MenuUp(PadsRead pads);
bool MenuDown(PadsRead pads);
bool MenuLeft(PadsRead pads);
bool MenuRight(PadsRead pads);

/// Either key once per press. Both presses are taken, so two keys going down in one frame make
/// one move and neither is left waiting for a later frame.
bool EitherKeyTriggered(int a, int b);

/// Enter held, or the first ask this frame of A held on either pad.
bool ConfirmPressed();
/// Enter or A on either pad is down.
bool ConfirmHeld();

/// The key with that virtual-key code is down.
bool KeyDown(int vk);
