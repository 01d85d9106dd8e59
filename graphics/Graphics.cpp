/*
 * Runs the sprite world and draws its frames. Initialize obtains the window by message and makes
 * the context; messages then create, change and remove models, and Update sorts them, batches
 * their drawing and puts captions, trails and overlays on top. The ready flag in the graphics
 * record tells drawing code whether it may call GL, and Update lowers it for frames that nothing
 * will read while the same logic still runs. Models are owned through raw pointers, so their
 * deletion goes through DestroyModel, which also clears the record's player pointers.
 */
#include "graphics/Graphics.h"

#include <sys/stat.h>

#include <algorithm>
#include <vector>
#include <iostream>

#include "data/LevelFolders.h"
#include "engine/Engine.h"
#include "graphics/FrameReadback.h"
#include "graphics/GLContext.h"
#include "graphics/GraphicsState.h"
#include "graphics/ImageInfoCache.h"
#include "graphics/Model.h"
#include "graphics/Overlay.h"
#include "graphics/ModelComponent.h"
#include "graphics/TextureCache.h"
#include "objects/ObjectClasses.h"
#include "platform/InputState.h"
#include "platform/MessageBox.h"
#include "platform/VirtualKeys.h"

namespace {

/// World to canvas pixels: one world unit is 64 pixels across and 36 up.
float PixelX(double x, double shift) { return static_cast<float>((x + shift) * 64.0); }
// A shift of 10 puts world y = 0 at 360, the middle of the 720 pixel canvas; a larger shift places
// things higher, as 11.5 gives 414.
float PixelY(double y, double shift) { return static_cast<float>((y + shift) * 36.0); }

// For player '1' this accepts "Proj_1_0", "Proj_1_1" and "Proj_1_2" only. The length test comes
// first so that the indexing stays in range, and it also rejects "Proj_1_10".
bool IsTrail(const std::string& name, char player) {
  return name.size() == 8 && name.compare(0, 5, "Proj_") == 0 && name[5] == player &&
         name[6] == '_' && (name[7] == '0' || name[7] == '1' || name[7] == '2');
}

}  // namespace

Graphics::Graphics(const WindowSettings& settings) : drawing(settings.createWindow) {
  postProcessor.requestedSamples = settings.antiAliasing;
  std::cout << "Creating Graphics" << std::endl;
  GraphicsState& state = GraphicsRecord();
  // Without an engine the record is shared and outlives this object, so pointers left from earlier
  // use are cleared.
  state.playerModels[0] = state.playerModels[1] = nullptr;
  state.captionTimer = 0.0f;
}

Graphics::~Graphics() {
  // The window may already be gone: the context's objects go with the context, not one by one.
  SetGLReady(false);
  DestroyAllModels();
  if (context) SDL_GL_DeleteContext(context);
  context = nullptr;
  SharedTextureCache().Forget();
  GraphicsState& state = GraphicsRecord();
  state.playerModels[0] = state.playerModels[1] = nullptr;
}

bool Graphics::CreateContext() {
  if (!window) {
    ShowMessageBox("Error", "Can't find an appropriate pixel format");
    return false;
  }
  if ((SDL_GetWindowFlags(window) & SDL_WINDOW_OPENGL) == 0) {
    ShowMessageBox("Error", "Unable to set pixel format");
    return false;
  }
  context = SDL_GL_CreateContext(window);
  if (!context) {
    ShowMessageBox("Error", "Unable to create OpenGL rendering context");
    return false;
  }
  // A context that cannot be made current is deleted and set to null, so HasContext reports false;
  // the entry point check below does the same.
  if (SDL_GL_MakeCurrent(window, context) != 0) {
    ShowMessageBox("ERROR", "Unable to activate OpenGL rendering context");
    SDL_GL_DeleteContext(context);
    context = nullptr;
    return false;
  }
  // Vsync where the driver offers it; the engine's limiter holds 60 frames per second anyway.
  SDL_GL_SetSwapInterval(1);
  // Must be set before glewInit: it makes GLEW load entry points even where the driver does not
  // list their extensions.
  glewExperimental = GL_TRUE;
  const GLenum glew = glewInit();
  // GLEW may complain about a platform detail and still have loaded everything; only missing
  // entry points make drawing impossible.
  if (!glCreateProgram || !glGenVertexArrays || !glBlitFramebuffer) {
    std::cout << "Graphics: OpenGL 3.3 entry points cannot be loaded ("
              << reinterpret_cast<const char*>(glewGetErrorString(glew)) << "); nothing is drawn"
              << std::endl;
    SDL_GL_DeleteContext(context);
    context = nullptr;
    return false;
  }
  return true;
}

