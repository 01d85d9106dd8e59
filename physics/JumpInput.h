#pragma once
// Whether any player holds jump: the bounce pads pump only while it is held.

/// 'W' or the Up arrow in the key table, or button A on either pad.
bool JumpInputHeld();
