#include "graphics/Model.h"

#include <iostream>

#include "engine/Engine.h"
#include "graphics/DebugDrawSettings.h"
#include "graphics/GLContext.h"
#include "graphics/GraphicsState.h"
#include "graphics/ModelComponent.h"
#include "graphics/SpriteBatch.h"
#include "graphics/ImageInfoCache.h"
#include "graphics/TextureCache.h"
#include "objects/GameObject.h"

namespace {

/// The type of the object the sprite belongs to; a sprite of nobody's is plain scenery.
std::int32_t OwnerType(const ModelComponent* component) {
  return component && component->owner ? component->owner->type : -1;
}

bool Loops(const std::string& name) {
  return name == "Buff0" || name == "Buff1" || (!name.empty() && name[0] == 'J');
}

bool PlaysOnce(const std::string& name) { return !name.empty() && name[0] == 'S'; }

}  // namespace

void PulseTint::Step() {
  if (rgba[0] < 0.6f) {
    up = true;
  } else if (rgba[0] > 1.0f) {
    up = false;
  }
  const float step = up ? 0.0005f : -0.0005f;
  for (int i = 0; i < 3; ++i) rgba[i] += step;
}

PulseTint& SharedPulseTint() { return GraphicsRecord().pulse; }

int Model::NextId() { return GraphicsRecord().modelCount; }

Model::Model() : id(GraphicsRecord().modelCount++) { outlines.emplace_back(); }

Model::~Model() {
  if (component) component->model = nullptr;
  // The texture is the cache's, shared with every sprite of the same file.
}

void Model::SetupBuffers() {
  transform = Mat3::Identity();
  if (!GLReady()) return;
  for (DebugBox& box : outlines) box.Setup();
}

void Model::LoadTexture(const std::string& imagePath, const char* animationPath) {
  ++textureLoads;
  opaqueTexture = false;
  if (GLReady()) {
    const CachedTexture& cached = SharedTextureCache().Acquire(imagePath);
    texture = cached.texture;
    if (cached.decoded) {
      imageWidth = cached.width;
      imageHeight = cached.height;
      opaqueTexture = cached.opaque;
    }
  } else {
    ReadImageSize(imagePath);
  }

  if (animationPath) {
    currentFrame = 0;
    ReadAnimationFile(animationPath, imageWidth, imageHeight, frames);
    animationName = animationPath;
  } else {
    frames.assign(1, WholeImageFrame());
  }

  // Without frames (a missing animation file) the quad keeps the coordinates it has: the whole
  // image at first.
  if (!frames.empty()) shownFrame = frames[0];

  if (GLReady()) {
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  }
}

void Model::ReadImageSize(const std::string& imagePath) {
  // Without a context only the size matters (for the animation's frames), and no texture is kept;
  // the file is still decoded whole, so a damaged image is refused as it is with a window.
  const ImageInfo& info = SharedImageInfoCache().Read(imagePath);
  if (!info.decoded) return;
  imageWidth = info.width;
  imageHeight = info.height;
  opaqueTexture = info.opaque;
}

void Model::SetFrame(int i) {
  if (i < 0 || static_cast<std::size_t>(i) >= frames.size()) return;
  currentFrame = static_cast<unsigned int>(i);
  shownFrame = frames[currentFrame];
}

void Model::StepAnimation() {
  if (animationPaused) return;
  frameTimer += gDeltaTime;
  if (static_cast<double>(frameTimer) <= 0.2) return;
  if (Loops(name)) {
    // The wrap shows frame 0 and the next step shows it again: every cycle after the first
    // holds frame 0 for two steps.
    if (currentFrame < frames.size()) {
      SetFrame(static_cast<int>(currentFrame));
      currentFrame += 1;
    } else {
      currentFrame = 0;
      SetFrame(0);
    }
    frameTimer = 0.0f;
  } else if (PlaysOnce(name) && playOnce) {
    if (static_cast<std::size_t>(currentFrame) + 1 < frames.size()) {
      currentFrame += 1;
      SetFrame(static_cast<int>(currentFrame));
    } else {
      playOnce = 0;
      playOnceDone = 1;
    }
    frameTimer = 0.0f;
  }
}

void Model::PickTint(float tint[4]) {
  if (IsCharacterType(OwnerType(component)) && hitFlash) {
    const float red[4] = {1.0f, 0.0f, 0.0f, 1.0f};
    for (int i = 0; i < 4; ++i) tint[i] = red[i];
    flashTimer += gDeltaTime;
    if (flashTimer > 1.0f) {
      flashTimer = 0.0f;
      hitFlash = 0;
    }
  } else if (name == "Background") {
    for (int i = 0; i < 4; ++i) tint[i] = 1.0f;
  } else {
    PulseTint& pulse = SharedPulseTint();
    pulse.Step();
    for (int i = 0; i < 4; ++i) tint[i] = pulse.rgba[i];
  }
}

void Model::Draw(SpriteBatch& batch) {
  StepAnimation();
  float tint[4];
  PickTint(tint);
  if (!GLReady()) return;
  // Program 0 means the sprite program failed to build (its log was printed); drawing with it
  // would be the fixed pipeline, putting the quad in the wrong place.
  if (program != 0) batch.Add(program, texture, opaqueTexture, transform, shownFrame.uv, tint);
  const DebugDrawSettings& debug = CurrentDebugDrawSettings();
  if (debug.modelBoxes || debug.collisionBoxes) batch.Then([this] { DrawOutlines(); });
}

void Model::Draw(const Mat3& camera) {
  SpriteBatch batch;
  batch.Begin(camera);
  Draw(batch);
  batch.Flush();
}

void Model::DrawOutlines() {
  const DebugDrawSettings& debug = CurrentDebugDrawSettings();
  if (!debug.modelBoxes && !debug.collisionBoxes) return;
  const float* t = transform.m;
  DebugBox& box = outlines[0];
  if (debug.modelBoxes) {
    box.Update(t[6] * 0.1f, t[7] * 0.1f, t[0] * 0.1f, t[4] * 0.1f);
    box.Draw(0.0f, 1.0f, 1.0f);
  }
  if (debug.collisionBoxes) {
    // The box the body collides with, sized by the same rule from the sprite's scale.
    const Vec3 size = CollisionBoxSize(OwnerType(component), Vec3{t[0], t[4], 0.0f});
    box.Update(t[6] * 0.1f, t[7] * 0.1f, size.x * 0.1f, size.y * 0.1f);
    box.Draw(1.0f, 0.0f, 0.0f);
  }
}
