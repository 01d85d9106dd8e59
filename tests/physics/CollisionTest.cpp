/*
 * Checks what happens when two bodies meet: landing, pickups, traps, bounce pads, arena edges,
 * projectile hits, power-ups and the life of a spike. A test builds a Scene, calls Collide on
 * chosen pairs, and then reads the bodies, the shared collision state and the messages caught by
 * the recorders for manager, sound and graphics. Order matters in two places: attaching a body
 * clears both hit counts, so counts are set after the last body is made, and the pad's push comes
 * after the pairs of a pass. Simple rules sit in one table; spikes, which go through several
 * stages, have their own tests.
 */
#include "physics/Collision.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "PhysicsWorld.h"
#include "objects/PlayerCommand.h"

namespace {

// ---- building blocks -------------------------------------------------------------------------

struct Scene {
  // Owns the engine, the objects and the recorders, so a new Scene starts with no hits, no
  // messages and a plain level.
  PhysicsWorld world;

  /// A character of mass 1 with a 1 x 1 sprite (its box is 0.75 x 1).
  Body* Character(std::int32_t index, Vec3 at, std::int32_t type = OBJECT_ROOSTER) {
    // The index picks the side as well as the character: 0 and 2 count as player 1, 1 and 3 as
    // player 2.
    return PhysicsWorld::Attach(world.MakePlayer(index, at, type), 1.0f);
  }
  Body* Thing(std::int32_t type, Vec3 at, Vec3 scale = {1.0f, 1.0f, 0.0f}, float mass = 0.0f) {
    // The default mass of 0 gives a frozen body, which suits scenery that should stay where it is
    // put.
    return PhysicsWorld::Attach(world.Make(type, at, scale), mass);
  }
  /// A projectile in flight of that player.
  Body* Projectile(std::int32_t ownerPlayer, Vec3 at, Vec3 velocity = {5.0f, 0.0f, 0.0f}) {
    auto* r = world.Make<Projectiles>(OBJECT_PROJECTILE, at, {0.5f, 0.5f, 0.0f});
    r->ownerPlayer = ownerPlayer;
    r->active = true;
    // Mass 0 leaves the body frozen after Attach, so the launch message has to come afterwards:
    // setting the velocity is what sets it free.
    Body* body = PhysicsWorld::Attach(r, 0.0f);
    SendVec3 launch(MSG_BODY_SET_VELOCITY, velocity);
    body->HandleMessage(&launch);
    return body;
  }
  Body* SpikeAt(Vec3 at, float mass = 0.0f) {
    auto* s = world.Make<Spike>(OBJECT_SPIKE, at);
    // The name is needed because the graphics message for an explosion carries it, and the spike
    // cycle test compares it.
    s->name = "Spike3";
    // With mass 0 the spike hangs frozen; with mass 1 it is free to move but still starts
    // grounded.
    return PhysicsWorld::Attach(s, mass);
  }

