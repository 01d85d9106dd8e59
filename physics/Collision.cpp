// The collision rules of the arena.
//
// MAP
//   Collide(A, B, dt)         nothing for A == B or a body without a box; otherwise the one section
//                             that matches A's object type:
//   [1] CollideCharacter      A is a character (types 0, 1, 22, 23)
//       1.1 platform (3)      land on it, or lose the ground flag
//       1.2 health (19)       one hit healed, the pickup leaves the arena (not at full health)
//       1.3 trap (25)         held in place for 1.5 s, then free for one step
//       1.4 bounce pad (21)   only noted here; BouncePadPush acts at the end of the pass
//       1.5 screen edges      stop at x = +-9.5, bounce down from y = 10
//       1.6 falling out       underwater / winter levels below y = -9: one hit, back to spawn
//       1.7 falling out       any level below y = -12: three hits (at most 7), fixed respawn
//   [2] CollideProjectile     A is a projectile in flight (type 7, active)
//       2.1 hit               the other player: knock-back, one hit, flight over
//       2.2 screen edges      bounce off x = +-10 and y = 10
//       2.3 power-ups         speed (8) x1.2 per pass, scale up (9) / down (10) once per flight
//       2.4 spike (12)        per level kind: release, grow, or absorb the projectile
//   [3] CollideSpike          A is a spike (type 12)
//       3.1 motion            rise underwater, fall elsewhere; land on platforms; second growth
//       3.2 touch             hurts and knocks back the player it touches, then jumps away
//       3.3 recycling         out of the arena: back to its hanging place
//   BouncePadPush(A)          after all of A's pairs: a landing on a pad is caught and thrown up,
//                             +5 per pass of contact (+8 with jump held, capped 40 -> 35), and
//                             one bounce message per contact
//   Land(A, B)                feet 0.1 below the platform top, so that the boxes keep touching
//
// STATE        CurrentCollisionState(), a record on the engine (hit counters, trap timer,
//              explosion random engine).
// MESSAGES     "GameObjectManager": 77 lower HP bar, 79 raise HP bar.
//              "Sound": 92 damage, 94 health, 95..97 explosion, 98 / 99 bounce.
//              "Graphics": 51 power-up caption, 53 spike one-shot animation.
//
// Positions are in world units; the visible arena is x, y in [-10, 10]. The rules read and write
// the bodies' working fields; the physics step writes positions back to the objects afterwards.
#include "physics/Collision.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/Engine.h"
#include "engine/Messages.h"
#include "objects/LevelTheme.h"
#include "objects/ObjectClasses.h"
#include "objects/PlayerCommand.h"
#include "physics/Body.h"

CollisionState& CurrentCollisionState() {
  return CurrentRecord<CollisionState>();
}

void ResetHitCounters() {
  CurrentCollisionState().hitCount1 = 0;
  CurrentCollisionState().hitCount2 = 0;
}

void ResetCollisionState(std::uint32_t seed) {
  ResetHitCounters();
  CurrentCollisionState().trapTimer = 0.0f;
  CurrentCollisionState().explosionRandom.seed(seed);
  CurrentCollisionState().explosionPick.reset();
}

