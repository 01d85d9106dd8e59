#include "physics/BroadPhase.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "objects/GameObject.h"
#include "objects/ObjectClasses.h"
#include "physics/Body.h"
#include "physics/Collision.h"

namespace {

// About two characters wide: most boxes cover one to four cells.
constexpr float kInverseCellSize = 0.5f;
// Far-off coordinates (parked bodies, infinities) all land in the outermost cells.
constexpr float kCellLimit = 1.0e6f;
// A box over more cells than this is tested by every query instead.
constexpr long kMostCells = 64;

int CellOf(float v) {
  const float q = std::min(std::max(v * kInverseCellSize, -kCellLimit), kCellLimit);
  return static_cast<int>(std::floor(q));
}

std::uint64_t Key(int x, int y) {
  return (static_cast<std::uint64_t>(static_cast<std::uint32_t>(x)) << 32) |
         static_cast<std::uint32_t>(y);
}

// The same test as AAB::Intersects (touching counts; a NaN box touches everything).
bool Touch(const Bounds& a, const Bounds& b) {
  return !(a.min.x > b.max.x || a.min.y > b.max.y || b.min.x > a.max.x || b.min.y > a.max.y);
}

bool HasNan(const Bounds& b) {
  return std::isnan(b.min.x) || std::isnan(b.min.y) || std::isnan(b.max.x) || std::isnan(b.max.y);
}

bool SameBits(const Bounds& a, const Bounds& b) { return std::memcmp(&a, &b, sizeof(Bounds)) == 0; }

/// Everything of A and of the rules' state that a call apart from A reads or writes; two traces
/// with the same bits mean the call changed nothing.
struct Trace {
  std::uint64_t sent;
  std::int32_t hits[2];
  std::int32_t paused;
  std::int32_t flags;
  float numbers[6];
  float vectors[11][3];

  bool operator==(const Trace& other) const { return std::memcmp(this, &other, sizeof(*this)) == 0; }
};

/// The body's owner as the rules see it, looked up once per pass.
struct OwnerKind {
  explicit OwnerKind(GameObject* owner)
      : projectile(dynamic_cast<const Projectiles*>(owner)),
        spike(projectile ? nullptr : dynamic_cast<const Spike*>(owner)) {}
  const Projectiles* projectile;
  const Spike* spike;
};

Trace TraceOf(const Body* body, const OwnerKind& kind, const CollisionState& state) {
  Trace t;
  std::memset(&t, 0, sizeof(t));
  t.sent = state.messagesSent;
  t.hits[0] = state.hitCount1;
  t.hits[1] = state.hitCount2;
  t.paused = body->paused;
  int bit = 0;
  const auto flag = [&t, &bit](bool value) { t.flags |= (value ? 1 : 0) << bit++; };
  flag(body->grounded);
  flag(body->jumping);
  flag(body->frozen);
  flag(body->touchingPad);
  flag(body->padBouncing);
  t.numbers[0] = state.trapTimer;
  t.numbers[1] = body->mass;
  t.numbers[2] = body->inverseMass;
  t.numbers[3] = body->damping;
  t.numbers[4] = body->friction;
  int slot = 0;
  const auto vector = [&t, &slot](const Vec3& v) {
    t.vectors[slot][0] = v.x;
    t.vectors[slot][1] = v.y;
    t.vectors[slot][2] = v.z;
    ++slot;
  };
  vector(body->gravity);
  vector(body->position);
  vector(body->previousPosition);
  vector(body->spawnPosition);
  vector(body->velocity);
  vector(body->acceleration);
  vector(body->force);
  if (body->shape) {
    vector(body->shape->center);
    vector(body->shape->halfExtents);
  }
  if (const GameObject* owner = body->owner) {
    slot = 9;
    vector(owner->position);
    vector(owner->scale);
    t.numbers[5] = owner->rotation;
    if (const Projectiles* r = kind.projectile) {
      flag(r->active);
      flag(r->scaledUp);
      flag(r->scaledDown);
    } else if (const Spike* s = kind.spike) {
      flag(s->hit);
      flag(s->growPending);
    }
  }
  return t;
}

}  // namespace

