/*
 * Moves the level's existing power-ups and health pick-up around on timers. Each unpaused Update
 * advances three timers, copies the object map afresh, then runs the health move, the kind
 * re-roll, the N key and the pattern change in that order. The pattern and kind timers belong to
 * the generator, while the health timer and the pattern period live in the BuffTimers record and
 * outlast it. The draws share one random stream, so their order decides what a seed replays.
 */
#include "gameplay/BuffGenerator.h"

#include <iostream>

#include "data/BuffPatterns.h"
#include "gameplay/BuffArt.h"
#include "engine/Engine.h"
#include "objects/GameObject.h"
#include "platform/InputState.h"


namespace {
constexpr float kLongPeriod = 10.0f;
constexpr float kShortPeriod = 6.0f;

bool IsBuff(const GameObject* object) {
  const std::int32_t type = object->type;
  return type == OBJECT_BUFF_SPEED || type == OBJECT_BUFF_SCALE_UP ||
         type == OBJECT_BUFF_SCALE_DOWN;
}

/// 0 ... n - 1.
int Uniform(std::mt19937& random, int n) {
  return std::uniform_int_distribution<int>(0, n - 1)(random);
}

std::vector<Vec3> Points(std::initializer_list<std::pair<float, float>> xy) {
  std::vector<Vec3> points;
  for (const auto& p : xy) points.push_back({p.first, p.second, 0.0f});
  return points;
}
}  // namespace

BuffTimers& CurrentBuffTimers() {
  return CurrentRecord<BuffTimers>();
}

void ResetBuffGeneratorState() { CurrentBuffTimers() = BuffTimers{}; }

int ChoosePattern(int current, std::mt19937& random) {
  int pattern = 0;
  // Draws again until the number differs: with current 2, a drawn 2 is thrown away and a 1 or 3 is
  // returned. With current 0 the first draw stands.
  do {
    pattern = Uniform(random, 3) + 1;
  } while (pattern == current);
  return pattern;
}

void BuffGenerator::Initialize() {
  RefreshObjects();
  // patternNumbers and patterns share an index in ApplyPattern, so a new pattern needs an entry in
  // both.
  for (std::int32_t n = 0; n < 4; ++n) patternNumbers.push_back(n);
  // Pattern 0 is a single point off screen and is never chosen by the update.
  patterns.push_back(Points({{-50, -50}}));
  patterns.push_back(Points({{0, 7.5f}, {-4, 5}, {-2, 5}, {0, 5}, {2, 5}, {4, 5}, {-3, 0},
                             {-2, 2}, {0, 3}, {2, 2}, {3, 0}}));
  patterns.push_back(Points({{0, 7.5f}, {-2, 5}, {-4, 3}, {-2, 1}, {0, -1}, {2, 1}, {4, 3},
                             {2, 5}}));
  patterns.push_back(Points({{0, 5}, {-1.5f, 6.5f}, {-3, 5}, {-1.25f, 1.75f}, {0, 0},
                             {1.25f, 1.75f}, {3, 5}, {1.5f, 6.5f}, {-2.5f, 3.25f},
                             {2.5f, 3.25f}}));
}

Message* BuffGenerator::HandleMessage(Message* message) {
  if (message && message->id == MSG_SET_PAUSE) {
    if (SendInt* pause = dynamic_cast<SendInt*>(message)) paused = pause->value;
  }
  return message;
}

void BuffGenerator::RefreshObjects() {
  objects.clear();
  GetObjectMap request;
  Engine::Deliver("GameObjectManager", &request);
  if (request.objectMap) objects = *request.objectMap;
}

void BuffGenerator::ClearBuffs() {
  for (auto& group : objects) {
    if (!group.second) continue;
    for (GameObject* object : *group.second) {
      if (IsBuff(object)) object->position = {kParkingSpot, kParkingSpot, 0.0f};
    }
  }
}