void Graphics::Initialize() {
  InitGraphics init;
  Engine::Deliver("Windows", &init);
  window = init.hwnd;
  deviceContext = window;
  // Textures cached for an earlier context name nothing in this one.
  SharedTextureCache().Forget();
  // With drawing off, the && skips CreateContext, so a run that wants no window shows no error box
  // about a missing one.
  SetGLReady(drawing && CreateContext());
  std::cout << "Initialize Graphics" << std::endl;
  spriteProgram = BuildProgram(spriteShader, "Source Files/shaders/basic.vs",
                               "Source Files/shaders/basic.fs");
  textRenderer.Initialize();
  trailGenerator1.Initialize("Source Files/Assets/particles/particle.png");
  trailGenerator2.Initialize("Source Files/Assets/particles/particle2.png");
  postProcessor.Initialize();
}

Model* Graphics::CreateModel(const std::string& spritePath, const std::string& objectName,
                             const char* animatePath, std::int32_t zOrder) {
  Model* model = new Model();
  model->animationName = animatePath ? animatePath : "No Animation";
  model->texturePath = spritePath;
  model->name = objectName;
  // Copied at creation, so Initialize must have built the program first; a model made earlier
  // would keep 0.
  model->program = spriteProgram;
  model->SetupBuffers();
  model->zOrder = zOrder;
  model->LoadTexture(spritePath, animatePath);
  models.push_back(model);
  return model;
}

// The caller takes the pointer out of the models list itself: MSG_REMOVE_MODEL erases it
// beforehand, DestroyAllModels clears the list afterwards. Nulling the recorded player pointers
// keeps DrawModels from placing a bar by a deleted model.
void Graphics::DestroyModel(Model* model) {
  for (Model*& recorded : GraphicsRecord().playerModels) {
    if (recorded == model) recorded = nullptr;
  }
  delete model;
}

void Graphics::DestroyAllModels() {
  for (Model* model : models) DestroyModel(model);
  models.clear();
  SharedTextureCache().WorldCleared();
  SharedImageInfoCache().WorldCleared();
}

GameObject* Graphics::OwnerOf(const Model* model) {
  return model && model->component ? model->component->owner : nullptr;
}

bool Graphics::PlayerNumber(const GameObject* object, std::int32_t& number) {
  // A null object fails all three casts, so the result is false and number is left as it was.
  if (auto* player = dynamic_cast<const Player*>(object)) {
    number = player->playerIndex;
  } else if (auto* hp = dynamic_cast<const HP*>(object)) {
    number = hp->player;
  } else if (auto* bar = dynamic_cast<const ProjBar*>(object)) {
    number = bar->player;
  } else {
    return false;
  }
  return true;
}

int Graphics::PlayerSide(const GameObject* object) {
  std::int32_t number = 0;
  if (!PlayerNumber(object, number)) return -1;
  // The :: selects the free function, which the member of the same name hides.
  return ::PlayerSide(number);
}

// Cases that read or fill fields check the message's real type as well as its id, so a mismatched
// pair is ignored. Answers are written into the message, which is returned in every case.
Message* Graphics::HandleMessage(Message* message) {
  if (!message) return message;
  switch (message->id) {
    case MSG_SET_PAUSE:
      if (auto* pause = dynamic_cast<SendInt*>(message)) paused = pause->value;
      break;
    case MSG_CLEAR_EFFECTS:
      trailGenerator1.Reset();
      trailGenerator2.Reset();
      break;
    case MSG_REQUEST_HDC:
      if (auto* request = dynamic_cast<RequestHDC*>(message)) {
        // Gives out the address of the member, not its value, so the pointer holds only as long as
        // this system lives; the camera below is lent the same way.
        request->deviceContext = &deviceContext;
      }
      break;
    case MSG_CREATE_MODEL:
      if (auto* create = dynamic_cast<CreateModelMessage*>(message)) {
        create->model =
            CreateModel(create->spritePath, create->objectName, create->animatePath,
                        create->zOrder);
      }
      break;
    case MSG_REMOVE_MODEL:
      if (auto* remove = dynamic_cast<SendInt*>(message)) {
        const auto found = std::find_if(models.begin(), models.end(),
                                        [&](const Model* m) { return m->id == remove->value; });
        if (found != models.end()) {
          Model* model = *found;
          models.erase(found);
          DestroyModel(model);
        }
      }
      break;
    case MSG_SPAWN_EFFECT:
      if (auto* effect = dynamic_cast<SendPos*>(message)) {
        captionKind = effect->kind;
        captionPosition[0] = effect->position.x;
        captionPosition[1] = effect->position.y;
        captionPosition[2] = effect->position.z;
      }
      break;
    case MSG_RENDER_NAME:
      if (auto* name = dynamic_cast<RenderName*>(message)) {
        textRenderer.RenderText(name->text, name->x, name->y, name->scale, name->color);
      }
      break;
    case MSG_BOOM:
      if (auto* boom = dynamic_cast<SendBoom*>(message)) {
        for (Model* model : models) {
          if (model->name == boom->name) model->playOnce = 1;
        }
      }
      break;
    case MSG_DESTROY_ALL:
      DestroyAllModels();
      break;
    case MSG_GET_CAMERA:
      if (auto* get = dynamic_cast<GetCamera*>(message)) get->camera = &camera;
      break;
    case MSG_LOWER_PROJ_BAR:
      if (auto* bar = dynamic_cast<LowerBar*>(message)) {
        // The cast turns a negative frame into a large number, so one test admits just 0 to 3: -1
        // becomes 4294967295 and is dropped.
        if (static_cast<std::uint32_t>(bar->frame) >= 4u) break;
        for (Model* model : models) {
          if (model->name != "ProBar") continue;
          std::int32_t number = 0;
          // The message's player is compared with a side, 0 or 1, while the object's own number is
          // first reduced to one.
          if (PlayerNumber(OwnerOf(model), number) && ::PlayerSide(number) == bar->player) {
            model->SetFrame(bar->frame);
          }
        }
      }
      break;
    default:
      break;
  }
  return message;
}

