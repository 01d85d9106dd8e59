#include "gameplay/CpuPlayer.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <random>

#include "engine/Engine.h"
#include "gameplay/CpuRoutes.h"
#include "gameplay/FlightPath.h"
#include "gameplay/ProjectileShooter.h"

namespace {
// How much of the past it keeps (longer than any reaction time).
constexpr std::size_t kMemoryFrames = 60;
// Frames ahead that it follows a throw, its own or one coming at it.
constexpr int kThrowLookAhead = 90;
constexpr int kDodgeLookAhead = 45;
// It stops this close to where it means to stand.
constexpr float kArrive = 0.3f;
// Farther than this apart it does not bother charging.
constexpr float kThrowRange = 14.0f;
constexpr int kMaxTracked = 8;
constexpr float kChargeLookEvery = 6.0f;

int Toward(float from, float to, float deadZone) {
  if (to > from + deadZone) return 1;
  if (to < from - deadZone) return -1;
  return 0;
}

float Feet(const SeenPlayer& p) { return p.box.bottom; }

/// The surface it stands on: feet at its top (the landing rule sinks them 0.1 into it).
int StandingOn(const ArenaView& view) {
  const SeenPlayer& self = view.self;
  const int under = SurfaceUnder(view.surfaces, self.position.x, Feet(self));
  if (under < 0) return -1;
  const float drop = Feet(self) - view.surfaces[static_cast<std::size_t>(under)].top;
  if (drop > 0.2f || self.jumping) return -1;
  return under;
}

ViewBox Shifted(const ViewBox& box, float dx, float dy) {
  return {box.left + dx, box.right + dx, box.bottom + dy, box.top + dy};
}

ViewBox Grown(const ViewBox& box, float margin) {
  return {box.left - margin, box.right + margin, box.bottom - margin, box.top + margin};
}

/// Whether a character coming down at x onto surface s would land in a trap.
bool TrapNear(const ArenaView& view, const Surface& s, float x) {
  for (const SeenThing& trap : view.traps) {
    const ViewBox& t = trap.box;
    if (t.bottom > s.top + 0.5f || t.top < s.top - 0.3f) continue;
    if (x > t.left - 0.6f && x < t.right + 0.6f) return true;
  }
  return false;
}

/// Whether the projectile meets the player holding hold within the look ahead.
bool MeetsWhileHolding(const ArenaView& view, const SeenProjectile& shot, const Hold& hold) {
  FlightRules rules;
  rules.underwater = view.underwater;
  rules.winter = view.winter;
  rules.powerUps = &view.powerUps;
  MovingBody body{view.self.position, view.self.velocity, view.self.jumping};
  Vec3 p = shot.position;
  Vec3 v = shot.velocity;
  const float halfW = (view.self.box.right - view.self.box.left) * 0.5f + 0.15f;
  const float halfH = (view.self.box.top - view.self.box.bottom) * 0.5f + 0.15f;
  for (int frame = 0; frame < kDodgeLookAhead; ++frame) {
    StepCharacter(view, view.self, hold, body);
    StepFlight(rules, p, v);
    if (std::fabs(p.x - body.position.x) < halfW + kProjectileHalf &&
        std::fabs(p.y - body.position.y) < halfH + kProjectileHalf) {
      return true;
    }
    if (std::fabs(p.x) > 10.0f || p.y < -20.0f || p.y > 10.0f) return false;
  }
  return false;
}
}  // namespace

std::optional<CpuLevel> CpuLevelNamed(const std::string& name) {
  std::string lower;
  for (char c : name) lower += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  if (lower == "easy") return CpuLevel::kEasy;
  if (lower == "normal") return CpuLevel::kNormal;
  if (lower == "hard") return CpuLevel::kHard;
  return std::nullopt;
}

const char* CpuLevelName(CpuLevel level) {
  switch (level) {
    case CpuLevel::kEasy: return "Easy";
    case CpuLevel::kNormal: return "Normal";
    case CpuLevel::kHard: return "Hard";
  }
  return "Normal";
}

const CpuSkill& SkillFor(CpuLevel level) {
  static const CpuSkill kEasy{28, 1.4f, 0.2f, 5, 70, 0.7f, false};
  static const CpuSkill kNormal{14, 0.9f, 0.6f, 4, 100, 0.5f, true};
  static const CpuSkill kHard{5, 0.1f, 0.9f, 3, 10, 0.4f, true};
  switch (level) {
    case CpuLevel::kEasy: return kEasy;
    case CpuLevel::kNormal: return kNormal;
    case CpuLevel::kHard: return kHard;
  }
  return kNormal;
}