void EndCollisionPass(Body* a) {
  // A character's contact with its platform is refreshed by landing on every pass, and any
  // later platform it does not touch clears the flag again, so that it walks next frame. On the
  // last platform of the list nothing would clear it, and a grounded body takes no force: the
  // character would be stuck there. End every pass the same way, wherever the platform stands.
  BouncePadPush(a);
  if (a->owner && IsCharacterType(a->owner->type)) a->grounded = false;
}

std::vector<int>& BroadPhase::Cell(int x, int y) { return cells[Key(x, y)]; }

void BroadPhase::Insert(std::size_t i) {
  Entry& e = entries[i];
  const Bounds& b = e.bounds;
  e.wide = HasNan(b);
  if (!e.wide) {
    e.x0 = CellOf(b.min.x);
    e.x1 = CellOf(b.max.x);
    e.y0 = CellOf(b.min.y);
    e.y1 = CellOf(b.max.y);
    const long area = (static_cast<long>(e.x1) - e.x0 + 1) * (static_cast<long>(e.y1) - e.y0 + 1);
    e.wide = area > kMostCells;
  }
  if (e.wide) {
    wide.push_back(static_cast<int>(i));
    return;
  }
  for (int x = e.x0; x <= e.x1; ++x) {
    for (int y = e.y0; y <= e.y1; ++y) {
      std::vector<int>& cell = Cell(x, y);
      if (cell.empty()) used.push_back(&cell);
      cell.push_back(static_cast<int>(i));
    }
  }
}

void BroadPhase::Remove(std::size_t i) {
  const Entry& e = entries[i];
  const auto drop = [i](std::vector<int>& v) {
    auto it = std::find(v.begin(), v.end(), static_cast<int>(i));
    if (it != v.end()) v.erase(it);
  };
  if (e.wide) {
    drop(wide);
    return;
  }
  for (int x = e.x0; x <= e.x1; ++x) {
    for (int y = e.y0; y <= e.y1; ++y) drop(Cell(x, y));
  }
}

bool BroadPhase::Refresh(std::size_t i) {
  Entry& e = entries[i];
  if (!e.valid) return false;
  Body* body = (*list)[i];
  const bool actsApart = ActsApart(body);
  if (actsApart != e.apart) {
    e.apart = actsApart;
    if (actsApart) {
      apart.push_back(static_cast<int>(i));
    } else {
      apart.erase(std::find(apart.begin(), apart.end(), static_cast<int>(i)));
    }
  }
  const Bounds now = body->shape->GetBounds();
  if (SameBits(now, e.bounds)) return false;
  Remove(i);
  e.bounds = now;
  Insert(i);
  return true;
}

void BroadPhase::Build() {
  count = list->size();
  // The map keeps its cells between steps; one that has grown far past the list is dropped.
  for (std::vector<int>* cell : used) cell->clear();
  used.clear();
  if (cells.size() > 16 * count + 64) cells.clear();
  wide.clear();
  apart.clear();
  entries.assign(count, Entry{});
  seen.assign(count, 0u);
  stamp = 0;
  for (std::size_t i = 0; i < count; ++i) {
    Body* body = (*list)[i];
    Entry& e = entries[i];
    e.valid = body && body->shape && body->owner;
    if (!e.valid) continue;
    e.platform = body->owner->type == OBJECT_PLATFORM;
    e.bounds = body->shape->GetBounds();
    e.apart = ActsApart(body);
    if (e.apart) apart.push_back(static_cast<int>(i));
    Insert(i);
  }
  nextPlatform.assign(count + 1, count);
  nextOther.assign(count + 1, count);
  for (std::size_t i = count; i-- > 0;) {
    nextPlatform[i] = entries[i].valid && entries[i].platform ? i : nextPlatform[i + 1];
    nextOther[i] = entries[i].valid && !entries[i].platform ? i : nextOther[i + 1];
  }
}

