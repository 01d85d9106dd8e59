// Every picture the game uses, one recipe per group. Each writes its textures (and the animation
// files of its sheets) through the Output and records what it drew for the catalogue.
#pragma once

#include "core/Output.h"

namespace art::recipes {

void particles(Output& out);
void testSprites(Output& out);
void characters(Output& out);
void projectiles(Output& out);
void bars(Output& out);
void powerUps(Output& out);
void hazards(Output& out);
void props(Output& out);
void countdown(Output& out);
void arenaMeadow(Output& out);
void arenaSkyIslands(Output& out);
void arenaDeepSea(Output& out);
void arenaWinter(Output& out);
void menuButtons(Output& out);
void menuScreens(Output& out);
void menuPages(Output& out);
void portraitsPlayer1(Output& out);
void portraitsPlayer2(Output& out);
void levelButtons(Output& out);
void controlLabels(Output& out);
void desktopIcon(Output& out);

}  // namespace art::recipes