void BuffGenerator::ApplyPattern(int n) {
  if (n < 0 || n >= static_cast<int>(patterns.size())) return;
  CurrentBuffPatterns().current = patternNumbers[n];
  const std::vector<Vec3>& points = patterns[n];
  // Runs on across the groups, so no point is given out twice. With twelve power-ups and the eight
  // points of pattern 2, the last four stay where ClearBuffs parked them.
  std::size_t i = 0;
  for (auto& group : objects) {
    if (!group.second) continue;
    for (GameObject* object : *group.second) {
      if (IsBuff(object) && i < points.size()) object->position = points[i++];
    }
  }
}

void BuffGenerator::MoveHealthPickup(std::mt19937& random) {
  // Drawn before the timer test, so each call uses up a draw; drawing only when a move is due
  // would shift the later draws of a seeded match.
  const int target = Uniform(random, 30) + 1;
  if (CurrentBuffTimers().healthTimer <= kHealthPeriod) return;
  int i = 0;
  for (auto& group : objects) {
    if (!group.second) continue;
    for (GameObject* object : *group.second) {
      // i counts objects of every type from 0. If object number target is no platform, the timer
      // keeps running and the next update tries another number, so a move can take longer than ten
      // seconds.
      if (object->type == OBJECT_PLATFORM && i == target) {
        CurrentBuffTimers().healthTimer = 0.0f;
        healthSpot = {object->position.x, object->position.y + 1.0f, healthSpot.z};
        std::cout << "health buff reset" << std::endl;
        break;  // the rest of this group is skipped; the counter keeps its value
      }
      if (object->type == OBJECT_HEALTH) {
        // It takes the spot chosen before; a spot found later in this walk waits for the next move.
        object->position = healthSpot;
        std::cout << "Health Buff New Pos: " << object->position.x << ", " << object->position.y
                  << std::endl;
      }
      ++i;
    }
  }
}

void BuffGenerator::RerollKinds(std::mt19937& random) {
  if (kindTimer <= kKindPeriod) return;
  for (auto& group : objects) {
    if (!group.second) continue;
    for (GameObject* object : *group.second) {
      if (!IsBuff(object)) continue;
      const std::int32_t before = object->type;
      // Adding 0, 1 or 2 needs the three power-up types to be consecutive numbers. The same kind
      // can come up again, and then the sprite is not reloaded.
      object->SetType(OBJECT_BUFF_SPEED + Uniform(random, 3));
      if (object->type != before) ShowBuffKind(*object);
    }
  }
  kindTimer = 0.0f;
}

void BuffGenerator::HandleDebugKey() {
  if (!IsKeyTriggered('N')) return;
  float& period = CurrentBuffTimers().patternPeriod;
  std::cout << "N is pressed: " << period << std::endl;
  // Update handles the key before its pattern test, so with the timer at 8 seconds a switch from
  // 10 to 6 changes the pattern in the same frame.
  period = period == kLongPeriod ? kShortPeriod : kLongPeriod;
}

void BuffGenerator::Update(float dt) {
  if (paused != 0) return;
  kindTimer += dt;
  patternTimer += dt;
  CurrentBuffTimers().healthTimer += dt;

  // The match's seeded stream, so one seed replays the same power-up moves.
  std::mt19937& random = Engine::Instance ? Engine::Instance->random.gameplay : loneRandom;
  RefreshObjects();

  MoveHealthPickup(random);
  RerollKinds(random);
  HandleDebugKey();

  if (patternTimer > CurrentBuffTimers().patternPeriod) {
    // Parking comes first because ApplyPattern leaves surplus power-ups alone; without it they
    // would stay on points of the old pattern.
    ClearBuffs();
    std::cout << "Current BuffPattern : " << CurrentBuffPatterns().current << std::endl;
    ApplyPattern(ChoosePattern(CurrentBuffPatterns().current, random));
    patternTimer = 0.0f;
  }
}
