#pragma once
// Graphics' debug outlines, switched from the editor: a box around every sprite, and the
// collision box the physics uses.

struct DebugDrawSettings {
  bool modelBoxes = false;
  bool collisionBoxes = false;
};

/// The settings of the running game (a fallback while no engine exists).
DebugDrawSettings& CurrentDebugDrawSettings();