CpuPlayer::CpuPlayer(CpuLevel level) : CpuPlayer(level, SkillFor(level)) {}

CpuPlayer::CpuPlayer(CpuLevel level, const CpuSkill& skill) : level_(level), skill_(skill) {}

float CpuPlayer::Draw() {
  // Without an engine (a unit test of the player alone) its own fixed stream stands in.
  std::mt19937& stream = Engine::Instance ? Engine::Instance->random.computer : lone_;
  return std::uniform_real_distribution<float>(0.0f, 1.0f)(stream);
}

void CpuPlayer::Remember(const ArenaView& view) {
  otherSeen_.push_back(view.other);
  while (otherSeen_.size() > kMemoryFrames) otherSeen_.pop_front();
}

const SeenPlayer& CpuPlayer::Seen() const {
  const std::size_t back = std::min(otherSeen_.size() - 1,
                                    static_cast<std::size_t>(std::max(skill_.reactionFrames, 0)));
  return otherSeen_[otherSeen_.size() - 1 - back];
}

CpuPlayer::Goal CpuPlayer::ChooseGoal(const ArenaView& view) {
  const SeenPlayer& self = view.self;
  const SeenPlayer& other = Seen();
  Goal goal;
  goal.x = self.position.x;
  goal.surface = StandingOn(view);
  if (self.hits >= skill_.healAt && view.healthShown) {
    goal.x = view.health.CenterX();
    goal.surface = SurfaceUnder(view.surfaces, goal.x, view.health.bottom + 0.1f);
    return goal;
  }
  if (!other.present) return goal;
  // Keep a throwing distance from the other player, on the side it is on already.
  const float side = self.position.x < other.position.x ? -1.0f : 1.0f;
  const float distance = 4.5f;
  float x = other.position.x + side * distance;
  if (std::fabs(x) > 8.5f) x = other.position.x - side * distance;
  goal.x = std::clamp(x, -8.5f, 8.5f);
  int theirs = SurfaceUnder(view.surfaces, other.position.x, Feet(other));
  const std::vector<float> cost = SurfaceCosts(view);
  if (theirs >= 0 && cost[static_cast<std::size_t>(theirs)] > 0.0f) {
    // Not onto a trap or a spike after it: the clear surface nearest to it will do.
    int clear = -1;
    float nearest = 1e9f;
    for (std::size_t i = 0; i < view.surfaces.size(); ++i) {
      if (cost[i] > 0.0f) continue;
      const Surface& s = view.surfaces[i];
      const float dx = std::max(0.0f, std::max(s.left - other.position.x, other.position.x - s.right));
      const float d = dx + std::fabs(s.top - Feet(other));
      if (d < nearest) {
        nearest = d;
        clear = static_cast<int>(i);
      }
    }
    if (clear >= 0) theirs = clear;
  }
  if (theirs >= 0) {
    const Surface& s = view.surfaces[static_cast<std::size_t>(theirs)];
    goal.surface = theirs;
    goal.x = std::clamp(goal.x, s.left + 0.5f, std::max(s.left + 0.5f, s.right - 0.5f));
  }
  return goal;
}

