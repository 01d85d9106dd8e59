/*
 * Builds a snapshot of the arena for one player slot. SeeArena asks the object manager for its
 * object map, sorts each object by type into the view's lists, and joins the platforms' tops into
 * stretches of ground. SurfaceUnder then answers which of those stretches lies below a point. The
 * view holds copies of positions, boxes and velocities and no pointers to the objects.
 */
#include "gameplay/ArenaView.h"

#include <algorithm>
#include <cmath>

#include "engine/Engine.h"
#include "engine/Messages.h"
#include "gameplay/GameFlags.h"
#include "objects/GameComponent.h"
#include "objects/LevelTheme.h"
#include "objects/ObjectClasses.h"
#include "physics/Body.h"
#include "physics/Collision.h"

namespace {
// Pieces closer than this at the same height read as one stretch of ground.
constexpr float kJoinTolerance = 0.05f;
// Feet this far below a top still count as standing on it (the landing rule sinks them 0.1).
constexpr float kStandTolerance = 0.45f;

ViewBox BoxOf(const GameObject& object) {
  const Vec3 size = CollisionBoxSize(object.type, object.scale);
  return {object.position.x - size.x * 0.5f, object.position.x + size.x * 0.5f,
          object.position.y - size.y * 0.5f, object.position.y + size.y * 0.5f};
}

// Null when the object has no body component, so callers check before reading velocity.
Body* BodyOf(GameObject& object) {
  return dynamic_cast<Body*>(object.GetComponent(COMPONENT_BODY));
}

void SeePlayer(Player& player, SeenPlayer& seen) {
  seen.present = true;
  seen.type = player.type;
  seen.position = player.position;
  seen.box = BoxOf(player);
  // As the shooter reads it (the aiming point turns clockwise only after a step right); a fresh
  // player that has not moved counts as facing left here.
  seen.facingRight = player.direction.y == 1.0f;
  seen.moveScale = player.moveScale;
  seen.jumpScale = player.jumpScale;
  seen.shotSpeedScale = player.shotSpeedScale;
  // Without a body, velocity and jumping keep the defaults of SeenPlayer.
  if (Body* body = BodyOf(player)) {
    seen.velocity = body->velocity;
    seen.jumping = body->jumping;
  }
  const CollisionState& hits = CurrentCollisionState();
  // This is the count of hits the player has taken: hitCount1 belongs to side 0, hitCount2 to the
  // other.
  seen.hits = PlayerSide(player) == 0 ? hits.hitCount1 : hits.hitCount2;
}

// Any overlap with the square from -10 to 10 is enough: a box from 9.8 to 10.4 across counts, one
// that starts at exactly 10 does not.
bool InArena(const ViewBox& box) {
  return box.right > -10.0f && box.left < 10.0f && box.top > -10.0f && box.bottom < 10.0f;
}
}  // namespace

std::vector<Surface> MergeSurfaces(std::vector<Surface> pieces) {
  std::sort(pieces.begin(), pieces.end(), [](const Surface& a, const Surface& b) {
    if (std::fabs(a.top - b.top) > 1e-3f) return a.top < b.top;
    return a.left < b.left;
  });
  std::vector<Surface> merged;
  for (const Surface& piece : pieces) {
    if (!merged.empty()) {
      Surface& last = merged.back();
      // Each piece is compared only with the last merged one. At the same height, 0 to 2 and 2.03
      // to 4 become 0 to 4, while a piece starting at 2.1 stays separate and leaves a gap.
      if (std::fabs(last.top - piece.top) <= 1e-3f && piece.left <= last.right + kJoinTolerance) {
        // The maximum matters when a piece lies wholly inside the stretch, which must not shrink.
        last.right = std::max(last.right, piece.right);
        continue;
      }
    }
    merged.push_back(piece);
  }
  return merged;
}

// Picks the surface with the smallest drop among those spanning x, or -1 over a gap. With feet at
// 1.0, tops at 0.5 and -3 give drops of 0.5 and 4, so the first wins. A top at 1.1 is still
// accepted with a drop of -0.1, but one at 1.5 is above the feet and skipped. The index is valid
// only for the vector passed in.
int SurfaceUnder(const std::vector<Surface>& surfaces, float x, float feetY) {
  int best = -1;
  float bestDrop = 0.0f;
  for (std::size_t i = 0; i < surfaces.size(); ++i) {
    const Surface& s = surfaces[i];
    if (x < s.left || x > s.right) continue;
    const float drop = feetY - s.top;
    if (drop < -kStandTolerance) continue;
    if (best < 0 || drop < bestDrop) {
      best = static_cast<int>(i);
      bestDrop = drop;
    }
  }
  return best;
}

ArenaView SeeArena(int slot) {
  ArenaView view;
  view.underwater = CurrentLevelTheme().underwater;
  view.winter = CurrentLevelTheme().winter;
  view.countdown = CurrentGameFlags().countdownActive || CurrentGameFlags().countdownShowing;

  GetObjectMap request;
  Engine::Deliver("GameObjectManager", &request);
  // Without a map the view carries just the theme and the countdown; both players stay as not
  // present.
  if (!request.objectMap) return view;

  std::vector<Surface> pieces;
  for (auto& group : *request.objectMap) {
    if (!group.second) continue;
    for (GameObject* object : *group.second) {
      if (!object) continue;
      if (auto* player = dynamic_cast<Player*>(object)) {
        // Only the lowest bit of slot counts, and it decides which player is self.
        SeePlayer(*player, PlayerSide(*player) == (slot & 1) ? view.self : view.other);
        continue;
      }
      const ViewBox box = BoxOf(*object);
      switch (object->type) {
        case OBJECT_PLATFORM:
          pieces.push_back({box.left, box.right, box.top});
          break;
        case OBJECT_PROJECTILE:
          if (auto* projectile = dynamic_cast<Projectiles*>(object)) {
            SeenProjectile seen;
            seen.position = projectile->position;
            seen.box = box;
            seen.owner = projectile->ownerPlayer & 1;
            seen.inFlight = projectile->active;
            if (Body* body = BodyOf(*projectile)) seen.velocity = body->velocity;
            view.projectiles.push_back(seen);
          }
          break;
        case OBJECT_SPIKE: {
          Body* body = BodyOf(*object);
          // The last value is true only for a spike that has a body and is not frozen, so a
          // hanging spike can be told from a released one.
          SeenThing spike{box, body ? body->velocity : Vec3{}, body && !body->frozen};
          if (InArena(box)) view.spikes.push_back(spike);
          break;
        }
        case OBJECT_TRAP:
          // Traps and pads are listed wherever they are, with no velocity and without the arena
          // check used for spikes and pickups.
          view.traps.push_back({box, {}, true});
          break;
        case OBJECT_BOUNCE_PAD:
          view.pads.push_back({box, {}, true});
          break;
        case OBJECT_BUFF_SPEED:
        case OBJECT_BUFF_SCALE_UP:
        case OBJECT_BUFF_SCALE_DOWN:
          if (InArena(box)) view.powerUps.push_back({box, object->type});
          break;
        case OBJECT_HEALTH:
          if (InArena(box)) {
            // There is room for one health pickup; with several in the arena the last one visited
            // is kept.
            view.healthShown = true;
            view.health = box;
          }
          break;
        default:
          break;
      }
    }
  }
  // Merging waits until all objects are visited, because neighbouring platforms can come in any
  // order.
  view.surfaces = MergeSurfaces(std::move(pieces));
  return view;
}