  // These return the ids in the order received, as a new vector per call, so iterators from two
  // calls must not be paired.
  std::vector<std::int32_t> ManagerIds() const { return world.manager->Ids(); }
  std::vector<std::int32_t> SoundIds() const { return world.sound->Ids(); }
  std::vector<std::int32_t> GraphicsIds() const { return world.graphics->Ids(); }
};

// The casts are unchecked: use them only on bodies made by Projectile and SpikeAt.
Projectiles* ProjectileOf(Body* body) { return static_cast<Projectiles*>(body->owner); }
Spike* SpikeOf(Body* body) { return static_cast<Spike*>(body->owner); }

// The message names the player counted from 0 and the bar frame, which equals the hit count after
// the hit.
void ExpectLowerBar(const Received& r, std::int32_t player, std::int32_t frame) {
  EXPECT_EQ(r.id, MSG_LOWER_HP_BAR);
  EXPECT_TRUE(r.flag);
  EXPECT_EQ(r.a, player);
  EXPECT_EQ(r.b, frame);
}

/// One collision pass of a character that meets only that pad: the pair, then the pad's push.
void PadPass(Body* c, Body* pad) {
  // Collide only notes the contact with the pad; the velocity changes in BouncePadPush. Leaving
  // out the second call would show no throw at all.
  Collide(c, pad, kFrame);
  BouncePadPush(c);
}

// The sound of an explosion is drawn at random from three, so tests ask whether it is one of them
// and do not expect a particular one.
bool IsExplosion(std::int32_t id) {
  return id == MSG_SFX_EXPLOSION_1 || id == MSG_SFX_EXPLOSION_2 || id == MSG_SFX_EXPLOSION_3;
}

// ---- the rules, one row each -----------------------------------------------------------------

struct RuleCase {
  // Shown through SCOPED_TRACE, so a failure inside a lambda names its rule.
  const char* rule;
  // A plain function pointer is enough because the lambdas capture nothing; whatever they need
  // comes in through the Scene.
  void (*run)(Scene& s);
};

// Boxes are centred on their position, so a 1 high platform at y 0 has its top at 0.5, and a
// character's feet are 0.5 below its position. The numbers in the rows follow from that.
const RuleCase kRules[] = {
    {"a character coming down onto a platform stands 0.1 deep in it",
     [](Scene& s) {
       Body* platform = s.Thing(OBJECT_PLATFORM, {0.0f, 0.0f, 0.0f}, {4.0f, 1.0f, 0.0f});
       Body* c = s.Character(0, {0.0f, 0.8f, 0.0f});
       // The drop from 0.9 to 0.8 is what makes this a landing. The feet are at 0.3, which is 0.2
       // below the top, and the character is lifted to 0.9. The remaining overlap of 0.1 keeps the
       // boxes touching on the next pass.
       c->previousPosition = {0.0f, 0.9f, 0.0f};
       Collide(c, platform, kFrame);
       EXPECT_FLOAT_EQ(c->position.y, 0.5f + 0.5f - 0.1f);
       EXPECT_FLOAT_EQ(c->owner->position.y, c->position.y);
       EXPECT_FLOAT_EQ(c->shape->GetCenter().y, c->position.y);
       EXPECT_TRUE(c->grounded);
       EXPECT_FALSE(c->jumping);
       EXPECT_TRUE(c->shape->Intersects(*platform->shape)) << "the boxes keep touching";
     }},
    {"a jumping character still rising passes up through a platform",
     [](Scene& s) {
       Body* platform = s.Thing(OBJECT_PLATFORM, {0.0f, 0.0f, 0.0f}, {4.0f, 1.0f, 0.0f});
       Body* c = s.Character(0, {0.0f, 0.8f, 0.0f});
       c->jumping = true;
       // Same depth as in the landing row, but the character came from 0.7 and is going up, so it
       // must not be caught.
       c->previousPosition = {0.0f, 0.7f, 0.0f};
       Collide(c, platform, kFrame);
       EXPECT_FLOAT_EQ(c->position.y, 0.8f);
       EXPECT_FALSE(c->grounded);
     }},
    {"a jumping character below the platform top is not put on it",
     [](Scene& s) {
       Body* platform = s.Thing(OBJECT_PLATFORM, {0.0f, 0.0f, 0.0f}, {4.0f, 1.0f, 0.0f});
       Body* c = s.Character(0, {0.0f, 0.6f, 0.0f});  // feet 0.4 below the top
       c->jumping = true;
       // This time it is falling, from 0.7 to 0.6, so the depth of the feet alone is what rules
       // out a landing.
       c->previousPosition = {0.0f, 0.7f, 0.0f};
       Collide(c, platform, kFrame);
       EXPECT_FLOAT_EQ(c->position.y, 0.6f);
       EXPECT_TRUE(c->jumping);
     }},
    {"a character away from a platform loses the ground",
     [](Scene& s) {
       Body* platform = s.Thing(OBJECT_PLATFORM, {5.0f, 0.0f, 0.0f});
       Body* c = s.Character(0, {0.0f, 0.0f, 0.0f});
       // The flag is set by hand, as if left over from an earlier landing. The platform five units
       // away has to clear it, or the character would go on walking on air.
       c->grounded = true;
       Collide(c, platform, kFrame);
       EXPECT_FALSE(c->grounded);
     }},
    {"health at full health leaves the pickup in place",
     [](Scene& s) {
       Body* health = s.Thing(OBJECT_HEALTH, {0.0f, 0.0f, 0.0f});
       // The counts start at 0, which means full health, so there is nothing to heal and the
       // pickup stays for later.
       Body* c = s.Character(0, {0.2f, 0.0f, 0.0f});
       Collide(c, health, kFrame);
       EXPECT_EQ(health->owner->position, (Vec3{}));
       EXPECT_TRUE(s.ManagerIds().empty());
       EXPECT_TRUE(s.SoundIds().empty());
     }},
    {"health after a lost match (7 hits) leaves the pickup in place",
     [](Scene& s) {
       Body* health = s.Thing(OBJECT_HEALTH, {0.0f, 0.0f, 0.0f});
       Body* c = s.Character(0, {0.2f, 0.0f, 0.0f});
       // Set after both bodies exist, since attaching them clears the counts. Seven is the losing
       // count and healing must not undo it.
       CurrentCollisionState().hitCount1 = 7;
       Collide(c, health, kFrame);
       EXPECT_EQ(CurrentCollisionState().hitCount1, 7);
       EXPECT_EQ(health->owner->position, (Vec3{}));
       EXPECT_TRUE(s.ManagerIds().empty());
     }},
    {"health heals one hit of player 1 and leaves the arena",
     [](Scene& s) {
       Body* health = s.Thing(OBJECT_HEALTH, {0.0f, 0.0f, 0.0f});
       // Index 2 belongs to player 1, so hitCount1 is the one that drops, from 3 to 2, and the bar
       // message says player 0, frame 2. The sound carries the type of the character, here the
       // sheep.
       Body* c = s.Character(2, {0.2f, 0.0f, 0.0f}, OBJECT_SHEEP);
       CurrentCollisionState().hitCount1 = 3;
       Collide(c, health, kFrame);
       EXPECT_EQ(CurrentCollisionState().hitCount1, 2);
       ASSERT_EQ(s.world.manager->received.size(), 1u);
       EXPECT_EQ(s.world.manager->received[0].id, MSG_RAISE_HP_BAR);
       EXPECT_EQ(s.world.manager->received[0].a, 0);
       EXPECT_EQ(s.world.manager->received[0].b, 2);
       ASSERT_EQ(s.SoundIds(), (std::vector<std::int32_t>{MSG_SFX_HEALTH}));
       EXPECT_EQ(s.world.sound->received[0].a, OBJECT_SHEEP);
       // The pickup is moved far outside the arena and not destroyed, so pointers to it stay
       // valid.
       EXPECT_EQ(health->owner->position, (Vec3{-35.0f, -53.0f, 0.0f}));
     }},
    {"health heals player 2 with its own bar",
     [](Scene& s) {
       Body* health = s.Thing(OBJECT_HEALTH, {0.0f, 0.0f, 0.0f});
       Body* c = s.Character(1, {0.2f, 0.0f, 0.0f});
       CurrentCollisionState().hitCount1 = 4;
       // Different counts for the two players show that player 2's pickup touches only its own: 6
       // becomes 5 and 4 stays.
       CurrentCollisionState().hitCount2 = 6;
       Collide(c, health, kFrame);
       EXPECT_EQ(CurrentCollisionState().hitCount1, 4);
       EXPECT_EQ(CurrentCollisionState().hitCount2, 5);
       ASSERT_EQ(s.world.manager->received.size(), 1u);
       EXPECT_EQ(s.world.manager->received[0].a, 1);
       EXPECT_EQ(s.world.manager->received[0].b, 5);
     }},
    {"a trap holds a character in place",
     [](Scene& s) {
       Body* trap = s.Thing(OBJECT_TRAP, {0.0f, 0.0f, 0.0f});
       Body* c = s.Character(0, {0.3f, 0.0f, 0.0f});
       // The trap works by putting the character back to its previous position, so that has to
       // differ from the present one for the hold to be visible.
       c->previousPosition = {0.1f, 0.0f, 0.0f};
       Collide(c, trap, kFrame);
       EXPECT_EQ(c->owner->position, (Vec3{0.1f, 0.0f, 0.0f}));
       // One pass in the trap adds one gDeltaTime to the shared timer.
       EXPECT_FLOAT_EQ(CurrentCollisionState().trapTimer, gDeltaTime);
     }},
    {"a trap lets go for one step after 1.5 s",
     [](Scene& s) {
       Body* trap = s.Thing(OBJECT_TRAP, {0.0f, 0.0f, 0.0f});
       Body* c = s.Character(0, {0.3f, 0.0f, 0.0f});
       c->previousPosition = {0.1f, 0.0f, 0.0f};
       int held = 0;
       // The timer is 0 both before the first hold and after the release, so held == 0 is what
       // lets the loop begin. Each round steps the character to 0.3 again and counts the times it
       // is pulled back.
       while (CurrentCollisionState().trapTimer > 0.0f || held == 0) {
         c->SetPosition({0.3f, 0.0f, 0.0f});
         Collide(c, trap, kFrame);
         if (c->position.x != 0.3f) ++held;
         // Ends the loop if the trap never lets go; the count of 90 would then fail the test.
         if (held > 200) break;
       }
       EXPECT_EQ(held, 90) << "1.5 s at 60 frames per second";
       EXPECT_FLOAT_EQ(c->position.x, 0.3f);
       EXPECT_FLOAT_EQ(CurrentCollisionState().trapTimer, 0.0f);
     }},
    {"a bounce pad throws a jumping character up, with one sound for the whole contact",
     [](Scene& s) {
       // The pad's top is at 0.5 and the feet are at 0.4, so they are 0.1 into it. A pass adds 5
       // to the vertical speed: -2 becomes 3, then 8. The second pass is still the same contact
       // and makes no sound.
       Body* pad = s.Thing(OBJECT_BOUNCE_PAD, {0.0f, 0.0f, 0.0f});
       Body* c = s.Character(0, {0.0f, 0.9f, 0.0f});
       c->jumping = true;
       c->velocity.y = -2.0f;
       PadPass(c, pad);
       EXPECT_FLOAT_EQ(c->velocity.y, 3.0f);
       PadPass(c, pad);
       EXPECT_FLOAT_EQ(c->velocity.y, 8.0f);
       EXPECT_EQ(s.SoundIds(), (std::vector<std::int32_t>{MSG_BOUNCE}));
     }},
    {"a bounce pad catches a character dropping onto it without a jump and throws it",
     [](Scene& s) {
       Body* pad = s.Thing(OBJECT_BOUNCE_PAD, {0.0f, 0.0f, 0.0f});
       Body* c = s.Character(1, {0.0f, 0.9f, 0.0f});
       // Coming down from 1.0 is what lets the pad catch a character that is not jumping. Its
       // falling speed is dropped first, so the result is 5 and not -2 + 5 = 3. The catch also
       // turns it into a jumping character, and player 2 has a bounce sound of its own.
       c->previousPosition = {0.0f, 1.0f, 0.0f};
       c->velocity.y = -2.0f;
       PadPass(c, pad);
       EXPECT_FLOAT_EQ(c->velocity.y, 5.0f);
       EXPECT_TRUE(c->jumping);
       EXPECT_FALSE(c->grounded);
       EXPECT_EQ(s.SoundIds(), (std::vector<std::int32_t>{MSG_BOUNCE_2}));
     }},
    {"a bounce pad throws a character standing on it, not one rising through it without a jump",
     [](Scene& s) {
       Body* pad = s.Thing(OBJECT_BOUNCE_PAD, {0.0f, 0.0f, 0.0f});
       Body* standing = s.Character(0, {0.0f, 0.9f, 0.0f});
       // An unchanged height counts as standing. The old speed of -6 is discarded, or the throw
       // would end at -1 and not leave the pad.
       standing->previousPosition = standing->position;
       standing->grounded = true;
       standing->velocity.y = -6.0f;  // what gravity left on it before it was landed
       Body* rising = s.Character(1, {0.0f, 0.9f, 0.0f});
       // It came up from 0.8 without a jump, so the pad must leave its velocity and flags alone;
       // the single sound belongs to the standing character.
       rising->previousPosition = {0.0f, 0.8f, 0.0f};
       PadPass(standing, pad);
       PadPass(rising, pad);
       EXPECT_FLOAT_EQ(standing->velocity.y, 5.0f);
       EXPECT_TRUE(standing->jumping);
       EXPECT_FALSE(standing->grounded);
       EXPECT_FLOAT_EQ(rising->velocity.y, 0.0f);
       EXPECT_FALSE(rising->jumping);
       EXPECT_EQ(s.SoundIds(), (std::vector<std::int32_t>{MSG_BOUNCE}));
     }},
    {"a bounce pad pushes at the end of the pass, after a platform listed later",
     [](Scene& s) {
       Body* pad = s.Thing(OBJECT_BOUNCE_PAD, {0.0f, 0.0f, 0.0f});
       // The platform's top is at -0.2 and the feet at -0.3, so the character lands on it in the
       // same pass in which it touches the pad. If the pad pushed during its own pair, this
       // landing would come after the throw and undo the jump.
       Body* platform = s.Thing(OBJECT_PLATFORM, {0.0f, -0.7f, 0.0f}, {4.0f, 1.0f, 0.0f});
       Body* c = s.Character(0, {0.0f, 0.2f, 0.0f});
       c->previousPosition = {0.0f, 0.25f, 0.0f};
       Collide(c, pad, kFrame);
       Collide(c, platform, kFrame);
       EXPECT_TRUE(c->grounded) << "landed on the platform first";
       BouncePadPush(c);
       EXPECT_FLOAT_EQ(c->velocity.y, 5.0f);
       EXPECT_TRUE(c->jumping);
       EXPECT_EQ(s.SoundIds(), (std::vector<std::int32_t>{MSG_BOUNCE}));
     }},
    {"holding jump on a bounce pad gains 13 per pass up to 40, then 35",
     [](Scene& s) {
       // Holding jump raises the gain per pass from 5 to 13. From 20 that gives 33; the next pass
       // would reach 46, which is over 40, so the speed is set to 35.
       s.world.engine.records.Get<PlayerCommands>().players[0].jump = true;
       Body* pad = s.Thing(OBJECT_BOUNCE_PAD, {0.0f, 0.0f, 0.0f});
       Body* c = s.Character(0, {0.0f, 0.9f, 0.0f});
       c->jumping = true;
       c->velocity.y = 20.0f;
       PadPass(c, pad);
       EXPECT_FLOAT_EQ(c->velocity.y, 33.0f);
       PadPass(c, pad);
       EXPECT_FLOAT_EQ(c->velocity.y, 35.0f);
       EXPECT_EQ(s.SoundIds().size(), 1u);
     }},
    {"a bounce pad sounds again only after the contact has ended",
     [](Scene& s) {
       Body* pad = s.Thing(OBJECT_BOUNCE_PAD, {0.0f, 0.0f, 0.0f});
       Body* c = s.Character(0, {0.0f, 0.9f, 0.0f});
       c->jumping = true;
       PadPass(c, pad);
       PadPass(c, pad);
       // This pass away from the pad is what ends the contact. Without it the return would count
       // as the same contact and stay silent.
       c->SetPosition({0.0f, 3.0f, 0.0f});
       PadPass(c, pad);
       EXPECT_EQ(s.SoundIds().size(), 1u);
       c->SetPosition({0.0f, 0.9f, 0.0f});
       PadPass(c, pad);
       EXPECT_EQ(s.SoundIds(), (std::vector<std::int32_t>{MSG_BOUNCE, MSG_BOUNCE}));
     }},
    {"a bounce pad does nothing to feet more than 0.99 into it",
     [](Scene& s) {
       // The pad is 4 high, so its top is at 2 and the feet at 0.5 are 1.5 deep. That is past the
       // 0.99 limit although the boxes overlap.
       Body* pad = s.Thing(OBJECT_BOUNCE_PAD, {0.0f, 0.0f, 0.0f}, {1.0f, 4.0f, 0.0f});
       Body* c = s.Character(0, {0.0f, 1.0f, 0.0f});
       c->jumping = true;
       PadPass(c, pad);
       EXPECT_FLOAT_EQ(c->velocity.y, 0.0f);
       EXPECT_TRUE(s.SoundIds().empty());
     }},
    {"a character stops at the side edge but may walk back in",
     [](Scene& s) {
       Body* other = s.Thing(2, {0.0f, 0.0f, 0.0f});
       // At 9.6 the outward speed is stopped but the position is not corrected. An inward speed
       // has to survive, otherwise the character would stick to the edge.
       Body* c = s.Character(0, {9.6f, 0.0f, 0.0f});
       c->velocity.x = 3.0f;
       Collide(c, other, kFrame);
       EXPECT_FLOAT_EQ(c->velocity.x, 0.0f);
       EXPECT_FLOAT_EQ(c->position.x, 9.6f);
       c->velocity.x = -3.0f;
       Collide(c, other, kFrame);
       EXPECT_FLOAT_EQ(c->velocity.x, -3.0f);
     }},
    {"a character bounces down from the top edge whatever the number of bodies",
     [](Scene& s) {
       Body* c = s.Character(0, {0.0f, 10.0f, 0.0f});
       // The edge check runs once per pair. Two other bodies show that the second pair does not
       // turn the speed back up, which a plain change of sign would do.
       Body* one = s.Thing(2, {5.0f, 0.0f, 0.0f});
       Body* two = s.Thing(2, {-5.0f, 0.0f, 0.0f});
       c->velocity.y = 4.0f;
       Collide(c, one, kFrame);
       Collide(c, two, kFrame);
       EXPECT_LT(c->velocity.y, 0.0f);
     }},
    {"falling out underwater costs one hit and returns to the spawn point",
     [](Scene& s) {
       Body* other = s.Thing(2, {0.0f, 0.0f, 0.0f});
       Body* c = s.Character(0, {-3.0f, 2.0f, 0.0f}, OBJECT_MONKEY);
       CurrentLevelTheme().underwater = true;
       CurrentCollisionState().hitCount1 = 2;
       // Moved only after Attach, so the spawn point stays (-3, 2), the place it must return to.
       c->SetPosition({-3.0f, -9.0f, 0.0f});
       Collide(c, other, kFrame);
       EXPECT_EQ(CurrentCollisionState().hitCount1, 3);
       ASSERT_EQ(s.world.manager->received.size(), 1u);
       ExpectLowerBar(s.world.manager->received[0], 0, 3);
       EXPECT_EQ(s.SoundIds(), (std::vector<std::int32_t>{MSG_SFX_DAMAGE}));
       EXPECT_EQ(s.world.sound->received[0].a, OBJECT_MONKEY);
       EXPECT_EQ(c->owner->position, (Vec3{-3.0f, 2.0f, 0.0f}));
     }},
    {"falling out on the winter level stops counting at 7",
     [](Scene& s) {
       Body* other = s.Thing(2, {0.0f, 0.0f, 0.0f});
       Body* c = s.Character(1, {3.0f, 2.0f, 0.0f});
       CurrentLevelTheme().winter = true;
       // The count is already at 7 and must stay there, but the bar message is still sent and the
       // character still returns.
       CurrentCollisionState().hitCount2 = 7;
       c->SetPosition({3.0f, -9.5f, 0.0f});
       Collide(c, other, kFrame);
       EXPECT_EQ(CurrentCollisionState().hitCount2, 7);
       ASSERT_EQ(s.world.manager->received.size(), 1u);
       ExpectLowerBar(s.world.manager->received[0], 1, 7);
     }},
    {"y = -9 on a plain level is not falling out yet",
     [](Scene& s) {
       Body* other = s.Thing(2, {0.0f, 0.0f, 0.0f});
       // A height of -11 would be a fall on the underwater and winter levels, where the rows above
       // use -9 and -9.5. A plain level waits until below -12.
       Body* c = s.Character(0, {0.0f, -11.0f, 0.0f});
       Collide(c, other, kFrame);
       EXPECT_TRUE(s.ManagerIds().empty());
     }},
    {"falling below -12 with 5 hits makes 7, not 8, at player 1's fixed point",
     [](Scene& s) {
       Body* other = s.Thing(2, {0.0f, 0.0f, 0.0f});
       // Created below the limit, so its spawn point is down there too; only a fixed return point
       // can bring it back to (-8.5, 5.5).
       Body* c = s.Character(0, {0.0f, -12.5f, 0.0f}, OBJECT_TIGER);
       // A fall on a plain level costs three hits: 5 + 3 = 8, cut to 7.
       CurrentCollisionState().hitCount1 = 5;
       Collide(c, other, kFrame);
       EXPECT_EQ(CurrentCollisionState().hitCount1, 7);
       ASSERT_EQ(s.world.manager->received.size(), 1u);
       ExpectLowerBar(s.world.manager->received[0], 0, 7);
       EXPECT_EQ(s.SoundIds(), (std::vector<std::int32_t>{MSG_SFX_DAMAGE}));
       EXPECT_EQ(s.world.sound->received[0].a, OBJECT_TIGER);
       EXPECT_EQ(c->owner->position, (Vec3{-8.5f, 5.5f, 0.0f}));
     }},
    {"falling below -12 with 2 hits makes 5, at player 2's fixed point",
     [](Scene& s) {
       Body* other = s.Thing(2, {0.0f, 0.0f, 0.0f});
       // Index 3 is a character of player 2, so hitCount2 goes from 2 to 5 and player 2's return
       // point is used.
       Body* c = s.Character(3, {0.0f, -12.5f, 0.0f});
       CurrentCollisionState().hitCount2 = 2;
       Collide(c, other, kFrame);
       EXPECT_EQ(CurrentCollisionState().hitCount2, 5);
       ExpectLowerBar(s.world.manager->received.at(0), 1, 5);
       EXPECT_EQ(c->owner->position, (Vec3{8.5f, 4.5f, 0.0f}));
     }},
    {"a projectile passes through its own player",
     [](Scene& s) {
       // Index 2 and owner 0 are the same player, so ownership has to be compared by side and not
       // by the raw index.
       Body* victim = s.Character(2, {0.0f, 0.0f, 0.0f});
       Body* p = s.Projectile(0, {0.1f, 0.0f, 0.0f});
       Collide(p, victim, kFrame);
       EXPECT_TRUE(ProjectileOf(p)->active);
       EXPECT_FALSE(p->frozen);
       EXPECT_EQ(CurrentCollisionState().hitCount1, 0);
       EXPECT_TRUE(s.ManagerIds().empty());
     }},
    {"a projectile hits the other player and throws it the way it flew",
     [](Scene& s) {
       Body* victim = s.Character(1, {0.0f, 0.0f, 0.0f}, OBJECT_SHEEP);
       // The projectile sits to the right of the victim but flies left. The throw to -10 shows
       // that the direction comes from its velocity and not from its position.
       Body* p = s.Projectile(0, {0.1f, 0.0f, 0.0f}, {-5.0f, 0.0f, 0.0f});
       Collide(p, victim, kFrame);
       EXPECT_FALSE(ProjectileOf(p)->active);
       EXPECT_TRUE(p->frozen);
       // A spent projectile is switched off, frozen and parked far away, so it cannot touch
       // anything until it is used again.
       EXPECT_EQ(p->owner->position, (Vec3{10000.0f, -10000.0f, 0.0f}));
       EXPECT_EQ(victim->velocity, (Vec3{-10.0f, 0.0f, 0.0f}));
       EXPECT_EQ(CurrentCollisionState().hitCount2, 1);
       ASSERT_EQ(s.world.manager->received.size(), 1u);
       ExpectLowerBar(s.world.manager->received[0], 1, 1);
       EXPECT_EQ(s.SoundIds(), (std::vector<std::int32_t>{MSG_SFX_DAMAGE}));
       EXPECT_EQ(s.world.sound->received[0].a, OBJECT_SHEEP);
     }},
    {"the hit that makes 7 reports 7 and starts both counts again",
     [](Scene& s) {
       Body* victim = s.Character(0, {0.0f, 0.0f, 0.0f});
       Body* p = s.Projectile(1, {0.1f, 0.0f, 0.0f});
       // The seventh hit must be reported before the reset: the message says 7, and then both
       // counts go to 0, including the 3 of the player who won.
       CurrentCollisionState().hitCount1 = 6;
       CurrentCollisionState().hitCount2 = 3;
       Collide(p, victim, kFrame);
       ExpectLowerBar(s.world.manager->received.at(0), 0, 7);
       EXPECT_EQ(CurrentCollisionState().hitCount1, 0);
       EXPECT_EQ(CurrentCollisionState().hitCount2, 0);
       EXPECT_EQ(victim->velocity, (Vec3{10.0f, 0.0f, 0.0f}));
     }},
    {"a hit on a player at 7 only removes the projectile",
     [](Scene& s) {
       Body* victim = s.Character(1, {0.0f, 0.0f, 0.0f});
       Body* p = s.Projectile(0, {0.1f, 0.0f, 0.0f});
       // With the count already at 7 the match is decided, so the hit adds nothing, throws nobody
       // and makes no sound. The projectile is still used up.
       CurrentCollisionState().hitCount2 = 7;
       Collide(p, victim, kFrame);
       EXPECT_FALSE(ProjectileOf(p)->active);
       EXPECT_EQ(p->owner->position, (Vec3{10000.0f, -10000.0f, 0.0f}));
       EXPECT_EQ(victim->velocity, (Vec3{}));
       EXPECT_EQ(CurrentCollisionState().hitCount2, 7);
       EXPECT_TRUE(s.ManagerIds().empty());
       EXPECT_TRUE(s.SoundIds().empty());
     }},
    {"a projectile bounces off the side and top edges",
     [](Scene& s) {
       Body* other = s.Thing(2, {0.0f, 0.0f, 0.0f});
       Body* right = s.Projectile(0, {10.0f, 0.0f, 0.0f}, {5.0f, 0.0f, 0.0f});
       Body* left = s.Projectile(0, {-10.2f, 0.0f, 0.0f}, {-5.0f, 0.0f, 0.0f});
       Body* top = s.Projectile(0, {0.0f, 10.0f, 0.0f}, {0.0f, 5.0f, 0.0f});
       // The loop pairs each projectile with a body far from it, because the edge check needs a
       // pair but no contact.
       for (Body* p : {right, left, top}) Collide(p, other, kFrame);
       EXPECT_LT(right->velocity.x, 0.0f);
       EXPECT_GT(left->velocity.x, 0.0f);
       EXPECT_LT(top->velocity.y, 0.0f);
       // A second other body does not turn them back out again.
       Body* another = s.Thing(2, {0.0f, 5.0f, 0.0f});
       for (Body* p : {right, left, top}) Collide(p, another, kFrame);
       EXPECT_LT(right->velocity.x, 0.0f);
       EXPECT_GT(left->velocity.x, 0.0f);
       EXPECT_LT(top->velocity.y, 0.0f);
     }},
    {"a speed power-up adds a fifth to the speed on every pass",
     [](Scene& s) {
       Body* buff = s.Thing(OBJECT_BUFF_SPEED, {0.0f, 0.0f, 0.0f});
       Body* p = s.Projectile(0, {0.1f, 0.0f, 0.0f}, {5.0f, 2.0f, 0.0f});
       // Three passes multiply by 1.2 each time: 1.2 * 1.2 * 1.2 = 1.728, so 5 becomes 8.64 and 2
       // becomes 3.456. Nothing limits this power-up to one use per flight, and an effect is
       // spawned on each pass.
       for (int i = 0; i < 3; ++i) Collide(p, buff, kFrame);
       EXPECT_NEAR(p->velocity.x, 5.0f * 1.728f, 1e-4f);
       EXPECT_NEAR(p->velocity.y, 2.0f * 1.728f, 1e-4f);
       ASSERT_EQ(s.GraphicsIds(), (std::vector<std::int32_t>(3, MSG_SPAWN_EFFECT)));
       EXPECT_EQ(s.world.graphics->received[0].a, 1);
       EXPECT_EQ(s.world.graphics->received[0].position, p->owner->position);
     }},
    {"scale-up and scale-down act once per flight",
     [](Scene& s) {
       Body* up = s.Thing(OBJECT_BUFF_SCALE_UP, {0.0f, 0.0f, 0.0f});
       Body* down = s.Thing(OBJECT_BUFF_SCALE_DOWN, {0.0f, 0.0f, 0.0f});
       Body* p = s.Projectile(0, {0.1f, 0.0f, 0.0f});
       // The first pass doubles 0.5 to 1 and sets the scaledUp flag; the second finds the flag set
       // and does nothing. Scaling down has a flag of its own and so still works once, bringing
       // the size back to 0.5. The two effects, numbered 2 and 3, confirm that the repeated passes
       // had no result.
       Collide(p, up, kFrame);
       Collide(p, up, kFrame);
       EXPECT_EQ(p->owner->scale, (Vec3{1.0f, 1.0f, 0.0f}));
       EXPECT_FLOAT_EQ(p->shape->halfExtents.x, 0.5f);
       Collide(p, down, kFrame);
       Collide(p, down, kFrame);
       EXPECT_EQ(p->owner->scale, (Vec3{0.5f, 0.5f, 0.0f}));
       ASSERT_EQ(s.world.graphics->received.size(), 2u);
       EXPECT_EQ(s.world.graphics->received[0].a, 2);
       EXPECT_EQ(s.world.graphics->received[1].a, 3);
       for (const Received& r : s.world.graphics->received) {
         EXPECT_EQ(r.id, MSG_SPAWN_EFFECT);
         EXPECT_EQ(r.position, (Vec3{0.1f, 0.0f, 0.0f}));
       }
       // Back in hand, the next flight can be scaled again.
       SetVec3 inHand(MSG_BODY_SET, {0.1f, 0.0f, 0.0f});
       // Taking the projectile in hand clears both flags and resets the size, so scale-up goes
       // from 0.5 to 1 once more.
       p->HandleMessage(&inHand);
       Collide(p, up, kFrame);
       EXPECT_EQ(p->owner->scale, (Vec3{1.0f, 1.0f, 0.0f}));
     }},
    {"a projectile that is not in flight has no effect",
     [](Scene& s) {
       Body* victim = s.Character(1, {0.0f, 0.0f, 0.0f});
       Body* p = s.Projectile(0, {0.1f, 0.0f, 0.0f});
       // Owner and victim are on different sides and the boxes overlap, so the inactive flag alone
       // prevents a hit.
       ProjectileOf(p)->active = false;
       Collide(p, victim, kFrame);
       EXPECT_EQ(CurrentCollisionState().hitCount2, 0);
     }},
    {"two characters never act on each other, nor do unlisted pairs",
     [](Scene& s) {
       Body* a = s.Character(0, {0.0f, 0.0f, 0.0f});
       Body* b = s.Character(1, {0.1f, 0.0f, 0.0f});
       Body* platform = s.Thing(OBJECT_PLATFORM, {0.0f, 0.0f, 0.0f});
       Body* health = s.Thing(OBJECT_HEALTH, {0.0f, 0.0f, 0.0f});
       CurrentCollisionState().hitCount1 = 3;
       const Vec3 before = a->position;
       Collide(a, b, kFrame);
       // The first argument is the body that acts. A platform or pickup in first place does
       // nothing to the character, even though the same pair the other way round would land or
       // heal it.
       Collide(platform, a, kFrame);
       Collide(health, a, kFrame);
       // A body paired with itself overlaps completely and must still be left alone.
       Collide(a, a, kFrame);
       EXPECT_EQ(a->position, before);
       EXPECT_EQ(b->position, (Vec3{0.1f, 0.0f, 0.0f}));
       EXPECT_EQ(a->velocity, (Vec3{}));
       EXPECT_EQ(CurrentCollisionState().hitCount1, 3);
       EXPECT_TRUE(s.ManagerIds().empty());
     }},
};

TEST(CollisionRulesTest, Table) {
  for (const RuleCase& c : kRules) {
    SCOPED_TRACE(c.rule);
    // A new Scene per row keeps hit counts, pad contacts, the trap timer and the level kind from
    // leaking into the next rule.
    Scene scene;
    c.run(scene);
  }
}

// ---- spikes ----------------------------------------------------------------------------------

class SpikeTest : public ::testing::Test {
 protected:
  // Rebuilt for each test; the tests that loop over rows make a Scene of their own inside the
  // loop.
  Scene s;
};

// Follows one spike through its whole life on a plain level: hanging, released, landed, shot
// again, exploding, hurting a player, and hung up once more. The stages build on one another, so
// the steps cannot be reordered.
TEST_F(SpikeTest, CycleOnAPlainLevel) {
  Body* spike = s.SpikeAt({0.0f, 9.5f, 0.0f});
  Spike* object = SpikeOf(spike);
  Body* floor = s.Thing(OBJECT_PLATFORM, {0.0f, -5.0f, 0.0f}, {6.0f, 1.0f, 0.0f});
  ASSERT_TRUE(spike->frozen);
  ASSERT_TRUE(spike->grounded);

  // Shot while hanging: released, the projectile is swallowed.
  Body* shot = s.Projectile(0, {0.2f, 9.5f, 0.0f});
  Collide(shot, spike, kFrame);
  EXPECT_FALSE(spike->frozen);
  EXPECT_FALSE(spike->grounded);
  EXPECT_FALSE(ProjectileOf(shot)->active);
  // A swallowed projectile is parked at y = +10000, while one that hit a player goes to y =
  // -10000.
  EXPECT_EQ(shot->owner->position, (Vec3{10000.0f, 10000.0f, 0.0f}));
  EXPECT_FALSE(object->hit);

  // Falls onto the platform and lies there upside down.
  int frames = 0;
  // The limit of 600 frames, ten seconds at 60 per second, keeps a spike that misses the platform
  // from looping forever.
  while (!spike->grounded && frames < 600) {
    s.world.Frame();
    ++frames;
  }
  ASSERT_TRUE(spike->grounded) << "it never landed";
  // The platform's top is at -4.5 and the spike is 1 high, so it rests at -4, exactly on top and
  // not 0.1 deep as a character does.
  EXPECT_FLOAT_EQ(object->position.y, -4.0f);
  EXPECT_FLOAT_EQ(object->rotation, 180.0f);
  // Later frames must neither sink it nor start it falling again.
  for (int i = 0; i < 10; ++i) s.world.Frame();
  EXPECT_FLOAT_EQ(object->position.y, -4.0f) << "it stays on the platform";

  // Shot again: grows, rises, explodes.
  s.world.ClearReceived();
  Body* second = s.Projectile(0, {0.2f, -4.0f, 0.0f});
  Collide(second, spike, kFrame);
  EXPECT_TRUE(object->hit);
  EXPECT_TRUE(object->growPending);
  // Growing lifts the spike by 1.25, from -4 to -2.75, and object and body have to move together.
  // The scale goes to 1.5 at once, and growPending leaves the rest for the spike's own pass.
  EXPECT_FLOAT_EQ(object->position.y, -2.75f);
  EXPECT_FLOAT_EQ(spike->position.y, -2.75f);
  EXPECT_EQ(object->scale, (Vec3{1.5f, 1.5f, 0.0f}));
  ASSERT_EQ(s.SoundIds().size(), 1u);
  EXPECT_TRUE(IsExplosion(s.SoundIds()[0]));
  EXPECT_EQ(s.world.sound->received[0].a, OBJECT_SPIKE);
  ASSERT_EQ(s.GraphicsIds(), (std::vector<std::int32_t>{MSG_BOOM}));
  EXPECT_EQ(s.world.graphics->received[0].name, "Spike3");

  // On its own next pass it grows twice as big once more.
  Collide(spike, floor, kFrame);
  EXPECT_EQ(object->scale, (Vec3{3.0f, 3.0f, 0.0f}));
  EXPECT_FALSE(object->growPending);
  Collide(spike, floor, kFrame);
  EXPECT_EQ(object->scale, (Vec3{3.0f, 3.0f, 0.0f}));

  // Touches player 1: a hit, a knock-back, and the spike jumps away below the arena.
  s.world.ClearReceived();
  // At x = 1 the victim is out of reach of a spike of normal size, whose half width adds up with
  // the character's to 0.5 + 0.375 = 0.875. The grown spike does reach it. Creating the character
  // also clears the hit counts, so one hit gives 1.
  Body* victim = s.Character(0, {1.0f, object->position.y + 0.5f, 0.0f});
  Collide(spike, victim, kFrame);
  EXPECT_EQ(CurrentCollisionState().hitCount1, 1);
  ExpectLowerBar(s.world.manager->received.at(0), 0, 1);
  EXPECT_EQ(s.SoundIds(), (std::vector<std::int32_t>{MSG_SFX_DAMAGE}));
  EXPECT_EQ(victim->velocity, (Vec3{30.0f, 40.0f, 0.0f}));
  // Moving away at once keeps the spike from hitting the same player again on the next pass.
  EXPECT_FLOAT_EQ(object->position.y, -20.0f);

  // Below -40 it is hung up again at its normal size.
  spike->SetPositionY(-41.0f);
  Collide(spike, floor, kFrame);
  EXPECT_FLOAT_EQ(object->position.y, 9.5f);
  EXPECT_FLOAT_EQ(object->rotation, 0.0f);
  EXPECT_EQ(object->scale, (Vec3{1.0f, 1.0f, 0.0f}));
  EXPECT_FLOAT_EQ(spike->shape->halfExtents.x, 0.5f);
  EXPECT_TRUE(spike->frozen);
  EXPECT_TRUE(spike->grounded);
  EXPECT_FALSE(object->hit);
}

TEST_F(SpikeTest, AShotAtAGrownSpikeIsSwallowedAndKeepsItsAnimationGoing) {
  Body* spike = s.SpikeAt({0.0f, 0.0f, 0.0f}, 1.0f);
  Spike* object = SpikeOf(spike);
  // The spike is put straight into its grown state, without the shots that would normally lead
  // there.
  object->hit = true;
  object->scale = {3.0f, 3.0f, 0.0f};
  Body* p = s.Projectile(0, {0.2f, 0.0f, 0.0f});
  Collide(p, spike, kFrame);
  EXPECT_EQ(s.GraphicsIds(), (std::vector<std::int32_t>{MSG_BOOM}));
  EXPECT_FALSE(ProjectileOf(p)->active);
  // The shot also takes the spike off the ground, on which it started.
  EXPECT_FALSE(spike->grounded);
}

// Underwater the cycle runs upside down: the spike rises from below, jumps out at the top and
// returns to the bottom.
TEST_F(SpikeTest, CycleUnderwater) {
  CurrentLevelTheme().underwater = true;
  // Mass 1 makes a spike that is already free, so the first shot sets off the explosion and does
  // not merely release it.
  Body* spike = s.SpikeAt({0.0f, -9.25f, 0.0f}, 1.0f);
  Spike* object = SpikeOf(spike);
  Body* floor = s.Thing(OBJECT_PLATFORM, {0.0f, -9.25f, 0.0f}, {6.0f, 1.0f, 0.0f});

  // Shot: it explodes without growing and goes on rising.
  Body* shot = s.Projectile(0, {0.2f, -9.25f, 0.0f});
  Collide(shot, spike, kFrame);
  EXPECT_TRUE(object->hit);
  EXPECT_TRUE(IsExplosion(s.SoundIds().at(0)));
  EXPECT_EQ(s.GraphicsIds(), (std::vector<std::int32_t>{MSG_BOOM}));
  EXPECT_TRUE(ProjectileOf(shot)->active);
  // Shot again: it swallows the projectile.
  Collide(shot, spike, kFrame);
  EXPECT_FALSE(ProjectileOf(shot)->active);

  // The spike lies right inside the platform, yet it gets an upward speed of 5 and keeps its size,
  // so platforms do not stop it underwater.
  Collide(spike, floor, kFrame);
  EXPECT_FLOAT_EQ(spike->velocity.y, 5.0f);
  EXPECT_EQ(object->scale, (Vec3{1.0f, 1.0f, 0.0f}));

  // Touching player 2 sends it up out of the water; no sound for player 2.
  s.world.ClearReceived();
  // The victim is to the left of the spike and a little above it, hence the throw of -30 and +40.
  Body* victim = s.Character(1, {-0.4f, -9.0f, 0.0f});
  Collide(spike, victim, kFrame);
  EXPECT_EQ(CurrentCollisionState().hitCount2, 1);
  EXPECT_TRUE(s.SoundIds().empty());
  EXPECT_EQ(victim->velocity, (Vec3{-30.0f, 40.0f, 0.0f}));
  EXPECT_FLOAT_EQ(object->position.y, 20.0f);

  // The limit is mirrored here: above +40 the spike returns to -9.25, frozen and no longer marked
  // as hit.
  spike->SetPositionY(41.0f);
  Collide(spike, floor, kFrame);
  EXPECT_FLOAT_EQ(object->position.y, -9.25f);
  EXPECT_TRUE(spike->frozen);
  EXPECT_FALSE(object->hit);
}

// On the winter level a shot only releases the spike. It does not explode, falls through platforms
// and then returns to its starting place.
TEST_F(SpikeTest, CycleOnTheWinterLevel) {
  CurrentLevelTheme().winter = true;
  Body* spike = s.SpikeAt({2.0f, 8.0f, 0.0f});
  Spike* object = SpikeOf(spike);
  Body* floor = s.Thing(OBJECT_PLATFORM, {2.0f, 0.0f, 0.0f}, {6.0f, 1.0f, 0.0f});

  Body* shot = s.Projectile(0, {2.2f, 8.0f, 0.0f});
  Collide(shot, spike, kFrame);
  EXPECT_FALSE(ProjectileOf(shot)->active);
  EXPECT_EQ(shot->owner->position, (Vec3{10000.0f, 10000.0f, 0.0f}));
  EXPECT_FALSE(spike->frozen);
  EXPECT_FALSE(spike->grounded);
  EXPECT_TRUE(s.SoundIds().empty()) << "no explosion on ice";

  // It falls straight through the platforms.
  spike->SetPositionY(0.0f);
  Collide(spike, floor, kFrame);
  EXPECT_FLOAT_EQ(spike->velocity.y, -15.0f);
  EXPECT_FALSE(spike->grounded);

  // Below -40 it goes back to where it started.
  spike->SetPosition({5.0f, -41.0f, 0.0f});
  Collide(spike, floor, kFrame);
  EXPECT_EQ(object->position, (Vec3{2.0f, 8.0f, 0.0f}));
  EXPECT_TRUE(spike->frozen);
  EXPECT_TRUE(spike->grounded);
}

// The boxes overlap, but at -8.5 the shot is too low to count: it flies on and the spike stays
// frozen.
TEST_F(SpikeTest, WinterProjectilesLowDownPassSpikes) {
  CurrentLevelTheme().winter = true;
  Body* spike = s.SpikeAt({0.0f, -8.5f, 0.0f});
  Body* shot = s.Projectile(0, {0.2f, -8.5f, 0.0f});
  Collide(shot, spike, kFrame);
  EXPECT_TRUE(ProjectileOf(shot)->active);
  EXPECT_TRUE(spike->frozen);
}

// Every branch of a projectile meeting a spike, on each level kind.
enum class Level { kPlain, kUnderwater, kWinter };

// The fields come in two groups: how the spike and the projectile start, and the flags and message
// counts expected after a single pass.
struct SpikeShotCase {
  const char* what;
  Level level;
  float spikeMass;  // 0: frozen, as a hanging spike from the level file
  bool spikeGrounded;
  bool spikeHit;
  float spikeY;
  float projectileY;
  // After the shot:
  bool projectileActive;
  bool spikeFrozen;
  bool spikeGroundedAfter;
  bool spikeHitAfter;
  // Explosion sounds and graphics messages are counted separately, since a boom can also be sent
  // without a sound, as for a grown spike that is shot.
  std::size_t explosions;
  std::size_t booms;
};

// In the winter rows the two heights are tested apart. A shot at -7.9 still reaches a spike at
// -8.5, because the half heights 0.25 and 0.5 add up to more than the 0.6 between them. That shot
// ends while the low spike stays put; at -8.5 the shot itself passes.
TEST(SpikeShotTest, Table) {
  const SpikeShotCase cases[] = {
      {"plain: a hanging spike is released and swallows the shot", Level::kPlain, 0.0f, true,
       false, 5.0f, 5.0f, false, false, false, false, 0, 0},
      {"plain: a falling spike swallows the shot", Level::kPlain, 1.0f, false, false, 5.0f, 5.0f,
       false, false, false, false, 0, 0},
      {"plain: a landed spike grows and explodes", Level::kPlain, 1.0f, true, false, 5.0f, 5.0f,
       true, false, true, true, 1, 1},
      {"underwater: a frozen spike is released and swallows the shot", Level::kUnderwater, 0.0f,
       true, false, 5.0f, 5.0f, false, false, false, false, 0, 0},
      {"underwater: a moving spike explodes and lets the shot go on", Level::kUnderwater, 1.0f,
       true, false, 5.0f, 5.0f, true, false, true, true, 1, 1},
      {"underwater: a spike already hit swallows the shot", Level::kUnderwater, 1.0f, true, true,
       5.0f, 5.0f, false, false, false, true, 0, 0},
      {"winter: a high spike is released and the shot ends", Level::kWinter, 0.0f, true, false,
       5.0f, 5.0f, false, false, false, false, 0, 0},
      {"winter: a spike low down stays put, the shot ends", Level::kWinter, 0.0f, true, false,
       -8.5f, -7.9f, false, true, true, false, 0, 0},
      {"winter: a shot low down passes", Level::kWinter, 0.0f, true, false, -8.5f, -8.5f, true,
       true, true, false, 0, 0},
  };
  for (const SpikeShotCase& c : cases) {
    SCOPED_TRACE(c.what);
    Scene s;
    CurrentLevelTheme().underwater = c.level == Level::kUnderwater;
    CurrentLevelTheme().winter = c.level == Level::kWinter;
    Body* spike = s.SpikeAt({0.0f, c.spikeY, 0.0f}, c.spikeMass);
    // Attaching a spike marks it grounded whatever its mass, so the row's value has to be written
    // afterwards.
    spike->grounded = c.spikeGrounded;
    SpikeOf(spike)->hit = c.spikeHit;
    Body* shot = s.Projectile(0, {0.2f, c.projectileY, 0.0f});
    Collide(shot, spike, kFrame);
    EXPECT_EQ(ProjectileOf(shot)->active, c.projectileActive);
    // In these rows a projectile that ends is also frozen, and one that goes on is not.
    EXPECT_EQ(shot->frozen, !c.projectileActive);
    EXPECT_EQ(spike->frozen, c.spikeFrozen);
    EXPECT_EQ(spike->grounded, c.spikeGroundedAfter);
    EXPECT_EQ(SpikeOf(spike)->hit, c.spikeHitAfter);
    // Kept in a variable because SoundIds returns a new vector each time, and begin and end must
    // come from the same one.
    const std::vector<std::int32_t> sounds = s.SoundIds();
    EXPECT_EQ(std::count_if(sounds.begin(), sounds.end(), IsExplosion),
              static_cast<std::ptrdiff_t>(c.explosions));
    EXPECT_EQ(s.GraphicsIds().size(), c.booms);
  }
}

// The position of the victim relative to the spike and the throw it should get: 30 sideways, and
// 40 up or 20 down.
struct KnockCase {
  const char* what;
  std::int32_t index;
  Vec3 victimAt;  // spike at (0, 0)
  Vec3 velocity;
  bool thrownUp;
};

// The sideways direction depends on whether the victim is to the right of the spike; exactly in
// line counts as left. The upward throw compares heights. For player 2 the line lies 2 lower, so
// -0.5 is still above it and -2.5 is below.
TEST_F(SpikeTest, KnockBackDirections) {
  const KnockCase cases[] = {
      {"player 1 right and above", 0, {0.4f, 0.2f, 0.0f}, {30.0f, 40.0f, 0.0f}, true},
      {"player 1 right and below", 0, {0.4f, -0.2f, 0.0f}, {30.0f, -20.0f, 0.0f}, false},
      {"player 1 left and above", 0, {-0.4f, 0.2f, 0.0f}, {-30.0f, 40.0f, 0.0f}, true},
      {"player 1 straight under", 0, {0.0f, -0.2f, 0.0f}, {-30.0f, -20.0f, 0.0f}, false},
      // Player 2's reference height is 2 lower.
      {"player 2 right, a little below", 1, {0.4f, -0.5f, 0.0f}, {30.0f, 40.0f, 0.0f}, true},
      {"player 2 left, far below", 1, {-0.4f, -2.5f, 0.0f}, {-30.0f, -20.0f, 0.0f}, false},
  };
  for (const KnockCase& c : cases) {
    Scene scene;
    Body* spike = scene.SpikeAt({0.0f, 0.0f, 0.0f}, 1.0f);
    // A box 6 high reaches 3 down, so the victim at -2.5 is touched. With the normal height the
    // boxes would need to be within 1 of each other.
    spike->shape->SetSize(1.0f, 6.0f, 0.0f);
    // Only a spike that has been shot knocks back, so the flag is set by hand.
    SpikeOf(spike)->hit = true;
    Body* victim = scene.Character(c.index, c.victimAt);
    Collide(spike, victim, kFrame);
    EXPECT_EQ(victim->velocity, c.velocity) << c.what;
    // A victim thrown up is marked as jumping; one thrown down is not.
    EXPECT_EQ(victim->jumping, c.thrownUp) << c.what;
  }
}

// The hit flag is false here, so the touch costs a hit but leaves the victim's velocity at zero.
TEST_F(SpikeTest, AnUnshotSpikeHurtsWithoutKnockBack) {
  Body* spike = s.SpikeAt({0.0f, 0.0f, 0.0f}, 1.0f);
  Body* victim = s.Character(0, {0.3f, 0.3f, 0.0f});
  Collide(spike, victim, kFrame);
  EXPECT_EQ(CurrentCollisionState().hitCount1, 1);
  EXPECT_EQ(victim->velocity, (Vec3{}));
}

TEST_F(SpikeTest, AFrozenSpikeHurtsNobody) {
  // Mass 0 leaves the spike frozen, as if still hanging, and that alone makes the touch harmless:
  // the position matches the test above.
  Body* spike = s.SpikeAt({0.0f, 0.0f, 0.0f});
  Body* victim = s.Character(0, {0.3f, 0.3f, 0.0f});
  Collide(spike, victim, kFrame);
  EXPECT_EQ(CurrentCollisionState().hitCount1, 0);
}

TEST_F(SpikeTest, NoSpikeHurtsAnyoneOnceAPlayerHasLost) {
  for (std::int32_t index : {0, 1}) {
    Scene scene;
    Body* spike = scene.SpikeAt({0.0f, 0.0f, 0.0f}, 1.0f);
    Body* victim = scene.Character(index, {0.3f, 0.3f, 0.0f});
    // The other player's count decides: a match already lost is over for both.
    CollisionState& state = CurrentCollisionState();
    (index == 0 ? state.hitCount2 : state.hitCount1) = 7;
    // The victim's own count is 0, so only the opponent's 7 can be what blocks the hit. The spike
    // still moves to -20, which shows that the contact itself was noticed.
    Collide(spike, victim, kFrame);
    EXPECT_EQ(index == 0 ? state.hitCount1 : state.hitCount2, 0) << index;
    EXPECT_TRUE(scene.ManagerIds().empty()) << index;
    EXPECT_FLOAT_EQ(spike->position.y, -20.0f) << "it still jumps away; player " << index;
  }
}

TEST_F(SpikeTest, TheSeventhSpikeHitStartsBothCountsAgain) {
  Body* spike = s.SpikeAt({0.0f, 0.0f, 0.0f}, 1.0f);
  Body* victim = s.Character(1, {0.3f, 0.3f, 0.0f});
  CurrentCollisionState().hitCount1 = 2;
  // 6 + 1 = 7 goes out in the message before both counts are cleared, the same order as for a
  // projectile hit.
  CurrentCollisionState().hitCount2 = 6;
  Collide(spike, victim, kFrame);
  ExpectLowerBar(s.world.manager->received.at(0), 1, 7);
  EXPECT_EQ(CurrentCollisionState().hitCount1, 0);
  EXPECT_EQ(CurrentCollisionState().hitCount2, 0);
}

TEST(ExplosionSoundTest, AllThreeSoundsAreDrawn) {
  Scene s;
  std::vector<int> seen(3, 0);
  for (int i = 0; i < 60; ++i) {
    // Mass 1 makes a spike that is free and grounded, which on a plain level explodes at its first
    // shot. The bodies pile up at one spot, but Collide looks at the given pair only, so there is
    // one sound per round and 60 in the end.
    Body* spike = s.SpikeAt({0.0f, 0.0f, 0.0f}, 1.0f);
    Body* p = s.Projectile(0, {0.2f, 0.0f, 0.0f});
    Collide(p, spike, kFrame);
  }
  for (std::int32_t id : s.SoundIds()) {
    ASSERT_TRUE(IsExplosion(id));
    // Using the id as an index needs the three sound ids to be consecutive numbers, starting with
    // the first.
    seen[id - MSG_SFX_EXPLOSION_1] += 1;
  }
  EXPECT_EQ(s.SoundIds().size(), 60u);
  for (int count : seen) EXPECT_GT(count, 0);
}

// Resetting with the same seed must restart the draws, so two runs of 20 agree. That is what makes
// a test or a run with random explosion sounds repeatable.
TEST(ExplosionSoundTest, ASeedGivesARepeatableSequence) {
  std::vector<int> first;
  std::vector<int> second;
  for (std::vector<int>* draws : {&first, &second}) {
    ResetCollisionState(99u);
    for (int i = 0; i < 20; ++i) {
      CollisionState& state = CurrentCollisionState();
      // The picker and the generator come from the same state, so the reset covers the two
      // together.
      draws->push_back(state.explosionPick(state.explosionRandom));
    }
  }
  EXPECT_EQ(first, second);
}

}  // namespace