Hold CpuPlayer::Steer(const ArenaView& view, const Goal& goal) {
  const SeenPlayer& self = view.self;
  const float x = self.position.x;
  // Where its speed is taking it: on ice a body keeps pushing itself along, so it steers by
  // that, letting go (or pushing back) well before it gets there.
  const float ahead = x + self.velocity.x * (view.winter ? 0.45f : 0.12f);
  Hold hold;
  if (view.underwater) {
    // Strokes reach anything: swim straight at the goal, and never sink to the bottom edge.
    const SeenPlayer& other = Seen();
    float goalY = other.present ? other.position.y : self.position.y;
    if (goal.surface >= 0) goalY = view.surfaces[static_cast<std::size_t>(goal.surface)].top + 1.0f;
    hold.direction = Toward(x, goal.x, kArrive);
    hold.jump = self.position.y < goalY - 0.3f || Feet(self) < -7.0f;
    return hold;
  }

  const int standing = StandingOn(view);
  if (standing < 0) {
    // In the air: make for the surface of the hop under way, or whatever is below.
    int target = hopTarget_;
    if (target >= 0) {
      const Surface& b = view.surfaces[static_cast<std::size_t>(target)];
      if (Feet(self) < b.top - 0.3f && self.velocity.y <= 0.0f) target = -1;  // missed it
    }
    const int under = SurfaceUnder(view.surfaces, x, Feet(self));
    bool overPad = false;
    for (const SeenThing& pad : view.pads) {
      overPad = overPad || (x > pad.box.left - 0.4f && x < pad.box.right + 0.4f &&
                            Feet(self) > pad.box.bottom - 0.5f);
    }
    if (target < 0 || (target == under && overPad)) {
      // Over a surface that is not the goal (bounced off a pad, knocked about): make for the
      // next surface on the way rather than back down onto this one.
      target = under;
      if (under >= 0 && goal.surface >= 0 && under != goal.surface) {
        target = NextSurface(view.surfaces, under, goal.surface, SurfaceCosts(view));
      }
    }
    if (target < 0) {
      // Nothing below: the nearest surface beneath the feet.
      float best = 1e9f;
      for (std::size_t i = 0; i < view.surfaces.size(); ++i) {
        const Surface& s = view.surfaces[i];
        if (s.top > Feet(self) + 0.5f) continue;
        const float d = std::max(0.0f, std::max(s.left - x, x - s.right));
        if (d < best) {
          best = d;
          target = static_cast<int>(i);
        }
      }
    }
    hopTarget_ = target;
    if (target >= 0) {
      const Surface& b = view.surfaces[static_cast<std::size_t>(target)];
      float aim = std::clamp(goal.surface == target ? goal.x : x, b.left + 0.5f,
                             std::max(b.left + 0.5f, b.right - 0.5f));
      // Not down into a trap: land beside it, on the side nearer the goal.
      for (const SeenThing& trap : view.traps) {
        const ViewBox& t = trap.box;
        if (t.bottom > b.top + 0.5f || t.top < b.top - 0.3f) continue;
        if (aim > t.left - 0.6f && aim < t.right + 0.6f) {
          const float leftSide = t.left - 0.7f;
          const float rightSide = t.right + 0.7f;
          const bool leftOk = leftSide > b.left + 0.2f;
          const bool rightOk = rightSide < b.right - 0.2f;
          if (leftOk && (!rightOk || std::fabs(goal.x - leftSide) < std::fabs(goal.x - rightSide))) {
            aim = leftSide;
          } else if (rightOk) {
            aim = rightSide;
          } else {
            // No room beside it: miss this surface altogether, past its nearer end.
            aim = x < t.CenterX() ? b.left - 0.8f : b.right + 0.8f;
          }
        }
      }
      hold.direction = Toward(ahead, aim, 0.15f);
    }
    return hold;
  }

  hopTarget_ = -1;
  if (goal.surface < 0 || goal.surface == standing) {
    hold.direction = Toward(ahead, goal.x, kArrive);
    return hold;
  }
  const int next = NextSurface(view.surfaces, standing, goal.surface, SurfaceCosts(view));
  if (next == standing) {
    hold.direction = Toward(x, goal.x, kArrive);
    return hold;
  }
  const Surface& a = view.surfaces[static_cast<std::size_t>(standing)];
  const Surface& b = view.surfaces[static_cast<std::size_t>(next)];
  const float rise = b.top - a.top;
  if (rise > 0.2f) {
    if (x > b.left + 0.3f && x < b.right - 0.3f) {
      hold.jump = true;  // right under it: straight up through it
      hold.direction = Toward(x, std::clamp(goal.x, b.left + 0.5f, b.right - 0.5f), kArrive);
    } else {
      const float edge = x < b.left ? b.left : b.right;
      hold.direction = Toward(x, edge, 0.0f);
      const float edgeAhead = x + self.velocity.x * 0.1f;
      const bool atEdgeOfA = (hold.direction > 0 && edgeAhead > a.right - 0.35f) ||
                             (hold.direction < 0 && edgeAhead < a.left + 0.35f);
      if (std::fabs(edge - x) <= 1.3f || atEdgeOfA) hold.jump = true;
    }
  } else if (rise < -0.2f) {
    // Down: off the edge nearest to it.
    const float centre = (b.left + b.right) * 0.5f;
    if (centre < a.left || centre > a.right) {
      hold.direction = Toward(x, centre, 0.0f);
    } else {
      hold.direction = (x - a.left) < (a.right - x) ? -1 : 1;
    }
  } else {
    const float edge = b.left > a.right ? a.right : a.left;
    hold.direction = b.left > a.right ? 1 : -1;
    if (std::fabs(edge - (x + self.velocity.x * 0.1f)) < 0.45f) hold.jump = true;
  }
  // Heading for another surface: the edge ahead is on purpose.
  hopTarget_ = next;
  return hold;
}

