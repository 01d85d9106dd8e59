// Every sound of the game as a function that renders it, before its level is set.
#pragma once

#include "synth/Audio.h"

namespace snd::recipe {

enum class Animal { kRooster, kMonkey, kSheep, kTiger };
enum class Cue { kDamage, kJump, kShoot, kHealth };

Audio animal(Animal who, Cue what);
Audio select();
Audio explosion(int size);  // 0 small, 1 medium, 2 big
Audio bounce();
Audio victory();

Audio mainMenuLoop();
Audio charSelectLoop();
Audio meadowLoop();
Audio skyLoop();
Audio underwaterLoop();
Audio winterLoop();

}  // namespace snd::recipe