void Graphics::DrawModels(float dt) {
  Model** playerModels = GraphicsRecord().playerModels;
  for (Model* model : models) {
    GameObject* object = OwnerOf(model);
    if (object && object->isPlayer) {
      const int side = PlayerSide(object);
      if (side >= 0) {
        playerModels[side] = model;
        // The position is worked out here and captured by value, because these locals are gone if
        // the batch runs the label's lambda later.
        const float x = PixelX(model->transform.m[6], 9.8);
        const float y = PixelY(model->transform.m[7], 11.5);
        // The label goes under its own sprite and over those before it, as drawn in turn.
        spriteBatch.Then([this, side, x, y] {
          textRenderer.RenderText(side == 0 ? "P1" : "P2", x, y, 0.5f, Vec3{0.0f, 0.0f, 0.0f});
        });
      }
    }
    const bool hpBar = model->name == "HP";
    if (hpBar || model->name == "ProBar") {
      const int side = PlayerSide(object);
      // Null until a model of that player has passed through this loop, and again once that model
      // is destroyed; the bar then keeps its own position.
      const Model* player = side >= 0 ? playerModels[side] : nullptr;
      if (player) {
        // Elements 6 and 7 are the translation. A player at y = -3 puts the HP bar at -2 and the
        // "ProBar" model at -1.9.
        model->transform.m[6] = player->transform.m[6];
        model->transform.m[7] = player->transform.m[7] + (hpBar ? 1.0f : 1.1f);
      }
    }
    // Emission depends on the pause value and the name, not on visible, so a hidden projectile
    // still feeds its trail.
    if (paused == 0) {
      ParticleGenerator* trail = IsTrail(model->name, '1')   ? &trailGenerator1
                                 : IsTrail(model->name, '2') ? &trailGenerator2
                                                             : nullptr;
      if (trail) {
        trail->Emit(dt, PixelX(model->transform.m[6], 9.8), PixelY(model->transform.m[7], 9.8),
                    0.5f, 0.5f);
      }
    }
    if (model->visible) model->Draw(spriteBatch);
  }
}

void Graphics::DrawCaption(float dt) {
  float& timer = GraphicsRecord().captionTimer;
  // A new caption does not restart this clock: one that arrives when the timer is at 0.7 is
  // cleared after about 0.3 seconds, not a full one.
  if (timer >= 1.0f) {
    captionKind = 0;
    timer = 0.0f;
  }
  static const char* const kCaptions[] = {"Speed x2", "Scale Up", "Scale Down"};
  // The range test guards the array index: kind 2 reads entry 1, "Scale Up", and kind 0 draws
  // nothing.
  if (captionKind >= 1 && captionKind <= 3) {
    textRenderer.RenderText(kCaptions[captionKind - 1], PixelX(captionPosition[0], 9.5),
                            PixelY(captionPosition[1], 10.0), 0.5f, Vec3{1.0f, 1.0f, 0.0f});
  }
  timer += dt;
}

void Graphics::DrawNotice() {
  const std::string& notice = GraphicsRecord().notice;
  if (notice.empty() || !GLReady()) return;
  constexpr float kScale = 0.4f;
  const float width = textRenderer.TextWidth(notice, kScale);
  // A notice 480 pixels wide starts at 400; one wider than the canvas starts at 0, so that its
  // beginning stays in view.
  const float x = width < 1280.0f ? (1280.0f - width) * 0.5f : 0.0f;
  textRenderer.RenderText(notice, x, 660.0f, kScale, Vec3{1.0f, 1.0f, 0.2f});
}