namespace {

// ---- constants of the rules ------------------------------------------------------------------

constexpr std::int32_t kLosingHits = 7;
constexpr float kTrapHoldSeconds = 1.5f;
constexpr double kBouncePadReach = 0.99;  // how far the feet may be into the pad's top
constexpr float kCharacterEdgeX = 9.5f;
constexpr float kProjectileEdgeX = 10.0f;
constexpr float kTopEdgeY = 10.0f;
constexpr float kThemedFallY = -9.0f;
constexpr float kFallY = -12.0f;
const Vec3 kPlayer1Respawn{-8.5f, 5.5f, 0.0f};
const Vec3 kPlayer2Respawn{8.5f, 4.5f, 0.0f};
// Where spent projectiles and collected pickups wait, out of sight and out of every box.
const Vec3 kHealthParking{-35.0f, -53.0f, 0.0f};
const Vec3 kProjectileParkingLow{10000.0f, -10000.0f, 0.0f};
const Vec3 kProjectileParkingHigh{10000.0f, 10000.0f, 0.0f};
constexpr float kSpikeFallSpeed = -15.0f;
constexpr float kSpikeRiseSpeed = 5.0f;
constexpr float kRecycleDistance = 40.0f;

// ---- helpers ---------------------------------------------------------------------------------

/// Every message of the rules goes through here, so that a pair that did nothing can be told.
void Send(const char* target, Message* message) {
  CurrentCollisionState().messagesSent += 1;
  Engine::Deliver(target, message);
}

bool Overlaps(const Body* a, const Body* b) { return a->shape->Intersects(*b->shape); }

/// How far B's top reaches above A's bottom.
double Gap(const Body* a, const Body* b) {
  return static_cast<double>(b->shape->GetBounds().max.y) -
         static_cast<double>(a->shape->GetBounds().min.y);
}

/// 0 for player 1, 1 for player 2, -1 for an object that is not a player.
int PlayerOf(GameObject* object) {
  if (!object->isPlayer) return -1;  // cheap test first: this runs for every pair
  auto* player = dynamic_cast<Player*>(object);
  if (!player) return -1;
  return PlayerSide(*player);
}

std::int32_t& HitCount(int player) {
  return player == 0 ? CurrentCollisionState().hitCount1 : CurrentCollisionState().hitCount2;
}

void SendLowerHpBar(int player, std::int32_t count) {
  LowerBar message(MSG_LOWER_HP_BAR, true, player, count);
  Send("GameObjectManager", &message);
}

void SendSound(std::int32_t id, std::int32_t character) {
  PlaySFX message(id, character);
  Send("Sound", &message);
}

/// A hit: one more on the counter, and the HP bar follows.
void HitPlayer(int player) {
  std::int32_t& count = HitCount(player);
  count += 1;
  SendLowerHpBar(player, count);
}

void PlayExplosion(std::int32_t spikeType) {
  CollisionState& state = CurrentCollisionState();
  std::mt19937& stream = Engine::Instance ? Engine::Instance->random.gameplay : state.explosionRandom;
  const int draw = state.explosionPick(stream);
  SendSound(MSG_SFX_EXPLOSION_1 + draw, spikeType);
}

void SendBoomTo(const std::string& name) {
  SendBoom message(name);
  Send("Graphics", &message);
}

void SendSpawnEffect(std::int32_t kind, const Vec3& position) {
  SendPos message(MSG_SPAWN_EFFECT, kind, position);
  Send("Graphics", &message);
}

// ---- [1] characters --------------------------------------------------------------------------

void TouchBouncePad(Body* a, Body* b) {
  // The push waits for the end of the pass (BouncePadPush): a platform later in the list would
  // otherwise land the character again and undo it, and one earlier would hide the landing.
  if (Overlaps(a, b) && Gap(a, b) < kBouncePadReach) a->touchingPad = true;
}

void CollideCharacter(Body* a, Body* b, float dt) {
  GameObject* self = a->owner;
  const std::int32_t otherType = b->owner->type;
  const int player = PlayerOf(self);

  if (otherType == OBJECT_PLATFORM) {
    // With several platforms the flag is what the last one in the list left; either way Land
    // puts a standing character back on its platform every step.
    if (Overlaps(a, b)) {
      Land(a, b);
    } else {
      a->grounded = false;
    }
  }

  if (otherType == OBJECT_HEALTH && player >= 0 && Overlaps(a, b)) {
    std::int32_t& count = HitCount(player);
    if (count >= 1 && count <= kLosingHits - 1) {
      count -= 1;
      IncreaseBar raise(player, count);
      Send("GameObjectManager", &raise);
      SendSound(MSG_SFX_HEALTH, self->type);
      b->SetPosition(kHealthParking);
    }
  }

  if (otherType == OBJECT_TRAP && Overlaps(a, b)) {
    CurrentCollisionState().trapTimer += gDeltaTime;
    if (CurrentCollisionState().trapTimer <= kTrapHoldSeconds) {
      a->SetPosition(a->previousPosition);
    } else {
      CurrentCollisionState().trapTimer = 0.0f;
    }
  }

  if (otherType == OBJECT_BOUNCE_PAD) TouchBouncePad(a, b);

  // The edges act only against motion out of the arena. This rule runs once for every other
  // body, so it has to give the same answer however often it runs, and a character at the edge
  // must still be able to walk back in.
  const bool outRight = a->position.x >= kCharacterEdgeX && a->velocity.x > 0.0f;
  const bool outLeft = a->position.x <= -kCharacterEdgeX && a->velocity.x < 0.0f;
  if (outRight || outLeft) {
    a->velocity.x = 0.0f;
    a->Update(dt);
  }
  if (a->position.y >= kTopEdgeY && a->velocity.y > 0.0f) {
    a->velocity.y = -a->velocity.y;
    a->Update(dt);
  }

  if (player < 0) return;
  std::int32_t& count = HitCount(player);
  const LevelTheme& theme = CurrentLevelTheme();
  if ((theme.underwater || theme.winter) && a->position.y <= kThemedFallY) {
    count = std::min(count + 1, kLosingHits);
    SendLowerHpBar(player, count);
    SendSound(MSG_SFX_DAMAGE, self->type);
    a->SetPosition(a->spawnPosition);
  }
  if (a->position.y < kFallY) {
    count = count <= 3 ? count + 3 : kLosingHits;
    a->SetPosition(player == 1 ? kPlayer2Respawn : kPlayer1Respawn);
    SendLowerHpBar(player, count);
    SendSound(MSG_SFX_DAMAGE, self->type);
  }
}

// ---- [2] projectiles -------------------------------------------------------------------------

/// The flight ends: out of the arena, no longer integrated, back to its shooter's hand.
void EndFlight(Body* a, Projectiles* r, const Vec3& parking) {
  a->SetPosition(parking);
  a->frozen = true;
  r->active = false;
}

void ProjectileHitsSpike(Body* a, Projectiles* r, Body* b, Spike* s) {
  const LevelTheme& theme = CurrentLevelTheme();
  // A spike that cannot react any more swallows the projectile and is set loose.
  const auto absorb = [&]() {
    EndFlight(a, r, kProjectileParkingHigh);
    b->frozen = false;
    b->grounded = false;
  };

  if (theme.underwater) {
    if (!Overlaps(a, b)) return;
    if (s->hit || b->frozen) {
      absorb();
    } else {
      s->hit = true;
      PlayExplosion(s->type);
      SendBoomTo(s->name);
    }
    return;
  }

  if (theme.winter) {
    if (r->position.y > -8.0f && Overlaps(a, b)) {
      EndFlight(a, r, kProjectileParkingHigh);
      if (b->position.y > -8.0f) {
        b->frozen = false;
        b->grounded = false;
      }
    }
    return;
  }

  // A grown spike lying on a platform keeps its animation going while it is shot at.
  if (s->hit && s->scale.x > 1.0f && b->grounded) SendBoomTo(s->name);
  if (!Overlaps(a, b)) return;
  if (s->hit || !b->grounded || b->frozen) {
    absorb();
    return;
  }
  PlayExplosion(s->type);
  s->position.y += 1.25f;
  b->SetPositionY(s->position.y);
  s->scale *= 1.5f;
  b->shape->SetSize(s->scale);
  s->hit = true;
  s->growPending = true;
  SendBoomTo(s->name);
}

void CollideProjectile(Body* a, Projectiles* r, Body* b, float dt) {
  GameObject* other = b->owner;
  const int struck = PlayerOf(other);

  if (struck >= 0 && struck != PlayerSide(r->ownerPlayer) && Overlaps(a, b)) {
    // Read the direction before the flight ends: it decides which way the victim is thrown.
    const float k = a->velocity.x > 0.0f ? 1.0f : -1.0f;
    EndFlight(a, r, kProjectileParkingLow);
    std::int32_t& count = HitCount(struck);
    if (count < kLosingHits) {
      b->SetVelocity(Vec3{k * 10.0f, 0.0f, 0.0f});
      HitPlayer(struck);
      SendSound(MSG_SFX_DAMAGE, other->type);
      if (count == kLosingHits) ResetHitCounters();
    }
  }

  // Bounce back into the arena; like the character edges, this must not depend on how many
  // other bodies there are, so it only turns a velocity that points outwards.
  const bool outRight = a->position.x >= kProjectileEdgeX && a->velocity.x > 0.0f;
  const bool outLeft = a->position.x <= -kProjectileEdgeX && a->velocity.x < 0.0f;
  if (outRight || outLeft) {
    a->velocity.x = -a->velocity.x;
    a->Update(dt);
  }
  if (a->position.y >= kTopEdgeY && a->velocity.y > 0.0f) {
    a->velocity.y = -a->velocity.y;
    a->Update(dt);
  }

  if (Overlaps(a, b)) {
    if (other->type == OBJECT_BUFF_SPEED) {
      // Every pass inside the power-up speeds the projectile up again.
      a->SetVelocity(a->velocity * 1.2f);
      SendSpawnEffect(1, r->position);
    } else if (other->type == OBJECT_BUFF_SCALE_UP && !r->scaledUp) {
      r->scale *= 2.0f;
      a->shape->SetSize(r->scale);
      r->scaledUp = true;
      SendSpawnEffect(2, r->position);
    } else if (other->type == OBJECT_BUFF_SCALE_DOWN && !r->scaledDown) {
      r->scale *= 0.5f;
      a->shape->SetSize(r->scale);
      r->scaledDown = true;
      SendSpawnEffect(3, r->position);
    }
  }

  if (other->type == OBJECT_SPIKE) {
    if (auto* s = dynamic_cast<Spike*>(other)) ProjectileHitsSpike(a, r, b, s);
  }
}

// ---- [3] spikes ------------------------------------------------------------------------------

void KnockBack(Body* victim, const Spike* s, float referenceY) {
  const float side = victim->position.x > s->position.x ? 1.0f : -1.0f;
  if (victim->position.y > referenceY) {
    victim->grounded = false;
    victim->jumping = true;
    victim->velocity = Vec3{side * 30.0f, 40.0f, 0.0f};
  } else {
    victim->velocity = Vec3{side * 30.0f, -20.0f, 0.0f};
  }
}

void ResetSpikeSize(Body* a, Spike* s) {
  s->scale = Vec3{1.0f, 1.0f, 0.0f};
  a->shape->SetSize(s->scale);
}

void CollideSpike(Body* a, Spike* s, Body* b) {
  const LevelTheme& theme = CurrentLevelTheme();
  GameObject* other = b->owner;

  if (theme.underwater) {
    a->velocity.y = kSpikeRiseSpeed;
  } else {
    a->velocity.y = kSpikeFallSpeed;
    if (!theme.winter) {
      if (other->type == OBJECT_PLATFORM && Overlaps(a, b)) {
        // Landed: it lies upside down on the platform until it is shot again.
        a->SetVelocity(Vec3{});
        a->SetPositionY(b->position.y + 1.0f);
        s->rotation = 180.0f;
        a->grounded = true;
      }
      if (s->hit && s->growPending) {
        s->scale *= 2.0f;
        a->shape->SetSize(s->scale);
        s->growPending = false;
      }
    }
  }

  const int struck = PlayerOf(other);
  if (struck >= 0 && !a->frozen && Overlaps(a, b)) {
    a->frozen = false;
    a->grounded = false;
    // A spike does not hurt anyone once the other player has lost.
    if (struck == 0 && CurrentCollisionState().hitCount2 < kLosingHits) {
      HitPlayer(0);
      SendSound(MSG_SFX_DAMAGE, other->type);
      if (s->hit) KnockBack(b, s, s->position.y);
      if (CurrentCollisionState().hitCount1 == kLosingHits) ResetHitCounters();
    } else if (struck == 1 && CurrentCollisionState().hitCount1 < kLosingHits) {
      HitPlayer(1);
      if (s->hit) KnockBack(b, s, s->position.y - 2.0f);
      if (CurrentCollisionState().hitCount2 == kLosingHits) ResetHitCounters();
    }
    a->SetPositionY(theme.underwater ? 20.0f : -20.0f);
  }

  const bool plainLevel = !theme.underwater && !theme.winter;
  if (plainLevel && a->position.y < -kRecycleDistance) {
    a->SetPositionY(9.5f);
    s->rotation = 0.0f;
    ResetSpikeSize(a, s);
    a->frozen = true;
    a->grounded = true;
    s->hit = false;
  } else if (theme.underwater && a->position.y > kRecycleDistance) {
    a->SetPositionY(-9.25f);
    ResetSpikeSize(a, s);
    a->frozen = true;
    a->grounded = true;
    s->hit = false;
  } else if (theme.winter && a->position.y < -kRecycleDistance) {
    a->SetPosition(a->spawnPosition);
    s->rotation = 0.0f;
    ResetSpikeSize(a, s);
    a->frozen = true;
    a->grounded = true;
  }
}

}  // namespace

