// One frame of the renderer at 1280 x 720: 200 sprites, the two player labels and 1000 trail
// particles. Three measures:
//   OurCode    - the graphics system's own work per frame (sorting, placing, animating, text
//                layout, particles) with no GL context, so no driver time is counted;
//   Submit     - the frame's GL calls issued into a real context (the CPU side of a frame);
//   FullFrame  - issued and finished by the driver (glFinish): the whole frame on the software
//                renderer. Needs a display (run under xvfb-run).
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "game/GameSystems.h"
#include "engine/Messages.h"
#include "engine/System.h"
#include "graphics/GLContext.h"
#include "graphics/Graphics.h"
#include "graphics/Model.h"
#include "graphics/ModelComponent.h"
#include "objects/ComponentRegistry.h"
#include "objects/ObjectClasses.h"
#include "platform/MessageBox.h"
#include "support/WindowStub.h"

namespace {

// Sprites take these in turn by index modulo four; both players' models use the last one.
const char* const kTextures[] = {
    "Source Files/Assets/Textures/Test/Red.png", "Source Files/Assets/Textures/Test/Green.png",
    "Source Files/Assets/Textures/Test/Blue.png", "Source Files/Assets/Textures/Test/White.png"};

class Scene {
 public:
  // Returns early when video or the window cannot be had, leaving graphics null; Ready reports
  // that, so callers with a context must ask it before touching graphics.
  explicit Scene(bool withContext) {
    gMessageBoxesEnabled = false;
    RegisterGameTypes();
    if (withContext) {
      if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return;
      // SDL applies GL attributes when a window is created, so they are set before
      // SDL_CreateWindow.
      SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
      SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
      SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_COMPATIBILITY);
      SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
      SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
      window = SDL_CreateWindow("bench", 0, 0, 1280, 720, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
      if (!window) return;
      engine.AddSystem(new WindowStub(window));
    }
    graphics = new Graphics();
    engine.AddSystem(graphics);
    engine.InitializeAllSystems();
    // A fixed step gives each measured frame the same amount of animation, however long the frame
    // really took.
    gDeltaTime = 1.0f / 60.0f;

    // A grid of 20 columns by 10 rows. Sprite 57 gets texture 1, x = 17 - 9.5 = 7.5, y = 2 * 2 - 9
    // = -5 and last argument 57 * 37 % 50 = 9. As 37 and 50 share no factor, each value from 0 to
    // 49 comes up four times, out of order, which gives the sorting real work.
    for (int i = 0; i < 200; ++i) {
      Model* model = graphics->CreateModel(kTextures[i % 4], i % 10 == 0 ? "JLoop" : "Tile",
                                           nullptr, (i * 37) % 50);
      model->transform = SpriteTransform(
          {static_cast<float>(i % 20) - 9.5f, static_cast<float>(i / 20) * 2.0f - 9.0f, 0},
          {1.5f, 1.5f, 1}, static_cast<float>(i));
    }
    for (int p = 0; p < 2; ++p) {
      auto player = std::make_unique<Player>(Vec3{p ? 4.0f : -4.0f, 0, 0}, Vec3{2, 2, 1}, 0.0f,
                                             p, true);
      player->playerIndex = p;
      player->name = p ? "Monkey" : "Rooster";
      Model* model = graphics->CreateModel(kTextures[3], player->name, nullptr, 60);
      model->transform = SpriteTransform(player->position, player->scale, 0.0f);
      // The component keeps working with this player after the move below, since moving the
      // unique_ptr leaves the object at its address.
      player->AddComponent(COMPONENT_MODEL,
                           FindPrototype("Model")->CreateWithModel(player.get(), model));
      players.push_back(std::move(player));
    }
    // 1000 living particles that stay put: while paused nothing is emitted or aged.
    SendInt pause(MSG_SET_PAUSE, 1);
    graphics->HandleMessage(&pause);
    int n = 0;
    // n runs on across both generators, so their particles do not start on the same spots: n = 500
    // lands at x = 500, y = 3500 % 720 = 620.
    for (ParticleGenerator* generator : {&graphics->trailGenerator1, &graphics->trailGenerator2}) {
      for (Particle& particle : generator->particles) {
        particle.life = 1.0f;
        particle.position[0] = static_cast<float>(n % 1280);
        particle.position[1] = static_cast<float>((n * 7) % 720);
        ++n;
      }
    }
  }
  // Players are cleared by hand because members are destroyed only after this body, when the
  // systems that made their models have already shut down.
  ~Scene() {
    players.clear();
    engine.ShutdownAllSystems();
  }
  bool Ready(bool withContext) const {
    return graphics && (!withContext || (window && graphics->HasContext()));
  }

  SDL_Window* window = nullptr;
  std::vector<std::unique_ptr<Player>> players;
  Graphics* graphics = nullptr;
  Engine engine;
};

void BM_FrameOurCode(benchmark::State& state) {
  // Built outside the loop, so set-up is not timed. Without a context the constructor has no early
  // return, so graphics is set and Ready need not be asked.
  Scene scene(false);
  for (auto _ : state) scene.graphics->Update(gDeltaTime);
  state.SetLabel("200 sprites, 2 labels, 1000 particles, no GL context");
}
BENCHMARK(BM_FrameOurCode)->Unit(benchmark::kMicrosecond);

void BM_FrameSubmit(benchmark::State& state) {
  auto scene = std::make_unique<Scene>(true);
  if (!scene->Ready(true)) {
    state.SkipWithError("no display or no OpenGL context (run under xvfb-run)");
    return;
  }
  for (auto _ : state) {
    scene->graphics->Update(gDeltaTime);
    // The driver's queue is drained off the clock, so one frame's backlog does not slow the next
    // frame's calls.
    state.PauseTiming();
    glFinish();
    state.ResumeTiming();
  }
  state.SetLabel("GL calls issued, driver work excluded");
  // The pointer is saved first because the window must outlive the scene, whose shutdown may still
  // need it, and Scene does not destroy it.
  SDL_Window* window = scene->window;
  scene.reset();
  SDL_DestroyWindow(window);
}
BENCHMARK(BM_FrameSubmit)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_FullFrame(benchmark::State& state) {
  auto scene = std::make_unique<Scene>(true);
  if (!scene->Ready(true)) {
    state.SkipWithError("no display or no OpenGL context (run under xvfb-run)");
    return;
  }
  for (auto _ : state) {
    scene->graphics->Update(gDeltaTime);
    glFinish();
  }
  // Read while the scene still lives, as glGetString needs a current context.
  state.SetLabel(reinterpret_cast<const char*>(glGetString(GL_RENDERER)));
  SDL_Window* window = scene->window;
  scene.reset();
  SDL_DestroyWindow(window);
}
// Wall time is used so that waiting in glFinish and work on the driver's other threads count too.
BENCHMARK(BM_FullFrame)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
