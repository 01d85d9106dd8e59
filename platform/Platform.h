#pragma once
// Start and end of the platform layer (SDL): video, game controllers and timers. Sound opens its
// own audio device.

/// Starts SDL's video and game-controller support. Without a display it prints one line saying so
/// and returns false; a machine without pad support only loses the pads (one line). Without
/// video (a game with no window) only events, timers and pads are started: no display is needed.
bool StartPlatform(bool video = true);

/// Closes the pads and ends SDL. Call after every system was deleted.
void StopPlatform();
