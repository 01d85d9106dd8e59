// The flight a computer player foresees is the flight the physics step makes: thrown projectiles
// of real matches, followed frame by frame, stay on the foreseen path on every arena.
#include "gameplay/FlightPath.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/Engine.h"
#include "engine/Messages.h"
#include "game/HeadlessMatch.h"
#include "objects/LevelTheme.h"
#include "objects/ObjectClasses.h"
#include "physics/Body.h"

namespace {

struct Followed {
  Projectiles* projectile = nullptr;
  Vec3 position;
  Vec3 velocity;
  int frames = 0;
};

TEST(FlightPath, ForeseesThrownProjectilesFrameByFrame) {
  for (const char* arena : kArenaNames) {
    std::vector<Followed> followed;
    std::vector<bool> wasActive;
    int compared = 0;
    float worst = 0.0f;
    MatchSetup setup;
    setup.arena = arena;
    setup.seed = 3;
    setup.frameCap = 40 * 60;
    PlayHeadlessMatch(setup, nullptr, [&](Engine& engine, int) {
      GetObjectMap request;
      engine.SendToSystem("GameObjectManager", &request);
      // Power-ups change a flight on purpose; out of the way they leave the plain physics.
      for (GameObject* buff : *request.objectMap->at("BuffFactory")) buff->position = {-50, -50, 0};
      FlightRules rules;
      rules.underwater = CurrentLevelTheme().underwater;
      rules.winter = CurrentLevelTheme().winter;
      for (Followed& f : followed) {
        if (!f.projectile->active) {
          f.frames = -1;  // its flight ended
          continue;
        }
        StepFlight(rules, f.position, f.velocity);
        const Vec3& actual = f.projectile->position;
        if (std::fabs(actual.x) > 9.5f || actual.y > 9.5f || std::fabs(f.position.x) > 9.5f ||
            f.position.y > 9.5f) {
          f.frames = -1;  // the edges turn it about as often as there are bodies: not foreseen
          continue;
        }
        worst = std::fmax(worst, std::fabs(actual.x - f.position.x) + std::fabs(actual.y - f.position.y));
        ++compared;
        if (++f.frames >= 30) f.frames = -1;
      }
      followed.erase(std::remove_if(followed.begin(), followed.end(),
                                    [](const Followed& f) { return f.frames < 0; }),
                     followed.end());
      const ObjectList& shots = *request.objectMap->at("ProjectilesFactory");
      wasActive.resize(shots.size(), false);
      for (std::size_t i = 0; i < shots.size(); ++i) {
        auto* projectile = dynamic_cast<Projectiles*>(shots[i]);
        if (projectile->active && !wasActive[i]) {
          // Thrown in this frame: from here on the path is the predictor's.
          auto* body = dynamic_cast<Body*>(projectile->GetComponent(COMPONENT_BODY));
          followed.push_back({projectile, projectile->position, body->velocity, 0});
        }
        wasActive[i] = projectile->active;
      }
      return true;
    });
    EXPECT_GT(compared, 100) << arena << ": throws were followed";
    // Within a tenth of a projectile's width over half a second: the frame step the engine
    // measures is a hair off a sixtieth, which is all the difference there is.
    EXPECT_LT(worst, 0.05f) << arena;
  }
}

}  // namespace