void CpuPlayer::KeepSafe(const ArenaView& view, Hold& hold) const {
  const SeenPlayer& self = view.self;
  const float x = self.position.x;
  const int standing = StandingOn(view);

  // Held by a trap: it lets go for one step now and then, so keep pushing for the nearer side
  // (and jumping) to get out on those steps; nothing else matters until then.
  for (const SeenThing& trap : view.traps) {
    if (!trap.box.Overlaps(self.box)) continue;
    hold.jump = true;
    const float outLeft = self.box.right - trap.box.left;
    const float outRight = trap.box.right - self.box.left;
    hold.direction = outLeft < outRight ? -1 : 1;
    return;
  }

  // Live spikes at its height are walls: never walk into one; one falling from above is
  // stepped away from.
  for (const SeenThing& spike : view.spikes) {
    if (!spike.live) continue;
    const ViewBox& s = spike.box;
    const bool level = s.top > self.box.bottom - 0.2f && s.bottom < self.box.top + 0.2f;
    if (level) {
      const float ahead = hold.direction > 0 ? s.left - self.box.right
                                             : self.box.left - s.right;
      const bool toward = hold.direction > 0 ? s.CenterX() > x : s.CenterX() < x;
      if (hold.direction != 0 && toward && ahead < skill_.caution + 0.6f) {
        hold.direction = ahead < 0.3f ? -hold.direction : 0;
      }
    } else if (spike.velocity.y < -1.0f && s.bottom > self.box.top &&
               std::fabs(s.CenterX() - x) < 1.2f) {
      hold.direction = s.CenterX() > x ? -1 : 1;
    }
  }

  if (standing >= 0) {
    const Surface& a = view.surfaces[static_cast<std::size_t>(standing)];
    // Traps ahead are jumped; one that holds it already is jumped out of.
    for (const SeenThing& trap : view.traps) {
      const ViewBox& t = trap.box;
      if (t.top < a.top - 0.2f || t.bottom > a.top + 0.5f) continue;
      const float ahead = hold.direction > 0 ? t.left - self.box.right : self.box.left - t.right;
      const bool toward = hold.direction > 0 ? t.CenterX() > x : t.CenterX() < x;
      if (hold.direction != 0 && toward && ahead >= 0.0f && ahead < 0.9f) hold.jump = true;
    }
    // Never walk or slide off an edge with nothing below (a jump on purpose is a hop); under
    // water a stroke catches any fall.
    if (!hold.jump && !view.underwater) {
      const float lead = skill_.caution + 0.1f + std::fabs(self.velocity.x) * 0.2f;
      const int dir = hold.direction != 0 ? hold.direction : (self.velocity.x > 0.3f ? 1 : self.velocity.x < -0.3f ? -1 : 0);
      if (dir != 0) {
        const float probe = x + static_cast<float>(dir) * lead;
        if (probe < a.left || probe > a.right) {
          int below = SurfaceUnder(view.surfaces, probe, a.top - 0.5f);
          if (below >= 0 && TrapNear(view, view.surfaces[static_cast<std::size_t>(below)], probe)) {
            below = -1;  // stepping off there drops it into a trap
          }
          const bool intended = hopTarget_ >= 0 && hopTarget_ != standing;
          if (below < 0 && !intended) {
            hold.direction = std::fabs(self.velocity.x) > 0.5f ? -dir : 0;
          }
        }
      }
    }
  }
}

bool CpuPlayer::Dodge(const ArenaView& view, Hold& hold) {
  const int mine = slot_;
  bool threatened = false;
  for (std::size_t i = 0; i < view.projectiles.size() && i < kMaxTracked; ++i) {
    const SeenProjectile& shot = view.projectiles[i];
    const bool theirs = shot.owner != mine;
    const bool flying = theirs && shot.inFlight;
    if (flying && !wasInFlight_[i]) {
      flightSeen_[i] = frame_;
      dodging_[i] = Draw() < skill_.dodgeChance;
    }
    wasInFlight_[i] = flying;
    if (!flying || !dodging_[i] || frame_ - flightSeen_[i] < skill_.reactionFrames) continue;
    if (!MeetsWhileHolding(view, shot, hold)) continue;
    threatened = true;
    const Hold options[] = {{0, true}, {-1, true}, {1, true}, {-1, false}, {1, false}, {0, false}};
    for (const Hold& option : options) {
      if (option.jump && view.self.jumping && !view.underwater) continue;
      if (!MeetsWhileHolding(view, shot, option)) {
        hold = option;
        break;
      }
    }
  }
  return threatened;
}

