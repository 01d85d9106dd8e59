#pragma once
// Moving objects in the world: the picked object follows the pointer while the left button is
// held (one Move step when it is let go, none when it did not move), the arrow keys nudge the
// selected object one grid step (one step each), and while snapping is on positions land on the
// grid, which is then drawn faintly over the world.
#include "engine/Vec3.h"

struct EditorState;
class GameObject;

/// The grid step chosen in the menu bar, in world units.
float GridStep(const EditorState& state);
/// x and y moved to the nearest multiple of step.
Vec3 SnapPosition(const Vec3& position, float step);

/// The button went down on the object: it follows the pointer from now on.
void StartDrag(EditorState& state, GameObject& object);
/// Moves the dragged object after the pointer; the button's release ends the drag.
void FollowDrag(EditorState& state);
/// Moves the selected object by (dx, dy) grid steps, as one step of the history.
void NudgeSelected(EditorState& state, int dx, int dy);
/// The grid lines over the visible world, behind the overlay's windows (only while snapping).
void DrawSnapGrid(const EditorState& state);
