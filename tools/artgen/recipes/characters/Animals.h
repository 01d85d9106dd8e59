// The four animal drawings; each draws one pose into a frame (see CharacterKit.h).
#pragma once

#include "CharacterKit.h"

namespace art::characters {

void drawRooster(Pen& pen, const Pose& pose);
void drawMonkey(Pen& pen, const Pose& pose);
void drawSheep(Pen& pen, const Pose& pose);
void drawTiger(Pen& pen, const Pose& pose);

}  // namespace art::characters
