#include "gameplay/GameFlags.h"

bool countdownActive = false;
bool countdownShowing = false;
bool matchOver = false;
bool padCheckEnabled = true;

void ResetGameFlags() {
  countdownActive = false;
  countdownShowing = false;
  matchOver = false;
  padCheckEnabled = true;
}
