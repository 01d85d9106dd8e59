#include "graphics/Model.h"

#include <stb/stb_image.h>

#include <iostream>

#include "engine/Engine.h"
#include "graphics/DebugDrawSettings.h"
#include "graphics/GLContext.h"
#include "graphics/GraphicsState.h"
#include "graphics/ModelComponent.h"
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
  if (!GLReady()) return;
  if (vertexArray) glDeleteVertexArrays(1, &vertexArray);
  if (positionBuffer) glDeleteBuffers(1, &positionBuffer);
  if (elementBuffer) glDeleteBuffers(1, &elementBuffer);
  if (texCoordBuffer) glDeleteBuffers(1, &texCoordBuffer);
  // The texture is the cache's, shared with every sprite of the same file.
}

void Model::SetupBuffers() {
  transform = Mat3::Identity();
  if (!GLReady()) return;
  std::vector<float> flat;
  for (const auto& corner : corners) {
    flat.push_back(corner.first);
    flat.push_back(corner.second);
  }
  glGenVertexArrays(1, &vertexArray);
  glBindVertexArray(vertexArray);
  glGenBuffers(1, &positionBuffer);
  glGenBuffers(1, &elementBuffer);
  glBindBuffer(GL_ARRAY_BUFFER, positionBuffer);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(flat.size() * sizeof(float)),
               flat.data(), GL_STATIC_DRAW);
  glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 2 * sizeof(float), nullptr);
  glEnableVertexAttribArray(0);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, elementBuffer);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(int)),
               indices.data(), GL_STATIC_DRAW);
  glBindBuffer(GL_ARRAY_BUFFER, 0);
  for (DebugBox& box : outlines) box.Setup();
  // The lines' setup unbound every array; the texture load adds attribute 1 to ours.
  glBindVertexArray(vertexArray);
}

void Model::UploadFrame(const AnimationFrame& frame) {
  if (!GLReady() || texCoordBuffer == 0) return;
  glBindBuffer(GL_ARRAY_BUFFER, texCoordBuffer);
  glBufferSubData(GL_ARRAY_BUFFER, 0, sizeof(frame.uv), frame.uv);
  glBindBuffer(GL_ARRAY_BUFFER, 0);
}

void Model::LoadTexture(const std::string& imagePath, const char* animationPath) {
  ++textureLoads;
  if (GLReady()) {
    const CachedTexture& cached = SharedTextureCache().Acquire(imagePath);
    texture = cached.texture;
    if (cached.decoded) {
      imageWidth = cached.width;
      imageHeight = cached.height;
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

  if (GLReady()) {
    // Without frames (a missing animation file) the quad still gets defined coordinates.
    const AnimationFrame first = frames.empty() ? WholeImageFrame() : frames[0];
    if (texCoordBuffer == 0) {
      if (vertexArray) glBindVertexArray(vertexArray);
      glGenBuffers(1, &texCoordBuffer);
      glBindBuffer(GL_ARRAY_BUFFER, texCoordBuffer);
      glBufferData(GL_ARRAY_BUFFER, sizeof(first.uv), first.uv, GL_DYNAMIC_DRAW);
      glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, 2 * sizeof(float), nullptr);
      glEnableVertexAttribArray(1);
      glBindVertexArray(0);
      glBindBuffer(GL_ARRAY_BUFFER, 0);
    } else if (!frames.empty()) {
      UploadFrame(first);
    }
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  }
}

void Model::ReadImageSize(const std::string& imagePath) {
  // Without a context only the size matters (for the animation's frames); no texture is kept.
  int width = 0;
  int height = 0;
  int channels = 0;
  stbi_uc* pixels = stbi_load(imagePath.c_str(), &width, &height, &channels, 4);
  if (!pixels) {
    std::cout << "Texture \"" << imagePath << "\" cannot be loaded (" << stbi_failure_reason()
              << "); the sprite is drawn without it." << std::endl;
    return;
  }
  imageWidth = width;
  imageHeight = height;
  stbi_image_free(pixels);
}

void Model::SetFrame(int i) {
  if (i < 0 || static_cast<std::size_t>(i) >= frames.size()) return;
  currentFrame = static_cast<unsigned int>(i);
  UploadFrame(frames[currentFrame]);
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

void Model::Draw(const Mat3& camera) {
  StepAnimation();
  float tint[4];
  PickTint(tint);
  if (!GLReady()) return;
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  // Program 0 means the sprite program failed to build (its log was printed); drawing with it
  // would be the fixed pipeline, putting the quad in the wrong place.
  if (program != 0) {
    glBindVertexArray(vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, positionBuffer);
    glBindBuffer(GL_ARRAY_BUFFER, texCoordBuffer);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, elementBuffer);
    glUseProgram(program);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, texture);
    glUniformMatrix3fv(glGetUniformLocation(program, "trans"), 1, GL_FALSE, transform.m);
    glUniformMatrix3fv(glGetUniformLocation(program, "camera"), 1, GL_FALSE, camera.m);
    glUniform4fv(glGetUniformLocation(program, "damage"), 1, tint);
    glDrawElements(GL_TRIANGLES, 6, GL_UNSIGNED_INT, nullptr);
    glUseProgram(0);
    glBindVertexArray(0);
    glBindBuffer(GL_ARRAY_BUFFER, 0);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, 0);
    glBindTexture(GL_TEXTURE_2D, 0);
  }
  DrawOutlines();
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