void Collide(Body* a, Body* b, float dt) {
  if (!a || !b || a == b || !a->shape || !b->shape || !a->owner || !b->owner) return;
  GameObject* self = a->owner;
  if (IsCharacterType(self->type)) {
    CollideCharacter(a, b, dt);
  } else if (self->type == OBJECT_PROJECTILE) {
    auto* r = dynamic_cast<Projectiles*>(self);
    if (r && r->active) CollideProjectile(a, r, b, dt);
  } else if (self->type == OBJECT_SPIKE) {
    if (auto* s = dynamic_cast<Spike*>(self)) CollideSpike(a, s, b);
  }
}

bool HasPairRules(const Body* a) {
  if (!a || !a->shape || !a->owner) return false;
  GameObject* self = a->owner;
  if (IsCharacterType(self->type) || self->type == OBJECT_SPIKE) return true;
  if (self->type != OBJECT_PROJECTILE) return false;
  auto* r = dynamic_cast<Projectiles*>(self);
  return r && r->active;
}

bool PlatformsActApart(const Body* a) {
  // Of the rules that act without touching, only a character's reads the other body: a platform
  // clears its ground flag.
  return a && a->owner && IsCharacterType(a->owner->type);
}

bool ActsApart(const Body* b) {
  // A grown spike lying on a platform keeps its animation going for every projectile in flight
  // (ProjectileHitsSpike), touching or not.
  if (!b || !b->owner || b->owner->type != OBJECT_SPIKE) return false;
  const LevelTheme& theme = CurrentLevelTheme();
  if (theme.underwater || theme.winter) return false;
  auto* s = dynamic_cast<Spike*>(b->owner);
  return s && s->hit && s->scale.x > 1.0f && b->grounded;
}

