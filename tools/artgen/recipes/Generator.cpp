/*
 * Runs a fixed table of recipes on a small pool of threads that share one Output and a counter
 * from which each thread takes its next recipe.
 */
#include "../Generator.h"

#include <algorithm>
#include <atomic>
#include <thread>
#include <vector>

#include "../Recipes.h"

namespace art {
namespace {

using Recipe = void (*)(Output&);

// Catalogue order. The slow groups (the arenas) come first so that the pool finishes together.
const Recipe kRecipes[] = {
    recipes::arenaMeadow,
    recipes::arenaSkyIslands,
    recipes::arenaDeepSea,
    recipes::arenaWinter,
    recipes::portraitsPlayer1,
    recipes::portraitsPlayer2,
    recipes::levelButtons,
    recipes::controlLabels,
    recipes::menuScreens,
    recipes::menuButtons,
    recipes::menuPages,
    recipes::particles,
    recipes::testSprites,
    recipes::characters,
    recipes::projectiles,
    recipes::bars,
    recipes::powerUps,
    recipes::hazards,
    recipes::props,
    recipes::countdown,
    recipes::desktopIcon,
};

}  // namespace

void generateAll(Output& out, unsigned threads) {
  const int count = static_cast<int>(sizeof(kRecipes) / sizeof(kRecipes[0]));
  std::atomic<int> next{0};
  auto worker = [&]() {
    // The atomic post-increment gives each index to one thread only, so no recipe runs twice.
    for (int j = next++; j < count; j = next++) {
      Output::setJob(j);
      kRecipes[j](out);
    }
  };
  std::vector<std::thread> pool;
  // Counts from 1 because the calling thread works too: 4 starts three extra threads, 0 or 1 none.
  for (unsigned t = 1; t < std::max(1u, threads); ++t) pool.emplace_back(worker);
  worker();
  // The workers hold references to this function's locals, so they must end before it returns.
  for (std::thread& t : pool) t.join();
}

}  // namespace art
