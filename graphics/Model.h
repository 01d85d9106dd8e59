#pragma once
// A sprite: a textured unit quad with its animation frames, world transform, z-order and debug
// outline. The graphics system creates, owns, sorts and draws every Model; an object reaches its
// Model through its ModelComponent.
#include <GL/glew.h>

#include <cstdint>
#include <string>
#include <vector>

#include "graphics/AnimationFile.h"
#include "graphics/DebugBox.h"
#include "graphics/GraphicsState.h"
#include "graphics/Mat3.h"

class ModelComponent;
class SpriteBatch;

class Model {
 public:
  /// Fills the fixed corner and index lists, takes the next id and builds the outline.
  Model();
  /// Releases the GL objects and detaches the component pointing here.
  ~Model();
  Model(const Model&) = delete;
  Model& operator=(const Model&) = delete;

  /// Builds the outline's lines; the transform becomes the identity. The quad itself needs no
  /// buffers of its own: the frame's sprite batch holds every sprite's corners.
  void SetupBuffers();
  /// Takes the PNG's texture from the shared cache (made there on first use); frames from the
  /// animation file, or one frame of the whole image when animationPath is null.
  void LoadTexture(const std::string& imagePath, const char* animationPath);
  /// Shows frame i; an index outside the frames leaves the model unchanged.
  void SetFrame(int i);
  /// Advances the animation, picks the tint and queues the quad (and the editor's outlines
  /// after it) into batch, which culls it against its camera and draws it when flushed.
  void Draw(SpriteBatch& batch);
  /// The same, drawn at once on its own.
  void Draw(const Mat3& camera);

  /// How many models have been made in this process (the next id).
  static int NextId();

  std::string texturePath;
  std::string animationName = "No Animation";
  std::string name;
  std::int32_t zOrder = 0;
  std::int32_t id = 0;
  std::int32_t animationPaused = 0;
  std::uint8_t hitFlash = 0;
  std::uint8_t visible = 1;
  std::vector<DebugBox> outlines;
  ModelComponent* component = nullptr;
  std::uint8_t playOnce = 0;
  std::uint8_t playOnceDone = 0;
  unsigned int currentFrame = 0;
  /// The texture coordinates on show (the frame last set; the animation step may move
  /// currentFrame ahead of it).
  AnimationFrame shownFrame = WholeImageFrame();
  /// Every texel of the texture is fully opaque, so the quad needs no blending.
  bool opaqueTexture = false;
  float frameTimer = 0.0f;
  float flashTimer = 0.0f;
  std::vector<AnimationFrame> frames;
  int imageWidth = 0;
  int imageHeight = 0;
  Mat3 transform;
  GLuint texture = 0;
  GLuint program = 0;

 private:
  void StepAnimation();
  /// The "damage" tint of this draw; runs the hit flash's timer and the shared pulse.
  void PickTint(float tint[4]);
  void DrawOutlines();

  int textureLoads = 0;
};

/// The pulse of the graphics record.
PulseTint& SharedPulseTint();