void BroadPhase::Query(std::size_t a, std::size_t from) {
  candidates.clear();
  if (++stamp == 0) {
    std::fill(seen.begin(), seen.end(), 0u);
    stamp = 1;
  }
  const Entry& self = entries[a];
  const auto consider = [&](std::size_t i) {
    if (i < from || i == a || seen[i] == stamp) return;
    seen[i] = stamp;
    const Entry& e = entries[i];
    if (e.valid && (e.apart || Touch(self.bounds, e.bounds))) candidates.push_back(i);
  };
  if (self.wide) {
    for (std::size_t i = from; i < count; ++i) consider(i);
  } else {
    for (int x = self.x0; x <= self.x1; ++x) {
      for (int y = self.y0; y <= self.y1; ++y) {
        auto found = cells.find(Key(x, y));
        if (found == cells.end()) continue;
        for (int i : found->second) consider(static_cast<std::size_t>(i));
      }
    }
    for (int i : wide) consider(static_cast<std::size_t>(i));
  }
  for (int i : apart) consider(static_cast<std::size_t>(i));
  std::sort(candidates.begin(), candidates.end());
}

bool BroadPhase::Pass(std::size_t a, float dt, PassResume& resume) {
  std::vector<Body*>& bodies = *list;
  Body* self = bodies[a];
  if (!HasPairRules(self)) return true;
  const bool splits = PlatformsActApart(self);
  const OwnerKind owner(self->owner);
  // The record stays where it is for the whole step (a reset keeps it in place).
  const CollisionState& state = CurrentCollisionState();
  // Kinds of body apart from A whose call did nothing in A's present state.
  constexpr unsigned kOthersQuiet = 1u, kPlatformsQuiet = 2u;
  const unsigned allQuiet = splits ? kOthersQuiet | kPlatformsQuiet : kOthersQuiet;
  unsigned quiet = 0;

  // One call in the full loop's order; false when the list changed under it.
  const auto call = [&](std::size_t b, unsigned kind) {
    const Trace before = TraceOf(self, owner, state);
    Collide(self, bodies[b], dt);
    ++calls;
    if (bodies.size() != count) {
      resume = PassResume{a, b + 1, true};
      return false;
    }
    if (!(TraceOf(self, owner, state) == before)) {
      quiet = 0;
    } else {
      quiet |= kind;
    }
    Refresh(b);
    return true;
  };

  Query(a, 0);
  std::size_t next = 0;
  std::size_t index = 0;
  while (next < count) {
    const std::size_t stop = index < candidates.size() ? candidates[index] : count;
    bool moved = false;
    std::size_t b = next;
    while (b < stop && !moved) {
      if (b == a || !entries[b].valid) {
        ++b;
        continue;
      }
      const unsigned kind = splits && entries[b].platform ? kPlatformsQuiet : kOthersQuiet;
      if ((quiet & allQuiet) == allQuiet) {
        b = stop;
      } else if (quiet & kind) {
        b = std::min(stop, kind == kOthersQuiet ? nextPlatform[b + 1] : nextOther[b + 1]);
      } else {
        if (!call(b, kind)) return false;
        moved = Refresh(a);
        ++b;
      }
    }
    next = b;
    if (!moved && next == stop && stop < count) {
      // A touching call tells nothing about calls apart: a trace left as it was keeps what is known.
      if (!call(stop, 0u)) return false;
      moved = Refresh(a);
      next = stop + 1;
      ++index;
    }
    if (moved) {
      Query(a, next);
      index = 0;
    }
  }
  return true;
}

PassResume BroadPhase::CollideAll(std::vector<Body*>& bodies, float dt) {
  list = &bodies;
  // The same body twice in the list would have two boxes here that only one call refreshes.
  std::vector<Body*> sorted(bodies);
  std::sort(sorted.begin(), sorted.end());
  if (std::adjacent_find(sorted.begin(), sorted.end()) != sorted.end()) {
    return PassResume{0, 0, true};
  }
  Build();
  calls = 0;
  PassResume resume;
  for (std::size_t a = 0; a < count; ++a) {
    if (!Pass(a, dt, resume)) return resume;
    EndCollisionPass(bodies[a]);
    Refresh(a);
  }
  return resume;
}
