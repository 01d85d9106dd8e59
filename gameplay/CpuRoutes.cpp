/*
 * Plans movement over the arena's surfaces at two scales: a cheapest-path search across surfaces
 * joined by jumps, and a frame-by-frame prediction of one body under held controls. SurfaceCosts
 * turns the traps and live spikes in view into extra costs that NextSurface can weigh, while
 * OneHop decides which surfaces are joined at all. StepCharacter changes only the body handed to
 * it, so a look ahead is a matter of calling it repeatedly on a copy.
 */
#include "gameplay/CpuRoutes.h"

#include <algorithm>
#include <cmath>
#include <queue>

#include "gameplay/FlightPath.h"
#include "gameplay/PlayerController.h"
#include "physics/Physics.h"

namespace {
constexpr float kUnderwaterGravityScale = 1.5f;
constexpr float kWinterSlide = 1.2f;
// The share of velocity left after a second; per frame that is 0.2 to the power 1/60, about 0.973.
constexpr float kCharacterDamping = 0.2f;
constexpr float kFrame = 1.0f / 60.0f;

// The sideways distance between two surfaces, negative when they overlap: spans 0 to 2 and 5 to 7
// give max(5 - 2, 0 - 7) = 3.
float Gap(const Surface& a, const Surface& b) {
  return std::max(b.left - a.right, a.left - b.right);
}

void Integrate(bool underwater, bool winter, Vec3& velocity, const Vec3& force) {
  const PhysicsSettings& settings = CurrentPhysicsSettings();
  Vec3 gravity = settings.gravity;
  if (underwater) gravity *= kUnderwaterGravityScale;
  Vec3 push = force;
  if (winter) push.x += velocity.x * kWinterSlide;
  velocity.x += (gravity.x + push.x) * kFrame;
  velocity.y += (gravity.y + push.y) * kFrame;
  velocity *= std::pow(kCharacterDamping, kFrame);
  const float square = velocity.x * velocity.x + velocity.y * velocity.y;
  // Scaling both axes alike limits the speed without turning the direction.
  if (square > settings.velocitySquare && square > 0.0f) {
    const float scale = settings.velocityCap / std::sqrt(square);
    velocity.x *= scale;
    velocity.y *= scale;
  }
}
}  // namespace

bool OneHop(const Surface& a, const Surface& b) {
  const float rise = b.top - a.top;
  const float gap = Gap(a, b);
  if (rise > kJumpRise) return false;
  // Coming down from higher up leaves more time to drift aside.
  const float reach = rise >= 0.0f ? kJumpReach : kJumpReach + std::min(-rise, 4.0f) * 0.5f;
  // A drop of 2 gives a reach of 3 + 2 * 0.5 = 4; drops count up to 4, so the reach ends at 5.
  return gap <= reach;
}

int NextSurface(const std::vector<Surface>& surfaces, int from, int to,
                const std::vector<float>& cost) {
  const int n = static_cast<int>(surfaces.size());
  if (from < 0 || to < 0 || from >= n || to >= n || from == to) return from;
  const auto at = [](int i) { return static_cast<std::size_t>(i); };
  std::vector<float> best(at(n), 1e9f);
  std::vector<int> previous(at(n), -1);
  std::vector<bool> done(at(n), false);
  best[at(from)] = 0.0f;
  // A predecessor of 0 or more marks a surface as reached, so the start has to be its own.
  previous[at(from)] = from;
  // Dijkstra over a dozen surfaces: a plain scan for the nearest open one is plenty.
  for (;;) {
    int here = -1;
    for (int i = 0; i < n; ++i) {
      if (!done[at(i)] && previous[at(i)] >= 0 && (here < 0 || best[at(i)] < best[at(here)])) here = i;
    }
    // Once the goal is the nearest open surface its cost is final, provided no extra cost is
    // negative.
    if (here < 0 || here == to) break;
    done[at(here)] = true;
    for (int next = 0; next < n; ++next) {
      if (done[at(next)] || !OneHop(surfaces[at(here)], surfaces[at(next)])) continue;
      const float extra = at(next) < cost.size() ? cost[at(next)] : 0.0f;
      const float through = best[at(here)] + 1.0f + extra;
      if (through < best[at(next)]) {
        best[at(next)] = through;
        previous[at(next)] = here;
      }
    }
  }
  if (previous[at(to)] < 0) return from;
  // Walks back from the goal to the surface entered straight from the start: with 3 reached from 2
  // and 2 from 0, the answer is 2.
  int step = to;
  while (previous[at(step)] != from) step = previous[at(step)];
  return step;
}

std::vector<float> SurfaceCosts(const ArenaView& view) {
  std::vector<float> cost(view.surfaces.size(), 0.0f);
  for (std::size_t i = 0; i < view.surfaces.size(); ++i) {
    const Surface& s = view.surfaces[i];
    auto lies = [&s](const ViewBox& b) {
      return b.right > s.left && b.left < s.right && b.bottom < s.top + 1.0f && b.top > s.top - 0.3f;
    };
    for (const SeenThing& trap : view.traps) {
      if (lies(trap.box)) cost[i] += 2.5f;
    }
    for (const SeenThing& spike : view.spikes) {
      // Costs add up: one trap and one live spike make 4, so that hop costs 5.
      if (spike.live && lies(spike.box)) cost[i] += 1.5f;
    }
  }
  return cost;
}

void StepCharacter(const ArenaView& view, const SeenPlayer& who, const Hold& hold,
                   MovingBody& body) {
  // The body's own update comes before the controller's push in the component walk; the push
  // and the jump land in the physics step's integration.
  Integrate(view.underwater, view.winter, body.velocity, {});
  const Vec3 before = body.position;
  body.position += body.velocity * kFrame;
  Vec3 force{static_cast<float>(hold.direction) * PlayerController::kMoveForce * who.moveScale,
             0.0f, 0.0f};
  if (hold.jump && !body.jumping) {
    force.y += PlayerController::kJumpImpulse * who.jumpScale;
    body.jumping = true;
  }
  Integrate(view.underwater, view.winter, body.velocity, force);
  // Coming down onto a surface stops there, feet 0.1 into it.
  const float half = (who.box.top - who.box.bottom) * 0.5f;
  if (body.position.y < before.y) {
    for (const Surface& s : view.surfaces) {
      if (body.position.x < s.left || body.position.x > s.right) continue;
      const float feet = body.position.y - half;
      const float feetBefore = before.y - half;
      // A standing body's feet rest 0.1 below the top, so the 0.15 of slack catches it again each
      // frame; without it the body would sink through.
      if (feetBefore >= s.top - 0.15f && feet < s.top) {
        body.position.y = s.top + half - 0.1f;
        body.velocity.y = 0.0f;
        body.jumping = false;
        break;
      }
    }
  }
  body.position.x = std::clamp(body.position.x, -9.5f, 9.5f);
}
