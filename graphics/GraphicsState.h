#pragma once
// Everything graphics remembers outside its objects, in one record: whether a GL context is
// usable, the sprite id counter, a frame capture waiting for the end of the frame, the caption's
// clock, the players' last drawn sprites, the trails' shared search start and the shared pulse.
// A new engine starts it afresh; code run without an engine (a unit test building a lone sprite
// or trail) shares one record of its own.
#include <string>

#include "graphics/Overlay.h"

class Model;
struct FrameImage;

/// The tint shared by every model that is neither flashing nor the background: a grey that
/// pulses between 0.6 and 1.0, one small step each time a model is drawn with it.
struct PulseTint {
  float rgba[4] = {0.7f, 0.7f, 0.7f, 1.0f};
  bool up = false;
  void Step();
};

struct GraphicsState {
  /// True once a context is current and its entry points are loaded. It belongs to the live
  /// context: reset the record only while no graphics system holds one.
  bool glReady = false;
  /// False: with a context, a frame is shaded only when something reads it back (a capture, a
  /// screenshot); the others run the same logic without a GL call, as without a context. Whole-game
  /// tests draw this way: the software renderer's shading of frames no one looks at was most of
  /// their time.
  bool drawEveryFrame = true;
  /// The next sprite's id.
  int modelCount = 0;
  /// Filled at the end of the next drawn frame, then cleared.
  FrameImage* pendingCapture = nullptr;
  /// Runs freely and wraps at one second; a caption is shown until the next wrap.
  float captionTimer = 0.0f;
  /// The last drawn model of each player's character; the bars are placed from their transforms.
  Model* playerModels[2] = {nullptr, nullptr};
  /// Where every trail generator starts looking for a free particle.
  unsigned int particleLastUsed = 0;
  PulseTint pulse;
  /// One line drawn over everything else, centred near the top of the canvas (a pad pulled
  /// out of the match); empty draws nothing.
  std::string notice;
  /// What the game composes over the world (graphics/Overlay.h), by layer name.
  OverlayLayers overlays;
};

/// The engine's graphics record, or the lone record when no engine exists.
GraphicsState& GraphicsRecord();
