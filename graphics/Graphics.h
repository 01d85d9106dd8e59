#pragma once
// The graphics system ("Graphics"): owns the GL context, every sprite (Model), the camera, the
// text renderer, the two trail generators and the post-processor. Game code never draws: it asks
// for a sprite with MSG_CREATE_MODEL and changes it through messages and the Model's fields.
// Each frame the sprites are sorted by z-order and drawn, then the player labels' captions and
// the trails; the frame is resolved into the window at its end.
#include <SDL.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/Messages.h"
#include "engine/System.h"
#include "graphics/Camera.h"
#include "graphics/ParticleGenerator.h"
#include "graphics/PostProcessor.h"
#include "graphics/Shader.h"
#include "graphics/SpriteBatch.h"
#include "graphics/TextRenderer.h"
#include "platform/WindowSettings.h"

class GameObject;
class Model;

class Graphics : public System {
 public:
  /// From the window's settings: "Anti-aliasing" is the samples per pixel of the frame's target;
  /// without a window (the null back end) no context is asked for, so none is missed, while
  /// sprites, frames and messages work as ever.
  explicit Graphics(const WindowSettings& settings = WindowSettings{});
  /// Deletes every model, then the context.
  ~Graphics() override;
  Graphics(const Graphics&) = delete;
  Graphics& operator=(const Graphics&) = delete;

  Message* HandleMessage(Message* message) override;
  /// Draws one frame.
  void Update(float dt) override;
  std::string GetName() override { return "Graphics"; }
  /// Gets the window, makes the context and builds the programs, the font and the particles.
  void Initialize() override;
  void Shutdown() override {}

  /// Creates a sprite as MSG_CREATE_MODEL does; the graphics system owns it.
  Model* CreateModel(const std::string& spritePath, const std::string& objectName,
                     const char* animatePath, std::int32_t zOrder);
  /// Whether a GL context could be made; without one nothing is drawn.
  bool HasContext() const { return context != nullptr; }

  /// The object whose ModelComponent points at the model, or null.
  static GameObject* OwnerOf(const Model* model);
  /// The first field after the GameObject base: playerIndex of a Player, player of an HP or
  /// ProjBar object; false for other objects.
  static bool PlayerNumber(const GameObject* object, std::int32_t& number);
  /// 0 for player 1 (even number), 1 for player 2 (odd), -1 for an object without a number.
  static int PlayerSide(const GameObject* object);

  SDL_Window* window = nullptr;
  SDL_GLContext context = nullptr;
  DeviceContext deviceContext = nullptr;
  ParticleGenerator trailGenerator1{500};
  ParticleGenerator trailGenerator2{500};
  Shader spriteShader;
  PostProcessor postProcessor{1280, 720};
  /// Every sprite, owned; in draw order after each frame's sort.
  std::vector<Model*> models;
  Camera camera;
  TextRenderer textRenderer;
  /// The frame's sprites, drawn in runs that share a texture.
  SpriteBatch spriteBatch;
  /// Last MSG_SET_PAUSE value; trails are emitted only while it is 0.
  std::int32_t paused = 0;
  /// 0 none, 1 "Speed x2", 2 "Scale Up", 3 "Scale Down".
  std::int32_t captionKind = 0;
  float captionPosition[3] = {0.0f, 0.0f, 0.0f};

 private:
  bool CreateContext();
  bool drawing = true;
  void DestroyModel(Model* model);
  void DestroyAllModels();
  void DrawModels(float dt);
  void DrawCaption(float dt);
  /// The record's notice line, over everything drawn before it.
  void DrawNotice();
  /// Every overlay layer of the record, lowest order first.
  void DrawOverlays();
  void SaveScreenshot();

  GLuint spriteProgram = 0;
  bool screenshotKeyDown = false;
};
