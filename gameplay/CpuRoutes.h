#pragma once
// How a character gets around the arena: which surfaces a jump reaches from which (the same reach
// rule the arenas are laid out by), the next surface on the way to a goal, and a short look ahead
// at where a character would be for a given hold of the controls.
#include <vector>

#include "engine/Vec3.h"
#include "gameplay/ArenaView.h"

/// A held jump lifts every animal's feet at least this far, and carries it this far aside (with a
/// margin for landing): the arenas are laid out so that every block is reached by such a jump.
constexpr float kJumpRise = 3.0f;
constexpr float kJumpReach = 3.0f;

/// The next surface to make for on the way from surface from to surface to (to itself when it is
/// one jump away, from when to cannot be reached, or from == to). Each hop costs one, and one
/// onto a surface in cost costs that much more (traps and spikes lying on it).
int NextSurface(const std::vector<Surface>& surfaces, int from, int to,
                const std::vector<float>& cost = {});

/// What landing on each surface costs beyond the hop: a trap or a live spike on it.
std::vector<float> SurfaceCosts(const ArenaView& view);

/// Whether one jump, or a step off an edge, takes a character from a to b.
bool OneHop(const Surface& a, const Surface& b);

/// The controls held over a short look ahead.
struct Hold {
  int direction = 0;  ///< -1 left, 0 none, +1 right
  bool jump = false;
};

/// A character's body as the look ahead moves it.
struct MovingBody {
  Vec3 position;
  Vec3 velocity;
  bool jumping = false;
};

/// One frame of a character holding hold: the push and the jump take effect in the physics step,
/// and a body coming down onto a surface stops on it.
void StepCharacter(const ArenaView& view, const SeenPlayer& who, const Hold& hold,
                   MovingBody& body);