void BouncePadPush(Body* a) {
  if (!a || !a->owner || !IsCharacterType(a->owner->type)) return;
  if (!a->touchingPad) {
    a->padBouncing = false;
    return;
  }
  a->touchingPad = false;
  const bool pushedBefore = a->padBouncing;
  // Standing on the pad, walking onto it or dropping onto it without a jump: the pad catches the
  // character and throws it, as it throws one that comes down from a jump.
  if (!a->jumping && a->position.y <= a->previousPosition.y) {
    a->velocity.y = std::max(a->velocity.y, 0.0f);
    a->jumping = true;
  }
  if (!a->jumping) return;
  a->grounded = false;
  a->velocity.y += 5.0f;
  // Holding jump on the pad pumps the bounce, up to a ceiling; either player's jump counts.
  const bool jumpHeld =
      Engine::Instance && Engine::Instance->records.Get<PlayerCommands>().AnyJumpHeld();
  if (jumpHeld) {
    a->velocity.y += 8.0f;
    if (a->velocity.y >= 40.0f) a->velocity.y = 35.0f;
  }
  a->padBouncing = true;
  // One bounce, one sound: the pad pushes on every pass of the contact, the sound starts once.
  if (!pushedBefore) {
    PlayBounce message(PlayerOf(a->owner) == 1 ? MSG_BOUNCE_2 : MSG_BOUNCE);
    Send("Sound", &message);
  }
}

void Land(Body* a, Body* b) {
  const float dy = a->position.y - a->previousPosition.y;
  if (a->grounded) {
    a->jumping = false;
    return;
  }
  const Bounds feet = a->shape->GetBounds();
  const Bounds top = b->shape->GetBounds();
  if (a->jumping) {
    if (dy > 0.0f) return;                       // still rising
    if (top.max.y > feet.min.y + 0.15f) return;  // not above the platform
  }
  if (Gap(a, b) < 0.5) {
    const float halfHeight = (feet.max.y - feet.min.y) / 2.0f;
    a->SetPositionY(top.max.y + halfHeight - 0.1f);
    a->grounded = true;
    a->jumping = false;
  }
}