bool CpuPlayer::SomeReleaseHits(const ArenaView& view, const Hold& hold, const ViewBox& target) const {
  const SeenPlayer& self = view.self;
  ShooterState state = CurrentShooterStates().players[slot_];
  state.shooterPosition = self.position;
  const bool facingRight = hold.direction > 0 ? true : hold.direction < 0 ? false : self.facingRight;
  FlightRules rules;
  rules.underwater = view.underwater;
  rules.winter = view.winter;
  rules.powerUps = &view.powerUps;
  // Charging starts this update; a release comes in a later one, each a step further round.
  Charge(state);
  AdvanceAim(state, facingRight);
  for (int k = 1; k < 80; ++k) {
    const Launch launch = LaunchIfReleased(state, self.position, facingRight, self.shotSpeedScale);
    if (FramesToMeet(rules, launch.start, launch.velocity, target, {}, kThrowLookAhead) > 0) return true;
    if (state.throwPower >= kMaxThrowPower) break;
    Charge(state);
    AdvanceAim(state, facingRight);
  }
  return false;
}

bool CpuPlayer::Throwing(const ArenaView& view, const Hold& hold) {
  const SeenPlayer& self = view.self;
  const SeenPlayer& other = Seen();
  int inHand = 0;
  for (const SeenProjectile& shot : view.projectiles) {
    if (shot.owner == slot_ && !shot.inFlight) ++inHand;
  }
  if (!other.present || inHand == 0) {
    charging_ = false;
    return false;
  }
  if (!charging_) {
    const float dx = other.position.x - self.position.x;
    const float dy = other.position.y - self.position.y;
    if (frame_ - lastThrowFrame_ < skill_.throwPause || std::sqrt(dx * dx + dy * dy) > kThrowRange) {
      return false;
    }
    // Only a charge that some release could turn into a hit is begun; looking is not free, so
    // it looks now and then.
    if (Draw() * kChargeLookEvery >= 1.0f) return false;
    const float aimDx = (Draw() * 2.0f - 1.0f) * skill_.aimError;
    const float aimDy = (Draw() * 2.0f - 1.0f) * skill_.aimError;
    if (!SomeReleaseHits(view, hold, Shifted(other.box, aimDx, aimDy))) return false;
    charging_ = true;
    aimDx_ = aimDx;
    aimDy_ = aimDy;
    return true;
  }

  const ShooterState& state = CurrentShooterStates().players[slot_];
  // Holding past full power gains nothing: let go at the limit whatever the aim.
  bool release = state.throwPower >= kMaxThrowPower;
  if (!release) {
    const bool facingRight = hold.direction > 0 ? true : hold.direction < 0 ? false : self.facingRight;
    const Launch launch = LaunchIfReleased(state, self.position, facingRight, self.shotSpeedScale);
    FlightRules rules;
    rules.underwater = view.underwater;
    rules.winter = view.winter;
    rules.powerUps = &view.powerUps;
    Vec3 lead;
    if (skill_.leadsTarget) {
      lead = other.velocity;
      // A player standing on a surface keeps sinking into it between landings: its speed
      // downwards takes it nowhere.
      if (!other.jumping) lead.y = 0.0f;
    }
    release = FramesToMeet(rules, launch.start, launch.velocity,
                           Shifted(Grown(other.box, -0.05f), aimDx_, aimDy_), lead,
                           kThrowLookAhead) > 0;
  }
  if (release) {
    charging_ = false;
    lastThrowFrame_ = frame_;
    return false;
  }
  return true;
}

void CpuPlayer::Fill(int slot, PlayerCommand& command) {
  ++frame_;
  slot_ = slot & 1;
  const ArenaView view = SeeArena(slot_);
  if (!view.self.present || view.countdown) {
    charging_ = false;
    return;
  }
  Remember(view);
  if (frame_ - goalFrame_ >= std::max(skill_.reactionFrames, 1)) {
    goal_ = ChooseGoal(view);
    goalFrame_ = frame_;
  }
  Hold hold = Steer(view, goal_);
  KeepSafe(view, hold);
  Dodge(view, hold);
  command.left = hold.direction < 0;
  command.right = hold.direction > 0;
  command.jump = hold.jump;
  // Like a pad's held button, a held stroke strokes again whenever the swim gate reopens.
  command.jumpRepeats = hold.jump;
  command.up = command.jump;
  command.chargedThrow = Throwing(view, hold);
}
