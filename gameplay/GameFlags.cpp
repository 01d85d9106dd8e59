#include "gameplay/GameFlags.h"

bool countdownActive = false;
bool countdownShowing = false;

void ResetGameFlags() {
  countdownActive = false;
  countdownShowing = false;
}