void Graphics::DrawOverlays() {
  const OverlayLayers& layers = GraphicsRecord().overlays;
  if (layers.empty() || !GLReady()) return;
  std::vector<const OverlayLayer*> order;
  for (const auto& named : layers) order.push_back(&named.second);
  // Stable, so layers of equal order keep the sequence the record holds them in. Only pointers are
  // sorted, and the record itself is unchanged.
  std::stable_sort(order.begin(), order.end(),
                   [](const OverlayLayer* a, const OverlayLayer* b) { return a->order < b->order; });
  for (const OverlayLayer* layer : order) {
    // Boxes go before texts, so that a layer's words land on top of its own boxes.
    for (const OverlayBox& box : layer->boxes) {
      textRenderer.RenderBox(box.x, box.y, box.width, box.height,
                             Vec3{box.rgba[0], box.rgba[1], box.rgba[2]}, box.rgba[3]);
    }
    for (const OverlayText& line : layer->texts) {
      // A line centred on 640 that measures 200 pixels starts at 540.
      const float x = line.centred ? line.x - textRenderer.TextWidth(line.text, line.scale) * 0.5f
                                   : line.x;
      textRenderer.RenderText(line.text, x, line.y, line.scale,
                              Vec3{line.rgba[0], line.rgba[1], line.rgba[2]}, line.rgba[3]);
    }
  }
}

void Graphics::Update(float dt) {
  // F12 saves the frame once per press; graphics reads the held key and keeps its own edge.
  const bool down = CurrentInput().keys[VK_F12] != 0;
  const bool screenshot = down && !screenshotKeyDown;
  screenshotKeyDown = down;
  // These locals shadow members of the same names: here context means that GL was ready when the
  // frame began, and drawing means that this one frame is shaded.
  const bool context = GLReady();
  const bool drawing =
      context && (GraphicsRecord().drawEveryFrame || FrameCapturePending() || screenshot);
  // An unread frame takes the windowless path of every draw call.
  if (context && !drawing) SetGLReady(false);
  if (drawing) {
    postProcessor.BeginFrame();
    glClearColor(0.2f, 0.5f, 0.8f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT);
  }
  // Equal z-orders may come out in either order.
  std::sort(models.begin(), models.end(),
            [](const Model* a, const Model* b) { return a->zOrder < b->zOrder; });
  spriteBatch.Begin(camera.view);
  DrawModels(dt);
  // Flushed before the caption, trails and overlays, so that batched sprites lie beneath them.
  spriteBatch.Flush();
  DrawCaption(dt);
  trailGenerator1.Draw();
  trailGenerator2.Draw();
  DrawOverlays();
  DrawNotice();
  postProcessor.EndFrame();
  // Raised again only if it was lowered above, so a run without a context never becomes ready. An
  // early return between the two places would leave GL switched off for all later frames.
  if (context && !drawing) SetGLReady(true);

  int width = 0;
  int height = 0;
  if (window) SDL_GL_GetDrawableSize(window, &width, &height);
  // Comes after EndFrame because the pixels are read from the window's framebuffer. Without a
  // window both sizes are still 0 and the captured image is empty.
  if (FrameCapturePending()) FinishFrameCapture(width, height, drawing);
  if (screenshot) SaveScreenshot();
}

void Graphics::SaveScreenshot() {
  if (!GLReady() || !window) {
    std::cout << "Screenshot: there is no OpenGL context to read a frame from" << std::endl;
    return;
  }
  int width = 0;
  int height = 0;
  SDL_GL_GetDrawableSize(window, &width, &height);
  FrameImage image;
  ReadWindowPixels(width, height, image);
  // Beside the game, unless that folder is not the player's to write (an installed game): then in
  // the user's data folder.
  const std::string where = FolderToWrite(".");
  // The current folder becomes an empty prefix, giving a bare file name; another folder gets a
  // slash.
  const std::string folder = where == "." ? std::string() : where + "/";
  for (int n = 1; n < 100000; ++n) {
    const std::string path = folder + "screenshot-" + std::to_string(n) + ".png";
    // Looked at, not opened: a pipe of that name would keep the open waiting.
    struct stat seen {};
    // A result of 0 means that something already has this name, so with numbers 1 and 2 taken the
    // picture becomes screenshot-3.png.
    if (stat(path.c_str(), &seen) == 0) continue;
    if (SaveFramePng(image, path)) std::cout << "Screenshot saved as " << path << std::endl;
    // The first free name gets the only attempt: a failed write also ends here, after SaveFramePng
    // has printed why.
    return;
  }
  std::cout << "Screenshot: no free name screenshot-<n>.png is left" << std::endl;
}
